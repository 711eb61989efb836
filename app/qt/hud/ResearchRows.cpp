/*
 * Copies the game's upgrade tiers into a flat list model and sends presses on its rows back to the
 * game. Refresh builds a complete new set of rows from the UpgradeManager, and Update turns the
 * old list into it with as few model signals as it can. Reads through data see only that copy, so
 * a change in the game shows after the next Refresh. Presses skip the copy: they look the live
 * tier or upgrade up by number and do nothing when it isn't there.
 */
#include "hud/ResearchRows.h"

#include "hud/ViewText.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vellomir {

namespace {

// The tier number is used as a position in the manager's list. The pointer stays owned by the
// manager, so callers use it at once and don't keep it; null means no manager or a number out of
// range.
UpgradeTier* GameTier(int tier) {
    UpgradeManager* manager = UpgradeManager::instance();
    if (manager == nullptr || tier < 0 || tier >= static_cast<int>(manager->tiers.size())) {
        return nullptr;
    }
    return manager->tiers[static_cast<std::size_t>(tier)].get();
}

UpgradeButton* GameUpgrade(int tier, int upgrade) {
    UpgradeTier* found = GameTier(tier);
    if (found == nullptr || upgrade < 0 || upgrade >= static_cast<int>(found->upgrades.size())) {
        return nullptr;
    }
    return found->upgrades[static_cast<std::size_t>(upgrade)].get();
}

} // namespace

// The list is flat: a valid parent is one of its rows, and rows have no children.
int ResearchRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ResearchRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case isTierRole:
        return row.isTier;
    case tierRole:
        return row.tier;
    case upgradeRole:
        return row.upgrade;
    case titleRole:
        return row.title;
    case descriptionRole:
        return row.description;
    case progressRole:
        return row.progress;
    case priceRole:
        return row.price;
    case stepsRole:
        return row.steps;
    case lockedRole:
        return row.locked;
    case openRole:
        return row.open;
    case doneRole:
        return row.done;
    case buyShownRole:
        return row.buyShown;
    case affordableRole:
        return row.affordable;
    default:
        return {};
    }
}

// A new role needs its entry here as well as in the enum and in data, since QML finds roles by
// these names.
QHash<int, QByteArray> ResearchRows::roleNames() const {
    return {{isTierRole, "isTier"},
            {tierRole, "tier"},
            {upgradeRole, "upgrade"},
            {titleRole, "title"},
            {descriptionRole, "description"},
            {progressRole, "progress"},
            {priceRole, "price"},
            {stepsRole, "steps"},
            {lockedRole, "locked"},
            {openRole, "open"},
            {doneRole, "done"},
            {buyShownRole, "buyShown"},
            {affordableRole, "affordable"}};
}

void ResearchRows::Refresh() {
    std::vector<Row> next;
    // Without a manager `next` stays empty, and Update then removes every row.
    if (const UpgradeManager* manager = UpgradeManager::instance()) {
        for (const auto& tier : manager->tiers) {
            Row heading;
            heading.isTier = true;
            heading.tier = tier->tier;
            heading.title = ViewText(tier->textTier);
            // One text serves both states: what unlocks the tier while its lock shows, the enemy
            // unlock text afterwards.
            heading.description = ViewText(tier->tierLockShown ? tier->textToUnlock : tier->textEnemyUnlock);
            heading.locked = tier->tierLockShown;
            heading.open = tier->tierOpen;
            heading.done = tier->tierDoneCheckShown;
            heading.buyShown = tier->buyAllButtonShown;
            heading.affordable = tier->buyableFound;
            next.push_back(std::move(heading));
            // A folded tier gives its heading alone, so Update sees its upgrades' keys vanish and
            // removes those rows.
            if (!tier->tierOpen) {
                continue;
            }
            for (const auto& upgrade : tier->upgrades) {
                Row row;
                row.tier = tier->tier;
                row.upgrade = upgrade->index;
                row.title = ViewText(upgrade->textTitle);
                row.description = ViewText(upgrade->textDescription);
                row.progress = ViewText(upgrade->textProgress);
                row.price = ViewText(upgrade->textButtonPrice);
                // Dividing as doubles keeps the fraction, so 3 of 4 steps gives 0.75; an upgrade
                // without steps gives 0 instead of dividing by zero.
                row.steps = upgrade->Steps() > 0 ? static_cast<double>(upgrade->currentStep) /
                                                       static_cast<double>(upgrade->Steps())
                                                 : 0.0;
                row.done = upgrade->objectUpgradeDoneShown;
                row.buyShown = upgrade->buyButtonShown;
                row.affordable = upgrade->upgradeBuyable;
                next.push_back(std::move(row));
            }
        }
    }
    Update(std::move(next));
}

void ResearchRows::Update(std::vector<Row> next) {
    // Rows are in the order of their keys; a tier that folds or opens removes or inserts its rows and
    // leaves the others (and the list's place) as they were.
    const auto key = [](const Row& row) { return std::pair(row.tier, row.isTier ? -1 : row.upgrade); };
    // The -1 puts a heading before its tier's upgrade 0: (1, -1) sorts before (1, 0), and both
    // after (0, 5).
    const auto before = [&](const Row& a, const Row& b) { return key(a) < key(b); };
    const auto outOfOrder = [&](const Row& a, const Row& b) { return !before(a, b); };
    // The merge below needs strictly rising keys. Equal neighbours count as out of order too, so a
    // duplicate key also leads to a full reset.
    if (std::adjacent_find(next.begin(), next.end(), outOfOrder) != next.end()) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    std::size_t at = 0;
    std::size_t from = 0;
    // At each pass the rows before `at` already match those before `from` in `next`. One pass
    // removes a run, inserts a run or settles a single row.
    while (at < rows_.size() || from < next.size()) {
        const bool gone = from == next.size() || (at < rows_.size() && before(rows_[at], next[from]));
        const bool added = !gone && (at == rows_.size() || before(next[from], rows_[at]));
        if (gone) {
            // Folding tier 0 with two upgrades: old keys (0,-1) (0,0) (0,1) (1,-1) meet new keys
            // (0,-1) (1,-1). At row 1 the run ends at 3, so rows 1 to 2 go in one signal. `at`
            // stays, as the next row has moved into its place.
            std::size_t end = at;
            while (end < rows_.size() && (from == next.size() || before(rows_[end], next[from]))) {
                ++end;
            }
            beginRemoveRows({}, static_cast<int>(at), static_cast<int>(end) - 1);
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                        rows_.begin() + static_cast<std::ptrdiff_t>(end));
            endRemoveRows();
        } else if (added) {
            std::size_t end = from;
            while (end < next.size() && (at == rows_.size() || before(next[end], rows_[at]))) {
                ++end;
            }
            // Qt takes the last row inclusively, hence the -1: two rows inserted at 1 are
            // announced as 1 to 2. The announcement has to come before rows_ changes.
            beginInsertRows({}, static_cast<int>(at), static_cast<int>(at + end - from) - 1);
            rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                         std::make_move_iterator(next.begin() + static_cast<std::ptrdiff_t>(from)),
                         std::make_move_iterator(next.begin() + static_cast<std::ptrdiff_t>(end)));
            endInsertRows();
            at += end - from;
            from = end;
        } else {
            // Neither key is smaller, so it is the same row; it is announced only if some field
            // differs.
            if (!(rows_[at] == next[from])) {
                rows_[at] = std::move(next[from]);
                const QModelIndex changed = index(static_cast<int>(at));
                emit dataChanged(changed, changed);
            }
            ++at;
            ++from;
        }
    }
}

// Searched for, because open tiers push later headings down: with tier 0 open and holding three
// upgrades, tier 1's heading is at row 4.
int ResearchRows::TierRow(int tier) const {
    for (std::size_t at = 0; at < rows_.size(); ++at) {
        if (rows_[at].isTier && rows_[at].tier == tier) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

// A negative upgrade, as heading rows carry, means the tier's own button; slide routes the same
// way.
void ResearchRows::press(int tier, int upgrade, bool pressed) {
    if (upgrade < 0) {
        if (UpgradeTier* found = GameTier(tier)) {
            found->ButtonActive(pressed);
        }
    } else if (UpgradeButton* button = GameUpgrade(tier, upgrade)) {
        button->ButtonActive(pressed);
    }
}

void ResearchRows::slide(int tier, int upgrade) {
    if (upgrade < 0) {
        if (UpgradeTier* found = GameTier(tier)) {
            found->ButtonSlide();
        }
    } else if (UpgradeButton* button = GameUpgrade(tier, upgrade)) {
        button->ButtonSlide();
    }
}

// Leaves rows_ alone; the upgrade rows come or go when Refresh next reads tierOpen.
void ResearchRows::toggleTier(int tier) {
    if (UpgradeTier* found = GameTier(tier)) {
        found->ButtonToggleTier();
    }
}

} // namespace vellomir
