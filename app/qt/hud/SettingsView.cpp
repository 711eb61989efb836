#include "hud/SettingsView.h"

#include "core/PlayerControls.h"
#include "ui/SettingsMenu.h"

#include <QKeySequence>
#include <array>
#include <optional>

namespace vellomir {

namespace {

constexpr std::array<std::string_view, confirmedActionCount> confirmedActionNames{"ascend", "restore",
                                                                                  "import", "reset"};

template <std::size_t N>
std::optional<std::size_t> IndexOfName(const std::array<std::string_view, N>& names, const QString& name) {
    const std::string wanted = name.toStdString();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == wanted) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

void SettingsView::Refresh() {
    const PlayerControls& controls = PlayerControls::Live();
    bool differs = false;
    SetChanged(uiScalePercent_, controls.uiScalePercent, differs);
    SetChanged(colourBlindPalette_, controls.colourBlindPalette, differs);
    SetChanged(reducedMotion_, controls.reducedMotion, differs);
    SetChanged(lowPower_, controls.lowPower, differs);
    QVariantList confirmations;
    for (bool asks : controls.confirmations) {
        confirmations.push_back(asks);
    }
    SetChanged(confirmations_, std::move(confirmations), differs);
    QStringList hotkeys;
    for (const std::string& key : controls.hotkeys) {
        hotkeys.push_back(QKeySequence(QString::fromStdString(key), QKeySequence::PortableText)
                              .toString(QKeySequence::NativeText));
    }
    SetChanged(hotkeys_, std::move(hotkeys), differs);
    if (differs) {
        emit changed();
    }
}

QStringList SettingsView::hotkeyActions() const {
    QStringList names;
    for (std::string_view name : hotkeyActionNames) {
        names.push_back(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    return names;
}

void SettingsView::setUiScale(int percent) {
    SettingsMenu::ButtonChangeUiScale(percent);
    Refresh();
}

void SettingsView::setColourBlindPalette(bool on) {
    SettingsMenu::ToggleColourBlindPalette(on);
    Refresh();
}

void SettingsView::setReducedMotion(bool on) {
    SettingsMenu::ToggleReducedMotion(on);
    Refresh();
}

void SettingsView::setLowPower(bool on) {
    SettingsMenu::ToggleLowPower(on);
    Refresh();
}

void SettingsView::setConfirmation(const QString& action, bool on) {
    if (std::optional<std::size_t> index = IndexOfName(confirmedActionNames, action)) {
        SettingsMenu::ToggleConfirmation(static_cast<ConfirmedAction>(*index), on);
        Refresh();
    }
}

bool SettingsView::confirms(const QString& action) const {
    const std::optional<std::size_t> index = IndexOfName(confirmedActionNames, action);
    return !index || PlayerControls::Live().Confirms(static_cast<ConfirmedAction>(*index));
}

QString SettingsView::KeyText(int key, int modifiers) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
        return {};
    default:
        break;
    }
    const QKeyCombination combination(Qt::KeyboardModifiers(modifiers & ~Qt::KeypadModifier), Qt::Key(key));
    return QKeySequence(combination).toString(QKeySequence::PortableText);
}

void SettingsView::bindHotkey(const QString& action, int key, int modifiers) {
    const std::optional<std::size_t> index = IndexOfName(hotkeyActionNames, action);
    const QString text = KeyText(key, modifiers);
    if (index && !text.isEmpty()) {
        SettingsMenu::ButtonBindHotkey(static_cast<HotkeyAction>(*index), text.toStdString());
        Refresh();
    }
}

void SettingsView::resetHotkeys() {
    SettingsMenu::ButtonResetHotkeys();
    Refresh();
}

QString SettingsView::actionOfKey(int key, int modifiers) const {
    const QString text = KeyText(key, modifiers);
    if (text.isEmpty()) {
        return {};
    }
    const std::optional<HotkeyAction> action = PlayerControls::Live().ActionOfKey(text.toStdString());
    if (!action) {
        return {};
    }
    const std::string_view name = hotkeyActionNames[static_cast<std::size_t>(*action)];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace vellomir
