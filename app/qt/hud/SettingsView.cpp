/*
 * Copies the player's settings from the game's stores into members the window reads, and emits one
 * change signal per refresh when something differs. Setters do not touch those members: they pass
 * the choice to SettingsMenu and refresh, so the window shows what was really stored. Screen
 * sizes, number samples, languages and links are gathered separately, at the first refresh and
 * while the tab shows. Pressed keys are turned into one portable text form, which serves for
 * binding and lookup, and into the platform's form only for display.
 */
#include "hud/SettingsView.h"

#include "core/Data.h"
#include "core/DataLocal.h"
#include "core/HUDEvents.h"
#include "core/NumberFormatting.h"
#include "core/PlayerControls.h"
#include "core/TextFormat.h"
#include "hud/StatePalette.h"
#include "localization/LanguageManager.h"
#include "persistence/DebugLogger.h"
#include "persistence/SaveLoadManager.h"
#include "platform/DeviceLanguage.h"
#include "ui/Notifications.h"
#include "ui/SettingsMenu.h"
#include "ui/SocialSharing.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <array>
#include <optional>

namespace vellomir {

namespace {

// The position in this list is cast to ConfirmedAction, so the order must follow that enum. A
// missing name at the end would still compile and leave an empty entry.
constexpr std::array<std::string_view, confirmedActionCount> confirmedActionNames{"ascend", "restore",
                                                                                  "import", "reset"};

// Compares exactly, including case, and returns the first position. Callers cast the result to an
// enum, so it means something only for arrays kept in that enum's order.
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

/// A stored key as the player reads it.
QString NativeKeyText(const std::string& portable) {
    // The stored form is the same on every platform, while the native form follows the system, for
    // example with symbols for the modifiers on macOS.
    return QKeySequence(QString::fromStdString(portable), QKeySequence::PortableText)
        .toString(QKeySequence::NativeText);
}

} // namespace

void SettingsView::Refresh(bool tabShown) {
    tabShown_ = tabShown;
    const PlayerControls& controls = PlayerControls::Live();
    // Gathers the outcome of all the comparisons below, so that many changed values still lead to
    // a single signal.
    bool differs = false;
    SetChanged(uiScalePercent_, controls.uiScalePercent, differs);
    SetChanged(colourBlindPalette_, controls.colourBlindPalette, differs);
    // Must follow the line above it, since the palette is built from the member just updated.
    SetChanged(palette_, StatePalette::Map(colourBlindPalette_), differs);
    SetChanged(reducedMotion_, controls.reducedMotion, differs);
    SetChanged(lowPower_, controls.lowPower, differs);
    QVariantList confirmations;
    for (bool asks : controls.confirmations) {
        confirmations.push_back(asks);
    }
    SetChanged(confirmations_, std::move(confirmations), differs);
    // Key texts are converted again only after a change of the stored keys. The test for an empty
    // list fills it the first time, even if the stored keys equal the initial copy.
    if (controls.hotkeys != storedHotkeys_ || hotkeys_.isEmpty()) {
        storedHotkeys_ = controls.hotkeys;
        QStringList hotkeys;
        for (const std::string& key : controls.hotkeys) {
            hotkeys.push_back(NativeKeyText(key));
        }
        SetChanged(hotkeys_, std::move(hotkeys), differs);
    }
    const PlayerDataLocal& device = DataLocal::dataLocal();
    SetChanged(decimalSeparator_, QString::fromStdString(PlayerControls::Live().decimalSeparator), differs);
    SetChanged(volumeSfx_, static_cast<double>(device.volumeSfx), differs);
    SetChanged(volumeMusic_, static_cast<double>(device.volumeMusic), differs);
    SetChanged(audioInBg_, device.audioInBg, differs);
    SetChanged(orientation_, static_cast<int>(device.screenOrientation), differs);
    SetChanged(windowMode_, device.pcFullscreenOption, differs);
    // Until the player's data exists, notation, language and notifications keep their previous
    // values.
    if (Data::data() != nullptr) {
        SetChanged(notation_, static_cast<int>(Data::data()->numberNotationActive), differs);
        SetChanged(language_, static_cast<int>(Data::data()->languageActive), differs);
        SetChanged(notificationsOn_, Data::data()->notificationsOn, differs);
    }
    // The window size is read once at the start (the window takes it), then while the tab shows.
    if (tabShown || !listsRead_) {
        listsRead_ = true;
        RefreshTabLists(differs);
    }
    if (differs) {
        emit changed();
    }
}

namespace {

// The position is the notation number itself: it is handed to NumberFormatting for the sample, so
// a new key has to stand at its notation's number.
constexpr std::array<std::string_view, 5> notationKeys{
    "GENERAL.NOTATION.MATH", "GENERAL.NOTATION.ENGINEER", "GENERAL.NOTATION.SCIENTIFIC",
    "GENERAL.NOTATION.ALPHABETICLONG", "GENERAL.NOTATION.ALPHABETICSHORT"};

// The names are shared with the window: the tab's list publishes them and openLink looks them up.
// Support mail is missing because it has no Link value and is handled apart in both places.
constexpr std::array<std::pair<const char*, SocialSharing::Link>, 6> kLinks{{
    {"forum", SocialSharing::Link::forum},
    {"chat", SocialSharing::Link::chat},
    {"twitter", SocialSharing::Link::twitter},
    {"facebook", SocialSharing::Link::facebook},
    {"privacyPolicy", SocialSharing::Link::privacyPolicy},
    {"termsAndConditions", SocialSharing::Link::termsAndConditions},
}};

} // namespace

// Emits nothing itself; changes are added to the caller's flag, and Refresh sends the signal.
void SettingsView::RefreshTabLists(bool& differs) {
    const PlayerDataLocal& device = DataLocal::dataLocal();
    SetChanged(deviceSeparator_, QString::fromStdString(DeviceLanguage::Device().DecimalSeparator()),
               differs);
    // The sizes come from the screen the window is on before any choice reads them.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is invalid, with -1 for width and height, and the rate is 0. The
    // validity test further down then keeps the window size invalid too.
    const QSize screenSize = screen != nullptr ? screen->size() : QSize();
    const int hz = screen != nullptr ? static_cast<int>(screen->refreshRate()) : 0;
    offeredResolutions_ = OfferedResolutions(screenSize.width(), screenSize.height(), hz);
    QStringList sizes;
    for (const Resolution& offered : offeredResolutions_) {
        sizes.push_back(QStringLiteral("%1 × %2").arg(offered.width).arg(offered.height));
    }
    SetChanged(resolutions_, std::move(sizes), differs);
    // Stays -1 when the stored size is not among those offered. Width and height must both match;
    // the refresh rate is not compared.
    int chosen = -1;
    for (std::size_t index = 0; index < offeredResolutions_.size(); ++index) {
        if (offeredResolutions_[index].width == device.pcResolutionWidth &&
            offeredResolutions_[index].height == device.pcResolutionHeight) {
            chosen = static_cast<int>(index);
        }
    }
    SetChanged(resolution_, chosen, differs);
    QSize size;
    // A stored size counts only when both sides are positive. It is then fitted to the screen, so
    // the window may get another size than the one stored.
    if (device.pcResolutionWidth > 0 && device.pcResolutionHeight > 0 && screenSize.isValid()) {
        const Resolution fitted = WindowSizeOnScreen(device.pcResolutionWidth, device.pcResolutionHeight,
                                                     screenSize.width(), screenSize.height(), hz);
        size = QSize(fitted.width, fitted.height);
    }
    SetChanged(windowSize_, size, differs);
    // The screen lists above need no player data, so they are already up to date here; samples,
    // languages and links wait until the data is there.
    if (Data::data() == nullptr) {
        return;
    }
    const PlayerData& data = *Data::data();
    QStringList samples;
    // Each row is the notation's name at 75% size, in the game's rich text, followed by the
    // current gold in that notation. The rows therefore change as gold changes while the tab is
    // open.
    for (std::size_t notation = 0; notation < notationKeys.size(); ++notation) {
        samples.push_back(QString::fromStdString(
            "<size=75%>" + LanguageManager::GetTranslation(notationKeys[notation]) + " </size> " +
            NumberFormatting::ReturnNumberFormatted(data.GoldNow(), static_cast<int>(notation))));
    }
    SetChanged(notationSamples_, std::move(samples), differs);
    QVariantList languages;
    for (Languages offered : LanguageManager::OfferedLanguages()) {
        // Indexed by the enum's value, so the names must stand in the order of Languages. The
        // number put in the map is the one setLanguage takes back.
        const std::string_view name = languageNames[static_cast<std::size_t>(offered)];
        languages.push_back(QVariantMap{
            {QStringLiteral("value"), static_cast<int>(offered)},
            {QStringLiteral("name"), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))}});
    }
    SetChanged(languages_, std::move(languages), differs);
    QStringList links;
    for (const auto& [name, link] : kLinks) {
        // A link with no address is left out, so the window gets no name for a page that cannot be
        // opened.
        if (!SocialSharing::Address(link).empty()) {
            links.push_back(QLatin1String(name));
        }
    }
    if (!SocialSharing::SupportMailAddress().empty()) {
        links.push_back(QStringLiteral("supportMail"));
    }
    SetChanged(links_, std::move(links), differs);
}

void SettingsView::toggleNotifications() {
    if (Notifications* notifications = Notifications::instance()) {
        notifications->ButtonToggleNotifications();
        Refresh();
    }
}

void SettingsView::openLink(const QString& link) {
    if (link == QLatin1String("supportMail")) {
        SocialSharing::ButtonSendSupportMail();
        return;
    }
    for (const auto& [name, known] : kLinks) {
        // The name is compared first, so only the chosen link is opened. Opening comes before the
        // HUD test so that the page is tried even when there is no HUD to show a message. An
        // unknown name does nothing.
        if (link == QLatin1String(name) && !SocialSharing::Open(known) && HUDEvents::instance() != nullptr) {
            // A desktop with no browser or viewer set up: the player learns where the page is instead of
            // seeing nothing happen.
            std::string address = SocialSharing::Address(known);
            // For a local file the player is shown a plain path: removing the seven characters of
            // the prefix leaves the slash that begins it.
            if (const std::string_view local = "file://"; address.starts_with(local)) {
                address.erase(0, local.size());
            }
            HUDEvents::instance()->ToastEvent(
                FilledOrAsWritten(LanguageManager::GetTranslation("MENU.LINK.NOTOPENED"), {address}), true);
        }
    }
}

void SettingsView::setNotation(int notation) {
    SettingsMenu::ButtonChangeNumberNotation(notation);
    Refresh();
}

void SettingsView::setDecimalSeparator(const QString& separator) {
    SettingsMenu::ButtonChangeDecimalSeparator(separator.toStdString());
    Refresh();
}

void SettingsView::setLanguage(int language) {
    // The window sends a plain number, so the range is checked before the cast; a number outside
    // it is ignored and nothing is refreshed.
    if (language >= 0 && language < enumValueCount<Languages>) {
        SettingsMenu::ButtonChangeLanguage(static_cast<Languages>(language));
        Refresh();
    }
}

void SettingsView::setVolumeSfx(double volume) {
    SettingsMenu::ButtonChangeVolumeSfx(static_cast<float>(volume));
    Refresh();
}

void SettingsView::setVolumeMusic(double volume) {
    SettingsMenu::ButtonChangeVolumeMusic(static_cast<float>(volume));
    Refresh();
}

void SettingsView::setSfxOn(bool on) {
    SettingsMenu::ToggleSfx(on);
    Refresh();
}

void SettingsView::setMusicOn(bool on) {
    SettingsMenu::ToggleMusic(on);
    Refresh();
}

void SettingsView::setAudioInBg(bool on) {
    SettingsMenu::ToggleAudioInBg(on);
    Refresh();
}

void SettingsView::setOrientation(int orientation) {
    if (orientation >= 0 && orientation < enumValueCount<ScreenOrientationNow>) {
        SettingsMenu::ButtonChangeScreenOrientation(static_cast<ScreenOrientationNow>(orientation));
        Refresh();
    }
}

void SettingsView::setWindowMode(int mode) {
    // The upper bound is the window option itself, so a mode added after it in the enum would be
    // refused until this test is changed.
    if (mode >= 0 && mode <= static_cast<int>(PcScreenOption::window)) {
        SettingsMenu::ButtonChangePcScreenOption(static_cast<PcScreenOption>(mode));
        Refresh();
    }
}

void SettingsView::setResolution(int index) {
    // The index counts in the list from which the window's size texts were built, in the same
    // order, so it has to go along with that very list.
    SettingsMenu::ButtonChangePcResolution(index, offeredResolutions_);
    Refresh();
}

// These are the names bindHotkey accepts and actionOfKey returns.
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
    // An unknown action counts as asking, so a mistyped name leads to a question too many rather
    // than to an action done unasked.
    return !index || PlayerControls::Live().Confirms(static_cast<ConfirmedAction>(*index));
}

QString SettingsView::KeyText(int key, int modifiers) {
    // A modifier pressed alone is only the start of a combination, so it gives an empty text,
    // which callers take as no key yet.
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
    // The keypad flag is removed so that 5 on the keypad and 5 in the number row give the same
    // text and share one binding. The other modifiers stay: A with Control gives "Ctrl+A".
    const QKeyCombination combination(Qt::KeyboardModifiers(modifiers & ~Qt::KeypadModifier), Qt::Key(key));
    return QKeySequence(combination).toString(QKeySequence::PortableText);
}

namespace {

/// Keys the window keeps for itself: binding them would take away full screen or the way out of the
/// rebinding screen.
QString ReservedFor(const QString& keyText) {
    // Qt names the main key Return and the keypad's key Enter, so both spellings are needed. The
    // match is on the whole text: Esc together with a modifier is not reserved.
    if (keyText == QLatin1String("F11") || keyText == QLatin1String("Alt+Return") ||
        keyText == QLatin1String("Alt+Enter")) {
        return QStringLiteral("fullScreen");
    }
    if (keyText == QLatin1String("Esc")) {
        return QStringLiteral("cancel");
    }
    return {};
}

} // namespace

QVariantMap SettingsView::bindHotkey(const QString& action, int key, int modifiers) {
    const std::optional<std::size_t> index = IndexOfName(hotkeyActionNames, action);
    const QString text = KeyText(key, modifiers);
    // The answer starts as not bound. It stays bare for an unknown action or a lone modifier,
    // gains "reserved" for a key the window keeps, and on success turns to bound, with "swapped"
    // and "swappedKey" when another action was affected.
    QVariantMap outcome{{QStringLiteral("bound"), false}};
    if (!index || text.isEmpty()) {
        return outcome;
    }
    if (const QString reserved = ReservedFor(text); !reserved.isEmpty()) {
        outcome.insert(QStringLiteral("reserved"), reserved);
        return outcome;
    }
    const std::optional<HotkeyAction> swapped =
        SettingsMenu::ButtonBindHotkey(static_cast<HotkeyAction>(*index), text.toStdString());
    outcome.insert(QStringLiteral("bound"), true);
    if (swapped) {
        const std::string_view name = hotkeyActionNames[static_cast<std::size_t>(*swapped)];
        outcome.insert(QStringLiteral("swapped"),
                       QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        // Read after the binding, so it shows the key the other action has now, not the one it had
        // before.
        outcome.insert(QStringLiteral("swappedKey"), NativeKeyText(PlayerControls::Live().Hotkey(*swapped)));
    }
    Refresh();
    return outcome;
}

QString SettingsView::keyName(int key, int modifiers) const {
    return NativeKeyText(KeyText(key, modifiers).toStdString());
}

void SettingsView::resetHotkeys() {
    SettingsMenu::ButtonResetHotkeys();
    Refresh();
}

void SettingsView::writeBugReport() {
    const SaveLoadManager* saves = SaveLoadManager::instance();
    if (saves == nullptr) {
        return;
    }
    // Beside the saves, where the player was told they are kept.
    const std::filesystem::path folder = saves->localSaveFileDirectory.parent_path();
    const FileError error =
        DebugLogger::WriteOut(FileSystem::Device(), folder, QDir::homePath().toStdString());
    // A value here means failure and holds the message. The same text member then carries either
    // that message or the path of the written report, and the flag tells the window which. The
    // signal goes out without a comparison, so a second report to the same path is announced too.
    bugReportFailed_ = error.has_value();
    bugReport_ = QString::fromStdString(error ? *error : (folder / DebugLogger::kFileName).string());
    emit changed();
}

void SettingsView::holdKeys(bool held) {
    // Repeated calls with the same state send nothing, and this has its own signal apart from the
    // general one.
    if (held != keysHeld_) {
        keysHeld_ = held;
        emit keysHeldChanged(held);
    }
}

QString SettingsView::actionOfKey(int key, int modifiers) const {
    // Uses the same conversion as bindHotkey, which is what makes a pressed key match a stored
    // one. A lone modifier and an unbound key both give an empty name.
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
