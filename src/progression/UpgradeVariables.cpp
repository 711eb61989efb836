/*
 * Finds the one sub-type field that counts for a bonus's type, and from there its row in the bonus
 * table. WithSubTypeField makes that choice in a single switch generated from the type list; the
 * accessors, the parser and the row lookup pass it a small visitor and a fallback. IncrementRuleOf
 * then turns the row's kind into the rule for its amount.
 */
#include "progression/UpgradeVariables.h"

namespace vellomir {

namespace {

using Rule = IncrementRule;

// Calls `visit(member, fieldName)` with the sub-type field that belongs to `type`; returns
// `fallback` for a type without one.
template <class Result, class Visitor>
Result WithSubTypeField(UpgradeType type, Result fallback, Visitor&& visit) {
    switch (type) {
// Each entry of the type list expands to one case that hands the visitor a pointer to the field
// and the field's name as text.
#define VELLOMIR_BONUS_FIELD(type, Vocabulary, field, ROWS)                                                  \
    case UpgradeType::type:                                                                                  \
        return visit(&UpgradeVariables::field, #field);
        VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_FIELD)
#undef VELLOMIR_BONUS_FIELD
    case UpgradeType::none:
        break;
    }
    // Also reached by a number cast to UpgradeType that matches no case.
    return fallback;
}

// The enum behind a field pointer: a pointer to upgradeGps gives UpgradeTypeGps.
template <class Member>
using SubTypeOf = std::remove_reference_t<decltype(std::declval<UpgradeVariables>().*std::declval<Member>())>;

constexpr Rule RuleOf(BonusKind kind) {
    switch (kind) {
    case BonusKind::add:
    case BonusKind::whole:
    case BonusKind::list:
    case BonusKind::multiply:
    case BonusKind::reach:
    case BonusKind::shorten:
    case BonusKind::note:
        return Rule::needsX;
    case BonusKind::step:
    case BonusKind::unlock:
    case BonusKind::unlockWithChance:
    case BonusKind::store:
        return Rule::noX;
    case BonusKind::unused:
        break;
    }
    return Rule::invalid;
}

} // namespace

int UpgradeVariables::SubType() const {
    return WithSubTypeField(
        upgradeType, 0, [this](auto member, std::string_view) { return static_cast<int>(this->*member); });
}

bool UpgradeVariables::SetSubType(int value) {
    return WithSubTypeField(upgradeType, false, [this, value](auto member, std::string_view) {
        // The value is stored unchecked; true only means that the type has a field.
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

const BonusRow* BonusRowOf(const UpgradeVariables& variable) {
    // The typed null fixes the helper's result type, which is deduced from the fallback. The inner
    // call picks the overload for the sub-type's own enum, so this does not recurse.
    return WithSubTypeField(
        variable.upgradeType, static_cast<const BonusRow*>(nullptr),
        [&variable](auto member, std::string_view) { return BonusRowOf(variable.*member); });
}

IncrementRule IncrementRuleOf(const UpgradeVariables& variable) {
    const BonusRow* row = BonusRowOf(variable);
    return row != nullptr ? RuleOf(row->kind) : Rule::invalid;
}

} // namespace vellomir
