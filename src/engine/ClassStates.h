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
/// owned by the live `Runtime`, which makes every struct as it starts. A new runtime therefore starts every
/// class afresh, and a rebuilt scene returns every `ResetOn::sceneBuild` struct to its defaults in one place.
/// A struct that outlives scene reloads says so with `static constexpr ResetOn resetOn =
/// ResetOn::newRuntime;`.
class ClassStates {
public:
    ClassStates();

    /// Every struct type used anywhere in the program has its slot from the start, so reaching one is an
    /// index into the slots: cheap enough for every frame of every object.
    template <class T> T& Get() { return static_cast<Holder<T>*>(slots_[kIndex<T>].get())->value; }

    /// Every struct of `ResetOn::sceneBuild` back to its defaults.
    void ResetForSceneBuild();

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

    using Maker = std::unique_ptr<Slot> (*)();
    template <class T> static std::unique_ptr<Slot> Make() { return std::make_unique<Holder<T>>(); }
    /// Numbers a struct type and notes how to make it; runs while the program starts, before any runtime.
    static std::size_t Register(Maker make);
    /// Every registered struct type's maker, by slot number.
    static std::vector<Maker>& Makers();

    /// Each struct type's slot number, given once as the program starts.
    template <class T> static inline const std::size_t kIndex = Register(&Make<T>);

    std::vector<std::unique_ptr<Slot>> slots_;
};

} // namespace vellomir
