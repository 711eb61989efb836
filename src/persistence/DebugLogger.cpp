#include "persistence/DebugLogger.h"

#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "persistence/DurableWrite.h"
#include "platform/DataFolder.h"

namespace vellomir {

DebugLogger::State& DebugLogger::state() {
    return Runtime::State<State>();
}

void DebugLogger::DebugLog(const std::string& stringAdd, bool print) {
    ErrorLog::Write(stringAdd);
    if (!Runtime::Exists()) {
        return; // a tool reading the saves without a game: the error log has the line
    }
    std::string& debugLog = state().debugLog;
    debugLog += stringAdd;
    debugLog += '\n';
    if (debugLog.size() > kMaxDebugLogBytes) {
        const std::size_t cut = debugLog.find('\n', debugLog.size() - kMaxDebugLogBytes / 2);
        debugLog.erase(0, cut == std::string::npos ? debugLog.size() : cut + 1);
    }
    if (!print) {
        return;
    }
    const std::filesystem::path path = DataFolder::Path() / kFileName;
    if (FileError error = WriteFileDurably(FileSystem::Device(), path, debugLog)) {
        ErrorLog::Write("debug log not written - " + *error);
    }
}

} // namespace vellomir
