/*
 * Checks the texts, the buy button and the done mark that a research button shows when its upgrade
 * is open, complete, untranslated or not yet affordable. The fixture loads the catalogue and
 * caches the translations first; each test then edits the record if it needs to and calls
 * manager.Setup() before it reads the button's fields.
 */
#include "core/TagReferences.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "progression/EconomyFixture.h"
#include "progression/ResearchCatalogue.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeTier.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class UpgradeButtonText : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The tiers exist from here on, which lets a test ask First() for its step count before
        // manager.Setup().
        manager.UseCatalogue(ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()));
        SettingsManager::CacheTranslations();
    }
    UpgradeButton& First() { return *manager.tiers.front()->upgrades.front(); }

    UpgradeManager manager;
};

TEST_F(UpgradeButtonText, OpenUpgradeShowsItsTitleDescriptionAndPriceUnderBuy) {
    manager.Setup();
    const UpgradeButton& button = *manager.tiers.front()->upgrades[1]; // an income bonus
    EXPECT_EQ(button.textTitle, LanguageManager::GetTranslation("UPGRADE.NAME.RESEARCH.0001"));
    EXPECT_FALSE(button.textTitle.empty());
    EXPECT_NE(button.textDescription.find("<color=lightblue>"), std::string::npos) << button.textDescription;
    // A result of 0 from rfind with start 0 means that the text begins with this markup.
    EXPECT_EQ(button.textButtonPrice.rfind("<size=150%>Buy</size><br>", 0), 0u) << button.textButtonPrice;
    EXPECT_NE(button.textButtonPrice.find("<sprite=9>"), std::string::npos);
    EXPECT_TRUE(button.buyButtonShown);
    EXPECT_FALSE(button.objectUpgradeDoneShown);
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
}

TEST_F(UpgradeButtonText, CompleteUpgradeShowsNoPriceButItsMark) {
    // The steps are recorded before Setup(), which derives the finished state from the record.
    record().upgrades[0][0] = First().Steps();
    manager.Setup();
    const UpgradeButton& button = First();
    EXPECT_TRUE(button.upgradeDone);
    EXPECT_TRUE(button.textButtonPrice.empty());
    EXPECT_FALSE(button.buyButtonShown);
    EXPECT_TRUE(button.objectUpgradeDoneShown);
}

TEST_F(UpgradeButtonText, UntranslatedTitleIsLoggedWithTierAndIndexAndKeepsTheOldTitle) {
    manager.Setup();
    UpgradeButton& button = *manager.tiers[3]->upgrades[2];
    button.textTitle = "Kept";
    LanguageManager::state().table.SetLanguage("English", {});
    // Drops whatever was logged so far, so the count below covers SetupTexts() alone.
    ErrorLog::Clear();
    button.SetupTexts();
    EXPECT_EQ(button.textTitle, "Kept");
    // Tier and index are the zero-based positions used above, and the whole message must match.
    EXPECT_EQ(std::count(ErrorLog::Recent().begin(), ErrorLog::Recent().end(), "Bad translation (3-2)"), 1);
}

TEST_F(UpgradeButtonText, AffordabilityColoursTheBuyButtonWhileTheResearchTabShows) {
    manager.Setup();
    UpgradeButton& button = First();
    EconomyInputs::state().activeMenuTab = MenuTabs::upgrades;
    button.FrameUpdate(0.02f);
    EXPECT_FALSE(button.upgradeBuyable);
    EXPECT_EQ(button.imageButtonBuyColor, TagReferences::buttonGrey);
    // Adding the full price is enough whatever the gold was before.
    record().GoldIncrease(button.price);
    button.FrameUpdate(0.02f);
    EXPECT_TRUE(button.upgradeBuyable);
    EXPECT_EQ(button.imageButtonBuyColor, TagReferences::buttonGreen);
}

} // namespace
} // namespace vellomir
