#pragma once

#include "progression/UpgradeVocabulary.h"

#include <string>

namespace vellomir {

/// The effect carried by every upgrade, skill, element level, star upgrade and store item:
/// what one step does (type and sub-type) and by how much. Only the sub-type field that
/// belongs to `upgradeType` means anything.
struct UpgradeVariables {
    /// Amount one step applies; its unit depends on the sub-type (a fraction, seconds, coins...).
    float incrementBy = 0.0f;
    /// Amount shown to the player for one step (often `incrementBy` as a percentage).
    float incrementByVisual = 0.0f;
    /// Unit text shown after the amount, such as "%".
    std::string incrementByVisualEnding;
    UpgradeType upgradeType = UpgradeType::none;
    UpgradeTypeGps upgradeGps = UpgradeTypeGps::none;
    UpgradeTypeCoin upgradeCoin = UpgradeTypeCoin::none;
    UpgradeTypeElixir upgradeElixir = UpgradeTypeElixir::none;
    UpgradeTypeBuilding upgradeBuilding = UpgradeTypeBuilding::none;
    UpgradeTypeUpgrades upgradeUpgrades = UpgradeTypeUpgrades::none;
    UpgradeTypeEnemy upgradeEnemy = UpgradeTypeEnemy::none;
    UpgradeTypeFirefly upgradeFirefly = UpgradeTypeFirefly::none;
    UpgradeTypeFireflyEvent upgradeFireflyEvent = UpgradeTypeFireflyEvent::none;
    UpgradeTypeVIP upgradeVIP = UpgradeTypeVIP::none;
    UpgradeTypeSpeedStep upgradeSpeedStep = UpgradeTypeSpeedStep::none;
    UpgradeTypeKatanaSlash upgradeKatanaSlash = UpgradeTypeKatanaSlash::none;
    UpgradeTypeShurikenVortex upgradeShurikenVortex = UpgradeTypeShurikenVortex::none;
    UpgradeTypeRopeHook upgradeRopeHook = UpgradeTypeRopeHook::none;
    UpgradeTypeEnergy upgradeEnergy = UpgradeTypeEnergy::none;
    UpgradeCritical upgradeCritical = UpgradeCritical::none;

    /// The value of the sub-type field that belongs to `upgradeType`; 0 for `none` or an unknown type.
    int SubType() const;
    /// Sets the sub-type field that belongs to `upgradeType`; false when the type has none.
    bool SetSubType(int value);
    /// The written name of the meaningful sub-type ("GpsMod"), or its number when outside the vocabulary.
    std::string SubTypeName() const;
    /// The name of the sub-type field that belongs to `upgradeType` ("upgradeGps"); empty for none.
    static std::string_view SubTypeFieldName(UpgradeType type);
    /// The sub-type value of a written name for the given type; nothing when unknown.
    static std::optional<int> ParseSubType(UpgradeType type, std::string_view name);
    /// Derives the shown amount from the effect amount: a percentage (× 100), the amount itself, or
    /// the authored value, by type and sub-type. An unknown type is logged and changes nothing.
    static void DeriveVisualIncrement(UpgradeVariables& upgradeVariable);
};

/// What a bonus's `incrementBy` must look like, by its type and sub-type.
enum class IncrementRule {
    /// Not a bonus the game knows: applying it changes nothing.
    invalid,
    /// The amount is the effect: it must be above 0.
    needsX,
    /// An unlock or a level step: the amount must be 0.
    noX,
};

IncrementRule IncrementRuleOf(const UpgradeVariables& variable);
/// The bonus table's row of the variable's type and sub-type; nothing for `none` or an unknown value.
const BonusRow* BonusRowOf(const UpgradeVariables& variable);

} // namespace vellomir
