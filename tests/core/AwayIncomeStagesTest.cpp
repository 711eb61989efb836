#include "challenges/ChallengeFixture.h"
#include "core/AwayIncome.h"
#include "progression/EconomySeams.h"
#include "progression/ResearchCatalogue.h"
#include "progression/SkillCatalogue.h"
#include "progression/StarUpgradeCatalogue.h"
#include "progression/Upgrade.h"
#include "session/MainController.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// What an hour away pays against an hour of the buildings, read the way the welcome back pays it, with
// the shipped research, skills and star upgrades bought up to a stage of the long game.
class AwayIncomeStages : public ChallengeFixture {
protected:
    struct Stage {
        const char* name;
        int researchTiersBought; ///< every step of tiers 0 .. this - 1
        bool skills;
        bool starUpgrades;
    };

    /// The record of a player who owns a Farm and everything of `stage`, started again from its save
    /// so that every set-up applies it as the game does.
    void Reach(const Stage& stage) {
        PlayerData& record = Record();
        record.buildingLevel[0] = 10;
        const ResearchCatalogue research = ResearchCatalogue::Load(ResearchCatalogue::DefaultPath());
        for (const ResearchTierEntry& tier : research.tiers) {
            for (const ResearchUpgradeEntry& upgrade : tier.upgrades) {
                record
                    .upgrades[static_cast<std::size_t>(tier.tier)][static_cast<std::size_t>(upgrade.index)] =
                    tier.tier < stage.researchTiersBought ? upgrade.Steps() : 0;
            }
        }
        const SkillCatalogue skills = SkillCatalogue::Load(SkillCatalogue::DefaultPath());
        for (const SkillEntry& skill : skills.skills) {
            record.skillUpgrades[static_cast<std::size_t>(skill.id)] = stage.skills && !skill.IsInfinite();
        }
        record.starUpgradesTotal = 0;
        for (const StarUpgradeRowEntry& row : StarUpgradeCatalogue::Shipped().rows) {
            for (const StarUpgradeEntry& button : row.buttons) {
                const int steps = stage.starUpgrades ? std::max(button.maxStep, 1) : 0;
                record.starUpgrades[static_cast<std::size_t>(row.row)][static_cast<std::size_t>(button.id)] =
                    steps;
                record.starUpgradesTotal += steps;
            }
        }
        session->ApplicationQuit();
        StartSession();
        Play(1.0);
    }

    /// An hour away, at the share and the cap the run's bonuses give, for every gold the buildings pay
    /// in an hour.
    static double AwayHourPerBuildingHour() {
        const Upgrades& upgrades = Upgrade::state().upgrade;
        const AwayIncomeQuote hour =
            QuoteAwayIncome(3600.0, static_cast<float>(upgrades.awayIncomeMaxDurationMinutes),
                            upgrades.awayIncomeMod, upgrades.awayIncomeDurationUnlimited);
        return MainController::IdleIncome(hour.share, hour.secondsPaid) / (Data::data()->gpsRaw * 3600.0);
    }
};

// Taken twice with the double-income button, an hour away must still pay no more than an hour of the
// buildings with the game left open: at most half of it, at every stage up to owning everything.
TEST_F(AwayIncomeStages, AnHourAwayPaysAtMostHalfTheBuildingsHourAtEveryStage) {
    const Stage stages[] = {
        {"tiers 0-4: the first extra coins and speed steps", 5, false, false},
        {"tiers 0-9: challenges open, the away share raised", 10, false, false},
        {"every research tier", ResearchCatalogue::maxTiers, false, false},
        {"every research tier and every skill", ResearchCatalogue::maxTiers, true, false},
        {"everything: research, skills and every star upgrade", ResearchCatalogue::maxTiers, true, true},
    };
    double before = 0.0;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        Reach(stage);
        ASSERT_GT(Data::data()->gpsRaw, 0.0);
        const double ratio = AwayHourPerBuildingHour();
        EXPECT_GT(ratio, before) << "each stage owns more of the away bonuses than the one before";
        EXPECT_LE(ratio, 0.5);
        before = ratio;
    }
}

// A level runs at its own speed step, far above the run's, and the game may be closed inside it: the
// next start pays the away income at the run's own speed steps.
TEST_F(AwayIncomeStages, AGameClosedInsideAChallengeLevelIsPaidAtTheRunsSpeedSteps) {
    Reach({"everything", ResearchCatalogue::maxTiers, true, true});
    const double inTheRun = AwayHourPerBuildingHour();
    const ChallengeLevel* fastest = Challenges().catalogue->Level(4, 24);
    ASSERT_NE(fastest, nullptr);
    ASSERT_GT(fastest->speedStep, SpeedStepMax::state().speedStepMaxEffective);
    Record().key = 1;
    ChallengeRules::SetCell(Record(), 4, 23, 1);
    OpenLevel(4, 24);
    ASSERT_TRUE(PlayUntil([this] { return Challenges().InLevel(); }, 0, 5.0));
    Play(0.5); // the fade into the level, which then sets its speed step
    ASSERT_EQ(SpeedStepMax::state().speedStepMaxEffective, fastest->speedStep);
    EXPECT_GT(AwayHourPerBuildingHour(), inTheRun) << "inside the level the share reads far higher";

    session->ApplicationQuit();
    clock.AdvanceSeconds(3600.0);
    const double goldBefore = Record().gold;
    StartSession();
    Play(3.0); // the welcome back pays two seconds after the start
    const double paid = Record().gold - goldBefore;
    const double buildingHour = Data::data()->gpsRaw * 3600.0;
    EXPECT_NEAR(paid / buildingHour, inTheRun, inTheRun * 0.05) << "paid at the run's share, not the level's";
}

} // namespace
} // namespace vellomir
