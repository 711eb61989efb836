#pragma once

#include "hud/ChangedField.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vellomir {

/// What the ascension tab, its popout, the element menu and the HUD's elixir display show, read from
/// the game after every frame, and the presses they forward. The tree's places, states, prices and
/// texts all come from the game; QML only lays them out.
class AscensionView : public QObject {
    Q_OBJECT
    /// Ascension is open: the HUD shows the elixir to get and the tab has its page.
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    /// Elixir ascending now would pay ("+9 <sprite=6>") and the bar to the next whole one, 0..1.
    Q_PROPERTY(QString elixirToGet READ elixirToGet NOTIFY changed)
    Q_PROPERTY(double elixirBar READ elixirBar NOTIFY changed)
    Q_PROPERTY(QString elixirNow READ elixirNow NOTIFY changed)
    Q_PROPERTY(QString bonusNow READ bonusNow NOTIFY changed)
    Q_PROPERTY(QString ascendButton READ ascendButton NOTIFY changed)
    /// The popout's lines, in order: lost, kept, gained.
    Q_PROPERTY(QStringList popoutLines READ popoutLines NOTIFY changed)
    /// Per node: id, x, y (tree units, centre), state (`AscensionButtonState`), colour, icon, repeatable,
    /// level, selected.
    Q_PROPERTY(QVariantList skills READ skills NOTIFY changed)
    /// Per arrow: x, y (middle), length, angle (degrees), colour (the state of the skill it leads to).
    Q_PROPERTY(QVariantList arrows READ arrows NOTIFY changed)
    Q_PROPERTY(double treeWidth READ treeWidth NOTIFY changed)
    Q_PROPERTY(double treeTop READ treeTop NOTIFY changed)
    Q_PROPERTY(double treeHeight READ treeHeight NOTIFY changed)
    /// Where the tab scrolls to: the x of the lowest row with something left to buy.
    Q_PROPERTY(double nearestRowX READ nearestRowX NOTIFY changed)
    /// The element menu's button and its colour: whether some element can be bought now or after ascending.
    Q_PROPERTY(bool elementsUnlocked READ elementsUnlocked NOTIFY changed)
    Q_PROPERTY(QString elementsColour READ elementsColour NOTIFY changed)
    Q_PROPERTY(bool elementMenuOpen READ elementMenuOpen NOTIFY changed)
    /// Per element shown: type, title, level, price, colour, icon, selected.
    Q_PROPERTY(QVariantList elements READ elements NOTIFY changed)
    /// The selection panel.
    Q_PROPERTY(bool panelEmpty READ panelEmpty NOTIFY changed)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY changed)
    Q_PROPERTY(QString panelDescription READ panelDescription NOTIFY changed)
    Q_PROPERTY(QString panelPrice READ panelPrice NOTIFY changed)
    Q_PROPERTY(QString panelBuy READ panelBuy NOTIFY changed)
    Q_PROPERTY(bool panelBuyEnabled READ panelBuyEnabled NOTIFY changed)
    Q_PROPERTY(bool panelBought READ panelBought NOTIFY changed)

public:
    explicit AscensionView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the game again (the tab's tree, popout and panel only while `tabShown`); announces
    /// `changed` only when something differs.
    void Refresh(bool tabShown);

    Q_INVOKABLE void selectSkill(int id);
    Q_INVOKABLE void selectElement(int type);
    Q_INVOKABLE void buy();
    /// The popout's confirmation: the player's own ascension.
    Q_INVOKABLE void ascend();
    Q_INVOKABLE void toggleElementMenu();

    bool unlocked() const { return unlocked_; }
    const QString& elixirToGet() const { return elixirToGet_; }
    double elixirBar() const { return elixirBar_; }
    const QString& elixirNow() const { return elixirNow_; }
    const QString& bonusNow() const { return bonusNow_; }
    const QString& ascendButton() const { return ascendButton_; }
    const QStringList& popoutLines() const { return popoutLines_; }
    const QVariantList& skills() const { return skills_; }
    const QVariantList& arrows() const { return arrows_; }
    double treeWidth() const { return treeWidth_; }
    double treeTop() const { return treeTop_; }
    double treeHeight() const { return treeHeight_; }
    double nearestRowX() const { return nearestRowX_; }
    bool elementsUnlocked() const { return elementsUnlocked_; }
    const QString& elementsColour() const { return elementsColour_; }
    bool elementMenuOpen() const { return elementMenuOpen_; }
    const QVariantList& elements() const { return elements_; }
    bool panelEmpty() const { return panelEmpty_; }
    const QString& panelTitle() const { return panelTitle_; }
    const QString& panelDescription() const { return panelDescription_; }
    const QString& panelPrice() const { return panelPrice_; }
    const QString& panelBuy() const { return panelBuy_; }
    bool panelBuyEnabled() const { return panelBuyEnabled_; }
    bool panelBought() const { return panelBought_; }

signals:
    void changed();

private:
    bool unlocked_ = false;
    QString elixirToGet_;
    double elixirBar_ = 0;
    QString elixirNow_;
    QString bonusNow_;
    QString ascendButton_;
    QStringList popoutLines_;
    QVariantList skills_;
    QVariantList arrows_;
    double treeWidth_ = 0;
    double treeTop_ = 0;
    double treeHeight_ = 0;
    double nearestRowX_ = 0;
    bool elementsUnlocked_ = false;
    QString elementsColour_;
    bool elementMenuOpen_ = false;
    QVariantList elements_;
    bool panelEmpty_ = true;
    QString panelTitle_;
    QString panelDescription_;
    QString panelPrice_;
    QString panelBuy_;
    bool panelBuyEnabled_ = false;
    bool panelBought_ = false;
};

} // namespace vellomir
