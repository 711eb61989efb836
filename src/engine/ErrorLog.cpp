#include "engine/ErrorLog.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace vellomir {

namespace {
// The one log of the process, not of a game: the saves are written on a thread of their own and log from
// there, and tools and the start-up log before any game runs (or after it ended). Everything in it is
// reached under its guard.
struct SharedLog {
    std::mutex guard;
    std::deque<std::string> lines;
    bool echo = true;
    std::function<void(std::string_view)> sink;
};

SharedLog& Log() {
    static SharedLog log;
    return log;
}
} // namespace

void ErrorLog::Write(std::string_view line) {
    SharedLog& log = Log();
    std::lock_guard lock(log.guard);
    log.lines.emplace_back(line);
    if (log.lines.size() > kRecentLinesKept) {
        log.lines.pop_front();
    }
    if (log.echo) {
        std::cerr << line << '\n';
    }
    if (log.sink) {
        log.sink(line);
    }
}

const std::deque<std::string>& ErrorLog::Recent() {
    return Log().lines;
}

bool ErrorLog::Contains(std::string_view text) {
    return CountContaining(text) > 0;
}

std::size_t ErrorLog::CountContaining(std::string_view text) {
    SharedLog& log = Log();
    std::lock_guard lock(log.guard);
    std::size_t count = 0;
    for (const std::string& line : log.lines) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void ErrorLog::Clear() {
    SharedLog& log = Log();
    std::lock_guard lock(log.guard);
    log.lines.clear();
}

void ErrorLog::SetEcho(bool echo) {
    SharedLog& log = Log();
    std::lock_guard lock(log.guard);
    log.echo = echo;
}

void ErrorLog::SetSink(std::function<void(std::string_view)> sink) {
    SharedLog& log = Log();
    std::lock_guard lock(log.guard);
    log.sink = std::move(sink);
}

} // namespace vellomir
