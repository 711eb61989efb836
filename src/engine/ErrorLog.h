#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace vellomir {

/// The game's error and diagnostic log. Authoring and consistency errors are written here
/// with their fixed texts ("Bad upgrade [", "Bad enemy type", ...) and play goes on.
/// Lines are echoed to standard error (unless muted), handed to the sink (the window's diagnostic log
/// file) and the most recent ones are kept, so tests can read them back. Any thread may write; the sink
/// is called by one at a time.
class ErrorLog {
public:
    static constexpr std::size_t kRecentLinesKept = 2000;

    static void Write(std::string_view line);

    /// The most recent lines, oldest first; read it while no other thread writes.
    static const std::deque<std::string>& Recent();
    /// True when a recent line contains the text.
    static bool Contains(std::string_view text);
    static std::size_t CountContaining(std::string_view text);
    static void Clear();

    /// Echo to standard error; on by default, muted by tests and quiet tools.
    static void SetEcho(bool echo);
    /// Also hands every line to `sink`; an empty one stops it.
    static void SetSink(std::function<void(std::string_view)> sink);
};

} // namespace vellomir
