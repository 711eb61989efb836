/*
 * Mirrors the game's first character choice into properties for QML and passes presses back to the
 * game's own buttons. Refresh reads the menu, the wardrobe and what is being tried, builds fresh
 * lists, and emits changed only when they differ from the ones held. The press methods act only
 * while the last Refresh found the menu shown.
 */
#include "menus/FirstChoiceModel.h"

#include "customization/CharacterCustomization.h"
#include "customization/CustomizationButton.h"
#include "customization/DyeManager.h"
#include "customization/SkinManager.h"
#include "engine/GameObject.h"
#include "localization/LanguageManager.h"
#include "menus/LookImageProvider.h"
#include "session/MainController.h"

#include <QColor>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

QString Text(const char* key) {
    return QString::fromStdString(LanguageManager::GetTranslation(key));
}

QRgb RgbOf(const Color& colour) {
    // Clamped before scaling, so an out-of-range channel cannot spill into its neighbours; 0.5
    // becomes 127.5 and rounds to 128.
    const auto channel = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return qRgb(channel(colour.r), channel(colour.g), channel(colour.b));
}

// The tried dye's four shades, as the runner would wear them.
DyePalette TriedPalette() {
    DyePalette palette{};
    const DyeManager* dyes = DyeManager::instance();
    const Texture2D* strip = dyes != nullptr ? dyes->previewPalette.get() : nullptr;
    // Shade number n is pixel n of the strip's bottom or only row, y = 0. Without a dye manager or
    // a strip, all the shades are opaque black.
    for (std::size_t letter = 0; letter < palette.size(); ++letter) {
        palette[letter] = strip != nullptr ? RgbOf(strip->GetPixel(static_cast<int>(letter), 0)) : 0xff000000;
    }
    return palette;
}

void Press(const std::vector<CustomizationButton*>& buttons, int index) {
    // The index comes from QML, so one outside the list is ignored.
    if (index >= 0 && index < static_cast<int>(buttons.size())) {
        buttons[static_cast<std::size_t>(index)]->ButtonActivate();
    }
}

} // namespace

FirstChoiceModel::FirstChoiceModel(QObject* parent) : QObject(parent) {}

void FirstChoiceModel::pressSkin(int index) {
    if (CharacterCustomization* customization = CharacterCustomization::instance(); customization && shown_) {
        Press(customization->startupSkinButtons, index);
        // Read back at once, so the view shows the new choice without waiting for the next frame's
        // Refresh.
        Refresh();
    }
}

void FirstChoiceModel::pressDye(int index) {
    if (CharacterCustomization* customization = CharacterCustomization::instance(); customization && shown_) {
        Press(customization->startupDyeButtons, index);
        Refresh();
    }
}

void FirstChoiceModel::confirm() {
    if (CharacterCustomization* customization = CharacterCustomization::instance(); customization && shown_) {
        // No Refresh here: the menu's closing is noticed by the next one, which clears shown_.
        customization->StartupButtonSelectCharacter();
    }
}

void FirstChoiceModel::Refresh() {
    const MainController* main = MainController::instance();
    const CharacterCustomization* customization = CharacterCustomization::instance();
    const bool shown = main != nullptr && main->firstSkinChoiceMenu != nullptr &&
                       main->firstSkinChoiceMenu->activeSelf() && customization != nullptr;
    if (!shown) {
        // Emits once, on the change from shown to hidden; later calls while hidden stay silent.
        // The lists keep their last contents.
        if (shown_) {
            shown_ = false;
            emit changed();
        }
        return;
    }

    // The tried palette becomes part of each skin's picture address, so trying another dye changes
    // the skin entries too and makes QML ask for new pictures.
    const DyePalette tried = TriedPalette();
    QVariantList skins;
    for (const CustomizationButton* button : customization->startupSkinButtons) {
        const Skin* skin = customization->wardrobe.FindSkin(button->index);
        if (skin == nullptr) {
            continue;
        }
        skins.append(QVariantMap{{"name", QString::fromStdString(skin->GetName())},
                                 {"picture", LookImageProvider::Source(skin->selectPose, tried)},
                                 {"selected", button->index == SkinManager::state().indexTrying},
                                 {"locked", !button->unlocked}});
    }
    QVariantList dyes;
    for (const CustomizationButton* button : customization->startupDyeButtons) {
        const Dye* dye = customization->wardrobe.FindDye(button->index);
        if (dye == nullptr) {
            continue;
        }
        dyes.append(QVariantMap{{"name", QString::fromStdString(dye->GetName())},
                                {"colour", QColor(RgbOf(dye->colorA))},
                                {"selected", button->index == DyeManager::state().indexTrying},
                                {"locked", !button->unlocked}});
    }
    const QString triedName = QString::fromStdString(customization->textName);
    // Without this comparison QML would rebuild its lists at every Refresh. shown_ comes first so
    // that a menu opened again is announced even when its contents equal those left from last
    // time.
    const bool same = shown_ && skins == skins_ && dyes == dyes_ && triedName == triedName_ &&
                      selectionLocked_ == customization->selectionLocked;
    if (same) {
        return;
    }
    shown_ = true;
    skins_ = std::move(skins);
    dyes_ = std::move(dyes);
    triedName_ = triedName;
    selectionLocked_ = customization->selectionLocked;
    title_ = Text("CUSTOMIZATION.FIRSTCHOICE.TITLE");
    dyesTitle_ = Text("CUSTOMIZATION.FIRSTCHOICE.DYES");
    confirmText_ = Text("CUSTOMIZATION.FIRSTCHOICE.CONFIRM");
    emit changed();
}

} // namespace vellomir
