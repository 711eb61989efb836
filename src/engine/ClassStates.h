#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vellomir {

/// When a class's shared state returns to its defaults.
enum class ResetOn {
    sceneBuild, ///< before every scene is built (and with every new runtime): state of the scene's objects
    newRuntime, ///< only with a new runtime: state that outlives scene reloads within one run of the game
};

/// The class-wide state of the game: one plain struct per class, its defaults written once in the struct,
/// made on first use and owned by the live `Runtime`. A new runtime therefore starts every class afresh,
/// and a rebuilt scene returns every `ResetOn::sceneBuild` struct to its defaults in one place.
/// A struct that outlives scene reloads says so with `static constexpr ResetOn resetOn =
/// ResetOn::newRuntime;`.
class ClassStates {
public:
    template <class T> T& Get() {
        const std::size_t index = IndexOf<T>();
        if (index >= slots_.size()) {
            slots_.resize(index + 1);
        }
        std::unique_ptr<Slot>& slot = slots_[index];
        if (!slot) {
            slot = std::make_unique<Holder<T>>();
        }
        return static_cast<Holder<T>*>(slot.get())->value;
    }

    /// Every made struct of `ResetOn::sceneBuild` back to its defaults.
    void ResetForSceneBuild() {
        for (const std::unique_ptr<Slot>& slot : slots_) {
            if (slot && slot->resetOn == ResetOn::sceneBuild) {
                slot->Reset();
            }
        }
    }

private:
    struct Slot {
        explicit Slot(ResetOn when) : resetOn(when) {}
        virtual ~Slot() = default;
        virtual void Reset() = 0;
        ResetOn resetOn;
    };
    template <class T> static constexpr ResetOn ResetOnOf() {
        if constexpr (requires { T::resetOn; }) {
            return T::resetOn;
        } else {
            return ResetOn::sceneBuild;
        }
    }
    template <class T> struct Holder final : Slot {
        Holder() : Slot(ResetOnOf<T>()) {}
        void Reset() override { value = T{}; }
        T value{};
    };

    /// Each struct type gets its slot number once, the first time it is asked for.
    static std::size_t NextIndex();
    template <class T> static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace vellomir
