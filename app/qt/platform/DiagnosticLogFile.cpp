#include "platform/DiagnosticLogFile.h"

#include "engine/ErrorLog.h"

#include <system_error>

namespace vellomir {

DiagnosticLogFile::DiagnosticLogFile(const std::filesystem::path& folder, bool echo)
    : path_(folder / kFileName) {
    std::error_code ignored; // a folder that cannot be made shows as a log that cannot be opened
    std::filesystem::create_directories(folder, ignored);
    std::filesystem::rename(path_, folder / kPreviousFileName, ignored);
    file_.open(path_, std::ios::out | std::ios::trunc);
    ErrorLog::SetEcho(echo || !file_.is_open());
    if (!file_.is_open()) {
        ErrorLog::Write("diagnostic log not written: " + path_.string() + " cannot be opened");
        return;
    }
    ErrorLog::SetSink([this](std::string_view line) {
        // Flushed line by line: the lines before a crash are the ones worth reading.
        file_ << line << std::endl;
    });
}

DiagnosticLogFile::~DiagnosticLogFile() {
    ErrorLog::SetSink({});
    ErrorLog::SetEcho(true);
}

} // namespace vellomir
