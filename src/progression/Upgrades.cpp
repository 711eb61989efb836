/*
 * Applies bonus steps to the modifier record. The bonus table expands into one Apply overload per
 * sub-type vocabulary, each a switch whose cases run the VELLOMIR_STEP_ macro named by the row's
 * kind. The overload taking UpgradeVariables picks the vocabulary from the type and forwards the
 * amount and the contribution. Amounts accumulate, so a replay has to start from a fresh record or
 * they count twice. A result of true means that the table knows the bonus, not that a field
 * changed: a step refused at its cap returns true as well.
 */
#include "progression/Upgrades.h"

#include "engine/ErrorLog.h"

#include <cmath>
#include <string_view>

namespace vellomir {

namespace {

// One level up, unless the level is already at its cap: then the step is refused and logged.
void StepLevel(int& level, int max, std::string_view capMessage) {
    // The cap itself can be reached: with a cap of 6, level 5 becomes 6 and the next step is
    // refused.
    if (level >= max) {
        ErrorLog::Write(capMessage);
        return;
    }
    ++level;
}

// An unlock bought twice keeps what it unlocked; those with a message say so.
void Unlock(bool& flag, std::string_view repeatMessage) {
    // The flag is tested before it is set, or the first purchase would already log as a repeat. An
    // empty message keeps repeats silent.
    if (flag && !repeatMessage.empty()) {
        ErrorLog::Write(repeatMessage);
    }
    flag = true;
}

// Takes `by` off `value` unless that would leave it at `floor` or less: then the step is refused and logged.
void Shorten(int& value, int by, int floor, std::string_view floorMessage) {
    // The floor is exclusive and a step is taken whole or not at all: with a floor of 5 and steps
    // of 5, 20 goes to 15 and 10, then stays at 10 because 5 is not above the floor.
    if (value - by <= floor) {
        ErrorLog::Write(floorMessage);
        return;
    }
    value -= by;
}

// Rounds down, also below zero: 2.7 gives 2 and -0.5 gives -1, where a bare cast would give 0.
int WholePart(float x) {
    return static_cast<int>(std::floor(x));
}

} // namespace

void Upgrades::ListModifierManager(int tier, int index, UpgradeList::Source source,
                                   std::vector<UpgradeList>& list, float upgradeBy) {
    for (UpgradeList& entry : list) {
        // Steps sharing a tier and index add up in one entry, so two steps of 0.5 leave a single
        // 1.0. For lists that are later multiplied together this differs from two entries of 0.5.
        // The entry keeps the source it was created with.
        if (entry.tier == tier && entry.index == index) {
            entry.modifierFloat += upgradeBy;
            return;
        }
    }
    UpgradeList entry;
    entry.tier = tier;
    entry.index = index;
    entry.source = source;
    entry.modifierFloat = upgradeBy;
    list.push_back(entry);
}

// What one step of each kind of the bonus table does; `member` is the bonus's field, `x` the amount.
#define VELLOMIR_STEP_add(member, maximum, text) member += x
#define VELLOMIR_STEP_whole(member, maximum, text) member += WholePart(x)
// The contribution in `from` names the entry, so calls that leave it at its default all add to
// entry (0, 0) of the list.
#define VELLOMIR_STEP_list(member, maximum, text)                                                            \
    ListModifierManager(from.tier, from.index, from.source, member, x)
// A field at 0 counts as not set yet and starts at 1 + x, since multiplying 0 would leave it at 0.
// Later steps compound: two steps of 0.1 give 1.1, then 1.21.
#define VELLOMIR_STEP_multiply(member, maximum, text) member = member == 0.0f ? 1.0f + x : member * (1.0f + x)
// Adds a share of the fixed base, not of the current range, so steps do not compound: from 6, two
// steps of 0.5 give 9 and then 12.
#define VELLOMIR_STEP_reach(member, maximum, text) member += ropeHookRangeBase * x
#define VELLOMIR_STEP_shorten(member, maximum, text) Shorten(member, WholePart(x), maximum, text)
#define VELLOMIR_STEP_step(member, maximum, text) StepLevel(member, maximum, text)
#define VELLOMIR_STEP_unlock(member, maximum, text) Unlock(member, text)
// Expands to two statements, which works as the body of a case but would split under an if without
// braces.
#define VELLOMIR_STEP_unlockWithChance(member, maximum, text)                                                \
    Unlock(member, text);                                                                                    \
    criticalChance += criticalChanceWithUnlock
#define VELLOMIR_STEP_note(member, maximum, text) ErrorLog::Write(text)
// Changes nothing here, yet Apply still returns true for such a row; only the kind `unused` makes
// it return false.
#define VELLOMIR_STEP_store(member, maximum, text)
#define VELLOMIR_STEP_unused(member, maximum, text)

// The kind is pasted into the macro name, so a new kind in the table needs both a VELLOMIR_STEP_
// macro and a BonusKind enumerator before this compiles.
#define VELLOMIR_BONUS_CASE(name, kind, member, maximum, shown, text)                                        \
    case Bonus::name:                                                                                        \
        VELLOMIR_STEP_##kind(member, maximum, text);                                                         \
        return BonusKind::kind != BonusKind::unused;
// Amount and contribution are marked maybe_unused because a vocabulary's rows may need neither. A
// value outside the vocabulary matches no case and returns false, like none.
#define VELLOMIR_BONUS_APPLY(type, Vocabulary, field, ROWS)                                                  \
    bool Upgrades::Apply(Vocabulary bonus, [[maybe_unused]] float x,                                         \
                         [[maybe_unused]] const BonusContribution& from) {                                   \
        using Bonus = Vocabulary;                                                                            \
        switch (bonus) {                                                                                     \
            ROWS(VELLOMIR_BONUS_CASE)                                                                        \
        case Bonus::none:                                                                                    \
            break;                                                                                           \
        }                                                                                                    \
        return false;                                                                                        \
    }
VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_APPLY)
#undef VELLOMIR_BONUS_APPLY
#undef VELLOMIR_BONUS_CASE

bool Upgrades::Apply(const UpgradeVariables& variable, const BonusContribution& from) {
    switch (variable.upgradeType) {
// `field` is the member holding this type's sub-type; its enumeration selects the Apply overload,
// so the call does not recurse into this one.
#define VELLOMIR_BONUS_OF_TYPE(type, Vocabulary, field, ROWS)                                                \
    case UpgradeType::type:                                                                                  \
        return Apply(variable.field, variable.incrementBy, from);
        VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_OF_TYPE)
#undef VELLOMIR_BONUS_OF_TYPE
    case UpgradeType::none:
        break;
    }
    return false;
}

// Sets two flags: one records the pack itself, the other lifts the cap and can also be set on its
// own.
void Upgrades::VipOfflinePackUnlocked() {
    vipOfflinePackUnlocked = true;
    AwayIncomeDurationUnlimited();
}
void Upgrades::AwayIncomeDurationUnlimited() {
    awayIncomeDurationUnlimited = true;
}

} // namespace vellomir
