#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

#include <string>

namespace vellomir {

class Achievement;
struct Skin;
struct Dye;

/// The kinds of toast, each with its own look (`ToastEvent::ToastType`).
enum class ToastType {
    fireflyEvent = 0, ///< any text toast
    achievement = 1,
    skinUnlock = 2,
    dyeUnlock = 3,
};

/// One toast waiting in the queue.
struct ToastEventDetails {
    std::string text;
    /// At most one of the three is set.
    Achievement* achievement = nullptr;
    Skin* skin = nullptr;
    Dye* dye = nullptr;
    ToastType toastType = ToastType::fireflyEvent;
    /// An error toast stays until the player closes it.
    bool error = false;
};

/// One toast on screen: it slides in, stays while the queue keeps it, and slides out when closed,
/// then removes itself. The front end draws it from `phase` and `phaseProgress`.
class ToastEvent : public Component {
public:
    using ToastType = vellomir::ToastType;

    enum class Phase { opening, shown, closing };

    /// Lengths of the opening and closing animations (scene data of the toast's template).
    float openingSeconds = 0.35f;
    float closingSeconds = 0.35f;

    std::string textMain;
    /// The opening animation has ended: only now can the toast close.
    bool startAnimationDone = false;
    bool errorToast = false;
    bool toastClosing = false;
    ToastType toastType = ToastType::fireflyEvent;
    Achievement* achievement = nullptr;
    Skin* skin = nullptr;
    Dye* dye = nullptr;
    /// The picture of a skin or dye toast: the skin's pose, or the dye toast's swatch in the dye's
    /// first shade (no sprite of its own).
    std::string customizationImage;
    Color customizationImageColor = Color::white();

    /// Fills the toast; a non-empty text replaces the template's. A skin or dye toast names the item.
    void Setup(const std::string& text, Achievement* achievementImport, Skin* skinImport, Dye* dyeImport,
               bool error);
    /// Starts the closing animation, once the opening one is done and only once.
    void CloseToastEvent();
    /// The toast's close control.
    void ButtonClose();
    /// The achievement toast's control: opens the achievements tab on the achievement's category and its
    /// detail popout, then closes.
    void ButtonOpenAchievement();
    /// The toast's wardrobe control (skin and dye toasts): opens the character change with the skin or
    /// the dye tab, then closes.
    void ButtonCustomization(bool openDyeTab);
    /// Called when the opening animation ends.
    void ToastStartAnimationDone();

    Phase phase() const { return phase_; }
    /// How far the current animation has run, 0..1 (1 while shown).
    float phaseProgress() const;

    void Update() override;

private:
    Phase phase_ = Phase::opening;
    float phaseTime_ = 0;
};

} // namespace vellomir
