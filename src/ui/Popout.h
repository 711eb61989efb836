#pragma once

#include "core/PopoutMenu.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <array>
#include <string>

namespace vellomir {

class GameObject;
class HUDEvents;

/// The popout menus other parts of the game open by name, over one shared dimmer.
class Popout : public Component, public SingleInstance<Popout> {
public:
    using PopoutMenu = vellomir::PopoutMenu;
    static constexpr int popoutCount = 15;

    /// The dimmer behind every popout.
    GameObject* backgroundFade = nullptr;
    GameObject* ascensionMenu = nullptr;
    GameObject* languageMenu = nullptr;
    GameObject* statisticsMenu = nullptr;
    GameObject* achievementMenu = nullptr;
    GameObject* infoMenu = nullptr;
    /// The help page's text, built whenever it opens.
    std::string infoText;
    GameObject* creditsMenu = nullptr;
    GameObject* amberStore = nullptr;
    GameObject* dragonShopConfirmation = nullptr;
    GameObject* vipBenefits = nullptr;
    GameObject* discordPopout = nullptr;
    GameObject* redditPopout = nullptr;
    GameObject* challengeKeyWarningPopout = nullptr;
    /// The "do not warn me again" toggle of the key warning.
    GameObject* dontShowWarning = nullptr;
    GameObject* challengeNoKeyPopout = nullptr;
    GameObject* characterChangePopout = nullptr;
    GameObject* starResetPromptPopout = nullptr;

    /// Opens or closes one popout with the dimmer.
    void PopoutMenuCall(PopoutMenu menu, bool open);
    void PopoutMenuOpen(PopoutMenu menu) { PopoutMenuCall(menu, true); }
    void PopoutMenuClose(PopoutMenu menu) { PopoutMenuCall(menu, false); }
    /// Hides every popout and the dimmer.
    void CloseAllPopouts();
    void ToggleBakckgroundFade(bool on);

    // One operation per popout, for the menu controls.
    void ButtonAscensionMenuOpen(bool open);
    void ButtonLanguageMenuOpen(bool open);
    void ButtonStatisticsMenuOpen(bool open);
    void ButtonAchievementOpen(bool open);
    void ButtonHelpMenuOpen(bool open);
    void ButtonCreditsMenuOpen(bool open);
    void ButtonAmberStoreOpen(bool open);
    void ButtonDragonShopConfirmationOpen(bool open);
    void ButtonVipBenefits(bool open);
    void ButtonRedditPopoutOpen(bool open);
    void ButtonDiscordPopoutOpen(bool open);
    void ButtonChallengeKeyWarningOpen(bool open);
    void ButtonChallengeNoKeyOpen(bool open);
    void ButtonCharacterChangeOpen(bool open);
    void ButtonStarResetPromptOpen(bool open);

    /// The object of each popout, by its number (null for the ones with no object of their own).
    GameObject* PopoutObject(PopoutMenu menu) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle(GameObject* menuObject, bool open);

    HUDEvents* hub_ = nullptr;
    std::array<SubscriptionToken, 5> tokens_{};
};

} // namespace vellomir
