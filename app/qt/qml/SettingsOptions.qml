import QtQuick
import QtQuick.Controls
import Vellomir

// The player's options: numbers, language, sound and the screen. Every control shows what is stored
// and stores a change at once.
Flickable {
    id: opts
    property real u: 1
    readonly property var view: HudState.settings
    readonly property bool phone: Qt.platform.os === "android" || Qt.platform.os === "ios"
    function t(key) { return HudState.tr(key, HudState.language) }

    contentHeight: column.implicitHeight + 20 * u
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        x: 8 * opts.u
        width: opts.width - 24 * opts.u
        spacing: 10 * opts.u

        SettingHeading { u: opts.u; text: opts.t("MENU.SETTINGS.NUMBERS") }
        SettingChoice {
            u: opts.u
            name: "notation"
            label: opts.t("MENU.SETTINGS.NOTATION")
            options: opts.view.notationSamples
            selected: opts.view.notation
            onChosen: index => opts.view.setNotation(index)
        }
        SettingChoice {
            u: opts.u
            name: "separator"
            label: opts.t("MENU.SETTINGS.SEPARATOR")
            options: [opts.t("MENU.SETTINGS.SEPARATOR.DEVICE").replace("{0}", opts.view.deviceSeparator),
                      opts.t("MENU.SETTINGS.SEPARATOR.POINT"), opts.t("MENU.SETTINGS.SEPARATOR.COMMA")]
            selected: ["", ".", ","].indexOf(opts.view.decimalSeparator)
            onChosen: index => opts.view.setDecimalSeparator(["", ".", ","][index])
        }

        SettingHeading { u: opts.u; text: opts.t("MENU.SETTINGS.LANGUAGE") }
        SettingChoice {
            u: opts.u
            name: "language"
            options: opts.view.languages.map(language => language.name)
            selected: opts.view.languages.findIndex(language => language.value === opts.view.language)
            onChosen: index => opts.view.setLanguage(opts.view.languages[index].value)
        }

        SettingHeading { u: opts.u; text: opts.t("MENU.SETTINGS.SOUND") }
        SettingSwitch {
            u: opts.u
            name: "sfxOn"
            label: opts.t("MENU.SETTINGS.SOUND.EFFECTS")
            checked: opts.view.volumeSfx > 0
            onToggled: on => opts.view.setSfxOn(on)
        }
        SettingSlider {
            u: opts.u
            name: "sfxVolume"
            label: opts.t("MENU.SETTINGS.SOUND.VOLUME")
            value: opts.view.volumeSfx
            onMoved: value => opts.view.setVolumeSfx(value)
        }
        SettingSwitch {
            u: opts.u
            name: "musicOn"
            label: opts.t("MENU.SETTINGS.SOUND.MUSIC")
            checked: opts.view.volumeMusic > 0
            onToggled: on => opts.view.setMusicOn(on)
        }
        SettingSlider {
            u: opts.u
            name: "musicVolume"
            label: opts.t("MENU.SETTINGS.SOUND.VOLUME")
            value: opts.view.volumeMusic
            onMoved: value => opts.view.setVolumeMusic(value)
        }
        SettingSwitch {
            u: opts.u
            name: "audioInBg"
            label: opts.t("MENU.SETTINGS.SOUND.BACKGROUND")
            checked: opts.view.audioInBg
            onToggled: on => opts.view.setAudioInBg(on)
        }

        SettingHeading { u: opts.u; text: opts.t("MENU.SETTINGS.NOTIFICATIONS") }
        SettingSwitch {
            u: opts.u
            name: "notificationsOn"
            label: opts.t("MENU.SETTINGS.NOTIFICATIONS.REMINDER")
            checked: opts.view.notificationsOn
            onToggled: opts.view.toggleNotifications()
        }

        SettingHeading { u: opts.u; text: opts.t("MENU.SETTINGS.SCREEN") }
        SettingChoice {
            visible: opts.phone
            u: opts.u
            name: "orientation"
            label: opts.t("MENU.SETTINGS.ORIENTATION")
            // In the order of the stored choice: automatic, landscape, portrait.
            options: [opts.t("GENERAL.ORIENTATION.AUTOMATIC"), opts.t("GENERAL.ORIENTATION.LANDSCAPE"),
                      opts.t("GENERAL.ORIENTATION.PORTRAIT")]
            selected: opts.view.orientation
            onChosen: index => opts.view.setOrientation(index)
        }
        SettingChoice {
            visible: !opts.phone
            u: opts.u
            name: "windowMode"
            label: opts.t("MENU.SETTINGS.WINDOWMODE")
            // Full screen covers the screen at its own resolution; the window takes a size.
            options: [opts.t("MENU.SETTINGS.WINDOWMODE.FULLSCREEN"), opts.t("MENU.SETTINGS.WINDOWMODE.WINDOW")]
            selected: opts.view.windowMode === 2 ? 1 : 0
            onChosen: index => opts.view.setWindowMode(index === 1 ? 2 : 0)
        }
        SettingChoice {
            visible: !opts.phone && opts.view.windowMode === 2 && opts.view.resolutions.length > 0
            u: opts.u
            name: "resolution"
            label: opts.t("MENU.SETTINGS.RESOLUTION")
            options: opts.view.resolutions
            selected: opts.view.resolution
            onChosen: index => opts.view.setResolution(index)
        }

        SettingHeading {
            visible: opts.view.links.length > 0
            u: opts.u
            text: opts.t("MENU.SETTINGS.LINKS")
        }
        SettingChoice {
            u: opts.u
            name: "link"
            readonly property var keys: ({ forum: "MENU.SETTINGS.LINK.FORUM", chat: "MENU.SETTINGS.LINK.CHAT",
                twitter: "MENU.SETTINGS.LINK.TWITTER", facebook: "MENU.SETTINGS.LINK.FACEBOOK",
                privacyPolicy: "MENU.SETTINGS.LINK.PRIVACY", termsAndConditions: "MENU.SETTINGS.LINK.TERMS",
                supportMail: "MENU.SETTINGS.LINK.SUPPORT" })
            options: opts.view.links.map(link => opts.t(keys[link]))
            onChosen: index => opts.view.openLink(opts.view.links[index])
        }
    }
}
