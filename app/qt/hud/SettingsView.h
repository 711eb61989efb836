#pragma once

#include "core/PlayerControls.h"
#include "core/ScreenOptions.h"
#include "hud/ChangedField.h"
#include "hud/StatePalette.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <vector>

namespace vellomir {

/// The player's settings as the window shows and obeys them, read from the game after every frame, and
/// the settings tab's changes, forwarded to the game's settings operations (which store them at once).
/// Other screens read what they must follow here: the interface's scale, the palette of the state
/// colours, reduced motion (no shakes, flashes or flying numbers) and low power (30 frames a second, no
/// after-images).
class SettingsView : public QObject {
    Q_OBJECT
    /// The interface's size, 0.75 to 2 (`uiScalePercent` / 100).
    Q_PROPERTY(double uiScale READ uiScale NOTIFY changed)
    Q_PROPERTY(int uiScalePercent READ uiScalePercent NOTIFY changed)
    Q_PROPERTY(bool colourBlindPalette READ colourBlindPalette NOTIFY changed)
    /// The state colours by role (`StatePalette`: affordable, unaffordable, reachable, locked, earned), from
    /// the colour-blind-safe palette while it is chosen.
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY changed)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(bool lowPower READ lowPower NOTIFY changed)
    /// Per confirmed action (ascend, restore, import, reset): whether it asks first.
    Q_PROPERTY(QVariantList confirmations READ confirmations NOTIFY changed)
    /// Per HUD action (katanaSlash, shurikenVortex, ropeHook, energy, menu, pause, doubleIncome, help): its
    /// key as the player reads it ("Space", "Q"), empty when it has none.
    Q_PROPERTY(QStringList hotkeys READ hotkeys NOTIFY changed)
    Q_PROPERTY(QStringList hotkeyActions READ hotkeyActions CONSTANT)
    /// A screen that reads the keys itself shows (`holdKeys`): the window's own shortcuts wait too.
    Q_PROPERTY(bool keysHeld READ keysHeld NOTIFY keysHeldChanged)
    /// The last bug report written: the file's path, or why it could not be written (`bugReportFailed`).
    Q_PROPERTY(QString bugReport READ bugReport NOTIFY changed)
    Q_PROPERTY(bool bugReportFailed READ bugReportFailed NOTIFY changed)
    /// The notation in use (0 to 4) and, per notation, its name and the player's gold written in it.
    Q_PROPERTY(int notation READ notation NOTIFY changed)
    Q_PROPERTY(QStringList notationSamples READ notationSamples NOTIFY changed)
    /// The decimal separator chosen: "" the device's own (`deviceSeparator`), "." or ",".
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator NOTIFY changed)
    Q_PROPERTY(QString deviceSeparator READ deviceSeparator NOTIFY changed)
    /// The languages offered (`Languages` numbers, their names) and the one in use.
    Q_PROPERTY(QVariantList languages READ languages NOTIFY changed)
    Q_PROPERTY(int language READ language NOTIFY changed)
    /// Volumes 0..1 and whether each channel is on; sound while the game is in the background.
    Q_PROPERTY(double volumeSfx READ volumeSfx NOTIFY changed)
    Q_PROPERTY(double volumeMusic READ volumeMusic NOTIFY changed)
    Q_PROPERTY(bool audioInBg READ audioInBg NOTIFY changed)
    /// The phone's orientation choice (`ScreenOrientationNow`: 0 auto, 1 landscape, 2 portrait).
    Q_PROPERTY(int orientation READ orientation NOTIFY changed)
    /// Desktop: the window mode (`PcScreenOption`), the sizes offered ("1920 × 1080") and the one chosen
    /// (-1 before any).
    Q_PROPERTY(int windowMode READ windowMode NOTIFY changed)
    Q_PROPERTY(QStringList resolutions READ resolutions NOTIFY changed)
    Q_PROPERTY(int resolution READ resolution NOTIFY changed)
    /// The window size to take in window mode (the stored size on this screen), invalid before any choice.
    Q_PROPERTY(QSize windowSize READ windowSize NOTIFY changed)
    /// The away-income reminder is on.
    Q_PROPERTY(bool notificationsOn READ notificationsOn NOTIFY changed)
    /// The links that have an address, in the order of the settings: "forum", "chat", "twitter",
    /// "facebook", "privacyPolicy", "termsAndConditions", "supportMail".
    Q_PROPERTY(QStringList links READ links NOTIFY changed)

public:
    explicit SettingsView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the settings again (the tab's lists only while `tabShown`); announces `changed` only when
    /// something differs.
    void Refresh(bool tabShown);

    Q_INVOKABLE void setUiScale(int percent);
    Q_INVOKABLE void setColourBlindPalette(bool on);
    Q_INVOKABLE void setReducedMotion(bool on);
    Q_INVOKABLE void setLowPower(bool on);
    /// `action`: "ascend", "restore", "import" or "reset".
    Q_INVOKABLE void setConfirmation(const QString& action, bool on);
    Q_INVOKABLE bool confirms(const QString& action) const;
    /// Binds the key of a key event (`Qt.Key_…` and its modifiers) to the HUD action of that name. Says what
    /// happened: `bound` (false for a lone modifier or a key the window keeps), `reserved` (the kept key's
    /// purpose: "fullScreen", "cancel"), and `swapped` with `swappedKey` (the action that gave the key up and
    /// the key it took instead).
    Q_INVOKABLE QVariantMap bindHotkey(const QString& action, int key, int modifiers);
    /// The key of a key event as the player reads it ("Ctrl+K"); empty for a lone modifier.
    Q_INVOKABLE QString keyName(int key, int modifiers) const;
    Q_INVOKABLE void resetHotkeys();
    /// A screen that reads keys itself (the rebinding screen, the key list) holds them while it shows: the
    /// game does not hear them meanwhile.
    Q_INVOKABLE void holdKeys(bool held);
    /// Writes the diagnostic log out for a bug report into the data folder; `bugReport` then says where (or
    /// why not).
    Q_INVOKABLE void writeBugReport();
    const QString& bugReport() const { return bugReport_; }
    bool bugReportFailed() const { return bugReportFailed_; }
    /// The settings ask for the rebinding screen (`keyBindingsAsked`).
    Q_INVOKABLE void openKeyBindings() { emit keyBindingsAsked(); }
    bool keysHeld() const { return keysHeld_; }
    /// The HUD action a key event stands for ("" when none): what the HUD does when a key is pressed.
    Q_INVOKABLE QString actionOfKey(int key, int modifiers) const;
    Q_INVOKABLE void setNotation(int notation);
    Q_INVOKABLE void setDecimalSeparator(const QString& separator);
    Q_INVOKABLE void setLanguage(int language);
    Q_INVOKABLE void setVolumeSfx(double volume);
    Q_INVOKABLE void setVolumeMusic(double volume);
    Q_INVOKABLE void setSfxOn(bool on);
    Q_INVOKABLE void setMusicOn(bool on);
    Q_INVOKABLE void setAudioInBg(bool on);
    Q_INVOKABLE void setOrientation(int orientation);
    Q_INVOKABLE void setWindowMode(int mode);
    Q_INVOKABLE void setResolution(int index);
    Q_INVOKABLE void toggleNotifications();
    /// Opens the link of that name (one of `links`).
    Q_INVOKABLE void openLink(const QString& link);

    double uiScale() const { return uiScalePercent_ / 100.0; }
    int uiScalePercent() const { return uiScalePercent_; }
    bool colourBlindPalette() const { return colourBlindPalette_; }
    const QVariantMap& palette() const { return palette_; }
    bool reducedMotion() const { return reducedMotion_; }
    bool lowPower() const { return lowPower_; }
    const QVariantList& confirmations() const { return confirmations_; }
    const QStringList& hotkeys() const { return hotkeys_; }
    QStringList hotkeyActions() const;
    int notation() const { return notation_; }
    const QStringList& notationSamples() const { return notationSamples_; }
    const QString& decimalSeparator() const { return decimalSeparator_; }
    const QString& deviceSeparator() const { return deviceSeparator_; }
    const QVariantList& languages() const { return languages_; }
    int language() const { return language_; }
    double volumeSfx() const { return volumeSfx_; }
    double volumeMusic() const { return volumeMusic_; }
    bool audioInBg() const { return audioInBg_; }
    int orientation() const { return orientation_; }
    int windowMode() const { return windowMode_; }
    const QStringList& resolutions() const { return resolutions_; }
    int resolution() const { return resolution_; }
    QSize windowSize() const { return windowSize_; }
    bool notificationsOn() const { return notificationsOn_; }
    const QStringList& links() const { return links_; }

    /// A key event as the stored text of its key sequence ("Ctrl+K", "F1"); empty for a lone modifier.
    static QString KeyText(int key, int modifiers);

signals:
    void changed();
    void keysHeldChanged(bool held);
    void keyBindingsAsked();

private:
    void Refresh() { Refresh(tabShown_); }
    void RefreshTabLists(bool& differs);

    bool tabShown_ = false;
    bool keysHeld_ = false;
    QString bugReport_;
    bool bugReportFailed_ = false;
    bool listsRead_ = false;
    std::array<std::string, hotkeyActionCount> storedHotkeys_;

    int uiScalePercent_ = 100;
    bool colourBlindPalette_ = false;
    QVariantMap palette_ = StatePalette::Map(false);
    bool reducedMotion_ = false;
    bool lowPower_ = false;
    QVariantList confirmations_;
    QStringList hotkeys_;
    int notation_ = 0;
    QStringList notationSamples_;
    QString decimalSeparator_;
    QString deviceSeparator_;
    QVariantList languages_;
    int language_ = 0;
    double volumeSfx_ = 1;
    double volumeMusic_ = 1;
    bool audioInBg_ = false;
    int orientation_ = 0;
    int windowMode_ = 0;
    QStringList resolutions_;
    std::vector<Resolution> offeredResolutions_;
    int resolution_ = -1;
    QSize windowSize_;
    bool notificationsOn_ = true;
    QStringList links_;
};

} // namespace vellomir
