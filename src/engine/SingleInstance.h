#pragma once

#include "engine/Runtime.h"

namespace vellomir {

/// Gives a scene class the `instance()` through which the rest of the game reaches it.
/// The newest live object is the instance; destroying it clears it, so a rebuilt scene never leaves a
/// dangling instance behind. The live runtime keeps it, so such an object is made while a runtime lives.
template <class T> class SingleInstance {
public:
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        T* instance = nullptr;
    };
    static T* instance() { return Runtime::State<State>().instance; }

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() { Runtime::State<State>().instance = static_cast<T*>(this); }
    ~SingleInstance() {
        // An object that outlives its runtime has nothing left to clear.
        if (Runtime::Exists() && Runtime::State<State>().instance == static_cast<T*>(this)) {
            Runtime::State<State>().instance = nullptr;
        }
    }
};

} // namespace vellomir
