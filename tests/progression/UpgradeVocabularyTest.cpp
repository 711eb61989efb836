/*
 * Checks the enums that name a bonus and the variable that holds one. Typed tests run the same
 * round trip from value to name and back over each listed enum, and another test pins some of the
 * numbers that catalogues store. The rest follows one rule: the upgrade type picks which sub-type
 * field is read, written, named or parsed, and type and sub-type together decide whether an amount
 * is needed.
 */
#include "progression/UpgradeVariables.h"

#include <gtest/gtest.h>
#include <tuple>

namespace vellomir {
namespace {

// The fixture is empty because the enum under test arrives as TypeParam; an enum added to the list
// below gets both typed tests.
template <class E> class VocabularyNamesTest : public ::testing::Test {};

using Vocabularies =
    ::testing::Types<UpgradeType, UpgradeTypeGps, UpgradeTypeCoin, UpgradeTypeElixir, UpgradeTypeBuilding,
                     UpgradeTypeUpgrades, UpgradeTypeEnemy, UpgradeTypeFirefly, UpgradeTypeFireflyEvent,
                     UpgradeTypeVIP, UpgradeTypeSpeedStep, UpgradeTypeKatanaSlash, UpgradeTypeShurikenVortex,
                     UpgradeTypeRopeHook, UpgradeTypeEnergy, UpgradeCritical>;
TYPED_TEST_SUITE(VocabularyNamesTest, Vocabularies);

TYPED_TEST(VocabularyNamesTest, EveryValueReadsBackFromItsNameAndNoneIsZero) {
    EXPECT_EQ(VocabularyName(static_cast<TypeParam>(0)), "none");
    // Starts at 0, so none must parse as well. The round trip also fails if two values share a
    // name, because one name can read back as only one number.
    for (int value = 0; value < VocabularySize<TypeParam>(); ++value) {
        const auto parsed = ParseVocabulary<TypeParam>(VocabularyName(static_cast<TypeParam>(value)));
        // ASSERT ends the test here, before an empty optional could be dereferenced.
        ASSERT_TRUE(parsed.has_value()) << value;
        EXPECT_EQ(static_cast<int>(*parsed), value);
    }
}

TYPED_TEST(VocabularyNamesTest, ValueOutsideTheVocabularyReadsAsItsNumber) {
    // The size counts none too, so used as a value it is the first number past the end: 16 for
    // UpgradeType, which reads as the text 16.
    EXPECT_EQ(VocabularyName(static_cast<TypeParam>(VocabularySize<TypeParam>())),
              std::to_string(VocabularySize<TypeParam>()));
    EXPECT_FALSE(ParseVocabulary<TypeParam>("NoSuchBonus").has_value());
}

// Stored data holds these numbers, so a value inserted ahead of one of them shows here as a shift
// by one.
TEST(Vocabulary, ValuesAreTheFixedNumbersCataloguesStore) {
    EXPECT_EQ(static_cast<int>(UpgradeType::critical), 15);
    EXPECT_EQ(VocabularySize<UpgradeType>(), 16);
    EXPECT_EQ(static_cast<int>(*ParseVocabulary<UpgradeTypeCoin>("CoinExtraDropChance")), 3);
    EXPECT_EQ(static_cast<int>(*ParseVocabulary<UpgradeTypeEnemy>("EnemyFlyingExtraCoinDropped")), 9);
    EXPECT_EQ(static_cast<int>(*ParseVocabulary<UpgradeTypeElixir>("ElementUnlocked")), 10);
    EXPECT_EQ(static_cast<int>(*ParseVocabulary<UpgradeTypeVIP>("multistepItem0")), 7);
    EXPECT_EQ(static_cast<int>(*ParseVocabulary<UpgradeTypeRopeHook>("RopeHookRange")), 4);
}

TEST(UpgradeVariables, SubTypeIsTheFieldThatBelongsToTheType) {
    UpgradeVariables variable;
    variable.upgradeType = UpgradeType::ropeHook;
    variable.upgradeGps = UpgradeTypeGps::GpsMod; // belongs to another type: ignored
    // The rope hook's own field is still none, and the filled gps field does not show through.
    EXPECT_EQ(variable.SubType(), 0);
    // SetSubType writes to the field that upgradeType selects, so the type has to be set first.
    ASSERT_TRUE(variable.SetSubType(3));
    EXPECT_EQ(variable.upgradeRopeHook, UpgradeTypeRopeHook::RopeHookCooldownLevel);
    EXPECT_EQ(variable.SubType(), 3);
    EXPECT_EQ(variable.SubTypeName(), "RopeHookCooldownLevel");

    variable.upgradeType = UpgradeType::none;
    // Type none has no field to write to: the call is refused and the sub-type reads as 0.
    EXPECT_FALSE(variable.SetSubType(1));
    EXPECT_EQ(variable.SubType(), 0);
}

TEST(UpgradeVariables, FieldNamesAndParsingFollowTheType) {
    EXPECT_EQ(UpgradeVariables::SubTypeFieldName(UpgradeType::fireflyEvent), "upgradeFireflyEvent");
    EXPECT_EQ(UpgradeVariables::SubTypeFieldName(UpgradeType::vip), "upgradeVIP");
    EXPECT_EQ(UpgradeVariables::SubTypeFieldName(UpgradeType::none), "");
    EXPECT_EQ(UpgradeVariables::ParseSubType(UpgradeType::coin, "GemstoneValueIncrease"), 8);
    // A name of another type's vocabulary is not a sub-type of this one.
    EXPECT_EQ(UpgradeVariables::ParseSubType(UpgradeType::coin, "GpsMod"), std::nullopt);
    // Even the name none is refused, because type none has no vocabulary to look it up in.
    EXPECT_EQ(UpgradeVariables::ParseSubType(UpgradeType::none, "none"), std::nullopt);
}

// Builds the pair to be tested. The result of SetSubType is not checked, so with type none, where
// it is refused, the sub-type stays 0.
UpgradeVariables Bonus(UpgradeType type, int subType) {
    UpgradeVariables variable;
    variable.upgradeType = type;
    variable.SetSubType(subType);
    return variable;
}

TEST(IncrementRule, UnlocksAndLevelStepsTakeNoAmountWhileAmountsNeedOne) {
    // The rule hangs on the pair, not on the type alone: elixir 1 takes no amount while elixir 5
    // needs one. A value can also be invalid inside its vocabulary, as vip 4 is, although that
    // vocabulary reaches at least 7.
    const std::tuple<UpgradeType, int, IncrementRule> cases[] = {
        {UpgradeType::gps, 1, IncrementRule::needsX},            // GpsMod
        {UpgradeType::gps, 6, IncrementRule::needsX},            // AwayDuration
        {UpgradeType::coin, 8, IncrementRule::needsX},           // GemstoneValueIncrease
        {UpgradeType::elixir, 1, IncrementRule::noX},            // AchievementsUnlocked
        {UpgradeType::elixir, 5, IncrementRule::needsX},         // ElixirExtraModList
        {UpgradeType::elixir, 7, IncrementRule::needsX},         // InfiniteBonusGps
        {UpgradeType::elixir, 10, IncrementRule::noX},           // ElementUnlocked
        {UpgradeType::building, 1, IncrementRule::noX},          // BuildingCostDecreaseLevel
        {UpgradeType::building, 3, IncrementRule::needsX},       // per milestone
        {UpgradeType::upgrades, 2, IncrementRule::noX},          // UpgradeBuyAllUnlocked
        {UpgradeType::enemy, 2, IncrementRule::noX},             // EnemySpawnRateLevel
        {UpgradeType::enemy, 4, IncrementRule::needsX},          // EnemyArcherExtraCoinDropped
        {UpgradeType::firefly, 4, IncrementRule::noX},           // FireflyRespawnLevel
        {UpgradeType::fireflyEvent, 3, IncrementRule::needsX},   // EventCoinDropMultiplier
        {UpgradeType::fireflyEvent, 4, IncrementRule::noX},      // EventUnlockKeyDrop
        {UpgradeType::vip, 3, IncrementRule::noX},               // goldBag
        {UpgradeType::vip, 4, IncrementRule::invalid},           // dailyAmber
        {UpgradeType::speedStep, 3, IncrementRule::needsX},      // SpeedStepMaxMod
        {UpgradeType::speedStep, 5, IncrementRule::noX},         // deterioration level
        {UpgradeType::katanaSlash, 2, IncrementRule::noX},       // range level
        {UpgradeType::shurikenVortex, 2, IncrementRule::needsX}, // gold multiplier
        {UpgradeType::ropeHook, 3, IncrementRule::needsX},       // cooldown seconds
        {UpgradeType::energy, 1, IncrementRule::noX},            // EnergyUnlocked
        {UpgradeType::critical, 3, IncrementRule::needsX},       // CriticalMultiplier
        {UpgradeType::gps, 0, IncrementRule::invalid},           // sub-type none
        {UpgradeType::coin, 9, IncrementRule::invalid},          // past the vocabulary
        {UpgradeType::none, 0, IncrementRule::invalid},
        {static_cast<UpgradeType>(16), 1, IncrementRule::invalid},
    };
    // A type outside the enum is printed as its number, so the row for 16 can still be recognised
    // in a failure.
    for (const auto& [type, subType, rule] : cases) {
        EXPECT_EQ(IncrementRuleOf(Bonus(type, subType)), rule) << VocabularyName(type) << " " << subType;
    }
}

} // namespace
} // namespace vellomir
