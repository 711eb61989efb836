/*
 * Builds the scene objects that let the player choose skins and dyes. One object carries the
 * customization component, which owns the wardrobe, and the two managers, which point into that
 * wardrobe's lists and are linked back to the component. A child object then holds the buttons of
 * the first choice.
 */
#include "customization/WardrobeScene.h"

#include "customization/CharacterCustomization.h"
#include "customization/CustomizationButton.h"
#include "customization/DyeManager.h"
#include "customization/SkinManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <algorithm>
#include <string>

namespace vellomir {

namespace {
// The first choice offers the starter items only: the rest of the wardrobe is earned in play.
constexpr int kFirstChoiceSkins = 2;
constexpr int kFirstChoiceDyes = 3;
} // namespace

void BuildWardrobe(Scene& scene, PlayerController& player, std::vector<PaletteSwapController*> runnerPalettes,
                   const EffectTemplate& smokePuff) {
    GameObject& wardrobeObject = scene.CreateObject("Character customization");
    CharacterCustomization& customization = wardrobeObject.AddComponent<CharacterCustomization>();
    customization.wardrobe = WardrobeCatalogue::Shipped();

    SkinManager& skins = wardrobeObject.AddComponent<SkinManager>();
    // The managers share the component's own vectors instead of copying them, so they see every
    // later change and depend on the component outliving them.
    skins.skins = &customization.wardrobe.skins;
    skins.playerController = &player;
    skins.smokePuff = smokePuff;
    DyeManager& dyes = wardrobeObject.AddComponent<DyeManager>();
    dyes.dyes = &customization.wardrobe.dyes;
    dyes.paletteSwapController = std::move(runnerPalettes);
    customization.skinManager = &skins;
    customization.dyeManager = &dyes;

    GameObject& buttons = scene.CreateObject("First choice buttons", &wardrobeObject);
    const auto addButtons = [&](const char* kind, int count, std::vector<CustomizationButton*>& into) {
        // Buttons are stored in creation order, so position i in the list is the button named with
        // i.
        for (int i = 0; i < count; ++i) {
            GameObject& button = scene.CreateObject(std::string(kind) + " " + std::to_string(i), &buttons);
            into.push_back(&button.AddComponent<CustomizationButton>());
        }
    };
    // A short wardrobe gets fewer buttons: with one skin loaded, min(2, 1) makes one. Shipped
    // leaves neither list empty, so each kind has at least one button.
    addButtons("Skin", std::min(kFirstChoiceSkins, static_cast<int>(customization.wardrobe.skins.size())),
               customization.startupSkinButtons);
    addButtons("Dye", std::min(kFirstChoiceDyes, static_cast<int>(customization.wardrobe.dyes.size())),
               customization.startupDyeButtons);
}

} // namespace vellomir
