#pragma once

#include <QAbstractListModel>
#include <array>
#include <string>

namespace vellomir {

/// The sixteen rows of the buildings tab as the game's rows hold them: name, level, income, price,
/// buy quantity, affordability, milestone bar, and whether the building is discovered yet.
class BuildingRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        shownRole = Qt::UserRole + 1,
        nameRole,
        iconRole,
        levelRole,
        incomeRole,
        priceRole,
        quantityRole,
        affordableRole,
        milestoneRole,
        levelUpsRole,
        milestonesPassedRole,
    };

    explicit BuildingRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Reads the rows again; only rows that changed are announced. True when any did.
    bool Refresh();

    /// The row's buy button was pressed (true) or let go (false).
    Q_INVOKABLE void press(int row, bool pressed);
    /// The list took the gesture over while the button was held: the press buys nothing.
    Q_INVOKABLE void slide(int row);

private:
    struct Row {
        bool shown = false;
        QString name;
        QString level;
        QString income;
        QString price;
        QString quantity;
        bool affordable = false;
        float milestone = 0;
        /// Levels bought and milestones passed so far (the row pops, and flares at a milestone, as they
        /// grow).
        int levelUps = 0;
        int milestonesPassed = 0;

        bool operator==(const Row&) const = default;
    };
    std::array<Row, 16> rows_{};
    std::array<QString, 16> names_{};
    std::string namesLanguage_{"\n"}; // no language is called that: the first refresh looks the names up
};

} // namespace vellomir
