#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace vellomir {

/// What the achievements tab shows: the completion bar with the income bonus, the categories with their
/// progress, the open category's page and the detail popout, read from the game while the tab shows;
/// and the presses it forwards. Texts, colours and progress all come from the game.
class AchievementsView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString completionText READ completionText NOTIFY changed)
    Q_PROPERTY(double completionShare READ completionShare NOTIFY changed)
    Q_PROPERTY(QString completionColour READ completionColour NOTIFY changed)
    /// Per category: category, name, progress ("3/25"), share (0..1), colour.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY changed)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY changed)
    /// Per achievement of the open page: listID, id, icon, earned, iconColour, rarityColour, tier.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(bool popoutOpen READ popoutOpen NOTIFY changed)
    Q_PROPERTY(bool popoutEarned READ popoutEarned NOTIFY changed)
    Q_PROPERTY(QString popoutIcon READ popoutIcon NOTIFY changed)
    Q_PROPERTY(QString popoutIconColour READ popoutIconColour NOTIFY changed)
    Q_PROPERTY(QString popoutRarityColour READ popoutRarityColour NOTIFY changed)
    Q_PROPERTY(int popoutTier READ popoutTier NOTIFY changed)
    Q_PROPERTY(QString popoutTitle READ popoutTitle NOTIFY changed)
    Q_PROPERTY(QString popoutDescription READ popoutDescription NOTIFY changed)
    Q_PROPERTY(QString popoutDate READ popoutDate NOTIFY changed)

public:
    explicit AchievementsView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the game again while `tabShown`, and only when something it shows has changed.
    void Refresh(bool tabShown);

    Q_INVOKABLE void openCategory(int category);
    Q_INVOKABLE void closeCategory();
    Q_INVOKABLE void openAchievement(int listID, int id);
    Q_INVOKABLE void closePopout();
    /// The hidden spot of the tab.
    Q_INVOKABLE void secretButton();

    const QString& completionText() const { return completionText_; }
    double completionShare() const { return completionShare_; }
    const QString& completionColour() const { return completionColour_; }
    const QVariantList& categories() const { return categories_; }
    bool pageOpen() const { return pageOpen_; }
    const QString& pageTitle() const { return pageTitle_; }
    const QVariantList& entries() const { return entries_; }
    bool popoutOpen() const { return popoutOpen_; }
    bool popoutEarned() const { return popoutEarned_; }
    const QString& popoutIcon() const { return popoutIcon_; }
    const QString& popoutIconColour() const { return popoutIconColour_; }
    const QString& popoutRarityColour() const { return popoutRarityColour_; }
    int popoutTier() const { return popoutTier_; }
    const QString& popoutTitle() const { return popoutTitle_; }
    const QString& popoutDescription() const { return popoutDescription_; }
    const QString& popoutDate() const { return popoutDate_; }

signals:
    void changed();

private:
    int seenRevision_ = -1;
    QString seenLanguage_;
    QString completionText_;
    double completionShare_ = 0;
    QString completionColour_;
    QVariantList categories_;
    bool pageOpen_ = false;
    QString pageTitle_;
    QVariantList entries_;
    bool popoutOpen_ = false;
    bool popoutEarned_ = false;
    QString popoutIcon_;
    QString popoutIconColour_;
    QString popoutRarityColour_;
    int popoutTier_ = 0;
    QString popoutTitle_;
    QString popoutDescription_;
    QString popoutDate_;
};

} // namespace vellomir
