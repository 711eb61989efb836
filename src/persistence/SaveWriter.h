#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vellomir {

/// Where the save files are written: on the thread that saves (the headless driver, whose runs must
/// repeat exactly) or on a thread of their own, so that the frame never waits for the disk (the window).
enum class SaveWrites { inCaller, ownThread };

/// Runs the writes of the saves one at a time, in the order they were handed over. At most one write
/// waits while another is under way: a newer save takes the place of a waiting one (its record holds
/// everything the older one had), never of the one being written, so no file is ever written twice at
/// once. What each write gave comes back to the thread that collects it; a write that threw counts as
/// failed.
class SaveWriter {
public:
    /// What one write gave: whether the main save was written, and the lines it leaves for the bug
    /// report's log, which belongs to the frame's thread.
    struct Result {
        bool mainSaved = false;
        std::vector<std::string> notes;
    };
    /// One finished write: its number (as `Submit` gave it) and what it gave.
    struct Outcome {
        std::uint64_t number = 0;
        Result result;
    };
    /// Writes one save's files.
    using Write = std::function<Result()>;

    explicit SaveWriter(SaveWrites where);
    /// Finishes the write under way and the one waiting, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Hands a write over and returns its number. In the caller's thread it is written before this
    /// returns; otherwise it waits for the writer, taking the place of a write still waiting.
    std::uint64_t Submit(Write write);
    /// Blocks until no write is under way or waiting.
    void WaitIdle();
    /// The writes finished since the last call, oldest first. Writes replaced before they began are not
    /// among them.
    std::vector<Outcome> TakeFinished();

private:
    struct Waiting {
        std::uint64_t number = 0;
        Write write;
    };
    void Run();
    static Result WriteCatching(const Write& write);

    const SaveWrites where_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Waiting> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::uint64_t submitted_ = 0;
    std::vector<Outcome> finished_;
    std::thread thread_; // last: it starts once everything it reads is in place
};

} // namespace vellomir
