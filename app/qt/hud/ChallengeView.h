#pragma once

#include "hud/StarUpgradeView.h"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace vellomir {

/// What the quests tab (pack tiles, the level window, the keys), its two key popouts and the
/// challenge HUD (progress bar, end splash, the level's pause menu) show, read from the game after
/// every frame, and the presses they forward. The rules and texts come from the game.
class ChallengeView : public QObject {
    Q_OBJECT
    /// Challenges are open (research) and have their packs: the quests tab may be offered.
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    /// "<sprite=11> 3", the daily key's timer line and the no-key popout's body.
    Q_PROPERTY(QString keys READ keys NOTIFY changed)
    Q_PROPERTY(QString keyTimer READ keyTimer NOTIFY changed)
    Q_PROPERTY(QString noKeys READ noKeys NOTIFY changed)
    /// Stars of every pack ("12/300") and the share of them, 0..1.
    Q_PROPERTY(QString stars READ stars NOTIFY changed)
    Q_PROPERTY(double starsFraction READ starsFraction NOTIFY changed)
    /// Per tile: pack, title, stars ("12/75"), fraction, unlocked, lockedText (the stars still to earn),
    /// picture (the enemy the pack brings in).
    Q_PROPERTY(QVariantList packs READ packs NOTIFY changed)
    /// The level window of the chosen pack: title, stars and, per level: level (0-based), locked,
    /// started, stars (0..3).
    Q_PROPERTY(bool levelWindowOpen READ levelWindowOpen NOTIFY changed)
    Q_PROPERTY(QString packTitle READ packTitle NOTIFY changed)
    Q_PROPERTY(QString packStars READ packStars NOTIFY changed)
    Q_PROPERTY(double packFraction READ packFraction NOTIFY changed)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY changed)
    /// The key warning and the no-key popout are open.
    Q_PROPERTY(bool keyWarningOpen READ keyWarningOpen NOTIFY changed)
    Q_PROPERTY(bool noKeyOpen READ noKeyOpen NOTIFY changed)
    /// The warning may be silenced (the player has played a challenge before).
    Q_PROPERTY(bool keyWarningToggleShown READ keyWarningToggleShown NOTIFY changed)
    Q_PROPERTY(bool keyWarningOff READ keyWarningOff NOTIFY changed)
    /// A level runs: its bar ("7/12"), the share done, and per star: full, earnedBefore.
    Q_PROPERTY(bool barShown READ barShown NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(double progressFraction READ progressFraction NOTIFY changed)
    Q_PROPERTY(QVariantList barStars READ barStars NOTIFY changed)
    /// The end splash: "2-7", the earlier best stars, this run's stars and how many are shown so far,
    /// whether the last shown was new, the amber flights started, the gold text, the animation's end.
    Q_PROPERTY(bool splashShown READ splashShown NOTIFY changed)
    Q_PROPERTY(QString splashStage READ splashStage NOTIFY changed)
    Q_PROPERTY(int starsOld READ starsOld NOTIFY changed)
    Q_PROPERTY(int starsNew READ starsNew NOTIFY changed)
    Q_PROPERTY(int starsShown READ starsShown NOTIFY changed)
    Q_PROPERTY(bool lastStarNew READ lastStarNew NOTIFY changed)
    Q_PROPERTY(int amberFloats READ amberFloats NOTIFY changed)
    Q_PROPERTY(QString goldGot READ goldGot NOTIFY changed)
    /// The level's own pause menu is open.
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    /// The star upgrade window of the tab.
    Q_PROPERTY(QObject* starUpgrades READ starUpgrades CONSTANT)

public:
    explicit ChallengeView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the game again (the tab's tiles and levels only while `tabShown`).
    void Refresh(bool tabShown);

    Q_INVOKABLE void openPack(int pack);
    Q_INVOKABLE void closePack();
    Q_INVOKABLE void openLevel(int level);
    Q_INVOKABLE void confirmKeyWarning();
    Q_INVOKABLE void setKeyWarningOff(bool off);
    Q_INVOKABLE void closePopouts();
    Q_INVOKABLE void back();
    Q_INVOKABLE void playAgain();
    Q_INVOKABLE void resume();
    Q_INVOKABLE void quitLevel();

    bool unlocked() const { return unlocked_; }
    const QString& keys() const { return keys_; }
    const QString& keyTimer() const { return keyTimer_; }
    const QString& noKeys() const { return noKeys_; }
    const QString& stars() const { return stars_; }
    double starsFraction() const { return starsFraction_; }
    const QVariantList& packs() const { return packs_; }
    bool levelWindowOpen() const { return levelWindowOpen_; }
    const QString& packTitle() const { return packTitle_; }
    const QString& packStars() const { return packStars_; }
    double packFraction() const { return packFraction_; }
    const QVariantList& levels() const { return levels_; }
    bool keyWarningOpen() const { return keyWarningOpen_; }
    bool noKeyOpen() const { return noKeyOpen_; }
    bool keyWarningToggleShown() const { return keyWarningToggleShown_; }
    bool keyWarningOff() const { return keyWarningOff_; }
    bool barShown() const { return barShown_; }
    const QString& progress() const { return progress_; }
    double progressFraction() const { return progressFraction_; }
    const QVariantList& barStars() const { return barStars_; }
    bool splashShown() const { return splashShown_; }
    const QString& splashStage() const { return splashStage_; }
    int starsOld() const { return starsOld_; }
    int starsNew() const { return starsNew_; }
    int starsShown() const { return starsShown_; }
    bool lastStarNew() const { return lastStarNew_; }
    int amberFloats() const { return amberFloats_; }
    const QString& goldGot() const { return goldGot_; }
    bool paused() const { return paused_; }
    QObject* starUpgrades() { return &starUpgrades_; }
    StarUpgradeView& starUpgradeView() { return starUpgrades_; }

signals:
    void changed();

private:
    bool unlocked_ = false;
    QString keys_;
    QString keyTimer_;
    QString noKeys_;
    QString stars_;
    double starsFraction_ = 0;
    QVariantList packs_;
    bool levelWindowOpen_ = false;
    QString packTitle_;
    QString packStars_;
    double packFraction_ = 0;
    QVariantList levels_;
    bool keyWarningOpen_ = false;
    bool noKeyOpen_ = false;
    bool keyWarningToggleShown_ = false;
    bool keyWarningOff_ = false;
    bool barShown_ = false;
    QString progress_;
    double progressFraction_ = 0;
    QVariantList barStars_;
    bool splashShown_ = false;
    QString splashStage_;
    int starsOld_ = 0;
    int starsNew_ = 0;
    int starsShown_ = 0;
    bool lastStarNew_ = false;
    int amberFloats_ = 0;
    QString goldGot_;
    bool paused_ = false;
    StarUpgradeView starUpgrades_;
};

} // namespace vellomir
