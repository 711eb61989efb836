/*
 * Owns the coroutine frames of started routines and resumes those whose wait is over. Start, Stop
 * and ResumeDue can all be called from inside a running routine, so entries are addressed by index
 * or id, and finished ones stay in the list with an empty handle until no resume is under way.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

namespace vellomir {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        End(entry);
    }
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    Entry entry;
    // Counting up before use makes the first id 1, which leaves 0 to mean no routine.
    entry.id = ++lastId_;
    entry.owner = owner;
    entry.coroutine = routine.Release();
    if (!entry.coroutine) {
        return {};
    }
    entries_.push_back(entry);
    Resume(entries_.size() - 1);
    // The first run may have finished or stopped the routine, in which case the caller gets an
    // empty handle.
    return IsRunning(RoutineHandle{entry.id}) ? RoutineHandle{entry.id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    for (Entry& entry : entries_) {
        if (entry.id == routine.id && entry.coroutine) {
            // A coroutine must not be destroyed while its code is on the call stack. If A starts B
            // and B stops A, A is only flagged here, and Resume ends it once control returns.
            if (IsExecuting(entry.id)) {
                entry.stopRequested = true;
            } else {
                End(entry);
            }
        }
    }
    Compact();
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner && entry.coroutine) {
            if (IsExecuting(entry.id)) {
                entry.stopRequested = true;
            } else {
                End(entry);
            }
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.id == routine.id && entry.coroutine && !entry.stopRequested;
    });
}

void RoutineScheduler::ResumeDue() {
    // Holds Compact back, so that a Stop from a routine cannot shift the entries still to be
    // checked.
    ++resumeDepth_;
    // Routines started meanwhile have just run up to their first wait, which lasts into the next frame.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (entry.coroutine && !entry.stopRequested && entry.coroutine.promise().wait.IsOver()) {
            Resume(index);
        }
    }
    --resumeDepth_;
    Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.coroutine; }));
}

void RoutineScheduler::Resume(std::size_t index) {
    const std::uint64_t id = entries_[index].id;
    // The routine's code may use its owner's `this`, so with the owner gone the frame is destroyed
    // without being resumed.
    if (!ObjectSlot::IsLive(entries_[index].owner)) {
        End(entries_[index]);
        return;
    }
    executing_.push_back(id);
    ++resumeDepth_;
    entries_[index].coroutine.resume(); // may start routines: `entries_` can grow, so look it up again
    --resumeDepth_;
    executing_.pop_back();
    Entry& entry = entries_[index];
    if (entry.coroutine && (entry.coroutine.done() || entry.stopRequested)) {
        End(entry);
    }
}

// The emptied handle marks the entry as dead for Compact and makes a second End harmless.
void RoutineScheduler::End(Entry& entry) {
    if (entry.coroutine) {
        entry.coroutine.destroy();
        entry.coroutine = {};
    }
}

bool RoutineScheduler::IsExecuting(std::uint64_t id) const {
    return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

void RoutineScheduler::Compact() {
    // Removing entries moves the later ones, which would break the indices held by Resume and
    // ResumeDue.
    if (resumeDepth_ == 0) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.coroutine; });
    }
}

} // namespace vellomir
