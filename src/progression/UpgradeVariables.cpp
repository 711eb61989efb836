#include "progression/UpgradeVariables.h"

#include <array>

namespace vellomir {

namespace {

using Rule = IncrementRule;

// Calls `visit(member, fieldName)` with the sub-type field that belongs to `type`; returns
// `fallback` for a type without one.
template <class Result, class Visitor>
Result WithSubTypeField(UpgradeType type, Result fallback, Visitor&& visit) {
    switch (type) {
    case UpgradeType::gps:
        return visit(&UpgradeVariables::upgradeGps, "upgradeGps");
    case UpgradeType::coin:
        return visit(&UpgradeVariables::upgradeCoin, "upgradeCoin");
    case UpgradeType::elixir:
        return visit(&UpgradeVariables::upgradeElixir, "upgradeElixir");
    case UpgradeType::building:
        return visit(&UpgradeVariables::upgradeBuilding, "upgradeBuilding");
    case UpgradeType::upgrades:
        return visit(&UpgradeVariables::upgradeUpgrades, "upgradeUpgrades");
    case UpgradeType::enemy:
        return visit(&UpgradeVariables::upgradeEnemy, "upgradeEnemy");
    case UpgradeType::firefly:
        return visit(&UpgradeVariables::upgradeFirefly, "upgradeFirefly");
    case UpgradeType::fireflyEvent:
        return visit(&UpgradeVariables::upgradeFireflyEvent, "upgradeFireflyEvent");
    case UpgradeType::vip:
        return visit(&UpgradeVariables::upgradeVIP, "upgradeVIP");
    case UpgradeType::speedStep:
        return visit(&UpgradeVariables::upgradeSpeedStep, "upgradeSpeedStep");
    case UpgradeType::katanaSlash:
        return visit(&UpgradeVariables::upgradeKatanaSlash, "upgradeKatanaSlash");
    case UpgradeType::shurikenVortex:
        return visit(&UpgradeVariables::upgradeShurikenVortex, "upgradeShurikenVortex");
    case UpgradeType::ropeHook:
        return visit(&UpgradeVariables::upgradeRopeHook, "upgradeRopeHook");
    case UpgradeType::energy:
        return visit(&UpgradeVariables::upgradeEnergy, "upgradeEnergy");
    case UpgradeType::critical:
        return visit(&UpgradeVariables::upgradeCritical, "upgradeCritical");
    case UpgradeType::none:
        break;
    }
    return fallback;
}

template <class Member>
using SubTypeOf = std::remove_reference_t<decltype(std::declval<UpgradeVariables>().*std::declval<Member>())>;

// One rule per sub-type value, checked against the vocabulary's size.
template <class E, std::size_t N> constexpr std::array<Rule, N> RulesFor(const Rule (&rules)[N]) {
    static_assert(N == static_cast<std::size_t>(VocabularySize<E>()), "one rule per sub-type");
    return std::to_array(rules);
}

// Rules per sub-type value (entry 0 is the sub-type `none`, never a valid bonus).
constexpr auto gpsRules = RulesFor<UpgradeTypeGps>(
    {Rule::invalid, Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX});
constexpr auto coinRules =
    RulesFor<UpgradeTypeCoin>({Rule::invalid, Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX,
                               Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX});
constexpr auto elixirRules =
    RulesFor<UpgradeTypeElixir>({Rule::invalid, Rule::noX, Rule::noX, Rule::noX, Rule::noX, Rule::needsX,
                                 Rule::noX, Rule::needsX, Rule::needsX, Rule::needsX, Rule::noX});
constexpr auto buildingRules =
    RulesFor<UpgradeTypeBuilding>({Rule::invalid, Rule::noX, Rule::needsX, Rule::needsX, Rule::noX});
constexpr auto upgradesRules = RulesFor<UpgradeTypeUpgrades>({Rule::invalid, Rule::noX, Rule::noX});
constexpr auto enemyRules =
    RulesFor<UpgradeTypeEnemy>({Rule::invalid, Rule::noX, Rule::noX, Rule::needsX, Rule::needsX, Rule::needsX,
                                Rule::needsX, Rule::needsX, Rule::needsX, Rule::needsX});
constexpr auto fireflyRules =
    RulesFor<UpgradeTypeFirefly>({Rule::invalid, Rule::noX, Rule::noX, Rule::noX, Rule::noX, Rule::noX});
constexpr auto fireflyEventRules = RulesFor<UpgradeTypeFireflyEvent>(
    {Rule::invalid, Rule::noX, Rule::noX, Rule::needsX, Rule::noX, Rule::needsX});
// Only the three store items the store applies itself pass through the shared operation.
constexpr auto vipRules =
    RulesFor<UpgradeTypeVIP>({Rule::invalid, Rule::noX, Rule::noX, Rule::noX, Rule::invalid, Rule::invalid,
                              Rule::invalid, Rule::invalid});
constexpr auto speedStepRules = RulesFor<UpgradeTypeSpeedStep>(
    {Rule::invalid, Rule::noX, Rule::noX, Rule::needsX, Rule::needsX, Rule::noX});
constexpr auto katanaSlashRules = RulesFor<UpgradeTypeKatanaSlash>({Rule::invalid, Rule::noX, Rule::noX});
constexpr auto shurikenVortexRules =
    RulesFor<UpgradeTypeShurikenVortex>({Rule::invalid, Rule::noX, Rule::needsX, Rule::noX});
constexpr auto ropeHookRules =
    RulesFor<UpgradeTypeRopeHook>({Rule::invalid, Rule::noX, Rule::needsX, Rule::needsX, Rule::needsX});
constexpr auto energyRules =
    RulesFor<UpgradeTypeEnergy>({Rule::invalid, Rule::noX, Rule::needsX, Rule::needsX});
constexpr auto criticalRules =
    RulesFor<UpgradeCritical>({Rule::invalid, Rule::noX, Rule::needsX, Rule::needsX});

template <std::size_t N> Rule RuleAt(const std::array<Rule, N>& rules, int subType) {
    return subType >= 0 && static_cast<std::size_t>(subType) < N ? rules[static_cast<std::size_t>(subType)]
                                                                 : Rule::invalid;
}

} // namespace

int UpgradeVariables::SubType() const {
    return WithSubTypeField(
        upgradeType, 0, [this](auto member, std::string_view) { return static_cast<int>(this->*member); });
}

bool UpgradeVariables::SetSubType(int value) {
    return WithSubTypeField(upgradeType, false, [this, value](auto member, std::string_view) {
        this->*member = static_cast<SubTypeOf<decltype(member)>>(value);
        return true;
    });
}

std::string UpgradeVariables::SubTypeName() const {
    return WithSubTypeField(upgradeType, std::string("none"),
                            [this](auto member, std::string_view) { return VocabularyName(this->*member); });
}

std::string_view UpgradeVariables::SubTypeFieldName(UpgradeType type) {
    return WithSubTypeField(type, std::string_view{},
                            [](auto, std::string_view fieldName) { return fieldName; });
}

std::optional<int> UpgradeVariables::ParseSubType(UpgradeType type, std::string_view name) {
    return WithSubTypeField(type, std::optional<int>{}, [name](auto member, std::string_view) {
        const auto parsed = ParseVocabulary<SubTypeOf<decltype(member)>>(name);
        return parsed ? std::optional<int>(static_cast<int>(*parsed)) : std::nullopt;
    });
}

IncrementRule IncrementRuleOf(const UpgradeVariables& variable) {
    const int subType = variable.SubType();
    switch (variable.upgradeType) {
    case UpgradeType::gps:
        return RuleAt(gpsRules, subType);
    case UpgradeType::coin:
        return RuleAt(coinRules, subType);
    case UpgradeType::elixir:
        return RuleAt(elixirRules, subType);
    case UpgradeType::building:
        return RuleAt(buildingRules, subType);
    case UpgradeType::upgrades:
        return RuleAt(upgradesRules, subType);
    case UpgradeType::enemy:
        return RuleAt(enemyRules, subType);
    case UpgradeType::firefly:
        return RuleAt(fireflyRules, subType);
    case UpgradeType::fireflyEvent:
        return RuleAt(fireflyEventRules, subType);
    case UpgradeType::vip:
        return RuleAt(vipRules, subType);
    case UpgradeType::speedStep:
        return RuleAt(speedStepRules, subType);
    case UpgradeType::katanaSlash:
        return RuleAt(katanaSlashRules, subType);
    case UpgradeType::shurikenVortex:
        return RuleAt(shurikenVortexRules, subType);
    case UpgradeType::ropeHook:
        return RuleAt(ropeHookRules, subType);
    case UpgradeType::energy:
        return RuleAt(energyRules, subType);
    case UpgradeType::critical:
        return RuleAt(criticalRules, subType);
    case UpgradeType::none:
        break;
    }
    return Rule::invalid;
}

} // namespace vellomir
