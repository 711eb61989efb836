/*
 * Holds the research tiers and rebuilds the live bonus record from the saved steps. Setup clears
 * the shared counters, lets the tiers replay their steps in catalogue order, then derives the
 * modifiers and prices the upgrades against the result. While enabled, a recheck event triggers
 * the same recalculation, and frame time is passed on to the tiers. UseCatalogue has to run before
 * Setup and OnEnable, which work on the tiers it builds.
 */
#include "progression/UpgradeManager.h"

#include "core/Data.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeTier.h"

namespace vellomir {

namespace {

// The keys that come with the first unlock of the challenges.
constexpr int firstChallengeKeys = 3;

} // namespace

UpgradeManager::State& UpgradeManager::state() {
    return Runtime::State<State>();
}

UpgradeManager::UpgradeManager() = default;

UpgradeManager::~UpgradeManager() {
    OnDisable();
}

void UpgradeManager::UseCatalogue(const ResearchCatalogue& catalogue) {
    tiers.clear();
    for (const ResearchTierEntry& entry : catalogue.tiers) {
        tiers.push_back(std::make_unique<UpgradeTier>(entry));
    }
}

void UpgradeManager::Setup() {
    Upgrade::state().upgrade = Upgrades{};
    state().upgradesBought = 0;
    state().tiersComplete = 0;
    // While this is false, UpgradeTier::TierComplete skips its own recalculation, so a tier found
    // complete during the replay does not derive modifiers from a half-restored record.
    state().setupDone = false;
    EconomyOutputs::state().tierEnemiesUnlocked = 0;
    int pointsInPreviousTiers = 0;
    for (const auto& tier : tiers) {
        // A tier receives the step total of those before it: with totals of 10 and 12, the third
        // tier is given 22 and derives its opening threshold from that.
        pointsInPreviousTiers += tier->Setup(pointsInPreviousTiers, *this);
    }
    RecalculateModifiers();
    // Prices fixed early in the replay knew only the cost reductions replayed before them.
    for (const auto& tier : tiers) {
        for (const auto& upgrade : tier->upgrades) {
            upgrade->GetPrice();
        }
    }
    state().setupDone = true;
    RechceckCompleteTiers();
}

void UpgradeManager::RechceckCompleteTiers() {
    state().tierCompleteLowest = 0;
    for (const auto& tier : tiers) {
        if (!tier->tierComplete) {
            break;
        }
        ++state().tierCompleteLowest;
    }
    state().firstTierComplete = !tiers.empty() && tiers.front()->tier == 0 && tiers.front()->tierComplete;
}

void UpgradeManager::Update() {
    FrameUpdate(Time::state().deltaTime);
}

void UpgradeManager::FrameUpdate(float deltaTime) {
    for (const auto& tier : tiers) {
        tier->FrameUpdate(deltaTime);
    }
}

void UpgradeManager::OnEnable() {
    OnDisable();
    upgradeEvents_ = UpgradeEvents::instance();
    if (upgradeEvents_ != nullptr) {
        recheckToken_ = upgradeEvents_->OnRecheckUpgradeManager.Subscribe([] { RecalculateModifiers(); });
    }
    for (const auto& tier : tiers) {
        tier->OnEnable();
    }
}

void UpgradeManager::OnDisable() {
    // The stored hub is compared with the live one before it is dereferenced, because it may have
    // been replaced since OnEnable.
    if (upgradeEvents_ != nullptr && upgradeEvents_ == UpgradeEvents::instance()) {
        upgradeEvents_->OnRecheckUpgradeManager.Unsubscribe(recheckToken_);
    }
    upgradeEvents_ = nullptr;
    recheckToken_ = 0;
    for (const auto& tier : tiers) {
        tier->OnDisable();
    }
}

int* UpgradeManager::SavedSteps(PlayerData& record, int tier, int index) {
    if (tier < 0 || tier >= maxTiers || index < 0 || index >= maxUpgrades) {
        ErrorLog::Write("Bad research slot [" + std::to_string(tier) + "-" + std::to_string(index) +
                        "]: the saved steps hold 50 tiers of 20 upgrades");
        return nullptr;
    }
    return &record.upgrades[static_cast<std::size_t>(tier)][static_cast<std::size_t>(index)];
}

float UpgradeManager::UpgradeCostFactor() {
    // Level 3 gives 1 − 0.1 × 3, a price factor of 0.7.
    return 1.0f - 0.1f * static_cast<float>(Upgrade::state().upgrade.upgradeCostDecreaseLevel);
}

void UpgradeManager::GiveFirstChallengeKeys() {
    PlayerData* record = Data::data().get();
    if (record == nullptr || record->challengeFirstFreeKeysGot) {
        return;
    }
    // Marked before the keys are added, so a later call for this save returns above.
    record->challengeFirstFreeKeysGot = true;
    record->KeysIncrease(firstChallengeKeys);
}

} // namespace vellomir
