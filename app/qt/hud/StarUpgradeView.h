#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace vellomir {

/// What the star upgrade window of the quests tab shows (the grid by rows with their locks, the
/// selection panel, the reset and its prompt), read from the game after every frame while the tab
/// shows, and the presses it forwards. States, prices and texts come from the game.
class StarUpgradeView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ open NOTIFY changed)
    /// "<sprite=12>12/40".
    Q_PROPERTY(QString stars READ stars NOTIFY changed)
    /// Per row: row, lockedText (empty when open) and buttons; per button: row, id, icon, progress
    /// ("1/3"), state (`StarUpgradeManager::ButtonState`), colour, frame, dimmed, selected.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool panelEmpty READ panelEmpty NOTIFY changed)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY changed)
    Q_PROPERTY(QString panelDescription READ panelDescription NOTIFY changed)
    Q_PROPERTY(QString panelProgress READ panelProgress NOTIFY changed)
    Q_PROPERTY(QString panelPrice READ panelPrice NOTIFY changed)
    Q_PROPERTY(QString panelBuy READ panelBuy NOTIFY changed)
    Q_PROPERTY(bool panelBuyEnabled READ panelBuyEnabled NOTIFY changed)
    Q_PROPERTY(bool panelBought READ panelBought NOTIFY changed)
    /// The reset button's price ("30 <sprite=8>", grey when it cannot be bought), whether it can, and
    /// the prompt's question.
    Q_PROPERTY(QString resetPrice READ resetPrice NOTIFY changed)
    Q_PROPERTY(bool resetAvailable READ resetAvailable NOTIFY changed)
    Q_PROPERTY(QString resetBody READ resetBody NOTIFY changed)

public:
    explicit StarUpgradeView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the game again (the grid only while `tabShown`).
    void Refresh(bool tabShown);

    Q_INVOKABLE void toggle(bool open);
    Q_INVOKABLE void select(int row, int id);
    Q_INVOKABLE void buy();
    Q_INVOKABLE void reset();

    bool open() const { return open_; }
    const QString& stars() const { return stars_; }
    const QVariantList& rows() const { return rows_; }
    bool panelEmpty() const { return panelEmpty_; }
    const QString& panelTitle() const { return panelTitle_; }
    const QString& panelDescription() const { return panelDescription_; }
    const QString& panelProgress() const { return panelProgress_; }
    const QString& panelPrice() const { return panelPrice_; }
    const QString& panelBuy() const { return panelBuy_; }
    bool panelBuyEnabled() const { return panelBuyEnabled_; }
    bool panelBought() const { return panelBought_; }
    const QString& resetPrice() const { return resetPrice_; }
    bool resetAvailable() const { return resetAvailable_; }
    const QString& resetBody() const { return resetBody_; }

signals:
    void changed();

private:
    bool open_ = false;
    QString stars_;
    QVariantList rows_;
    bool panelEmpty_ = true;
    QString panelTitle_;
    QString panelDescription_;
    QString panelProgress_;
    QString panelPrice_;
    QString panelBuy_;
    bool panelBuyEnabled_ = false;
    bool panelBought_ = false;
    QString resetPrice_;
    bool resetAvailable_ = false;
    QString resetBody_;
};

} // namespace vellomir
