/*
 * Runs the game session: it restores the clocks, sets up the managers in order, counts play time,
 * pays for time away and switches between normal play and challenges. `Awake` restores the
 * timeline, `Start` refreshes the run and pays the first absence, and `LateUpdate` then marks each
 * unpaused frame as seen. Time away is the gap since that mark, so whatever stops the marking, be
 * it a closed game, a sleeping device or the pause menu, becomes time that `CheckOfflineProgress`
 * can pay. Lasting figures live in the player record, while `state()` is shared by the whole class
 * and outlives a single controller.
 */
#include "session/MainController.h"

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "challenges/ChallengeManager.h"
#include "core/AwayIncome.h"
#include "core/CalendarDay.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/Languages.h"
#include "core/NumberFormatting.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "core/TextFormat.h"
#include "core/UpgradeEvents.h"
#include "customization/CharacterCustomization.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/Analytics.h"
#include "progression/Ascending.h"
#include "progression/BuildingManager.h"
#include "progression/CoinValue.h"
#include "progression/EconomySeams.h"
#include "progression/StarUpgradeManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "runner/PlayerController.h"
#include "runner/StageEnemySpawner.h"
#include "runner/StageGenerator.h"
#include "session/HolidayManager.h"
#include "ui/HUDManager.h"
#include "ui/HUDSideMenu.h"
#include "ui/UIButtonBuyQuantity.h"
#include "ui/UpdateShine.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// Cuts off the fraction, so 59.9 becomes 59. Negative, infinite and not-a-number input gives 0,
// because converting a non-finite float to an integer is undefined.
std::chrono::seconds WholeSeconds(float seconds) {
    return std::chrono::seconds(
        static_cast<std::int64_t>(std::isfinite(seconds) && seconds > 0 ? seconds : 0));
}

// Without a HUD to show it, the message is dropped.
void Toast(const std::string& text, bool error) {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->ToastEvent(text, error);
    }
}

// The coins an enemy drops beyond its first, as the away income counts them.
double ExtraCoinsPerKill() {
    // Each figure is widened to double before the addition, so the sum is not formed in the
    // fields' own types.
    const Upgrades& upgrades = Upgrade::state().upgrade;
    return static_cast<double>(upgrades.enemySamuraiExtraCoinDropped) +
           static_cast<double>(upgrades.enemyHoundExtraCoinDropped) +
           static_cast<double>(upgrades.enemySpearmanExtraCoinDropped) +
           static_cast<double>(upgrades.enemyShieldBearerExtraCoinDropped) +
           static_cast<double>(upgrades.coinExtraDropChance);
}

// A value outside the name table comes back as its number, such as "57", instead of reading past
// the table's end. A negative value turns into a huge index and fails the same test.
std::string LanguageNameOf(Languages language) {
    const auto index = static_cast<std::size_t>(language);
    return index < languageNames.size() ? std::string(languageNames[index]) : std::to_string(index);
}

// The start-up error toast's text for damaged save files; nullptr when nothing was damaged.
const char* DamagedSavesToastKey(const SaveLoadManager& saves) {
    // Both flags are tested together first; either single test below would also match when both
    // files are damaged.
    if (saves.saveMainBroken && saves.saveBackupBroken) {
        return "GENERAL.SAVECORRUPTED.BACKUP";
    }
    if (saves.saveBackupBroken) {
        return "GENERAL.SAVECORRUPTED.BACKUPONLY"; // the main file was missing, not damaged
    }
    // Only the main file is damaged here, so the text depends on whether the backup could stand in
    // for it.
    if (saves.saveMainBroken) {
        return saves.loadedFrom == LoadedSave::Source::backup ? "GENERAL.SAVECORRUPTED.REGULAR"
                                                              : "GENERAL.SAVECORRUPTED.NOBACKUP";
    }
    return nullptr;
}

// What start-up tells the player about damaged save files; empty when nothing was damaged.
std::string DamagedSavesToast(const SaveLoadManager& saves) {
    // A loaded snapshot outranks the damage flags, since its text also tells how old the restored
    // progress is.
    if (saves.loadedFrom == LoadedSave::Source::snapshot) {
        return FilledOrAsWritten(LanguageManager::GetTranslation("GENERAL.SAVECORRUPTED.SNAPSHOT"),
                                 {saves.loadedSnapshotTime.ToReadable()});
    }
    const char* key = DamagedSavesToastKey(saves);
    return key != nullptr ? LanguageManager::GetTranslation(key) : std::string();
}

} // namespace

void MainController::Awake() {
    PlayerData& data = *Data::data();
    state().timeActivePlay = WholeSeconds(data.timeActivePlay);
    state().timeSpeedStepMaxed = WholeSeconds(data.timeSpeedStepMaxed);
    state().timeThisAscension = WholeSeconds(data.timeThisAscension);
    thisSessionStartTime = Clock::Device().Now();
    // The timeline is restored once per program run. A second controller would otherwise put the
    // loaded, older timeline over the one kept up to date since.
    if (!state().awayTimelineRestored) {
        const SaveLoadManager* saves = SaveLoadManager::instance();
        state().awayTimeline.Restore(saves != nullptr ? saves->LoadedBeside(AwayTimeline::kEntryKey)
                                                      : nullptr,
                                     Time::state().realtimeSinceStartup);
        state().awayTimelineRestored = true;
    }
    // `pauseMenu` is the menu that the later pause code shows and hides. Both menus start hidden.
    pauseMenu = pauseMenuMobile;
    SetShown(pauseMenuSteam, false);
    SetShown(pauseMenu, false);
}

void MainController::Start() {
    PlayerData& data = *Data::data();
    // The shared state may still hold the mode of an earlier controller, so it is set back before
    // anything below asks for it.
    state().gameMode = GameMode::normal;
    data.debugMode = false;
    data.autoBuyBuildings = false;
    data.autoBuyUpgradesContinuous = false;
    data.autoKatanaSlash = false;

    const DateTime now = Clock::Device().Now();
    AchievementManager::state().achRestartGameEarnable = true;
    // A closed window starts again at this moment with a count of 0. The first start of the
    // program then raises it to 1 below, so that start belongs to the new window.
    if (RestartWindowClosed(data.achGameRestartsStartTime, now)) {
        AchievementManager::state().achRestartGameEarnable = false;
        data.achGameRestartsDone = 0;
        data.achGameRestartsStartTime = now;
    }
    // `bootupDone` stays true once the first boot is over, so building the scene again in the same
    // program run does not count as a restart.
    if (!state().bootupDone) {
        ++data.achGameRestartsDone;
    }

    if (AchievementManager* achievements = AchievementManager::instance()) {
        achievements->Setup();
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->VolumeUpdateSfx();
    }
    RefreshRun();
    if (HUDSideMenu::instance() != nullptr) {
        HUDSideMenu::instance()->ButtonChangeTab(MenuTabs::buildings);
    }
    SetShown(mainMenuButton, true);
    SetShown(challengeMenuButton, false);
    // Must follow `RefreshRun`, because the quote reads the away limits and share from the
    // modifiers rebuilt there.
    CheckOfflineProgress();
    if (AudioManager* audio = AudioManager::instance()) {
        // The music rises from silence while the stage comes in (or the first choice of a look).
        audio->DipMusic(0, 5, 0, true);
        audio->MenuMusic(!data.skinFirstChoiceDoneNew);
        audio->PlayMusic();
    }
    if (CharacterCustomization::instance() != nullptr) {
        CharacterCustomization::instance()->Setup();
    }

    if (const SaveLoadManager* saves = SaveLoadManager::instance()) {
        if (const std::string toast = DamagedSavesToast(*saves); !toast.empty()) {
            Toast(toast, true);
        }
    }
}

// Brings everything derived from the record up to date. The order matters: holiday flags come
// first, then the managers, then the recalculation events, and last the coin value, which is
// worked out from the finished modifiers.
void MainController::RefreshRun() {
    HolidayManager::CheckHolidays();
    // Research first: it rebuilds the modifier record every later set-up reads.
    if (UpgradeManager::instance() != nullptr) {
        UpgradeManager::instance()->Setup();
    }
    if (Ascending::instance() != nullptr) {
        Ascending::instance()->Setup();
    }
    if (StarUpgradeManager::instance() != nullptr) {
        StarUpgradeManager::instance()->Setup();
    }
    if (BuildingManager::instance() != nullptr) {
        BuildingManager::instance()->Setup();
    }
    UIButtonBuyQuantity::Setup();
    if (HUDManager::instance() != nullptr) {
        HUDManager::instance()->Setup();
    }
    if (UpdateShine::instance() != nullptr) {
        UpdateShine::instance()->Setup();
    }
    if (UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->UpgradeModifierRecalculate();
        UpgradeEvents::instance()->RecheckUpgradeManager();
    }
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->SpeedReset(true);
    }
    UpdateCoinValue();
    // Asks for a fresh income calculation, since the modifiers behind the old figure may have
    // changed.
    BuildingManager::state().incomeRecalculateForce = true;
    CheckDaysPlayed();
}

// The result is stored, not worked out on each read, so it must be called again whenever upgrades
// or the record change what a coin is worth.
void MainController::UpdateCoinValue() {
    state().coinValueEffective = CoinValueEffective(Upgrade::state().upgrade, *Data::data());
}

// Neither callback captures the controller; they reach the timeline through the shared state. The
// token is kept for `OnDisable`, which undoes both registrations.
void MainController::OnEnable() {
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        savesFailingToken_ = saves->OnSavesFailing.Subscribe(
            [] { Toast(LanguageManager::GetTranslation("GENERAL.SAVEFAILED"), true); });
        // Hands over a function instead of finished data, so the entry is written with the clock
        // readings of the moment it is called.
        saves->KeepBeside(AwayTimeline::kEntryKey, [] {
            return state().awayTimeline.ToJson(Clock::Device().UtcNow(), Time::state().realtimeSinceStartup);
        });
    }
}

void MainController::OnDisable() {
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->OnSavesFailing.Unsubscribe(savesFailingToken_);
        saves->StopKeepingBeside(AwayTimeline::kEntryKey);
    }
}

void MainController::Update() {
    if (!state().bootupDone) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::escape)) {
        // Escape first closes the side menu; with it closed it means the pause menu.
        if (state().gamePaused || state().gameMode == GameMode::challenge || !HUDSideMenu::state().menuOpen ||
            HUDEvents::instance() == nullptr) {
            ButtonOpenPauseMenu();
        } else {
            HUDEvents::instance()->MenuToggleEvent(false);
        }
    }
    // Counted in unscaled time because pausing sets the time scale to 0. The first unpaused frame
    // clears it, after `ButtonPauseMenu` has had the chance to read it.
    timeInPause = state().gamePaused ? timeInPause + Time::state().unscaledDeltaTime : 0.0f;
}

// Until the first look is chosen, each frame ends at the choice menu: no play time is counted and
// the boot stays unfinished. The first frame after the choice finishes the boot and wakes the
// player, once per program run.
void MainController::LateUpdate() {
    PlayerData& data = *Data::data();
    if (AudioManager* audio = AudioManager::instance()) {
        audio->MenuMusic(!data.skinFirstChoiceDoneNew);
    }
    if (!data.skinFirstChoiceDoneNew) {
        SetShown(firstSkinChoiceMenu, true);
        return;
    }
    SetShown(firstSkinChoiceMenu, false);
    if (!state().bootupDone) {
        state().bootupDone = true;
        if (PlayerController::instance() != nullptr) {
            PlayerController::instance()->ActivatePlayer();
        }
    }

    const DateTime now = Clock::Device().Now();
    PlayClocksAdvance(Time::state().deltaTime);
    data.daysSinceStart = static_cast<int>(WholeDaysSince(data.timeGameStarted, now));

    timer += Time::state().deltaTime;
    // Looks for a new day about every ten seconds, not every frame, so a game left running past
    // midnight still gets its daily reset. The timer restarts from 0, so any overrun is dropped.
    if (timer >= 10.0f) {
        timer = 0.0f;
        CheckDaysPlayed();
    }
    // Leaving here while paused skips `MarkPlaySeen`. The gap since the last mark therefore grows
    // during the pause, and `ButtonPauseMenu` can pay it.
    if (state().gamePaused) {
        return;
    }
    // A long gap between two frames means the game stood still, for instance on a sleeping device.
    // This must come before the mark below, which would shrink the gap to nothing.
    if (SecondsAway(now) >= AwayIncome::offlineProgressTimer) {
        CheckOfflineProgress();
    }
    MarkPlaySeen(now);
    // Seconds are turned into hours: 3600 seconds of play add 1.
    data.achPerfectAwayBonusHoursTimer += static_cast<double>(Time::state().deltaTime) / 60.0 / 60.0;
}

// Prefers the timeline, which compares both UTC and the running time since start-up. The local
// date is used only while the timeline has no mark yet.
double MainController::SecondsAway(DateTime now) const {
    const AwayTimeline& timeline = state().awayTimeline;
    if (!timeline.Known()) {
        return now.SecondsSince(Data::data()->lastTimeBeforeAway); // a record from before the timeline
    }
    return timeline.AwaySeconds(Clock::Device().UtcNow(), Time::state().realtimeSinceStartup);
}

// Writes both forms of the mark together, so the fallback date in the record never lags behind the
// timeline.
void MainController::MarkPlaySeen(DateTime now) {
    Data::data()->lastTimeBeforeAway = now;
    state().awayTimeline.MarkSeen(Clock::Device().UtcNow(), Time::state().realtimeSinceStartup);
}

// The fractions are summed first and whole seconds are taken from the sum. Adding whole seconds
// per frame would never advance: a frame of 0.016 seconds cuts down to 0.
void MainController::PlayClocksAdvance(float dt) {
    PlayerData& data = *Data::data();
    data.timeActivePlay += dt;
    state().timeActivePlay = WholeSeconds(data.timeActivePlay);
    data.timeThisAscension += dt;
    state().timeThisAscension = WholeSeconds(data.timeThisAscension);
    state().timeThisSessionSeconds += dt;
    state().timeThisSession = WholeSeconds(state().timeThisSessionSeconds);
}

void MainController::CheckOfflineProgress(bool /*skipOfflineCheck*/) {
    if (state().gameMode != GameMode::normal) {
        return;
    }
    PlayerData& data = *Data::data();
    const DateTime now = Clock::Device().Now();
    // Measured before the mark on the next line. Marking straight away means that a second check
    // right after this one finds almost no gap and does not pay the same absence again.
    const double away = SecondsAway(now);
    MarkPlaySeen(now);

    const Upgrades& upgrades = Upgrade::state().upgrade;
    const AwayIncomeQuote quote =
        QuoteAwayIncome(away, static_cast<float>(upgrades.awayIncomeMaxDurationMinutes),
                        upgrades.awayIncomeMod, upgrades.awayIncomeDurationUnlimited);
    // Kept in a member because the popout routine reads it only after its wait.
    AFKTimerColor = quote.colorTag;
    // An absence that hits the cap sets the bonus hours back to 0. Otherwise the paid time is
    // added in hours, so 5400 seconds add 1.5.
    if (quote.reachedCap) {
        data.achPerfectAwayBonusHoursTimer = 0;
    } else {
        data.achPerfectAwayBonusHoursTimer += quote.secondsPaid / 60.0 / 60.0;
    }
    const double income = IdleIncome(quote.share, quote.secondsPaid);
    // No income means no popout and no payment. The gold itself is paid by the routine, not here.
    if (income > 0) {
        StartRoutine(OfflineGainPopout(income, quote.timeText));
    }
    state().idleProgressChecked = true;
}

double MainController::IdleIncome(float awayIncomePercent, double idleTimeDouble) {
    // The namespace is spelled out because the member function of the same name would otherwise
    // hide the free one.
    return vellomir::IdleIncome(Data::data()->gpsRaw, ExtraCoinsPerKill(),
                                static_cast<float>(SpeedStepMax::state().speedStepMaxEffective),
                                awayIncomePercent, idleTimeDouble);
}

// Pays after a two-second wait. The text is taken by value because the routine resumes after its
// caller has returned, when a reference could point to a string that is gone. With an income of
// 500 and 200 in the bank, a VIP receives 700 and the bank is emptied; others receive 500 and the
// bank grows to 700.
Routine MainController::OfflineGainPopout(double idleIncome, std::string idleTimeString) {
    co_await WaitForSeconds{2.0f};
    PlayerData& data = *Data::data();
    double paid = idleIncome;
    if (data.vipStatus) {
        // VIP players get the bank at once instead of through the double-income button.
        paid += data.awayIncomeBanked;
        if (data.awayIncomeBanked > 0) {
            data.awayIncomeBanked = 0;
            ++data.awayIncomeBankOpened;
        }
    }
    data.GoldIncrease(paid);
    data.awayIncomeEarnedLifetime += paid;
    data.awayIncomeEarnedAscension += paid;
    if (!data.vipStatus) {
        // The same amount is paid and banked, so opening the bank later doubles the income. Only
        // `idleIncome` goes in, because for these players nothing was taken out.
        data.awayIncomeBanked += idleIncome;
    }
    if (HUDManager::instance() != nullptr) {
        // A welcome back the player notices rather than a toast: the time away, the gold and the bank.
        HUDManager::instance()->ShowWelcomeBack(AFKTimerColor + idleTimeString + "</color>", paid);
        HUDManager::instance()->DoubleIncomeAvailableCheck();
    }
}

// The amount is read once at the top, so the gold, both totals and the toast agree even though the
// bank is emptied afterwards. Saving at once keeps the payment and the empty bank together in the
// stored record.
void MainController::IdleIncomeBankOpen() {
    PlayerData& data = *Data::data();
    const double banked = data.awayIncomeBanked;
    data.GoldIncrease(banked);
    data.awayIncomeEarnedLifetime += banked;
    data.awayIncomeEarnedAscension += banked;
    Toast("<color=yellow>+" + NumberFormatting::ReturnNumberFormatted(banked) + " <sprite=9>", false);
    data.awayIncomeBanked = 0;
    ++data.awayIncomeBankOpened;
    SaveNow();
}

void MainController::CheckDaysPlayed() {
    PlayerData& data = *Data::data();
    const DateTime now = Clock::Device().Now();
    const CalendarDayCheck check = CheckCalendarDay(data.lastDailyDate, now);
    if (!check.newDay) {
        return;
    }
    ++data.daysPlayedDifferent;
    // Counts the days that follow another without a gap, so a streak starts at 0: play on Monday,
    // Tuesday and Wednesday gives 0, 1 and 2. A missed day sets it back to 0.
    data.daysPlayedConsecutive = check.followsYesterday ? data.daysPlayedConsecutive + 1 : 0;
    DailyReset();
    // Stores the date of the same reading that was compared above, so midnight passing during the
    // reset cannot skip a day. Until it is stored, each check would count the day again.
    data.lastDailyDate = now.Date();
}

// Runs once for each new day found by `CheckDaysPlayed`. It clears the daily limits before the
// displays are told, so they see the new day's values.
void MainController::DailyReset() {
    PlayerData& data = *Data::data();
    data.vipDailyAmberAdWatchedToday = 0;
    data.vipDailyKeyAdWatchedToday = 0;
    data.holidayFireflyDestroyedToday = 0;
    data.eventDailyKeyDropGot = false;
    // The daily key is given only once challenges are unlocked.
    if (Upgrade::state().upgrade.challengesUnlocked) {
        data.KeysIncrease(1);
    }
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->UpdateShineForTab(MenuTabs::amberStore, false);
        HUDEvents::instance()->UpdateShineForTab(MenuTabs::quests, false);
    }
    if (HUDManager::instance() != nullptr) {
        HUDManager::instance()->CheckDailyFlyingKey();
    }
    Analytics& analytics = Analytics::Active();
    analytics.Send("Skin active: " + std::to_string(data.skinActiveNow), {});
    analytics.Send("Dye active: " + std::to_string(data.dyeActive), {});
    analytics.Send("Language active: " + LanguageNameOf(data.languageActive), {});
    analytics.Send("Enemies", {{"Samurai", data.samuraiDestroyedLifetime},
                               {"Hellhound", data.hellhoundDestroyedLifetime},
                               {"Spearman", data.spearmanDestroyedLifetime},
                               {"Shieldbearer", data.shieldbearerDestroyedLifetime}});
}

std::string MainController::ReturnDailyResetTimer() {
    return FormatDailyResetTimer(Clock::Device().Now());
}

// Works as a switch: a second press resumes. In a challenge it never touches the game's own pause
// state, and it does nothing when no level is running or the level has finished.
void MainController::ButtonOpenPauseMenu() {
    if (state().gameMode == GameMode::challenge) {
        // A level pauses through its own pause menu, whose quit leaves the level, not the game.
        if (ChallengeManager* challenges = ChallengeManager::instance()) {
            if (ChallengeManager::state().paused) {
                challenges->ButtonPausedChallenge(false);
            } else if (challenges->InLevel() && !challenges->LevelFinished()) {
                PauseMusic(true);
                challenges->ButtonPause();
            }
        }
        return;
    }
    if (state().gamePaused) {
        ButtonPauseMenu(false);
        return;
    }
    PauseMusic(true);
    // Saved before time stops, so closing the game from the pause menu loses nothing earned up to
    // here.
    SaveNow();
    state().gamePaused = true;
    SetShown(pauseMenu, true);
    SetPaused(true);
}

// Quitting saves and leaves the game paused. Resuming clears the flag and the time scale first,
// and then pays a pause of at least 20 seconds, so 19 seconds bring no payment here.
void MainController::ButtonPauseMenu(bool exitGame) {
    if (exitGame) {
        SaveNow();
        Application::Quit();
        return;
    }
    state().gamePaused = false;
    SetShown(pauseMenu, false);
    SetPaused(false);
    if (timeInPause >= 20.0f) {
        // The time in the pause menu is paid as away time: the last frame before it stood still.
        CheckOfflineProgress();
    }
    PauseMusic(false);
}

void MainController::PauseMusic(bool pauseOn) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PauseMusic(pauseOn);
    }
}

// `timeValue` mirrors the time scale, so both must be changed through here to stay equal.
void MainController::SetPaused(bool paused) {
    Time::state().timeScale = paused ? 0.0f : 1.0f;
    state().timeValue = Time::state().timeScale;
}

// Lifts any pause and switches the music at once, while the mode itself changes only after the
// routine's short wait. During those 0.22 seconds `gameMode` still holds the old mode.
void MainController::ChangeGameMode(GameMode changeTo) {
    SetPaused(false);
    if (AudioManager* audio = AudioManager::instance()) {
        audio->SwitchMusic(changeTo);
    }
    StartRoutine(ChangeGameModeFade(changeTo));
}

Routine MainController::ChangeGameModeFade(GameMode changeTo) {
    co_await WaitForSeconds{0.22f};
    if (StageEnemySpawner::instance() != nullptr) {
        StageEnemySpawner::instance()->ResetEnemies();
    }
    // Must run before `gameMode` is overwritten, because it needs the old mode: the side menu
    // opens on the way back from a challenge, not when normal play is set again.
    if (changeTo == GameMode::normal && state().gameMode == GameMode::challenge &&
        HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->MenuToggleEvent(true);
    }
    state().gameMode = changeTo;
    const bool challenge = changeTo == GameMode::challenge;
    SetShown(mainMenuButton, !challenge);
    SetShown(challengeMenuButton, challenge);
    PlayerController::State& runner = PlayerController::state();
    if (challenge) {
        if (HUDEvents::instance() != nullptr) {
            HUDEvents::instance()->MenuToggleEvent(false);
        }
        // The level dictates the speed step, both as the current value and as the maximum. Without
        // an active level both stay as they were.
        if (const ChallengeLevel* level = ChallengeManager::state().challengeActive) {
            SpeedStepMax::state().speedStepMaxEffective = level->speedStep;
            runner.speedStepNow = level->speedStep;
        }
        RunOutputs::state().enemiesDestroyed = 0;
    } else {
        ChallengeManager::State& challenges = ChallengeManager::state();
        // Takes back the speed step saved for the challenge, but at least 1: a saved 7 gives 7, a
        // saved 0 gives 1. The saved value is then set to 1, so it is used only once.
        runner.speedStepNow = std::max(challenges.speedStepNowSave, 1);
        challenges.speedStepNowSave = 1;
        RunInputs::state().challengeSpeedStepMaxEffectiveSave = 1;
        RunInputs::state().challengeGoldEnabled = false;
        // Comes after the challenge's own values are cleared, so they cannot leak into the rebuilt
        // modifiers.
        UpgradeManager::RecalculateModifiers();
    }
    // Energy and the firefly events notice the new mode on their next frame.
    if (HUDManager::instance() != nullptr) {
        HUDManager::instance()->UpdateGameModeDisplay();
    }
    if (StageGenerator::instance() != nullptr) {
        StageGenerator::instance()->ChangeGamemode();
    }
    BuildingManager::state().incomeRecalculateForce = true;
}

void MainController::AnalyticsCheck() {
    PlayerData& data = *Data::data();
    // Reports each power of ten once. Index 0 stands for 10, index 1 for 100 and so on, so an
    // amount of 2500 reaches indexes 0 to 2 and the loop stops at 10000. An entry of 0 means not
    // yet reported; filling it in the record prevents a second report, even in a later session.
    auto reached = [&data](double amount, auto& minutes, const char* eventName) {
        for (std::size_t i = 0; i < minutes.size() && amount >= std::pow(10.0, static_cast<double>(i + 1));
             ++i) {
            if (minutes[i] == 0) {
                minutes[i] = data.timeActivePlay;
                Analytics::Active().Send(eventName,
                                         {{"Notation", static_cast<int>(i)}, {"Total Minutes", minutes[i]}});
            }
        }
    };
    reached(data.gpsRaw, data.gpsNotationReachedMinutes, "Gps Raw reached");
    reached(data.gold, data.goldNotationReachedMinutes, "Gold Total reached");
}

void MainController::AnalyticsCustom(const std::string& eventText) {
    Analytics::Active().Send(eventText, {});
}

// Without a save manager nothing is written and the caller is not told.
void MainController::SaveNow() {
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->SaveNow();
    }
}

// Saves on losing focus as well as on pause and quit, because a mobile system may end a background
// app without a quit call. One departure can therefore save more than once.
void MainController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SaveNow();
    }
}

void MainController::OnApplicationPause(bool paused) {
    if (paused) {
        SaveNow();
    }
}

void MainController::OnApplicationQuit() {
    SaveNow();
}

} // namespace vellomir
