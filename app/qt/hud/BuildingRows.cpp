/*
 * Keeps a copy of the game's building rows and serves it to QML as a flat list model. Refresh
 * compares the game's rows with the copy and announces only those that differ, while data()
 * answers from the copy alone, so views see nothing new until Refresh has run. Presses skip the
 * copy and go straight to the game's row.
 */
#include "hud/BuildingRows.h"

#include "localization/LanguageManager.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"

namespace vellomir {

namespace {

// Gives null when there is no manager or the row is out of range, so callers test the result
// instead of checking the number themselves.
Building* GameRow(int row) {
    BuildingManager* manager = BuildingManager::instance();
    if (manager == nullptr || row < 0 || row >= BuildingManager::buildingCount) {
        return nullptr;
    }
    return manager->buildings[static_cast<std::size_t>(row)];
}

// Pads to two digits, so 3 becomes "03" and 12 stays "12". Icon names and translation keys both
// depend on this form.
QString Two(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// A valid parent means a child level, which a flat list does not have. The count is fixed, so
// undiscovered buildings stay in the list with `shown` false rather than being inserted later.
int BuildingRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// A bad index or an unknown role yields an invalid QVariant.
QVariant BuildingRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case shownRole:
        return row.shown;
    case nameRole:
        return row.name;
    case iconRole:
        // Derived from the position alone, so it needs no field in Row and plays no part in the
        // comparison.
        return QStringLiteral("building-%1.svg").arg(Two(index.row()));
    case levelRole:
        return row.level;
    case incomeRole:
        return row.income;
    case priceRole:
        return row.price;
    case quantityRole:
        return row.quantity;
    case affordableRole:
        return row.affordable;
    case milestoneRole:
        return row.milestone;
    case levelUpsRole:
        return row.levelUps;
    case milestonesPassedRole:
        return row.milestonesPassed;
    default:
        return {};
    }
}

// These are the names QML delegates bind to. A new role needs an entry here and a case in data().
QHash<int, QByteArray> BuildingRows::roleNames() const {
    return {{shownRole, "shown"},
            {nameRole, "name"},
            {iconRole, "icon"},
            {levelRole, "level"},
            {incomeRole, "income"},
            {priceRole, "price"},
            {quantityRole, "quantity"},
            {affordableRole, "affordable"},
            {milestoneRole, "milestone"},
            {levelUpsRole, "levelUps"},
            {milestonesPassedRole, "milestonesPassed"}};
}

bool BuildingRows::Refresh() {
    // The names are looked up once per language, not every frame (a missing one logs once).
    const std::string& language = LanguageManager::state().table.CurrentLanguage();
    // Has to run before the rows are compared: the new names then differ from the copied ones, and
    // the language change is announced like any other.
    if (language != namesLanguage_) {
        namesLanguage_ = language;
        for (int index = 0; index < rowCount(); ++index) {
            names_[static_cast<std::size_t>(index)] = QString::fromStdString(
                LanguageManager::GetTranslation("BUILDING.NAME." + Two(index).toStdString()));
        }
    }
    bool changed = false;
    for (int index = 0; index < rowCount(); ++index) {
        // With no game row behind it the default Row stands, so the entry becomes hidden and its
        // old texts are cleared.
        Row next;
        if (const Building* row = GameRow(index)) {
            next.shown = row->shown;
            next.name = names_[static_cast<std::size_t>(index)];
            next.level = QString::fromStdString(row->textLevel);
            next.income = QString::fromStdString(row->textIncome);
            next.price = QString::fromStdString(row->textPrice);
            next.quantity = QString::fromStdString(row->textBuyQuantity);
            next.affordable = row->buyButtonAffordable;
            next.milestone = row->milestoneProgress;
            next.levelUps = row->levelUpAnimationsPlayed;
            next.milestonesPassed = row->profitBoostAnimationsPlayed;
        }
        Row& current = rows_[static_cast<std::size_t>(index)];
        // The copy is updated before the signal, because views may call data() while handling it.
        // No roles are listed, which tells them that any may have changed.
        if (!(current == next)) {
            current = std::move(next);
            emit dataChanged(this->index(index), this->index(index));
            changed = true;
        }
    }
    return changed;
}

void BuildingRows::press(int row, bool pressed) {
    if (Building* building = GameRow(row)) {
        building->ButtonActive(pressed);
    }
}

void BuildingRows::slide(int row) {
    if (Building* building = GameRow(row)) {
        building->ButtonSlide();
    }
}

} // namespace vellomir
