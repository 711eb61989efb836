/*
 * Shows and hides the popout objects together with their dimmer. Requests come either from the HUD
 * events or straight to the button methods; an event passes through PopoutMenuCall, which picks
 * the button method, so both routes run the same preparation. Toggle then sets the object and the
 * dimmer alike. Nothing records which popouts are open, and opening one does not hide another. A
 * tab change or a menu toggle closes them all.
 */
#include "ui/Popout.h"

#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/NumberFormatting.h"
#include "core/TextFormat.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "localization/LanguageManager.h"

namespace vellomir {

void Popout::Start() {
    // Popouts the scene left visible are hidden, so play begins with none open and the dimmer off.
    CloseAllPopouts();
}

void Popout::OnEnable() {
    // Earlier subscriptions are dropped first. Otherwise a repeated call would overwrite their
    // tokens and leave the old handlers subscribed, with each request handled twice.
    OnDisable();
    hub_ = HUDEvents::instance();
    if (hub_ == nullptr) {
        return;
    }
    // OnDisable gives these tokens back by position, so a new subscription needs the same place in
    // both lists and a larger token array.
    tokens_ = {
        hub_->OnCallPopoutMenu.Subscribe([this](PopoutMenu menu) { PopoutMenuOpen(menu); }),
        hub_->OnPopoutCloseOne.Subscribe([this](PopoutMenu menu) { PopoutMenuClose(menu); }),
        hub_->OnPopoutCloseAll.Subscribe([this] { CloseAllPopouts(); }),
        hub_->OnTabChangedEvent.Subscribe([this](MenuTabs) { CloseAllPopouts(); }),
        hub_->OnMenuToggleEventOLD.Subscribe([this](bool) { CloseAllPopouts(); }),
    };
}

void Popout::OnDisable() {
    // The hub is used only while it is still the live instance; after it has been destroyed or
    // replaced, the tokens are simply forgotten.
    if (hub_ != nullptr && hub_ == HUDEvents::instance()) {
        hub_->OnCallPopoutMenu.Unsubscribe(tokens_[0]);
        hub_->OnPopoutCloseOne.Unsubscribe(tokens_[1]);
        hub_->OnPopoutCloseAll.Unsubscribe(tokens_[2]);
        hub_->OnTabChangedEvent.Unsubscribe(tokens_[3]);
        hub_->OnMenuToggleEventOLD.Unsubscribe(tokens_[4]);
    }
    hub_ = nullptr;
    tokens_ = {};
}

// The switch has no default, so a compiler can warn when a new menu lacks a case. A number outside
// the enum gives null.
GameObject* Popout::PopoutObject(PopoutMenu menu) const {
    switch (menu) {
    case PopoutMenu::ascension:
        return ascensionMenu;
    case PopoutMenu::language:
        return languageMenu;
    case PopoutMenu::statistics:
        return statisticsMenu;
    case PopoutMenu::achievement:
        return achievementMenu;
    case PopoutMenu::info:
        return infoMenu;
    case PopoutMenu::credits:
        return creditsMenu;
    case PopoutMenu::amberStore:
        return amberStore;
    case PopoutMenu::amberShopConfirmation:
        // The menu and its object carry different names here; ButtonDragonShopConfirmationOpen
        // toggles this same object, so opening and closing everything agree.
        return dragonShopConfirmation;
    case PopoutMenu::vipBenefits:
        return vipBenefits;
    case PopoutMenu::discord:
        return discordPopout;
    case PopoutMenu::reddit:
        return redditPopout;
    case PopoutMenu::challengeKeyWarning:
        return challengeKeyWarningPopout;
    case PopoutMenu::challengeNoKey:
        return challengeNoKeyPopout;
    case PopoutMenu::characterChange:
        return characterChangePopout;
    case PopoutMenu::starResetPrompt:
        return starResetPromptPopout;
    }
    return nullptr;
}

// Goes through the button methods instead of toggling PopoutObject directly, because some have
// work to do first: the help page builds its text, the key warning sets up its toggle and the
// character change resets the customization events.
void Popout::PopoutMenuCall(PopoutMenu menu, bool open) {
    switch (menu) {
    case PopoutMenu::ascension:
        ButtonAscensionMenuOpen(open);
        return;
    case PopoutMenu::language:
    case PopoutMenu::discord:
    case PopoutMenu::reddit:
        // Close requests for these three end here as well, so an OnPopoutCloseOne event does not
        // hide them, while CloseAllPopouts does.
        return; // opened by their own controls
    case PopoutMenu::statistics:
        ButtonStatisticsMenuOpen(open);
        return;
    case PopoutMenu::achievement:
        ButtonAchievementOpen(open);
        return;
    case PopoutMenu::info:
        ButtonHelpMenuOpen(open);
        return;
    case PopoutMenu::credits:
        ButtonCreditsMenuOpen(open);
        return;
    case PopoutMenu::amberStore:
        ButtonAmberStoreOpen(open);
        return;
    case PopoutMenu::amberShopConfirmation:
        ButtonDragonShopConfirmationOpen(open);
        return;
    case PopoutMenu::vipBenefits:
        ButtonVipBenefits(open);
        return;
    case PopoutMenu::challengeKeyWarning:
        ButtonChallengeKeyWarningOpen(open);
        return;
    case PopoutMenu::challengeNoKey:
        ButtonChallengeNoKeyOpen(open);
        return;
    case PopoutMenu::characterChange:
        ButtonCharacterChangeOpen(open);
        return;
    case PopoutMenu::starResetPrompt:
        ButtonStarResetPromptOpen(open);
        return;
    }
    // Every case above returns, so only a value outside the enum gets here.
    ErrorLog::Write("Bad popout menu called");
}

// The dimmer follows the latest call and is not a count of open popouts.
void Popout::Toggle(GameObject* menuObject, bool open) {
    SetShown(menuObject, open);
    ToggleBakckgroundFade(open);
}

void Popout::ToggleBakckgroundFade(bool on) {
    SetShown(backgroundFade, on);
}

void Popout::CloseAllPopouts() {
    // Relies on the menus being numbered from 0 to popoutCount - 1. A menu added to the enum
    // without raising the count would be passed over here and stay open.
    for (int menu = 0; menu < popoutCount; ++menu) {
        SetShown(PopoutObject(static_cast<PopoutMenu>(menu)), false);
    }
    ToggleBakckgroundFade(false);
}

void Popout::ButtonAscensionMenuOpen(bool open) {
    Toggle(ascensionMenu, open);
}

void Popout::ButtonLanguageMenuOpen(bool open) {
    Toggle(languageMenu, open);
}

void Popout::ButtonStatisticsMenuOpen(bool open) {
    Toggle(statisticsMenu, open);
}

void Popout::ButtonAchievementOpen(bool open) {
    Toggle(achievementMenu, open);
}

void Popout::ButtonHelpMenuOpen(bool open) {
    std::string format;
    // The four translations are joined before formatting, so the coin value can be placed in any
    // of them.
    for (const char* key : {"GENERAL.INFO.0", "GENERAL.INFO.1", "GENERAL.INFO.2", "GENERAL.INFO.3"}) {
        format += LanguageManager::GetTranslation(key) + "<br>";
    }
    const FormattedText help = FormatText(
        format, {NumberFormatting::ReturnNumberFormatted(MainControllerState::Live().coinValueEffective)});
    // On a format error the previous text stays and the page still opens or closes.
    if (help.ok()) {
        infoText = help.text;
    } else {
        ErrorLog::Write("Format error string '" + format + "' - '" + help.error + "'");
    }
    Toggle(infoMenu, open);
}

void Popout::ButtonCreditsMenuOpen(bool open) {
    Toggle(creditsMenu, open);
}

void Popout::ButtonAmberStoreOpen(bool open) {
    Toggle(amberStore, open);
}

void Popout::ButtonDragonShopConfirmationOpen(bool open) {
    Toggle(dragonShopConfirmation, open);
}

void Popout::ButtonVipBenefits(bool open) {
    Toggle(vipBenefits, open);
}

void Popout::ButtonRedditPopoutOpen(bool open) {
    Toggle(redditPopout, open);
}

void Popout::ButtonDiscordPopoutOpen(bool open) {
    Toggle(discordPopout, open);
}

void Popout::ButtonChallengeKeyWarningOpen(bool open) {
    // Decided anew at each opening, before the warning is shown. Without player data the toggle is
    // hidden.
    if (open) {
        // The warning can be silenced only by a player who has started a challenge before.
        const bool playedBefore = Data::data() != nullptr && Data::data()->challengeProgress[1][0] > 0;
        SetShown(dontShowWarning, playedBefore);
    }
    Toggle(challengeKeyWarningPopout, open);
}

void Popout::ButtonChallengeNoKeyOpen(bool open) {
    Toggle(challengeNoKeyPopout, open);
}

void Popout::ButtonCharacterChangeOpen(bool open) {
    // The reset belongs to opening only and comes before the popout is shown; without the events
    // object the popout still opens.
    if (open && CustomizationEvents::instance() != nullptr) {
        CustomizationEvents::instance()->Reset();
    }
    Toggle(characterChangePopout, open);
}

void Popout::ButtonStarResetPromptOpen(bool open) {
    Toggle(starResetPromptPopout, open);
}

} // namespace vellomir
