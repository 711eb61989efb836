/*
 * Changes the currencies of the player's record, restarts its per-ascension part and brings older
 * records up to the present form. Amber, key and star changes raise a HUD event after the new
 * amount is in place, while gold and elixir change silently. The ascension and the record check
 * both work in place on the record they are given and hand the same one back. Time stamps come
 * from the device clock.
 */
#include "core/PlayerData.h"

#include "core/AccountCipher.h"
#include "core/DataLocal.h"
#include "core/HUDEvents.h"
#include "engine/Clock.h"
#include "engine/ErrorLog.h"

#include <algorithm>
#include <limits>

namespace vellomir {

namespace {

// Takes the event as a pointer to a member function, so one null check serves every currency. With
// no HUD present the amount still changes and no event is raised.
void RaiseOnHud(void (HUDEvents::*raise)()) {
    if (HUDEvents::instance() != nullptr) {
        (HUDEvents::instance()->*raise)();
    }
}

/// Folds an old tick clock (100 ns ticks) into its seconds field.
void FoldTicks(std::int64_t& ticks, float& seconds) {
    if (ticks > 0) {
        // Divides in double and narrows only the result, as a float cannot hold large tick counts
        // exactly. 15,000,000 ticks add 1.5 seconds.
        seconds +=
            static_cast<float>(static_cast<double>(ticks) / static_cast<double>(DateTime::kTicksPerSecond));
        // Zeroing the ticks keeps a second check from adding the same time again.
        ticks = 0;
    }
}

// Fills in the milestones only when the record has none; values already there are kept.
template <class Milestones> void CompleteDeveloperMilestones(std::optional<Milestones>& milestones) {
    if (!milestones) {
        milestones.emplace(); // a fixed array of zeros; one that was stored shorter was padded on reading
    }
}

void MoveAccountToDevice(PlayerData& data) {
    if (data.accountEmail.empty() && data.accountPassword.empty()) {
        return;
    }
    // Enciphering comes before any write, so a failure leaves both the record and the device
    // settings as they were.
    const std::optional<std::string> enciphered = AccountCipher::Encrypt(data.accountPassword);
    if (!enciphered) {
        // Keep the account where it is rather than lose it; the next check tries again.
        ErrorLog::Write("Account not moved to the device settings: the password could not be enciphered");
        return;
    }
    DataLocal::dataLocal().accountEmail = data.accountEmail;
    DataLocal::dataLocal().accountPassword = *enciphered;
    // With both fields empty the next check returns at once, and the record no longer carries the
    // password in the clear.
    data.accountEmail.clear();
    data.accountPassword.clear();
}

} // namespace

// A single clock reading serves all three stamps, so a new record starts with them exactly equal.
PlayerData::PlayerData(FromStorage) {
    const DateTime now = Clock::Device().Now();
    timeGameStarted = now;
    timeThisAscentionStarted = now;
    lastTimeBeforeAway = now;
}

PlayerData::PlayerData() : PlayerData(FromStorage{}) {
    ErrorLog::Write("NEW SAVE");
}

namespace {

// Beyond the largest double an amount reads as infinite, which a save cannot keep: the amount would be
// lost at the next start. The largest number stands for it instead.
void AddKeepingFinite(double& amount, double increaseBy) {
    // 1.7e308 + 1.7e308 overflows to infinity, and the minimum turns that into the largest double,
    // about 1.8e308.
    amount = std::min(amount + increaseBy, std::numeric_limits<double>::max());
}

} // namespace

// Each amount is capped on its own. Spending lowers only gold, so the two totals keep what was
// earned.
void PlayerData::GoldIncrease(double increaseBy) {
    AddKeepingFinite(gold, increaseBy);
    AddKeepingFinite(goldTotalAscension, increaseBy);
    AddKeepingFinite(goldTotalLifetime, increaseBy);
}

void PlayerData::ElixirIncrease(double increaseBy) {
    AddKeepingFinite(elixir, increaseBy);
}

void PlayerData::AmberIncrease(int increaseBy) {
    amber += increaseBy;
    RaiseOnHud(&HUDEvents::AmberCountUpdate);
}

void PlayerData::AmberDecrease(int expense) {
    amber -= expense;
    RaiseOnHud(&HUDEvents::AmberCountUpdate);
}

void PlayerData::KeysIncrease(int increaseBy) {
    key += increaseBy;
    RaiseOnHud(&HUDEvents::KeyCountUpdate);
}

void PlayerData::KeysDecrease(int expense) {
    key -= expense;
    RaiseOnHud(&HUDEvents::KeyCountUpdate);
}

void PlayerData::StarsIncrease(int increaseBy) {
    star += increaseBy;
    starMax += increaseBy;
    RaiseOnHud(&HUDEvents::StarCountUpdate);
}

// starMax stays as it is, which is what lets StarsReset give the spent stars back.
void PlayerData::StarsDecrease(int expense) {
    star -= expense;
    RaiseOnHud(&HUDEvents::StarCountUpdate);
}

void PlayerData::StarsReset() {
    // An assignment rather than an addition, so repeated resets cannot create stars: with 4 left
    // of 10 earned, the result is 10 however often it runs.
    star = starMax;
    RaiseOnHud(&HUDEvents::StarCountUpdate);
}

// Leaves the gold and elixir balances alone; GoldAscend is the separate operation that empties the
// gold. What stands outside the first block is reset for both kinds of ascension.
PlayerData& PlayerData::PlayerDataAscend(PlayerData& data, bool regularAscend) {
    if (regularAscend) {
        data.buildingLevel.fill(0);
        for (auto& tier : data.upgrades) {
            tier.fill(0);
        }
        data.gpsRaw = 0;
        data.gpsFull = 0;
        // Sets the first flag and leaves no other set, so a new run begins with one building
        // discovered.
        data.buildingDiscovered = {true};
        data.buildingsOwnedAscension = 0;
        data.upgradesTiersCompleted = 0;
        data.upgradesAscension = 0;
        data.awayIncomeBanked = 0;
        data.goldTotalAscension = 0;
    }
    data.goldMaxAscension = 0;
    data.regularEventSafetyCountNow = 0;
    data.awayIncomeEarnedAscension = 0;
    data.timeThisAscension = 0;
    data.gpsFullMaxAscension = 0;
    data.timeThisAscentionStarted = Clock::Device().Now();
    // The list holds addresses of int fields so that one loop can clear them. A new int counter
    // that should restart with each ascension has to be added here by hand; nothing derives the
    // list from the field names.
    for (int* counter : {&data.katanaSlashUsedAscension,
                         &data.katanaSlashEnemiesDestroyedAscension,
                         &data.shurikenVortexUsedAscension,
                         &data.shurikenVortexEnemiesDestroyedAscension,
                         &data.shurikenVortexFireflyDestroyedAscension,
                         &data.ropeHookUsedAscension,
                         &data.ropeHookEnemiesDestroyedAscension,
                         &data.ropeHookShieldbearerDestroyedAscension,
                         &data.frenzyUsedAscension,
                         &data.frenzyEnemiesDestroyedAscension,
                         &data.energyEnemiesDestroyedAscension,
                         &data.criticalTimesAscend,
                         &data.samuraiDestroyedAscension,
                         &data.spearmanDestroyedAscension,
                         &data.shieldbearerDestroyedAscension,
                         &data.hellhoundDestroyedAscension,
                         &data.roninDestroyedAscension,
                         &data.fireflyDestroyedAscension,
                         &data.fireflyRainbowDestroyedAscension,
                         &data.enemiesDestroyedTotalThisAscension,
                         &data.eventsTriggeredAscension,
                         &data.coinCollectedAscension,
                         &data.emeraldCollectedAscension,
                         &data.sapphireCollectedAscension,
                         &data.rubyCollectedAscension,
                         &data.diamondCollectedAscension,
                         &data.eventCountCoinDropRegularAscension,
                         &data.eventCountCoinDropBigAscension,
                         &data.eventCountCoinDropMegaAscension,
                         &data.eventCountIncreaseGpsAscension,
                         &data.eventCountIncreaseCoinValueAscension,
                         &data.eventCountIncreaseGpsBigAscension,
                         &data.eventCountEnemyCoinDropMultiplyAscension,
                         &data.eventCountSamuraiFrenzyAscension,
                         &data.eventCountGemstoneFeverAscension,
                         &data.eventCountFireflySwarmAscension,
                         &data.eventCountKeyDropAscension}) {
        *counter = 0;
    }
    // Cleared apart from the loop because energyTimerTotalAscension is a float and cannot join a
    // list of int pointers.
    data.energyTimerTotalAscension = 0;
    data.eventCoinValueGotAscension = 0;
    // Last, so that the time the ascension took is never counted as time away.
    data.lastTimeBeforeAway = Clock::Device().Now();
    return data;
}

// Only ever lengthens: timers already stored keep their values, missing ones start at 0, and a
// longer list is left alone.
void PlayerData::EnsureListLengths() {
    if (zoneActiveAndHistory.empty()) {
        ErrorLog::Write("Record field zoneActiveAndHistory empty: zone 0 made active");
        zoneActiveAndHistory = {0};
    }
    if (eventTimers.size() < fireflyEventCount) {
        eventTimers.resize(fireflyEventCount, 0.0f);
    }
}

// Touches the device settings as well as the record, through the account move, so DataLocal must
// be ready before this is called.
PlayerData& PlayerData::CheckNewVariables(PlayerData& data) {
    ErrorLog::Write("Checking ");
    // Fixed arrays always have their full size here (reading pads or cuts them); the lists are checked.
    data.EnsureListLengths();
    CompleteDeveloperMilestones(data.debugGpsNotationReachedMinutes);
    CompleteDeveloperMilestones(data.debugGoldNotationReachedMinutes);
    // The presence of the first chart decides for all three, which are dropped together.
    if (data.statsPowerChartGpsRaw) {
        data.statsPowerChartGpsRaw.reset();
        data.statsPowerChartGpsFull.reset();
        data.statsPowerChartMoneyTotal.reset();
    }
    MoveAccountToDevice(data);
    // Copies the version stored in the record itself, so the caller decides what this marks by
    // when it updates lastVersionPlayed.
    data.lastVariableCheckVersion = data.lastVersionPlayed;
    // Only a negative count is replaced, by 3; a player who has spent every key stays at 0.
    if (data.key < 0) {
        data.key = 3;
    }
    FoldTicks(data.timeActivePlayTicks, data.timeActivePlay);
    FoldTicks(data.timeSpeedStepMaxedTicks, data.timeSpeedStepMaxed);
    FoldTicks(data.timeThisAscensionTicks, data.timeThisAscension);
    // Session ticks are discarded rather than folded, so time from an earlier session is not
    // carried over.
    if (data.timeThisSessionTicks > 0) {
        data.timeThisSessionTicks = 0;
    }
    return data;
}

} // namespace vellomir
