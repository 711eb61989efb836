/*
 * Runs one toast through its opening, shown and closing phases on a single timer. Setup picks what
 * the toast shows, and Update adds the frame time, moves an opened toast to shown and destroys the
 * game object once closing has run its length. The three button handlers all end in
 * CloseToastEvent, which only starts the closing phase; the object lives on until Update removes
 * it. No timer here ends the shown phase.
 */
#include "ui/ToastEvent.h"

#include "achievements/Achievement.h"
#include "core/CustomizationEvents.h"
#include "core/HUDEvents.h"
#include "customization/Dye.h"
#include "customization/Skin.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <algorithm>

namespace vellomir {

// Keeps at most one of the three items: an achievement wins over a skin, and a skin over a dye.
// Given both a skin and a dye, it stores the skin and sets dye to null.
void ToastEvent::Setup(const std::string& text, Achievement* achievementImport, Skin* skinImport,
                       Dye* dyeImport, bool error) {
    if (!text.empty()) {
        textMain = text;
    }
    toastClosing = false;
    errorToast = error;
    achievement = achievementImport;
    skin = achievementImport == nullptr ? skinImport : nullptr;
    dye = achievementImport == nullptr && skinImport == nullptr ? dyeImport : nullptr;
    // An item's own name replaces whatever text was passed in; an achievement toast keeps the
    // text.
    if (skin != nullptr) {
        customizationImage = skin->selectPose;
        customizationImageColor = Color::white();
        textMain = skin->GetName();
    } else if (dye != nullptr) {
        customizationImage.clear();
        customizationImageColor = dye->colorA;
        textMain = dye->GetName();
    }
}

void ToastEvent::CloseToastEvent() {
    // A close during the opening animation is dropped, not remembered. A second close must not get
    // past this check, or it would set the timer back to 0 and restart the closing animation.
    if (!startAnimationDone || toastClosing) {
        return;
    }
    toastClosing = true;
    phase_ = Phase::closing;
    phaseTime_ = 0;
}

void ToastEvent::ButtonClose() {
    CloseToastEvent();
}

void ToastEvent::ButtonOpenAchievement() {
    HUDEvents* hub = HUDEvents::instance();
    if (hub != nullptr && achievement != nullptr) {
        // Goes from the outside in: the menu, the tab, the category, then the entry itself. With
        // no hub or no achievement the toast still closes.
        hub->MenuToggleEvent(true);
        hub->TabChangeEvent(MenuTabs::achievements);
        hub->AchievementCategoryOpen(achievement->category);
        hub->AchievementButtonPress(achievement->listID, achievement->ID);
    }
    CloseToastEvent();
}

void ToastEvent::ButtonCustomization(bool openDyeTab) {
    if (HUDEvents* hub = HUDEvents::instance()) {
        hub->MenuToggleEvent(true);
        hub->TabChangeEvent(MenuTabs::settings);
        hub->CallPopoutMenu(PopoutMenu::characterChange);
    }
    if (CustomizationEvents::instance() != nullptr) {
        CustomizationEvents::instance()->ForceCustomizationTab(openDyeTab);
    }
    CloseToastEvent();
}

void ToastEvent::ToastStartAnimationDone() {
    startAnimationDone = true;
    // Without this check a late call would pull a closing toast back to shown.
    if (phase_ == Phase::opening) {
        phase_ = Phase::shown;
        phaseTime_ = 0;
    }
}

float ToastEvent::phaseProgress() const {
    switch (phase_) {
    case Phase::opening:
        // A length of zero or less counts as already finished, which also avoids the division.
        return openingSeconds > 0 ? std::clamp(phaseTime_ / openingSeconds, 0.0f, 1.0f) : 1.0f;
    case Phase::closing:
        return closingSeconds > 0 ? std::clamp(phaseTime_ / closingSeconds, 0.0f, 1.0f) : 1.0f;
    case Phase::shown:
        break;
    }
    return 1.0f;
}

void ToastEvent::Update() {
    phaseTime_ += Time::state().deltaTime;
    // With 0.35 s and frames of 0.1 s, the fourth frame reaches 0.4 and ends the opening; the
    // surplus 0.05 is dropped because the timer restarts at 0.
    if (phase_ == Phase::opening && phaseTime_ >= openingSeconds) {
        ToastStartAnimationDone();
    } else if (phase_ == Phase::closing && phaseTime_ >= closingSeconds && !gameObject().isDestroying()) {
        gameObject().runtime().Destroy(gameObject());
    }
}

} // namespace vellomir
