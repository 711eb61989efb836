/*
 * Covers star upgrades from price to purchase, saving, replay and reset, mostly by pressing the
 * manager's buttons in a running session and then reading the player's record. A purchase moves
 * stars from star to starsSpent, raises the step counts and adds a star contribution to the income
 * multipliers. The amount spent opens further rows, and the number of steps bought sets the next
 * price. The grid's own reading is tested apart, once on the file at the default path and once on
 * faulty documents that need no session.
 */
#include "core/SessionFixture.h"
#include "engine/ErrorLog.h"
#include "platform/Analytics.h"
#include "progression/StarUpgradeManager.h"
#include "progression/Upgrade.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace vellomir {
namespace {

// The price is 5 plus the steps bought so far, capped at 20: 0 bought gives 5, 14 gives 19, and
// from 15 on it stays at 20.
TEST(StarUpgradePrice, StepsCostFiveToNineteenStarsThenTwentyEach) {
    for (int bought = 0; bought < 15; ++bought) {
        EXPECT_EQ(StarUpgradeManager::PriceAfter(bought), bought + 5) << bought;
    }
    for (int bought : {15, 16, 40, 199}) {
        EXPECT_EQ(StarUpgradeManager::PriceAfter(bought), 20) << bought;
    }
}

class StarUpgrades : public SessionFixture {
protected:
    // The session must be up and its first choice made before time can be played. The recorder
    // goes in last, so it is not given what the set-up itself sends.
    void SetUp() override {
        SessionFixture::SetUp();
        MakeFirstChoice();
        Play(0.2);
        Analytics::SetActive(&analytics);
    }
    // The recorder is a member of this fixture and was registered by address, so that address is
    // replaced before the fixture is destroyed.
    void TearDown() override {
        Analytics::SetActive(nullptr);
        SessionFixture::TearDown();
    }
    // Looked up anew on each call, so the tests still reach the current manager after
    // StartSession.
    StarUpgradeManager& Stars() { return *StarUpgradeManager::instance(); }
    PlayerData& Record() { return *Data::data(); }
    // The result of Find is dereferenced unchecked: row and id must exist in the loaded grid.
    const StarUpgradeEntry& Button(int row, int id) { return *Stars().catalogue->Find(row, id); }
    void GiveStars(int stars) { Record().StarsIncrease(stars); }
    /// Presses the button and buy; true when a step was bought.
    bool Buy(int row, int id) {
        // Success is read from the record, since a refused purchase shows only in the total not
        // moving.
        const int before = Record().starUpgradesTotal;
        // ButtonBuySkill takes no row or id and buys what was pressed last, so the press has to
        // come first.
        Stars().ButtonPress(row, id);
        Stars().ButtonBuySkill();
        return Record().starUpgradesTotal == before + 1;
    }
    /// The star upgrades' share of the income multipliers.
    float StarIncomeBonus() {
        float sum = 0;
        // The list mixes contributions from several sources, so only those marked star are summed.
        for (const UpgradeList& contribution : Upgrade::state().upgrade.gpsModList) {
            if (contribution.source == UpgradeList::Source::star) {
                sum += contribution.modifierFloat;
            }
        }
        return sum;
    }

    RecordingAnalytics analytics;
};

TEST_F(StarUpgrades, TheShippedGridReadsCleanWithRowsOpeningByStarsSpent) {
    ErrorLog::Clear();
    const StarUpgradeCatalogue grid = StarUpgradeCatalogue::Load(StarUpgradeCatalogue::DefaultPath());
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
    ASSERT_GE(grid.rows.size(), 3u);
    // Rows open by stars spent, so a first row with a higher milestone could never be opened.
    EXPECT_EQ(grid.rows[0].unlockMilestone, 0);
    for (const StarUpgradeRowEntry& row : grid.rows) {
        EXPECT_FALSE(row.buttons.empty());
        for (const StarUpgradeEntry& entry : row.buttons) {
            EXPECT_NE(Stars().Title(entry), "") << entry.debugTitle;
            const std::string description = Stars().Description(entry);
            EXPECT_EQ(description.find("{0}"), std::string::npos) << entry.debugTitle;
            // Every step's total shows, as a figure: "+10%/20%/30%".
            const std::regex figure(R"(lightblue>\d)");
            // Counts the highlighted figures that begin with a digit. A button with three steps
            // shows "+10%/20%/30%", which has to give 3.
            const auto figures = std::distance(
                std::sregex_iterator(description.begin(), description.end(), figure), std::sregex_iterator());
            EXPECT_EQ(figures, entry.maxStep) << entry.debugTitle << ": " << description;
        }
    }
}

// The price follows the steps bought over the whole grid, not per button: the first step costs 5,
// so the first step of the second button costs 6 and its next one 7, leaving 42 of 60 stars.
TEST_F(StarUpgrades, EachStepPaysThePriceOfTheStepsBoughtSoFarAndSavesAtOnce) {
    GiveStars(60);
    const int saves = session->saves().savesThisSession;
    ASSERT_TRUE(Buy(0, 0));
    EXPECT_EQ(Record().star, 55);
    EXPECT_EQ(Record().starsSpent, 5);
    EXPECT_EQ(Stars().upgradePrice, 6);
    EXPECT_EQ(session->saves().savesThisSession, saves + 1);
    ASSERT_TRUE(Buy(0, 1));
    ASSERT_TRUE(Buy(0, 1));
    EXPECT_EQ(Record().star, 60 - 5 - 6 - 7);
    EXPECT_EQ(Record().starUpgrades[0][1], 2);
    // Reads the saved record rather than the live one, which proves that the purchase was written.
    EXPECT_EQ(session->saves().PeekRecord()->starUpgrades[0][1], 2);
}

TEST_F(StarUpgrades, NothingIsBoughtWithTooFewStarsInAClosedRowOrPastTheLastStep) {
    GiveStars(4);
    EXPECT_FALSE(Buy(0, 0)) << "5 stars are needed";
    // With 204 stars in hand the price is no obstacle, so row 1 is refused purely because nothing
    // has been spent yet.
    GiveStars(200);
    EXPECT_FALSE(Buy(1, 0)) << "row 1 waits for " << Stars().catalogue->rows[1].unlockMilestone
                            << " stars spent";
    for (int step = 0; step < Button(0, 0).maxStep; ++step) {
        ASSERT_TRUE(Buy(0, 0));
    }
    EXPECT_EQ(Stars().StateOf(Button(0, 0)), StarUpgradeManager::ButtonState::boughtFull);
    EXPECT_FALSE(Buy(0, 0));
    EXPECT_EQ(Record().starUpgrades[0][0], Button(0, 0).maxStep);
}

TEST_F(StarUpgrades, ARowOpensOnceItsStarsHaveBeenSpentAndShowsWhatIsMissingBefore) {
    GiveStars(300);
    const StarUpgradeRowEntry& second = Stars().catalogue->rows[1];
    EXPECT_EQ(Stars().StarsToOpen(second), second.unlockMilestone);
    EXPECT_EQ(Stars().StateOf(Button(1, 0)), StarUpgradeManager::ButtonState::locked);
    while (Record().starsSpent < second.unlockMilestone) {
        // The || stops at the first button that sells a step and moves on once that one is full.
        // The ASSERT also ends the loop if row 0 runs out of steps or stars, where it would
        // otherwise spin forever.
        ASSERT_TRUE(Buy(0, 0) || Buy(0, 1) || Buy(0, 2));
    }
    // The last step can overshoot the milestone, as spending runs 5, 11, 18 and so on, so a value
    // below zero is accepted.
    EXPECT_LE(Stars().StarsToOpen(second), 0);
    EXPECT_EQ(Stars().rowUnlocked, 1);
    EXPECT_EQ(Stars().StateOf(Button(1, 0)), StarUpgradeManager::ButtonState::enoughStars);
    EXPECT_TRUE(Buy(1, 0));
}

TEST_F(StarUpgrades, TheBonusAppliesAtOnceAndAgainAtEverySetUpOfTheRun) {
    // StarIncomeBonus sees only income multipliers, so the test means nothing if this button gives
    // another kind of bonus.
    ASSERT_EQ(Button(0, 0).upgradeVariable.upgradeType, UpgradeType::gps);
    GiveStars(20);
    EXPECT_FLOAT_EQ(StarIncomeBonus(), 0.0f);
    ASSERT_TRUE(Buy(0, 0));
    ASSERT_TRUE(Buy(0, 0));
    const float bonus = StarIncomeBonus();
    EXPECT_FLOAT_EQ(bonus, 2 * Button(0, 0).upgradeVariable.incrementBy);
    // The new session rebuilds the bonus from the saved record, so the save must come before
    // StartSession. The comparison then catches a bonus that was lost as well as one applied
    // twice.
    ASSERT_TRUE(session->saves().SaveNow());
    StartSession();
    EXPECT_FLOAT_EQ(StarIncomeBonus(), bonus) << "replayed from the record";
}

TEST_F(StarUpgrades, TheResetForThirtyAmberGivesEveryStarBackClosesTheRowsAndTakesTheBonusesAway) {
    GiveStars(100);
    Record().amber = 45;
    while (Record().starsSpent < Stars().catalogue->rows[1].unlockMilestone) {
        ASSERT_TRUE(Buy(0, 0) || Buy(0, 1) || Buy(0, 2));
    }
    ASSERT_TRUE(Buy(1, 0));
    // Makes sure there is a bonus to lose, or the zero after the reset would prove nothing.
    ASSERT_GT(StarIncomeBonus(), 0.0f);
    const int saves = session->saves().savesThisSession;

    ASSERT_TRUE(Stars().ResetAvailable());
    Stars().ButtonResetStars();
    // The reset costs 30 amber, so 45 leaves 15. The stars come back in full, whichever row they
    // were spent in, and the price starts at 5 again.
    EXPECT_EQ(Record().amber, 15);
    EXPECT_EQ(Record().star, 100);
    EXPECT_EQ(Record().starMax, 100);
    EXPECT_EQ(Record().starsSpent, 0);
    EXPECT_EQ(Record().starUpgradesTotal, 0);
    EXPECT_EQ(Record().starUpgrades[0][0], 0);
    EXPECT_EQ(Stars().upgradePrice, 5);
    EXPECT_EQ(Stars().rowUnlocked, 0);
    EXPECT_FLOAT_EQ(StarIncomeBonus(), 0.0f);
    EXPECT_GT(session->saves().savesThisSession, saves) << "saved at once";
    EXPECT_EQ(session->saves().PeekRecord()->starsSpent, 0);
    // Stops here when nothing was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(analytics.sent.empty());
    EXPECT_EQ(analytics.sent.back().eventName, "VIP Purchase - Star Upgrade reset");
}

TEST_F(StarUpgrades, TheResetIsRefusedWithoutThirtyAmberOrWithNothingSpent) {
    GiveStars(20);
    // One amber short, with 5 stars spent, so the amber alone causes the refusal. The button is
    // pressed anyway to show that it checks for itself and does not depend on the caller asking
    // ResetAvailable.
    Record().amber = 29;
    ASSERT_TRUE(Buy(0, 0));
    EXPECT_FALSE(Stars().ResetAvailable());
    Stars().ButtonResetStars();
    EXPECT_EQ(Record().starsSpent, 5);
    EXPECT_EQ(Record().amber, 29);

    // Now the amber suffices and the spent stars are cleared by hand, which leaves "nothing spent"
    // as the only ground for refusal.
    Record().amber = 30;
    Record().StarsReset();
    Record().starsSpent = 0;
    EXPECT_FALSE(Stars().ResetAvailable()) << "nothing to give back";
    Stars().ButtonResetStars();
    EXPECT_EQ(Record().amber, 30);
}

class StarUpgradeGridText : public QuietLog {};

TEST_F(StarUpgradeGridText, AuthoringFaultsAreLoggedWithTheRowAndButton) {
    using json = nlohmann::json;
    // A button that is valid when its id equals its place in the row, so button(1) in first place
    // is the fault of the first case.
    const auto button = [](int id) {
        return json{
            {"id", id},
            {"debugTitle", "t"},
            {"icon", "sprite-10"},
            {"maxStep", 2},
            {"upgradeVariable", {{"upgradeType", "gps"}, {"upgradeGps", "GpsMod"}, {"incrementBy", 0.1}}}};
    };
    struct Case {
        const char* what;
        json document;
        const char* logged;
    };
    // The second case lets the milestone fall from 10 to 5. The third repeats button 0 eleven
    // times, one over the limit; most of those ids are out of place too, but only the message
    // about the limit is looked for.
    const Case cases[] = {
        {"id out of place",
         json{{"rows", json::array({{{"unlockMilestone", 0}, {"buttons", json::array({button(1)})}}})}},
         "row 0, button 0"},
        {"milestone falling",
         json{{"rows", json::array({{{"unlockMilestone", 10}, {"buttons", json::array({button(0)})}},
                                    {{"unlockMilestone", 5}, {"buttons", json::array({button(0)})}}})}},
         "row 1): 'unlockMilestone' is below"},
        {"eleven buttons",
         json{{"rows",
               json::array({{{"unlockMilestone", 0}, {"buttons", json(std::vector<json>(11, button(0)))}}})}},
         "at most 10 buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorLog::Clear();
        StarUpgradeCatalogue::Parse(c.document.dump(), "stars.json");
        // The fallback text is needed because a failure may mean an empty log, where front() must
        // not be called.
        EXPECT_TRUE(ErrorLog::Contains(c.logged))
            << (ErrorLog::Recent().empty() ? std::string("nothing") : ErrorLog::Recent().front());
    }
}

} // namespace
} // namespace vellomir
