#include "engine/ErrorLog.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace vellomir {

namespace {
std::deque<std::string>& RecentLines() {
    static std::deque<std::string> lines;
    return lines;
}
bool& EchoEnabled() {
    static bool echo = true;
    return echo;
}
std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}
// The saves are written on a thread of their own and log from there.
std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}
} // namespace

void ErrorLog::Write(std::string_view line) {
    std::lock_guard lock(Guard());
    auto& lines = RecentLines();
    lines.emplace_back(line);
    if (lines.size() > kRecentLinesKept) {
        lines.pop_front();
    }
    if (EchoEnabled()) {
        std::cerr << line << '\n';
    }
    if (Sink()) {
        Sink()(line);
    }
}

const std::deque<std::string>& ErrorLog::Recent() {
    return RecentLines();
}

bool ErrorLog::Contains(std::string_view text) {
    return CountContaining(text) > 0;
}

std::size_t ErrorLog::CountContaining(std::string_view text) {
    std::lock_guard lock(Guard());
    std::size_t count = 0;
    for (const std::string& line : RecentLines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

void ErrorLog::Clear() {
    std::lock_guard lock(Guard());
    RecentLines().clear();
}

void ErrorLog::SetEcho(bool echo) {
    std::lock_guard lock(Guard());
    EchoEnabled() = echo;
}

void ErrorLog::SetSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(Guard());
    Sink() = std::move(sink);
}

} // namespace vellomir
