/*
 * Creates one object that holds the customization and its skin and dye managers, then the buttons
 * for the first choice. Both managers work on the single catalogue stored in the customization
 * component, so they see the same items.
 */
#include "session/WardrobeScene.h"

#include "customization/CharacterCustomization.h"
#include "customization/CustomizationButton.h"
#include "customization/DyeManager.h"
#include "customization/SkinManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <algorithm>
#include <string>

namespace vellomir {

void BuildWardrobe(Scene& scene, PlayerController& player, std::vector<PaletteSwapController*> runnerPalettes,
                   const EffectTemplate& smokePuff) {
    GameObject& wardrobeObject = scene.CreateObject("Character customization");
    CharacterCustomization& customization = wardrobeObject.AddComponent<CharacterCustomization>();
    // Filled before anything else, since the managers keep its address and the button counts below
    // are taken from it.
    customization.wardrobe = WardrobeCatalogue::Shipped();

    SkinManager& skins = wardrobeObject.AddComponent<SkinManager>();
    skins.wardrobe = &customization.wardrobe;
    skins.playerController = &player;
    skins.smokePuff = smokePuff;
    DyeManager& dyes = wardrobeObject.AddComponent<DyeManager>();
    dyes.wardrobe = &customization.wardrobe;
    // Takes over the list of palettes; the parameter is not used again.
    dyes.paletteSwapController = std::move(runnerPalettes);
    customization.skinManager = &skins;
    customization.dyeManager = &dyes;

    // The first choice offers the starter items only: the rest of the wardrobe is earned in play.
    GameObject& buttons = scene.CreateObject("First choice buttons", &wardrobeObject);
    // Numbers the buttons from 0 ("Skin 0", "Skin 1") and appends them in that order, so a
    // button's place in the list matches its number.
    const auto addButtons = [&](const char* kind, int count, std::vector<CustomizationButton*>& into) {
        for (int i = 0; i < count; ++i) {
            GameObject& button = scene.CreateObject(std::string(kind) + " " + std::to_string(i), &buttons);
            into.push_back(&button.AddComponent<CustomizationButton>());
        }
    };
    const WardrobeCatalogue& wardrobe = customization.wardrobe;
    // The smaller count wins: a catalogue with fewer skins than `starterSkins` gets fewer buttons,
    // never one without an item. The cast gives `std::min` two values of the same type.
    addButtons("Skin",
               std::min(CharacterCustomization::starterSkins, static_cast<int>(wardrobe.skins.size())),
               customization.startupSkinButtons);
    addButtons("Dye", std::min(CharacterCustomization::starterDyes, static_cast<int>(wardrobe.dyes.size())),
               customization.startupDyeButtons);
}

} // namespace vellomir
