#pragma once

#include <QAbstractListModel>
#include <vector>

namespace vellomir {

/// The research tab as one list: a heading row per tier (its number, lock and steps still needed,
/// buy-all, check mark) followed, while the tier is open, by one row per upgrade (title,
/// description, progress, price or completion mark, affordability).
class ResearchRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        isTierRole = Qt::UserRole + 1,
        tierRole,
        upgradeRole,
        titleRole,
        descriptionRole,
        progressRole,
        priceRole,
        stepsRole,
        lockedRole,
        openRole,
        doneRole,
        buyShownRole,
        affordableRole,
    };

    explicit ResearchRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Reads the tiers again: a changed set of rows resets the list, changed rows are announced.
    void Refresh();
    /// The list row of a tier's heading (-1 when there is none).
    int TierRow(int tier) const;

    /// An upgrade's buy button (upgrade ≥ 0) or a tier's buy-all button (upgrade −1), pressed or let go.
    Q_INVOKABLE void press(int tier, int upgrade, bool pressed);
    /// The list took the gesture over while the button was held.
    Q_INVOKABLE void slide(int tier, int upgrade);
    /// The player opens or folds a tier.
    Q_INVOKABLE void toggleTier(int tier);

private:
    struct Row {
        bool isTier = false;
        int tier = 0;
        int upgrade = -1;
        QString title;
        QString description;
        QString progress;
        QString price;
        double steps = 0; // share of the steps bought, 0..1
        bool locked = false;
        bool open = false;
        bool done = false;
        bool buyShown = false;
        bool affordable = false;

        bool operator==(const Row&) const = default;
    };
    /// Makes the list `next`, announcing the rows that went, came or changed.
    void Update(std::vector<Row> next);

    std::vector<Row> rows_;
};

} // namespace vellomir
