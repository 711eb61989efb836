#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace vellomir {

/// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct RoutineWait {
    enum class Kind { nextFrame, scaledSeconds, realtimeSeconds, condition };
    Kind kind = Kind::nextFrame;
    double until =
        0; ///< `Time::state().time` or `Time::state().realtimeSinceStartup` at which a timed wait ends
    std::int64_t sinceFrame = 0; ///< the frame the routine suspended in
    std::function<bool()> condition;

    /// True once the wait is over, asked once per frame after `Update`.
    bool IsOver() const;
};

/// A timed sequence written as a C++20 coroutine (the rush, the vortex, fades, hold-to-buy repeats):
///
///     Routine Flash() { sprite->visible = ...; co_await WaitForSeconds{0.1f}; ... }
///     StartRoutine(Flash());
///
/// Write routines as member functions of the component that starts them: the routine runs with the
/// component's `this` and dies with it. Capturing lambdas make poor routines (the lambda object is
/// gone by the time the routine resumes).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        /// Suspended at first so the scheduler decides when it runs (at once, inside `StartRoutine`).
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        /// An error inside a routine is logged and ends that routine; the game goes on.
        void unhandled_exception();
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(other.coroutine_) { other.coroutine_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (coroutine_) {
            coroutine_.destroy();
        }
    }

    /// Hands the coroutine to whoever runs it (the scheduler); this object is empty afterwards.
    CoroutineHandle Release() {
        const CoroutineHandle released = coroutine_;
        coroutine_ = {};
        return released;
    }

private:
    explicit Routine(CoroutineHandle coroutine) : coroutine_(coroutine) {}
    CoroutineHandle coroutine_;
};

/// Names one started routine so its owner can stop it; 0 names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// `co_await NextFrame{}`: resume in the next frame, after `Update`.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle routine) const;
    void await_resume() const noexcept {}
};

/// `co_await WaitForSeconds{0.1f}`: scaled seconds; frozen while `Time::state().timeScale` is 0.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle routine) const;
    void await_resume() const noexcept {}
};

/// `co_await WaitForSecondsRealtime{1}`: real seconds, running on through a pause (time scale 0).
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle routine) const;
    void await_resume() const noexcept {}
};

/// `co_await WaitUntil{[this] { return MainController::state().bootupDone; }}`: tested once per frame, from
/// the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle routine) const;
    void await_resume() const noexcept {}
};

} // namespace vellomir
