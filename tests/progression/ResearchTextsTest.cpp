#include "progression/EconomyFixture.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeTier.h"

#include <gtest/gtest.h>
#include <regex>

namespace vellomir {
namespace {

class ResearchTexts : public EconomyFixture {};

// Every research step as a player reads it in English: its title and description translated and
// filled, no number with more than two decimals, and an amount wherever the bonus has one.
TEST_F(ResearchTexts, EveryDescriptionIsReadableAndShowsItsAmount) {
    UpgradeManager research;
    research.UseCatalogue(ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()));
    research.Setup();
    const std::regex noise(R"(\d[.,]\d{3})");
    const std::regex figure(R"(\d)");
    for (const auto& tier : research.tiers) {
        for (const auto& upgrade : tier->upgrades) {
            const std::string what = "research " + std::to_string(tier->tier) + "-" +
                                     std::to_string(upgrade->index) + " " + upgrade->debugTitle + ": " +
                                     upgrade->textDescription;
            EXPECT_FALSE(upgrade->textTitle.empty()) << what;
            EXPECT_EQ(upgrade->textDescription.find('{'), std::string::npos) << what;
            EXPECT_EQ(upgrade->textDescription.find("UPGRADE."), std::string::npos) << what;
            EXPECT_FALSE(std::regex_search(upgrade->textDescription, noise)) << what;
            if (IncrementRuleOf(upgrade->upgradeVariable) == IncrementRule::needsX) {
                EXPECT_TRUE(std::regex_search(upgrade->textDescription, figure)) << what;
            }
        }
    }
    EXPECT_FALSE(ErrorLog::Contains("Bad translation"));
}

} // namespace
} // namespace vellomir
