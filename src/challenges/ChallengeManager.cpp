/*
 * Takes a challenge level from the menu choice to its settlement, with the chosen pack and level,
 * the window flags and the level in play held in one runtime state. A start goes through the
 * ChallengeEvents hub: RaiseStart raises it, and StartChallenge, subscribed in OnEnable, checks
 * the level and fills RunInputs for the run. The finish comes back through the hook in RunHooks to
 * ChallengeDone, which settles key, stars, gold and amber; quitting from the pause menu settles a
 * smaller share by itself. challengeActive stays set after the finish, so it and challengeEnded
 * together tell menus, play and end splash apart.
 */
#include "challenges/ChallengeManager.h"

#include "audio/AudioManager.h"
#include "core/CalendarDay.h"
#include "core/ChallengeEvents.h"
#include "core/ChallengeStars.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "core/TextFormat.h"
#include "engine/Clock.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/Analytics.h"
#include "progression/EconomySeams.h"
#include "runner/PlayerController.h"

#include <algorithm>

namespace vellomir {

namespace {

void CallPopout(PopoutMenu menu) {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->CallPopoutMenu(menu);
    }
}

void RaiseStarCount() {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->StarCountUpdate();
    }
}

// Used in error lines only; the level part is 0-based, so the first level of pack 1 reads "1/0".
std::string ActiveLevelName(int pack, int level) {
    return std::to_string(pack) + "/" + std::to_string(level);
}

} // namespace

ChallengeManager::State& ChallengeManager::state() {
    return Runtime::State<State>();
}

void ChallengeManager::Start() {
    state().packWindowOpen = false;
    state().levelWindowOpen = false;
    UpdateProgress();
}

// The listeners capture this object, so their tokens are kept for OnDisable to take them off
// again.
void ChallengeManager::OnEnable() {
    SetShown(pauseMenu, false);
    if (HUDEvents* hub = HUDEvents::instance()) {
        tokens_[0] = hub->OnTabChangedEvent.Subscribe([this](MenuTabs tab) { ResetMenus(tab); });
    }
    if (ChallengeEvents* hub = ChallengeEvents::instance()) {
        tokens_[1] = hub->OnChallengeStart.Subscribe([this](bool income) { StartChallenge(income); });
    }
    RunHooks::state().challengeDone = [this] { ChallengeDone(); };
}

// Looks the hubs up afresh instead of remembering them, so a hub that no longer exists is skipped.
void ChallengeManager::OnDisable() {
    if (HUDEvents* hub = HUDEvents::instance()) {
        hub->OnTabChangedEvent.Unsubscribe(tokens_[0]);
    }
    if (ChallengeEvents* hub = ChallengeEvents::instance()) {
        hub->OnChallengeStart.Unsubscribe(tokens_[1]);
    }
    // The hook holds a pointer to this object and must not outlive its enabled time.
    RunHooks::state().challengeDone = nullptr;
}

std::vector<ChallengeRules::PackTile> ChallengeManager::PackTiles() const {
    return ChallengeRules::PackTiles(*Data::data(), catalogue->packs);
}

int ChallengeManager::StarsTotal() const {
    int sum = 0;
    for (const ChallengeRules::PackTile& tile : PackTiles()) {
        sum += tile.starsNow;
    }
    return sum;
}

int ChallengeManager::StarsPossible() const {
    return static_cast<int>(catalogue->packs.size()) * ChallengeStars::starsPerPack;
}

void ChallengeManager::StarTotalUpdate() {
    state().starsNow = StarsTotal();
    // Kept in the record for whoever reads the challenge stars without the challenges.
    Data::data()->challengeStars = state().starsNow;
}

void ChallengeManager::UpdateProgress() {
    PlayerData& record = *Data::data();
    // Has to come first: the conversion below pays out the sum this call leaves in starsNow. A
    // record with 7 stars earned gets 7 to spend, and the flag keeps the next start from adding
    // them again.
    StarTotalUpdate();
    if (!record.oldChallengeStarsConverted) {
        // Records from before stars could be spent get the stars they had already earned, once.
        record.oldChallengeStarsConverted = true;
        record.StarsIncrease(state().starsNow);
        RaiseStarCount();
    }
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->KeyCountUpdate();
    }
}

// Closing the overview closes the level window with it, while opening refreshes the star total
// first.
void ChallengeManager::ButtonOpenChallenges(bool open) {
    state().packWindowOpen = open;
    if (open) {
        StarTotalUpdate();
    } else {
        state().levelWindowOpen = false;
    }
}

// Builds the tiles anew, so the lock is judged by the record as it is now. A locked or unlisted
// pack changes nothing, and packActive keeps its old value.
void ChallengeManager::ButtonOpenPackTile(int pack) {
    for (const ChallengeRules::PackTile& tile : PackTiles()) {
        if (tile.pack == pack && tile.unlocked) {
            state().packActive = pack;
            ButtonOpenPack(true);
            return;
        }
    }
}

void ChallengeManager::ButtonOpenPack(bool open) {
    state().levelWindowOpen = open;
}

// An unplayable or locked level, or a press while a level is still in play, is ignored without a
// popout. After that the saved cell decides: above 0 the level was started before and costs
// nothing, while 0 means a first play that needs a key.
void ChallengeManager::ButtonOpenLevel(int level) {
    const PlayerData& record = *Data::data();
    const int pack = state().packActive;
    const ChallengeLevel* found = catalogue->Level(pack, level);
    if (found == nullptr || !found->playable || ChallengeRules::LevelLocked(record, pack, level) ||
        InLevel()) {
        return;
    }
    // Stored before the popouts, because ButtonConfirmKeyWarning takes no level and starts
    // whatever is chosen here.
    state().levelActive = level;
    if (ChallengeRules::Cell(record, pack, level) > 0) {
        RaiseStart(false); // a replay: free, and it pays no gold
        return;
    }
    // Looks at the key count without taking a key; that waits for TakeKey. The no-key case goes
    // first, so a player without keys is not asked to confirm spending one.
    if (record.KeysNow() < 1) {
        CallPopout(PopoutMenu::challengeNoKey);
    } else if (!record.challengeWarningDisabledNew) {
        CallPopout(PopoutMenu::challengeKeyWarning);
    } else {
        RaiseStart(true);
    }
}

void ChallengeManager::ButtonConfirmKeyWarning() {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->PopoutCloseOne(PopoutMenu::challengeKeyWarning);
    }
    RaiseStart(true);
}

// Held in the state for now; StartChallenge writes it to the record once a start is accepted, so a
// dismissed warning leaves the record as it was.
void ChallengeManager::ToggleKeyWarning(bool on) {
    state().keyWarningOff = on;
}

void ChallengeManager::RaiseStart(bool incomeEnabled) {
    state().keyDeducted = false;
    if (ChallengeEvents::instance() != nullptr) {
        ChallengeEvents::instance()->ChallengeStart(incomeEnabled);
    }
}

// Keeps the pause flag, the time scale and the controller's copy of that scale in step; change
// them together.
void ChallengeManager::SetTimeRunning(bool running) {
    MainControllerState::Live().gamePaused = !running;
    Time::state().timeScale = running ? 1.0f : 0.0f;
    MainControllerState::Live().timeValue = Time::state().timeScale;
}

// Time runs again and the pause menu is hidden before the checks, so a refused start does not
// leave the game frozen. Each refusal returns before RunInputs or the record is touched.
void ChallengeManager::StartChallenge(bool incomeEnabled) {
    PlayerData& record = *Data::data();
    const int pack = state().packActive;
    const int level = state().levelActive;
    SetTimeRunning(true);
    state().paused = false;
    SetShown(pauseMenu, false);

    // The level is checked before anything is spent on it.
    const ChallengeLevel* found = catalogue->Level(pack, level);
    if (catalogue->Pack(pack) == nullptr) {
        ErrorLog::Write("Bad active Challenge Pack (" + ActiveLevelName(pack, level) + ")");
        return;
    }
    if (found == nullptr || !found->playable) {
        ErrorLog::Write("Bad active Challenge Level (" + ActiveLevelName(pack, level) + ")");
        return;
    }
    // Only a level never played can pay gold.
    const bool paid = incomeEnabled && ChallengeRules::Cell(record, pack, level) == 0;
    // Checked again because the key warning and a restart get here without passing the key check
    // in ButtonOpenLevel.
    if (paid && record.KeysNow() <= 0) {
        CallPopout(PopoutMenu::challengeNoKey);
        return;
    }
    // Works in one direction: an unset toggle does not bring a disabled warning back.
    if (!record.challengeWarningDisabledNew && state().keyWarningOff) {
        record.challengeWarningDisabledNew = true;
    }

    RunInputs::State& run = RunInputs::state();
    // Must be read before challengeActive is set below, or each start would look like a replay
    // from the end splash.
    const bool fromNormalRun = !InLevel();
    run.challengeGoldEnabled = paid;
    run.challengeEnded = false;
    run.challengeStarted = false;
    // The run gets a pointer into the catalogue, so the catalogue has to stay alive while the
    // level is in play.
    run.challengeCourse = &found->course;
    run.challengeRopeHookAvailable = found->ropeHookAvailable;
    RunOutputs::state().enemiesDestroyed = 0;
    RunOutputs::state().goldGotInChallenge = 0;
    // The total that the grade divides by, taken from the course and not from what the run has
    // placed.
    state().enemiesTotal = static_cast<int>(found->course.enemies.size());
    state().keyDeducted = false;
    if (fromNormalRun) {
        // A level played again from its end splash keeps the steps of the run it came from.
        state().speedStepNowSave = PlayerController::state().speedStepNow;
        run.challengeSpeedStepMaxEffectiveSave = SpeedStepMax::state().speedStepMaxEffective;
    }
    // Set before OnLevelStart and the mode switch, so their handlers already find the level in
    // play and RunInputs filled.
    state().challengeActive = found;
    OnLevelStart.Raise();
    if (changeGameMode) {
        changeGameMode(GameMode::challenge);
    }
}

// Does nothing for a replay or on a second call in the same play. The cell is raised to at least 1
// and never lowered; a 0 becomes 1, which is what unlocks the next level in LevelLocked.
void ChallengeManager::TakeKey() {
    if (state().keyDeducted || !RunInputs::state().challengeGoldEnabled) {
        return;
    }
    PlayerData& record = *Data::data();
    state().keyDeducted = true;
    record.KeysDecrease(1);
    const int pack = state().packActive;
    const int level = state().levelActive;
    ChallengeRules::SetCell(record, pack, level, std::max(ChallengeRules::Cell(record, pack, level), 1));
}

// challengeEnded makes this a one-time settlement: a second call in the same play, or one after a
// quit, returns before anything is paid.
void ChallengeManager::ChallengeDone() {
    RunInputs::State& run = RunInputs::state();
    if (state().challengeActive == nullptr || run.challengeEnded) {
        return;
    }
    run.challengeStarted = false;
    run.challengeEnded = true;
    PlayerData& record = *Data::data();
    const int pack = state().packActive;
    const int level = state().levelActive;
    TakeKey();

    const int grade = ChallengeRules::Grade(RunOutputs::state().enemiesDestroyed, state().enemiesTotal);
    // Counts an unplayed cell as 1, the grade without stars, so that a first play graded 4 adds 3
    // stars and not 4. A replay graded 2 over a cell of 3 gives -1, clamped to no stars, and the
    // cell stays at 3.
    const int old = std::max(ChallengeRules::Cell(record, pack, level), 1);
    record.StarsIncrease(std::clamp(grade - old, 0, 3));
    ChallengeRules::SetCell(record, pack, level, std::clamp(grade, old, 4));

    // The reward, granted here once; the end splash only shows it.
    Result result;
    result.pack = pack;
    result.level = level;
    result.starsBefore = ChallengeStars::OfCell(old);
    result.starsNow = ChallengeStars::OfCell(grade);
    result.goldEnabled = run.challengeGoldEnabled;
    result.goldBooked = RunOutputs::state().goldGotInChallenge;
    if (result.goldEnabled) {
        // The multiplier comes from this play's stars: 50 gold booked with 2 stars pays 150, and
        // with no star the booked 50.
        result.goldPaid = result.goldBooked * (result.starsNow + 1);
        record.GoldIncrease(result.goldPaid);
    }
    // Pays for the improvement alone: going from 1 star to 3 gives 2 * 3 = 6 amber, and a weaker
    // replay gives 0.
    result.amberPaid = std::clamp((result.starsNow - result.starsBefore) * ChallengeRules::amberPerStar, 0,
                                  3 * ChallengeRules::amberPerStar);
    if (result.amberPaid > 0) {
        record.AmberIncrease(result.amberPaid);
    }
    lastResult = result;

    // Runs after the cell is written and before the save, so the saved total includes the new
    // stars.
    StarTotalUpdate();
    RaiseStarCount();
    // Sends the cell as now saved, which is the best grade so far and can be higher than the one
    // just reached.
    Analytics::Active().Send("Challenges",
                             {{"Challenge " + std::to_string(pack) + "-" + std::to_string(level),
                               ChallengeRules::Cell(record, pack, level)}});
    // Saves before the listeners of OnWin run, with the key, stars, gold and amber all booked in
    // the record.
    SaveNow();
    OnWin.Raise(lastResult);
}

void ChallengeManager::ButtonEndChallenge() {
    if (!LevelFinished()) {
        return;
    }
    StartRoutine(EndChallengeRoutine());
}

Routine ChallengeManager::EndChallengeRoutine() {
    // Cleared before the mode switch, so whatever the switch triggers already sees InLevel as
    // false.
    state().challengeActive = nullptr;
    if (changeGameMode) {
        changeGameMode(GameMode::normal);
    }
    co_await WaitForSeconds{0.22f};
    RaiseStarCount();
}

// Leaves challengeActive set, which is how StartChallenge knows to keep the speed steps saved from
// the normal run.
void ChallengeManager::ButtonRestartChallenge() {
    if (!LevelFinished()) {
        return;
    }
    // The level's key and its gold were settled at its end: playing it again is a free replay.
    RaiseStart(ChallengeRules::Cell(*Data::data(), state().packActive, state().levelActive) == 0);
}

void ChallengeManager::ButtonPause() {
    if (!InLevel() || LevelFinished() || state().paused) {
        return;
    }
    state().paused = true;
    SetTimeRunning(false);
    SetShown(pauseMenu, true);
}

// Resuming and quitting both unfreeze time and the music first; a quit then settles the level.
void ChallengeManager::ButtonPausedChallenge(bool quit) {
    if (!state().paused) {
        return;
    }
    state().paused = false;
    SetShown(pauseMenu, false);
    SetTimeRunning(true);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PauseMusic(false);
    }
    if (!quit) {
        return;
    }
    RunInputs::State& run = RunInputs::state();
    run.challengeStarted = false;
    // Marks the level as over, so a finish reported afterwards is ignored by ChallengeDone.
    run.challengeEnded = true;
    const int kills = RunOutputs::state().enemiesDestroyed;
    if (kills > 0) {
        // A first play left after a kill counts as played; before one, nothing was spent on it.
        TakeKey();
        if (run.challengeGoldEnabled) {
            const int grade = ChallengeRules::Grade(kills, state().enemiesTotal);
            // Here the grade itself is the multiplier: leaving with 7 of 10 enemies destroyed
            // gives grade 2 and doubles the gold. No stars or amber are granted, and the cell does
            // not record the grade.
            Data::data()->GoldIncrease(grade * RunOutputs::state().goldGotInChallenge);
        }
    }
    state().challengeActive = nullptr;
    SaveNow();
    if (changeGameMode) {
        changeGameMode(GameMode::normal);
    }
}

void ChallengeManager::ResetMenus(MenuTabs tab) {
    if (tab != MenuTabs::quests) {
        state().packWindowOpen = false;
        state().levelWindowOpen = false;
    }
}

std::string ChallengeManager::KeyDisplayText() const {
    // The cast drops any fraction, so a floating-point count shows as 3 and not as 3.000000.
    return "<sprite=11> " + std::to_string(static_cast<long long>(Data::data()->KeysNow()));
}

// The time left is worked out at the call, so the text stands still until it is asked for again.
std::string ChallengeManager::KeyForFreeTimerText() const {
    return FilledOrAsWritten(LanguageManager::GetTranslation("GENERAL.CHALLENGE.KEYTIMER"),
                             {FormatDailyResetTimer(Clock::Device().Now())});
}

std::string ChallengeManager::NoKeysWarningText() const {
    return FilledOrAsWritten(LanguageManager::GetTranslation("GENERAL.CHALLENGE.NOKEYS.BODY"),
                             {FormatDailyResetTimer(Clock::Device().Now())});
}

bool ChallengeManager::InLevel() const {
    return state().challengeActive != nullptr;
}

bool ChallengeManager::LevelFinished() const {
    return InLevel() && RunInputs::state().challengeEnded;
}

void ChallengeManager::SaveNow() {
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->SaveNow();
    }
}

} // namespace vellomir
