#pragma once

#include "core/Vocabulary.h"
#include "progression/BonusTable.h"

#include <array>
#include <string_view>

namespace vellomir {

// The shared language of every bonus in the game: research steps, skills, element levels,
// star upgrades and store items all name their effect with a type and one sub-type. Both come
// from the rows of progression/BonusTable.h; their values are stored in catalogues and compared
// across the game, so rows keep their order.

#define VELLOMIR_BONUS_TYPE_ENUMERATOR(type, Vocabulary, field, ROWS) type,
#define VELLOMIR_BONUS_TYPE_NAME(type, Vocabulary, field, ROWS) #type,
#define VELLOMIR_BONUS_ENUMERATOR(name, kind, member, maximum, shown, text) name,
#define VELLOMIR_BONUS_NAME(name, kind, member, maximum, shown, text) #name,

enum class UpgradeType : int { none = 0, VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_TYPE_ENUMERATOR) };
VELLOMIR_VOCABULARY(UpgradeType, "none", VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_TYPE_NAME));

// One enumeration per type, its sub-types numbered from 1 in row order (0 is `none`), and its names.
#define VELLOMIR_BONUS_SUB_TYPES(type, Vocabulary, field, ROWS)                                              \
    enum class Vocabulary : int { none = 0, ROWS(VELLOMIR_BONUS_ENUMERATOR) };                               \
    VELLOMIR_VOCABULARY(Vocabulary, "none", ROWS(VELLOMIR_BONUS_NAME));
VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_SUB_TYPES)

#undef VELLOMIR_BONUS_SUB_TYPES
#undef VELLOMIR_BONUS_NAME
#undef VELLOMIR_BONUS_ENUMERATOR
#undef VELLOMIR_BONUS_TYPE_NAME
#undef VELLOMIR_BONUS_TYPE_ENUMERATOR

/// What one step of a bonus does to the modifier record (the kinds of progression/BonusTable.h).
enum class BonusKind {
    add,
    whole,
    list,
    multiply,
    reach,
    shorten,
    step,
    unlock,
    unlockWithChance,
    note,
    store,
    unused
};

/// How a description shows a step's amount.
enum class BonusShown {
    percent,  ///< `incrementBy` × 100
    amount,   ///< `incrementBy` itself
    authored, ///< `incrementByVisual` as the catalogue wrote it
};

/// One row of the bonus table, as the game reads it.
struct BonusRow {
    BonusKind kind;
    /// The cap of a step, the floor of a shorten; 0 otherwise.
    int maximum;
    BonusShown shown;
    /// The line a refused step or shorten, a repeated unlock or a note logs.
    std::string_view text;
};

/// The rows of one sub-type vocabulary, in value order from value 1.
template <class E> struct BonusRowsOf;

#define VELLOMIR_BONUS_ROW(name, kind, member, maximum, shown, text)                                         \
    BonusRow{BonusKind::kind, maximum, BonusShown::shown, text},
#define VELLOMIR_BONUS_ROWS_OF(type, Vocabulary, field, ROWS)                                                \
    template <> struct BonusRowsOf<Vocabulary> {                                                             \
        static constexpr auto rows = std::to_array<BonusRow>({ROWS(VELLOMIR_BONUS_ROW)});                    \
    };
VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_ROWS_OF)
#undef VELLOMIR_BONUS_ROWS_OF
#undef VELLOMIR_BONUS_ROW

/// The row of a sub-type; nothing for `none` or a value outside the vocabulary.
template <class E> constexpr const BonusRow* BonusRowOf(E bonus) {
    const auto& rows = BonusRowsOf<E>::rows;
    const int value = static_cast<int>(bonus);
    return value >= 1 && static_cast<std::size_t>(value) <= rows.size()
               ? &rows[static_cast<std::size_t>(value - 1)]
               : nullptr;
}

/// Calls `visit(type, subType, row)` for every bonus of the table.
template <class Visitor> void ForEachBonusRow(Visitor&& visit) {
#define VELLOMIR_BONUS_VISIT(type, Vocabulary, field, ROWS)                                                  \
    for (std::size_t i = 0; i < BonusRowsOf<Vocabulary>::rows.size(); ++i) {                                 \
        visit(UpgradeType::type, static_cast<int>(i) + 1, BonusRowsOf<Vocabulary>::rows[i]);                 \
    }
    VELLOMIR_BONUS_TYPES(VELLOMIR_BONUS_VISIT)
#undef VELLOMIR_BONUS_VISIT
}

} // namespace vellomir
