#pragma once

#include "engine/ObjectId.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace vellomir {

/// Runs the started routines of every component, once per frame after `Update`, in the order they
/// were started. Owned by the `Runtime`; components reach it through `StartRoutine`.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine at once up to its first wait; the handle is empty when it already finished.
    RoutineHandle Start(ObjectId owner, Routine routine);
    void Stop(RoutineHandle routine);
    /// Every routine of this owner (it was destroyed or its object deactivated).
    void StopAll(ObjectId owner);
    bool IsRunning(RoutineHandle routine) const;
    /// Resumes every routine whose wait is over.
    void ResumeDue();
    std::size_t RunningCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        ObjectId owner;
        Routine::CoroutineHandle coroutine;
        bool stopRequested = false; // stopped while its own code was running: ended at its next wait
    };

    /// Resumes one entry; ends it when it returned or was stopped meanwhile.
    void Resume(std::size_t index);
    void End(Entry& entry);
    bool IsExecuting(std::uint64_t id) const;
    void Compact();

    std::vector<Entry> entries_;
    std::vector<std::uint64_t> executing_; // routines whose code is on the call stack, innermost last
    std::uint64_t lastId_ = 0;
    int resumeDepth_ = 0;
};

} // namespace vellomir
