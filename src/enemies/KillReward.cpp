/*
 * Decides what a kill drops. Draw settles how many coins fall, then rolls a currency for each and
 * adds up the tally and the income; Count adds that tally to the player's records, so it belongs
 * once to each reward.
 */
#include "enemies/KillReward.h"

#include "core/PlayerData.h"
#include "engine/Random.h"
#include "progression/Upgrades.h"

namespace vellomir {

KillReward KillReward::Draw(float coins, bool noCoins, const Upgrades& upgrades, double coinValue) {
    KillReward reward;
    if (noCoins) {
        return reward;
    }
    reward.quantity =
        CoinDrop::CoinCount(coins, upgrades.coinExtraDropChance, [] { return Random::value(); });
    const GemstoneThresholds thresholds{
        upgrades.coinChanceForEmeraldEffective, upgrades.coinChanceForSapphireEffective,
        upgrades.coinChanceForRubyEffective, upgrades.coinChanceForDiamondEffective};
    for (int i = 0; i < reward.quantity; ++i) {
        const std::optional<CurrencyType> currency = CoinDrop::Classify(Random::value(), thresholds);
        // A roll that yields no currency adds nothing to the tally or income but still counts in
        // the quantity.
        if (currency) {
            ++reward.tally[*currency];
            // With a coin value of 3, a currency worth 5 coins adds 15.
            reward.incomeBase +=
                coinValue * CoinDrop::ValueInCoins(*currency, upgrades.gemstoneValueIncrease);
        }
    }
    return reward;
}

// Each amount goes into two counters, lifetime and ascension, which must grow together.
void KillReward::Count(PlayerData& data) const {
    data.coinCollectedLifetime += tally[CurrencyType::coin];
    data.coinCollectedAscension += tally[CurrencyType::coin];
    data.emeraldCollectedLifetime += tally[CurrencyType::emerald];
    data.emeraldCollectedAscension += tally[CurrencyType::emerald];
    data.sapphireCollectedLifetime += tally[CurrencyType::sapphire];
    data.sapphireCollectedAscension += tally[CurrencyType::sapphire];
    data.rubyCollectedLifetime += tally[CurrencyType::ruby];
    data.rubyCollectedAscension += tally[CurrencyType::ruby];
    data.diamondCollectedLifetime += tally[CurrencyType::diamond];
    data.diamondCollectedAscension += tally[CurrencyType::diamond];
}

} // namespace vellomir
