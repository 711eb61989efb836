/*
 * Gathers diagnostic lines in the runtime's state and writes them out as one file. DebugLog adds a
 * line, trims the text when it grows too long and on request calls WriteOut, which replaces the
 * whole file.
 */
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
        // Looks for the first line break within the last 512 KiB and cuts just after it, so the
        // kept text starts with a whole line. A newest line longer than that empties the text.
        const std::size_t cut = debugLog.find('\n', debugLog.size() - kMaxDebugLogBytes / 2);
        debugLog.erase(0, cut == std::string::npos ? debugLog.size() : cut + 1);
    }
    if (!print) {
        return;
    }
    if (FileError error = WriteOut(FileSystem::Device(), DataFolder::Path(), {})) {
        // Goes straight to the error log, since calling DebugLog with print here could fail and
        // repeat without end.
        ErrorLog::Write("debug log not written - " + *error);
    }
}

FileError DebugLogger::WriteOut(FileSystem& fileSystem, const std::filesystem::path& folder,
                                std::string_view homeFolder) {
    // Works on a copy, so the kept lines retain their full paths.
    std::string text = state().debugLog;
    // An empty or root home folder names nobody.
    if (homeFolder.size() > 1) {
        // With the home folder "/home/x", "/home/x/log" becomes "~/log".
        for (std::size_t at = text.find(homeFolder); at != std::string::npos;
             at = text.find(homeFolder, at + 1)) {
            text.replace(at, homeFolder.size(), "~");
        }
    }
    return WriteFileDurably(fileSystem, folder / kFileName, text);
}

} // namespace vellomir
