/*
 * Decides at each frame which start screen is still due and opens the game scene when none is. The
 * button handlers do not choose the next screen: they set a flag, and the next `Update` looks
 * again from the top. `startupDone` in the runtime's state ends the flow, and a press counter can
 * end it early.
 */
#include "session/StartupManager.h"

#include "core/Data.h"
#include "core/DataLocal.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "session/HolidayManager.h"

namespace vellomir {

namespace {

// What's new is written for English-speaking players far enough in to have bought 15 skills.
constexpr int whatsNewSkillsAtLeast = 15;

} // namespace

StartupManager::State& StartupManager::state() {
    return Runtime::State<State>();
}

void StartupManager::Awake() {
    // The state outlives this component, so a `true` left by an earlier start scene would make
    // `Update` return at once and the game would not open.
    state().startupDone = false;
    safetyCounter = 0;
}

// The order of the tests is the order of the screens. Acceptance of the terms is read from the
// local data, the other flags from the player's record. The holiday screens also need at least one
// firefly destroyed.
StartScreen StartupManager::PendingScreen() const {
    const PlayerData& data = *Data::data();
    if (!DataLocal::dataLocal().tosAccepted) {
        return StartScreen::terms;
    }
    if (!data.whatsNewSeen260) {
        return StartScreen::whatsNew;
    }
    const bool fireflyCaught = data.fireflyDestroyedLifetime > 0;
    if (HolidayManager::christmasActive() && !data.winterSolsticeAnnouncmentSeen && fireflyCaught) {
        return StartScreen::winterSolstice;
    }
    if (HolidayManager::springFestivalActive() && !data.springFestivalAnnouncmentSeen && fireflyCaught) {
        return StartScreen::springFestival;
    }
    return StartScreen::none;
}

void StartupManager::Update() {
    // The record may not be there in the first frames; nothing is decided until it is.
    if (Data::data() == nullptr || state().startupDone) {
        return;
    }
    HolidayManager::CheckHolidays();
    PlayerData& data = *Data::data();
    // Players the news is not meant for are marked as having seen it: in English, 14 skills mark
    // it and 15 show it. Once marked, reaching 15 later does not bring the screen up.
    if (!data.whatsNewSeen260 &&
        (data.languageActive != Languages::English || data.skillsLifetime < whatsNewSkillsAtLeast)) {
        data.whatsNewSeen260 = true;
    }
    screen_ = state().screensWait ? PendingScreen() : StartScreen::none;
    if (screen_ == StartScreen::none) {
        OpenGame();
    }
}

void StartupManager::OpenGame() {
    // The fifth press can open the game from inside a button handler, so this guard keeps the
    // scene from being requested twice.
    if (state().startupDone) {
        return;
    }
    state().startupDone = true;
    screen_ = StartScreen::none;
    gameObject().runtime().LoadScene(Runtime::kGameScene);
}

void StartupManager::SafetyCounter() {
    // The count runs across all screens and is not reset between them. One press on each of the
    // four screens gives 4, still below the limit.
    if (++safetyCounter >= safetyPresses) {
        OpenGame();
    }
}

void StartupManager::ButtonContinue() {
    // `screen_` changes at the next `Update`, so a second press within the same frame repeats the
    // same handler and still counts.
    switch (screen_) {
    case StartScreen::terms:
        ButtonTermsOfServiceAccept();
        break;
    case StartScreen::whatsNew:
        ButtonWhatsNewSeen();
        break;
    case StartScreen::winterSolstice:
        ButtonWinterSolsticeSeen();
        break;
    case StartScreen::springFestival:
        ButtonSpringFestivalSeen();
        break;
    case StartScreen::none:
        break;
    }
}

void StartupManager::ButtonTermsOfServiceAccept() {
    DataLocal::dataLocal().tosAccepted = true;
    // Acceptance is saved right away; the other handlers only set their flag in the record.
    PlayerDataLocal::Save();
    SafetyCounter();
}

void StartupManager::ButtonWhatsNewSeen() {
    Data::data()->whatsNewSeen260 = true;
    SafetyCounter();
}

void StartupManager::ButtonWinterSolsticeSeen() {
    Data::data()->winterSolsticeAnnouncmentSeen = true;
    SafetyCounter();
}

void StartupManager::ButtonSpringFestivalSeen() {
    Data::data()->springFestivalAnnouncmentSeen = true;
    SafetyCounter();
}

} // namespace vellomir
