#pragma once

namespace vellomir {

/// Gives a scene class the static `instance` through which the rest of the game reaches it.
/// The newest live object is the instance; destroying it clears the field, so a rebuilt
/// scene never leaves a dangling instance behind.
template <class T> class SingleInstance {
public:
    static inline T* instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() { instance = static_cast<T*>(this); }
    ~SingleInstance() {
        if (instance == static_cast<T*>(this)) {
            instance = nullptr;
        }
    }
};

} // namespace vellomir
