#pragma once

#include <filesystem>
#include <fstream>

namespace vellomir {

/// The window's diagnostic log: every error-log line of this run goes to "vellomir.log" in the data
/// folder, the run before is kept as "vellomir.previous.log" (the one to read after a crash), and the
/// terminal shows the lines only when asked. While it lasts it is the error log's sink.
class DiagnosticLogFile {
public:
    static constexpr const char* kFileName = "vellomir.log";
    static constexpr const char* kPreviousFileName = "vellomir.previous.log";

    /// Opens the log in `folder` (made when missing). `echo` also shows every line on the terminal, as
    /// does a log that cannot be written, so that no line is lost.
    DiagnosticLogFile(const std::filesystem::path& folder, bool echo);
    ~DiagnosticLogFile();
    DiagnosticLogFile(const DiagnosticLogFile&) = delete;
    DiagnosticLogFile& operator=(const DiagnosticLogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool isOpen() const { return file_.is_open(); }

private:
    std::filesystem::path path_;
    std::ofstream file_;
};

} // namespace vellomir
