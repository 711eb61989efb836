/*
 * Records what a suspended routine waits for and tells when that wait is over. Each awaitable
 * writes a RoutineWait into the coroutine's promise, and the scheduler later asks IsOver before
 * resuming it.
 */
#include "engine/Routine.h"

#include "engine/ErrorLog.h"
#include "engine/Time.h"

#include <exception>
#include <string>

namespace vellomir {

namespace {

void Suspend(Routine::CoroutineHandle routine, RoutineWait::Kind kind, double until) {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = kind;
    wait.until = until;
    wait.sinceFrame = Time::state().frameCount;
    // Drops the function of an earlier WaitUntil, so WaitUntil has to set its own after this call.
    wait.condition = nullptr;
}

} // namespace

bool RoutineWait::IsOver() const {
    // Makes even a wait of zero seconds last into the next frame.
    if (Time::state().frameCount <= sinceFrame) {
        return false;
    }
    switch (kind) {
    case Kind::nextFrame:
        return true;
    case Kind::scaledSeconds:
        return Time::state().time >= until;
    case Kind::realtimeSeconds:
        return Time::state().realtimeSinceStartup >= until;
    case Kind::condition:
        // An empty function counts as over, since calling it would throw.
        return !condition || condition();
    }
    return true;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the current exception so the handlers below can tell its type.
        throw;
    } catch (const std::exception& error) {
        ErrorLog::Write(std::string("Routine ended by an error: ") + error.what());
    } catch (...) {
        ErrorLog::Write("Routine ended by an error");
    }
}

void NextFrame::await_suspend(Routine::CoroutineHandle routine) const {
    Suspend(routine, RoutineWait::Kind::nextFrame, 0);
}

void WaitForSeconds::await_suspend(Routine::CoroutineHandle routine) const {
    // The deadline is absolute: at time 2.0, a wait of 0.5 ends in the first later frame whose
    // time is at least 2.5.
    Suspend(routine, RoutineWait::Kind::scaledSeconds, Time::state().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::CoroutineHandle routine) const {
    Suspend(routine, RoutineWait::Kind::realtimeSeconds, Time::state().realtimeSinceStartup + seconds);
}

void WaitUntil::await_suspend(Routine::CoroutineHandle routine) const {
    Suspend(routine, RoutineWait::Kind::condition, 0);
    routine.promise().wait.condition = condition;
}

} // namespace vellomir
