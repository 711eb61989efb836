#pragma once

#include "hud/ChangedField.h"

#include <QObject>
#include <QString>
#include <QVariantList>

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
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY changed)
    Q_PROPERTY(bool lowPower READ lowPower NOTIFY changed)
    /// Per confirmed action (ascend, restore, import, reset): whether it asks first.
    Q_PROPERTY(QVariantList confirmations READ confirmations NOTIFY changed)
    /// Per HUD action (katanaSlash, shurikenVortex, ropeHook, energy, menu, pause, doubleIncome, help): its
    /// key as the player reads it ("Space", "Q"), empty when it has none.
    Q_PROPERTY(QStringList hotkeys READ hotkeys NOTIFY changed)
    Q_PROPERTY(QStringList hotkeyActions READ hotkeyActions CONSTANT)

public:
    explicit SettingsView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the settings again; announces `changed` only when something differs.
    void Refresh();

    Q_INVOKABLE void setUiScale(int percent);
    Q_INVOKABLE void setColourBlindPalette(bool on);
    Q_INVOKABLE void setReducedMotion(bool on);
    Q_INVOKABLE void setLowPower(bool on);
    /// `action`: "ascend", "restore", "import" or "reset".
    Q_INVOKABLE void setConfirmation(const QString& action, bool on);
    Q_INVOKABLE bool confirms(const QString& action) const;
    /// Binds the key of a key event (`Qt.Key_…` and its modifiers) to the HUD action of that name.
    Q_INVOKABLE void bindHotkey(const QString& action, int key, int modifiers);
    Q_INVOKABLE void resetHotkeys();
    /// The HUD action a key event stands for ("" when none): what the HUD does when a key is pressed.
    Q_INVOKABLE QString actionOfKey(int key, int modifiers) const;

    double uiScale() const { return uiScalePercent_ / 100.0; }
    int uiScalePercent() const { return uiScalePercent_; }
    bool colourBlindPalette() const { return colourBlindPalette_; }
    bool reducedMotion() const { return reducedMotion_; }
    bool lowPower() const { return lowPower_; }
    const QVariantList& confirmations() const { return confirmations_; }
    const QStringList& hotkeys() const { return hotkeys_; }
    QStringList hotkeyActions() const;

    /// A key event as the stored text of its key sequence ("Ctrl+K", "F1"); empty for a lone modifier.
    static QString KeyText(int key, int modifiers);

signals:
    void changed();

private:
    int uiScalePercent_ = 100;
    bool colourBlindPalette_ = false;
    bool reducedMotion_ = false;
    bool lowPower_ = false;
    QVariantList confirmations_;
    QStringList hotkeys_;
};

} // namespace vellomir
