/*
 * Runs each save's write either inside Submit or on one worker thread, and keeps the outcomes
 * until they are collected. One condition variable signals both new work and finished work. Writes
 * run with the mutex released, so handing over a save does not wait for the worker's disk work.
 */
#include "persistence/SaveWriter.h"

#include "engine/ErrorLog.h"

#include <exception>
#include <utility>

namespace vellomir {

SaveWriter::SaveWriter(SaveWrites where) : where_(where) {
    if (where_ == SaveWrites::ownThread) {
        thread_ = std::thread([this] { Run(); });
    }
}

SaveWriter::~SaveWriter() {
    if (!thread_.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t SaveWriter::Submit(Write write) {
    if (where_ == SaveWrites::inCaller) {
        const std::uint64_t number = ++submitted_;
        Result result = WriteCatching(write);
        std::lock_guard lock(mutex_);
        finished_.push_back({number, std::move(result)});
        return number;
    }
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        number = ++submitted_;
        // With 5 being written and 6 waiting, handing over 7 drops 6, so only 5 and 7 give an
        // outcome.
        waiting_ = Waiting{number, std::move(write)};
    }
    changed_.notify_all();
    return number;
}

void SaveWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return; // stopping, and nothing is left to write
        }
        Waiting next = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that empties the slot, so WaitIdle cannot see a gap between the
        // two and return early.
        writing_ = true;
        lock.unlock();
        Result result = WriteCatching(next.write);
        lock.lock();
        writing_ = false;
        finished_.push_back({next.number, std::move(result)});
        changed_.notify_all();
    }
}

SaveWriter::Result SaveWriter::WriteCatching(const Write& write) {
    // An exception leaving the worker thread would end the program, so it is logged and becomes a
    // result with mainSaved false.
    try {
        return write();
    } catch (const std::exception& error) {
        ErrorLog::Write(std::string("save error - ") + error.what());
    } catch (...) {
        ErrorLog::Write("save error - the write failed");
    }
    return {};
}

} // namespace vellomir
