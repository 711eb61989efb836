/*
 * Checks the texts of the ascension menu, its popout and its skill panel against a real skill
 * catalogue. The fixture loads the catalogue into an Ascending, the tests change gold, amber,
 * elixir or unlock flags on the shared game state, and the Of functions turn that state into
 * strings. Those strings are a snapshot, so the tests call Of again after a change of state.
 * Numbers are searched for as parts of a text, which leaves the wording free to change.
 */
#include "ui/AscensionMenuTexts.h"

#include "core/NumberFormatting.h"
#include "progression/Ascending.h"
#include "progression/EconomyFixture.h"

#include <gtest/gtest.h>
#include <regex>

namespace vellomir {
namespace {

class AscensionMenuTextsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        ascending.UseCatalogue(SkillCatalogue::Load(SkillCatalogue::DefaultPath()));
    }
    /// A text a player can read: translated, filled, with at most two decimals in any number.
    static void ExpectReadable(const std::string& text, const std::string& what) {
        // A brace left over means a placeholder was not filled, and "UPGRADE." means a translation
        // key came through in place of its text. The pattern finds a digit, a separator and three
        // digits: "1.234" fails and "1.23" passes.
        EXPECT_FALSE(text.empty()) << what;
        EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
        EXPECT_EQ(text.find("UPGRADE."), std::string::npos) << what << ": " << text;
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(\d[.,]\d{3})"))) << what << ": " << text;
    }
    Ascending ascending;
};

TEST_F(AscensionMenuTextsTest, EverySkillAndElementHasATitleAndADescriptionWithItsAmount) {
    for (const SkillEntry& skill : ascending.Catalogue().skills) {
        const std::string what = "skill " + std::to_string(skill.id);
        ExpectReadable(SkillTitle(skill), what);
        const std::string description = SkillDescription(ascending, skill);
        ExpectReadable(description, what);
        // The description has to state an amount, so at least one digit must be in it.
        EXPECT_TRUE(std::regex_search(description, std::regex(R"(\d)"))) << what << ": " << description;
    }
    for (const ElementEntry& element : ascending.Catalogue().elements) {
        ExpectReadable(ElementTitle(element.type), VocabularyName(element.type));
        ExpectReadable(ElementDescription(element), VocabularyName(element.type));
    }
    EXPECT_FALSE(ErrorLog::Contains("Bad translation"));
}

TEST_F(AscensionMenuTextsTest, TheMenuAndThePopoutSayWhatAscendingPays) {
    record().GoldIncrease(1e15);
    record().AmberIncrease(7);
    Upgrade::state().upgrade.mpsBonusUnlocked = true;
    // The elixir on offer is worked out here from the gold just earned; the texts below are taken
    // after it.
    ascending.UpdateElixirToGet();
    const AscensionMenuTexts texts = AscensionMenuTexts::Of(ascending);
    // loseBank is not in this list because it is expected to be empty while the bank holds
    // nothing.
    for (const std::string* line :
         {&texts.elixirNow, &texts.bonusNow, &texts.ascendButton, &texts.loseMoney, &texts.keepElixir,
          &texts.keepAmber, &texts.keepBonus, &texts.keepSkills, &texts.gainElixir, &texts.gainBonus}) {
        ExpectReadable(*line, *line);
    }
    // 10^12 to the power 0.16 is 10^1.92, about 83.2, shown as 83; the bonus below is the same
    // number as a percentage.
    EXPECT_NE(texts.ascendButton.find("83"), std::string::npos) << texts.ascendButton; // (10^12)^0.16
    EXPECT_NE(texts.gainBonus.find("+83%"), std::string::npos) << texts.gainBonus;
    EXPECT_NE(texts.keepAmber.find('7'), std::string::npos) << texts.keepAmber;
    EXPECT_TRUE(texts.loseBank.empty()) << "nothing in the bank: " << texts.loseBank;

    // Gold waiting in the bank counts towards the elixir once taken; ascending first would drop it.
    record().gpsRaw = 1e3;
    record().awayIncomeBanked = 1.5e3; // below what the bank's button offers
    EXPECT_TRUE(AscensionMenuTexts::Of(ascending).loseBank.empty());
    record().awayIncomeBanked = 4.2e6;
    const std::string bank = AscensionMenuTexts::Of(ascending).loseBank;
    ExpectReadable(bank, "the bank");
    EXPECT_NE(bank.find(NumberFormatting::ReturnNumberFormatted(4.2e6)), std::string::npos) << bank;

    // Before elixir raises the income, nothing speaks of the bonus.
    Upgrade::state().upgrade.mpsBonusUnlocked = false;
    const AscensionMenuTexts early = AscensionMenuTexts::Of(ascending);
    EXPECT_TRUE(early.bonusNow.empty());
    EXPECT_TRUE(early.gainBonus.empty());
    EXPECT_EQ(early.ascendButton.find('%'), std::string::npos) << early.ascendButton;
}

TEST_F(AscensionMenuTextsTest, ThePanelOffersOnlyWhatCanBeBought) {
    // Selects skill 0 without buying it. The panel then has something to show, but with no elixir
    // the price is marked red and the button is off.
    ascending.UpdateUpgradeText(0, std::nullopt);
    AscensionPanelTexts panel = AscensionPanelTexts::Of(ascending);
    EXPECT_FALSE(panel.empty);
    EXPECT_FALSE(panel.buyEnabled);
    EXPECT_NE(panel.price.find("red"), std::string::npos) << panel.price;
    record().ElixirIncrease(1);
    panel = AscensionPanelTexts::Of(ascending);
    EXPECT_TRUE(panel.buyEnabled);
    ascending.ButtonBuySkill();
    panel = AscensionPanelTexts::Of(ascending);
    EXPECT_TRUE(panel.bought);
    EXPECT_TRUE(panel.price.empty());
    ascending.UpdateUpgradeText(1, std::nullopt);
    // Skill 1 is selected but not bought, so this elixir is still there when skill 48 is looked at
    // and refused.
    record().ElixirIncrease(100);
    EXPECT_TRUE(AscensionPanelTexts::Of(ascending).buyEnabled);
    ascending.UpdateUpgradeText(48, std::nullopt); // deep in the tree, its prerequisites not bought
    EXPECT_FALSE(AscensionPanelTexts::Of(ascending).buyEnabled);
}

} // namespace
} // namespace vellomir
