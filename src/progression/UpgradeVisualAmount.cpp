#include "engine/ErrorLog.h"
#include "progression/UpgradeVariables.h"

#include <array>
#include <cmath>

namespace vellomir {

namespace {

/// How a bonus shows its amount.
enum class Shown {
    percent,  ///< `incrementBy` × 100
    amount,   ///< `incrementBy` itself
    authored, ///< `incrementByVisual` as the catalogue wrote it
};

template <class E, std::size_t N> constexpr std::array<Shown, N> ShownFor(const Shown (&shown)[N]) {
    static_assert(N == static_cast<std::size_t>(VocabularySize<E>()), "one entry per sub-type");
    return std::to_array(shown);
}

constexpr Shown P = Shown::percent;
constexpr Shown X = Shown::amount;
constexpr Shown A = Shown::authored;

// Entry 0 is the sub-type `none`.
constexpr auto gpsShown = ShownFor<UpgradeTypeGps>({P, P, P, P, P, P, A});
constexpr auto coinShown = ShownFor<UpgradeTypeCoin>({P, P, P, A, P, P, P, P, P});
constexpr auto elixirShown = ShownFor<UpgradeTypeElixir>({A, A, A, A, A, A, A, A, P, A, A});
constexpr auto buildingShown = ShownFor<UpgradeTypeBuilding>({P, A, P, P, A});
constexpr auto upgradesShown = ShownFor<UpgradeTypeUpgrades>({A, A, A});
constexpr auto enemyShown = ShownFor<UpgradeTypeEnemy>({X, A, A, X, X, X, X, X, X, X});
constexpr auto fireflyShown = ShownFor<UpgradeTypeFirefly>({A, A, A, A, A, A});
constexpr auto fireflyEventShown = ShownFor<UpgradeTypeFireflyEvent>({P, A, A, P, P, P});
constexpr auto speedStepShown = ShownFor<UpgradeTypeSpeedStep>({X, A, A, X, X, A});
constexpr auto katanaSlashShown = ShownFor<UpgradeTypeKatanaSlash>({A, A, A});
constexpr auto shurikenVortexShown = ShownFor<UpgradeTypeShurikenVortex>({X, A, X, A});
constexpr auto ropeHookShown = ShownFor<UpgradeTypeRopeHook>({X, X, X, X, P});
constexpr auto energyShown = ShownFor<UpgradeTypeEnergy>({X, A, A, A});
constexpr auto criticalShown = ShownFor<UpgradeCritical>({P, A, P, A});

template <std::size_t N> Shown At(const std::array<Shown, N>& table, int subType) {
    return subType >= 0 && static_cast<std::size_t>(subType) < N ? table[static_cast<std::size_t>(subType)]
                                                                 : Shown::authored;
}

} // namespace

void UpgradeVariables::DeriveVisualIncrement(UpgradeVariables& upgradeVariable) {
    const int type = static_cast<int>(upgradeVariable.upgradeType);
    if (type <= 0 || type >= VocabularySize<UpgradeType>()) {
        ErrorLog::Write("Unknown type: (" + VocabularyName(upgradeVariable.upgradeType) + ")");
        return;
    }
    const int subType = upgradeVariable.SubType();
    Shown shown = Shown::authored;
    switch (upgradeVariable.upgradeType) {
    case UpgradeType::gps:
        shown = At(gpsShown, subType);
        break;
    case UpgradeType::coin:
        shown = At(coinShown, subType);
        break;
    case UpgradeType::elixir:
        shown = At(elixirShown, subType);
        break;
    case UpgradeType::building:
        shown = At(buildingShown, subType);
        break;
    case UpgradeType::upgrades:
        shown = At(upgradesShown, subType);
        break;
    case UpgradeType::enemy:
        shown = At(enemyShown, subType);
        break;
    case UpgradeType::firefly:
        shown = At(fireflyShown, subType);
        break;
    case UpgradeType::fireflyEvent:
        shown = At(fireflyEventShown, subType);
        break;
    case UpgradeType::vip:
        // Store items describe themselves.
        ErrorLog::Write("Unknown");
        return;
    case UpgradeType::speedStep:
        shown = At(speedStepShown, subType);
        break;
    case UpgradeType::katanaSlash:
        shown = At(katanaSlashShown, subType);
        break;
    case UpgradeType::shurikenVortex:
        shown = At(shurikenVortexShown, subType);
        break;
    case UpgradeType::ropeHook:
        shown = At(ropeHookShown, subType);
        break;
    case UpgradeType::energy:
        shown = At(energyShown, subType);
        break;
    case UpgradeType::critical:
        shown = At(criticalShown, subType);
        break;
    case UpgradeType::none:
        break;
    }
    switch (shown) {
    case Shown::percent:
        // A fraction in single precision is never exact (0.6 is 0.60000002): rounded to four decimals of a
        // percent, +60% reads as 60, not 60.000004.
        upgradeVariable.incrementByVisual =
            static_cast<float>(std::round(static_cast<double>(upgradeVariable.incrementBy) * 1e6) / 1e4);
        break;
    case Shown::amount:
        upgradeVariable.incrementByVisual = upgradeVariable.incrementBy;
        break;
    case Shown::authored:
        break;
    }
}

} // namespace vellomir
