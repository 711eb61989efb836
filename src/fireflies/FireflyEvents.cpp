/*
 * Draws an event for a destroyed firefly, applies its effect and runs the saved timers of the
 * lasting ones. GetRandomEvent picks a table entry on the cumulative scale built by
 * UpdateChanceValues, and AddActiveEvent extends its timer and hands it to ToggleEvent, which
 * publishes the effect for the economy, the run or the spawners. Update counts the timers down in
 * normal mode and switches an event off when its time is up; a change of game mode suspends or
 * restores the running ones. The table lives in the shared State, and its indices also address the
 * saved timers.
 */
#include "fireflies/FireflyEvents.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "fireflies/FireflySpawner.h"
#include "localization/LanguageManager.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "runner/StageEnemySpawner.h"
#include "runner/StageGenerator.h"

#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

using Type = FireflyEventType;

FireflyEvent Record(Type type, bool unlocked, float chanceMod, float durationMax, bool megaEvent) {
    FireflyEvent event;
    event.eventType = type;
    event.unlocked = unlocked;
    event.chanceMod = chanceMod;
    event.durationMax = durationMax;
    event.megaEvent = megaEvent;
    return event;
}

std::string Translated(const char* key) {
    return LanguageManager::GetTranslation(key);
}

// Without a HUD the text is dropped and the event still takes effect.
void Toast(const std::string& text) {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->ToastEvent(text, false);
    }
}

// Raises a flag instead of computing anything, so several changes in a row can share one
// recalculation.
void RecalculateIncome() {
    BuildingManager::state().incomeRecalculateForce = true;
}

void RecheckGemstones() {
    if (UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->RecheckUpgradeManager();
    }
}

void Count(int& lifetime, int& ascension) {
    ++lifetime;
    ++ascension;
}

bool HolidayActive() {
    return EconomyInputs::state().christmasActive || EconomyInputs::state().springFestivalActive;
}

} // namespace

// An entry's slot runs from the previous entry's chanceEffective to its own. With the last two
// events locked and a big-event modifier of 1, the upper ends are 0, 0.01, 0.015, 0.115, 0.12,
// 0.18, 0.21, 0.21, 0.21, so a draw of 0.15 gives index 5. A locked entry has the same upper end
// as the one before it, and its empty slot can't match.
std::size_t FireflyEvents::SlotOf(float r) {
    const std::array<FireflyEvent, fireflyEventCount>& events = state().events;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        if (events[i].chanceEffective < r && r <= events[i + 1].chanceEffective) {
            return i + 1;
        }
    }
    // Reached when no slot held the draw. The loop finds the first and last unlocked entries with
    // a slot of their own: a draw at or below 0 takes the first, one beyond the scale the last. If
    // there are none, both stay 0 and the regular drop is returned.
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t i = 1; i < events.size(); ++i) {
        if (events[i].unlocked && events[i].chanceEffective > events[i - 1].chanceEffective) {
            first = first == 0 ? i : first;
            last = i;
        }
    }
    return r <= events[0].chanceEffective ? first : last;
}

// The order is a contract: the names below, the fixed indices in Start and UpdateChanceValues,
// firstTimedEvent and the saved timers all rely on it. The regular drop comes first with chance 0,
// because it is what remains when no special event is drawn.
std::array<FireflyEvent, fireflyEventCount> FireflyEvents::NewTable() {
    std::array<FireflyEvent, fireflyEventCount> events = {
        Record(Type::coinDropRegular, true, 0, 0, false),
        Record(Type::coinDropBig, true, chanceCoinDropBig, 0, false),
        Record(Type::coinDropMEGA, true, chanceCoinDropMEGA, 0, true),
        Record(Type::increaseGps, true, chanceIncreaseGps, durationIncreaseGps, false),
        Record(Type::increaseGpsBIG, true, chanceIncreaseGpsBIG, durationIncreaseGpsBIG, true),
        Record(Type::enemyCoinDropMultiply, true, chanceEnemyCoinDropMultiply, durationEnemyCoinDropMultiply,
               false),
        Record(Type::samuraiFrenzy, true, chanceSamuraiFrenzy, durationSamuraiFrenzy, false),
        Record(Type::gemstoneFever, false, chanceGemstoneFever, durationGemstoneFever, false),
        Record(Type::fireflySwarm, false, chanceFireflySwarm, 0, false),
    };
    const char* names[] = {"coinDropRegular", "coinDropBig",    "coinDropMEGA",
                           "increaseGps",     "increaseGpsBIG", "enemyCoinDropMultiply",
                           "samuraiFrenzy",   "gemstoneFever",  "fireflySwarm"};
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].name = names[i];
    }
    return events;
}

FireflyEvent FireflyEvents::Unlisted(const char* name) {
    FireflyEvent record = Record(Type::none, false, 0, 0, false);
    record.name = name;
    return record;
}

FireflyEvents::State& FireflyEvents::state() {
    return Runtime::State<State>();
}

// Publishes the draws as hooks, so callers need not know this class. The random draw looks up the
// instance at each call and yields null when there is none; the other two need only shared state
// or static code.
void FireflyEvents::Awake() {
    RunHooks::state().fireflyRandomEvent = [](bool rainbow) {
        return instance() != nullptr ? instance()->GetRandomEvent(rainbow) : nullptr;
    };
    RunHooks::state().fireflyHolidayEvent = [] { return &state().giftAmber; };
    EconomyHooks::state().updateFireflyChances = [] { UpdateChanceValues(); };
}

void FireflyEvents::Start() {
    std::array<FireflyEvent, fireflyEventCount>& events = state().events;
    events[1].toastString = Translated("GENERAL.EVENT.BIGONE");
    events[2].toastString = Translated("GENERAL.EVENT.MEGA");
    events[3].toastString = Translated("GENERAL.EVENT.GPSINCREASE");
    events[3].timerString = "<sprite=10>";
    events[4].toastString = Translated("GENERAL.EVENT.GPSINCERASEBIG");
    events[4].timerString = "<sprite=10>";
    events[5].toastString = Translated("GENERAL.EVENT.COINSMORE");
    events[5].timerString = "<sprite=0>";
    events[6].toastString = Translated("GENERAL.EVENT.FRENZY");
    events[7].toastString = Translated("GENERAL.EVENT.FEVER");
    events[7].timerString = Translated("GENERAL.EVENT.FEVERACTIVE");
    events[8].toastString = Translated("GENERAL.EVENT.SWARM");
    state().shopGpsBoost.timerString = "<sprite=10>";
    state().snowStormGpsBoost.timerString = "<sprite=10>";
    // The chance scale must exist before the first draw, and eventSamuraiFrenzyIndex is refreshed
    // along with it.
    UpdateChanceValues();
    // The mode is remembered before the direct check below, so the first Update does not see a
    // change and restore the same timers again.
    normalModeLastFrame_ = MainControllerState::Live().gameMode == GameMode::normal;
    ChangeGamemodeCheck();
    RecalculateIncome();
}

void FireflyEvents::UpdateChanceValues() {
    const Upgrades& upgrades = Upgrade::state().upgrade;
    std::array<FireflyEvent, fireflyEventCount>& events = state().events;
    events[7].unlocked = upgrades.eventUnlockedGemstoneFever;
    events[8].unlocked = upgrades.eventUnlockedFireflySwarm;
    // Each entry stores the running total, including locked ones, which add nothing to it. With
    // everything unlocked and a modifier of 1 the total is 0.26; the modifier scales only the two
    // mega events, so a modifier of 2 adds 0.01 and gives 0.27.
    float total = 0;
    events[0].chanceEffective = 0;
    for (std::size_t i = 1; i < events.size(); ++i) {
        FireflyEvent& event = events[i];
        if (event.unlocked) {
            total += event.chanceMod * (event.megaEvent ? upgrades.bigEventChanceModifier : 1.0f);
        }
        event.chanceEffective = total;
        if (event.eventType == Type::samuraiFrenzy) {
            state().eventSamuraiFrenzyIndex = static_cast<int>(i);
        }
    }
    state().totalChance = total;
    // This only reports; the draw goes on with the larger total.
    if (total > 0.6f) {
        ErrorLog::Write("Firefly event chance exceeds 60% (" + std::to_string(total) + ")");
    }
}

FireflyEvent* FireflyEvents::GetRandomEvent(bool rainbowEvent) {
    PlayerData* data = Data::data().get();
    if (data == nullptr) {
        return nullptr;
    }
    std::array<FireflyEvent, fireflyEventCount>& events = state().events;
    const float total = state().totalChance;
    float r = Random::value();
    // Three ways lead to a special event: a rainbow firefly, a lucky draw once more than one
    // firefly has been destroyed, or eight regular results in a row. The count is compared with 8
    // - 1, so a stored 8 forces the next draw to be special.
    const bool caughtBefore = data->fireflyDestroyedLifetime > 1;
    const bool special = rainbowEvent || (r <= total && caughtBefore) ||
                         data->regularEventSafetyCountNow > regularEventSafetyCountMax - 1;
    std::size_t index = 0;
    if (special && total > 0) {
        // A forced special event can come with a draw beyond the scale, so it is drawn again
        // within it. A draw already inside is kept, which leaves the relative chances of the
        // events unchanged.
        if (r > total) {
            r = Random::Range(0.0f, total);
        }
        data->regularEventSafetyCountNow = 0;
        index = SlotOf(r);
    } else {
        // Also reached when a special event was due but the total is 0, so the count keeps growing
        // until there is something to draw.
        ++data->regularEventSafetyCountNow;
    }
    if (index >= events.size()) {
        ErrorLog::Write("activeEvent exceeds events.Length " + std::to_string(index) +
                        "; randomNumber: " + std::to_string(r));
        index = 0;
    }
    // The second firefly of a new save always brings the samurai frenzy.
    if (!data->eventFirstSamuraiFrenzyDone && data->fireflyDestroyedLifetime >= 1) {
        // The flag is saved with the player's data, so the draw is overridden once. This comes
        // after the safety count was updated, which therefore follows the draw and not the forced
        // event.
        data->eventFirstSamuraiFrenzyDone = true;
        index = static_cast<std::size_t>(state().eventSamuraiFrenzyIndex);
    }
    FireflyEvent& event = events[index];
    AddActiveEvent(event, index);
    // The pointer refers to the shared table entry, not to a copy.
    return &event;
}

// Expects player data to be loaded, which GetRandomEvent has checked. With 20 seconds left on a 90
// second boost, the timer becomes 110; an event without a duration adds 0.
void FireflyEvents::AddActiveEvent(FireflyEvent& event, std::size_t index) {
    PlayerData& data = *Data::data();
    if (index < data.eventTimers.size()) {
        // A repeated event extends the running one.
        data.eventTimers[index] = std::max(data.eventTimers[index], 0.0f) + event.durationMax;
    }
    data.fireflyMissedInRow = 0;
    ToggleEvent(event, true, false);
}

// Switches one event's effect on or off without touching its timer. `loadedTimer` marks an event
// resumed from a saved timer: the effect is applied again, but the timed events are neither
// announced nor counted a second time.
void FireflyEvents::ToggleEvent(FireflyEvent& event, bool enable, bool loadedTimer) {
    PlayerData* data = Data::data().get();
    if (data == nullptr) {
        return;
    }
    // Each effect returns to its neutral value: 0 for the boosts stored as an extra, 1 for the
    // multipliers. Leaving one out would keep the boost running after its time.
    if (!enable) {
        switch (event.eventType) {
        case Type::increaseGps:
            EconomyInputs::state().increaseMpSByEffective = 0;
            break;
        case Type::increaseGpsBIG:
            EconomyInputs::state().increaseGpsBIGByEffective = 0;
            break;
        case Type::enemyCoinDropMultiply:
            RunInputs::state().enemyCoinDropMultiplyEffective = 1;
            break;
        case Type::samuraiFrenzy:
            StageEnemySpawner::state().spawningMode = SpawningMode::normal;
            break;
        case Type::gemstoneFever:
            EconomyInputs::state().gemstoneFeverEffective = 1;
            RecheckGemstones();
            break;
        default:
            break;
        }
        event.eventActive = false;
        RecalculateIncome();
        return;
    }
    // Only events with a duration become active; for the others RunTimers would find no time left
    // and switch them off again.
    event.eventActive = event.durationMax > 0;
    // The size text is stored even for a resumed event, because RefreshTimerLine builds the HUD
    // line from it; only the toast is skipped.
    const auto announce = [&event, loadedTimer](const std::string& size) {
        event.eventVariableText = size;
        if (!loadedTimer) {
            Toast(event.toastString + " " + size);
        }
    };
    switch (event.eventType) {
    case Type::coinDropRegular:
        Count(data->eventCountCoinDropRegularLifetime, data->eventCountCoinDropRegularAscension);
        if (Upgrade::state().upgrade.eventUnlockedKeyDrop && !data->eventDailyKeyDropGot &&
            Random::Range(0, 2) == 0) {
            // Set before the key is given, so further regular drops bring no key while the flag
            // stands.
            data->eventDailyKeyDropGot = true;
            Count(data->eventCountKeyDropLifetime, data->eventCountKeyDropAscension);
            data->KeysIncrease(1);
            if (HUDEvents::instance() != nullptr) {
                // The HUD's daily key display listens to the key count too.
                HUDEvents::instance()->KeyCountUpdate();
            }
            Toast("+1<sprite=11>");
        }
        break;
    case Type::coinDropBig:
        Count(data->eventCountCoinDropBigLifetime, data->eventCountCoinDropBigAscension);
        break;
    case Type::coinDropMEGA:
        Count(data->eventCountCoinDropMegaLifetime, data->eventCountCoinDropMegaAscension);
        break;
    case Type::increaseGps:
        EconomyInputs::state().increaseMpSByEffective = increaseGpsBy;
        // The constant is the extra on top of the normal income, so 4 is announced as "5x" and, in
        // the bigger event below, 50 as "51x".
        announce(std::to_string(increaseGpsBy + 1) + "x");
        if (!loadedTimer) {
            Count(data->eventCountIncreaseGpsLifetime, data->eventCountIncreaseGpsAscension);
        }
        break;
    case Type::increaseGpsBIG:
        EconomyInputs::state().increaseGpsBIGByEffective = increaseGpsBIGBy;
        announce(std::to_string(increaseGpsBIGBy + 1) + "x");
        if (!loadedTimer) {
            Count(data->eventCountIncreaseGpsBigLifetime, data->eventCountIncreaseGpsBigAscension);
        }
        break;
    case Type::enemyCoinDropMultiply:
        RunInputs::state().enemyCoinDropMultiplyEffective = enemyCoinDropMultiplyMod;
        announce(std::to_string(enemyCoinDropMultiplyMod) + "x");
        if (!loadedTimer) {
            Count(data->eventCountEnemyCoinDropMultiplyLifetime,
                  data->eventCountEnemyCoinDropMultiplyAscension);
        }
        break;
    case Type::samuraiFrenzy:
        StageEnemySpawner::state().spawningMode = SpawningMode::samuraiHorde;
        StageEnemySpawner::state().samuraiFrenzyStarted = true;
        // A horde restored from its timer carries on without a second announcement.
        if (!loadedTimer) {
            Toast(event.toastString);
            Count(data->eventCountSamuraiFrenzyLifetime, data->eventCountSamuraiFrenzyAscension);
        }
        break;
    case Type::gemstoneFever: {
        EconomyInputs::state().gemstoneFeverEffective = gemstoneFeverMod;
        RecheckGemstones();
        // The multiplier is shown as a gain in percent: 5 becomes (5 - 1) * 100 = "400%". Rounding
        // keeps a fractional multiplier from losing a percent in the cast.
        const int bonus = static_cast<int>(std::lround((gemstoneFeverMod - 1) * 100));
        announce(std::to_string(bonus) + "%");
        if (!loadedTimer) {
            Count(data->eventCountGemstoneFeverLifetime, data->eventCountGemstoneFeverAscension);
        }
        break;
    }
    case Type::fireflySwarm:
        // Added to what is left, so a swarm set off during another one lengthens it by five calls.
        FireflySpawner::state().fireflySwarmCallsLeft += fireflySwarmToSpawnCount;
        Toast(event.toastString);
        Count(data->eventCountFireflySwarmLifetime, data->eventCountFireflySwarmAscension);
        break;
    case Type::none:
        ErrorLog::Write("Bad event type (" + std::to_string(static_cast<int>(event.eventType)) + ")");
        // Returning here leaves the totals below and the income untouched.
        return;
    }
    // An event counts once, when it is set off; a timer restored at a start or after a challenge
    // carries on the same event.
    if (!loadedTimer) {
        ++data->eventsTriggeredLifetime;
        ++data->eventsTriggeredAscension;
    }
    RecalculateIncome();
}

// The record turns active even outside a holiday, when the boost is 0. RunTimers compares that
// mark with the weather, so it calls this once per change and not every frame.
void FireflyEvents::ToggleWeatherBoost(bool enable) {
    EconomyInputs::state().snowStormGpsBoostByEffective = enable && HolidayActive() ? weatherGpsBoost : 0.0f;
    state().snowStormGpsBoost.eventActive = enable;
    RecalculateIncome();
}

void FireflyEvents::ChangeGamemodeCheck() {
    PlayerData* data = Data::data().get();
    if (data == nullptr) {
        return;
    }
    const bool normal = MainControllerState::Live().gameMode == GameMode::normal;
    // Both bounds matter: the saved timers are a separate container, and its size need not match
    // the table's. Entries without time left are skipped, since they have nothing to resume or
    // suspend.
    for (std::size_t i = firstTimedEvent; i < state().events.size() && i < data->eventTimers.size(); ++i) {
        if (data->eventTimers[i] <= 0) {
            continue;
        }
        FireflyEvent& event = state().events[i];
        // In normal mode this applies the effect again as a resumed event; in a challenge it
        // resets the effect while the saved time stays as it is.
        ToggleEvent(event, normal, true);
        if (normal) {
            event.eventActive = true;
        } else {
            // Timer lines are not refreshed outside normal mode, so a line left here would stand
            // on the HUD with a frozen time.
            event.eventTimerText.clear();
        }
    }
}

// Rounds down and treats negative time as 0: 89.7 seconds give "01:29".
std::string FireflyEvents::TimerText(float seconds) {
    const long whole = std::max(0L, static_cast<long>(std::floor(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", whole / 60, whole % 60);
    return text;
}

void FireflyEvents::RefreshTimerLine(FireflyEvent& event, float secondsLeft) {
    // An event without a timerString gets no line; Start gives none to the samurai frenzy, so its
    // horde runs without a visible countdown.
    if (event.timerString.empty()) {
        return;
    }
    // A running fivefold boost with 89 seconds left reads "5x <sprite=10> | 01:29"; an inactive
    // event gets an empty text, which TimerLines leaves out.
    event.eventTimerText =
        event.eventActive ? event.eventVariableText + " " + event.timerString + " | " + TimerText(secondsLeft)
                          : std::string();
}

void FireflyEvents::RefreshWeatherLine(bool shown) {
    FireflyEvent& weather = state().snowStormGpsBoost;
    if (!shown || Data::data() == nullptr) {
        weather.eventTimerText.clear();
        return;
    }
    if (!HolidayActive()) {
        return;
    }
    const char* colour = EconomyInputs::state().christmasActive ? "<color=#00FFFF>" : "<color=#FFB7C5>";
    // The "1.2" is written by hand and matches 1 + weatherGpsBoost, so the two must be changed
    // together.
    weather.eventTimerText = std::string(colour) + "1.2" + "x " + weather.timerString + " | " +
                             TimerText(Data::data()->weatherTimerNow) + "</color>";
}

// Needs loaded player data, which Update checks first. Time is gathered until at least a second
// has passed and then taken off every running timer at once: frames of 0.4 seconds subtract 1.2 on
// the third, so nothing is lost to rounding.
void FireflyEvents::RunTimers(float deltaTime) {
    PlayerData& data = *Data::data();
    // The reset waits for the next frame, so that every timer in the loop below sees the same
    // elapsed time.
    if (timeElapsed >= 1) {
        timeElapsed = 0;
    }
    timeElapsed += deltaTime;
    for (std::size_t i = firstTimedEvent; i < state().events.size() && i < data.eventTimers.size(); ++i) {
        FireflyEvent& event = state().events[i];
        float& timer = data.eventTimers[i];
        if (timer > 0) {
            event.eventActive = true;
            if (timeElapsed >= 1) {
                timer = std::max(timer - timeElapsed, 0.0f);
            }
        } else if (event.eventActive) {
            // A timer that reaches 0 shows "00:00" for that frame; the next one lands here, where
            // the effect is undone and the active mark cleared, so this runs once per ending.
            ToggleEvent(event, false, false);
        }
        RefreshTimerLine(event, timer);
    }
    FireflyEvent& weather = state().snowStormGpsBoost;
    if (StageGenerator::state().weatherIsActive) {
        if (!weather.eventActive) {
            ToggleWeatherBoost(true);
        }
        RefreshWeatherLine(true);
    } else if (weather.eventActive) {
        // The boost is switched off before the line is cleared, and both happen only on the frame
        // that notices the weather has ended.
        ToggleWeatherBoost(false);
        RefreshWeatherLine(false);
    }
}

void FireflyEvents::Update() {
    if (Data::data() == nullptr) {
        return;
    }
    const bool normal = MainControllerState::Live().gameMode == GameMode::normal;
    // The mode is polled, so a switch is handled on the next frame, before the timers run; on a
    // return to normal mode the effects are back before their time counts down again.
    if (normal != normalModeLastFrame_) {
        normalModeLastFrame_ = normal;
        ChangeGamemodeCheck();
    }
    if (normal) {
        RunTimers(Time::state().deltaTime);
    }
}

std::vector<std::string> FireflyEvents::TimerLines() const {
    std::vector<std::string> lines;
    for (const FireflyEvent& event : state().events) {
        if (!event.eventTimerText.empty()) {
            lines.push_back(event.eventTimerText);
        }
    }
    if (!state().snowStormGpsBoost.eventTimerText.empty()) {
        lines.push_back(state().snowStormGpsBoost.eventTimerText);
    }
    return lines;
}

} // namespace vellomir
