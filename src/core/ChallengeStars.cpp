/*
 * Turns the saved challenge cells into star counts. The per-pack readings hand CountLevels a small
 * function that says what one cell is worth, and it adds these up over the pack's row. Nothing is
 * cached, so each call reflects the record as it is then.
 */
#include "core/ChallengeStars.h"

#include <algorithm>

namespace vellomir {

namespace {

// Pack numbers start at 1, so row 0 of the table is never counted.
bool InRecord(int pack) {
    return pack >= 1 && static_cast<std::size_t>(pack) < PlayerData::kChallengePacks;
}

template <class Count> int CountLevels(const PlayerData& record, int pack, Count count) {
    if (!InRecord(pack)) {
        return 0;
    }
    int sum = 0;
    for (int cell : record.challengeProgress[static_cast<std::size_t>(pack)]) {
        sum += count(cell);
    }
    return sum;
}

} // namespace

int ChallengeStars::OfCell(int cell) {
    return std::clamp(cell - 1, 0, 3);
}

int ChallengeStars::OfPack(const PlayerData& record, int pack) {
    return CountLevels(record, pack, OfCell);
}

int ChallengeStars::Total(const PlayerData& record, int packs) {
    int sum = 0;
    // Packs beyond the record add 0, so a `packs` that is too large does no harm.
    for (int pack = 1; pack <= packs; ++pack) {
        sum += OfPack(record, pack);
    }
    return sum;
}

int ChallengeStars::LevelsWithStars(const PlayerData& record, int pack) {
    return CountLevels(record, pack, [](int cell) { return OfCell(cell) > 0 ? 1 : 0; });
}

int ChallengeStars::LevelsPerfect(const PlayerData& record, int pack) {
    return CountLevels(record, pack, [](int cell) { return OfCell(cell) == 3 ? 1 : 0; });
}

} // namespace vellomir
