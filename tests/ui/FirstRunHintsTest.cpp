/*
 * Tests the first-run hints on three levels: the pure step functions, the stored JSON entry, and
 * the hints inside a running session. HintAfter moves a step forward according to the situation,
 * and HintShown decides whether that step is visible now. The session tests quit and start again
 * to follow the step through the save file, whose entry they also inspect or remove by hand.
 */
#include "ui/FirstRunHints.h"

#include "../core/SessionFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vellomir {
namespace {

using Hint = FirstRunHint;

// One row of the step table: from `step` in situation `now`, HintAfter must give `after`, and
// HintShown for `after` must give `shown`.
struct StepCase {
    const char* what;
    Hint step;
    HintSituation now;
    Hint after;
    std::optional<Hint> shown;
};

HintSituation Playing() {
    HintSituation now;
    now.playing = true;
    return now;
}
// Takes the situation by value, so setting the field leaves the caller's constant as it was and
// calls can be chained.
HintSituation With(HintSituation now, bool HintSituation::*field) {
    now.*field = true;
    return now;
}

class FirstRunHintSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(FirstRunHintSteps, EachHintWaitsForItsSubjectAndGoesWhenThePlayerDoesWhatItSays) {
    const StepCase& c = GetParam();
    EXPECT_EQ(HintAfter(c.step, c.now), c.after) << c.what;
    // Visibility is asked for the step already advanced: after a katana kill the step is
    // firstFarm, and that stays hidden until a Farm is affordable.
    EXPECT_EQ(HintShown(HintAfter(c.step, c.now), c.now), c.shown) << c.what;
}

// These build on one another and must stay in this order. kill and affordable both branch off
// playing, while owned, researchShown and researchOpen each add one flag to the situation before;
// none of those last three contains a katana kill.
const HintSituation playing = Playing();
const HintSituation kill = With(playing, &HintSituation::katanaKill);
const HintSituation affordable = With(playing, &HintSituation::farmAffordable);
const HintSituation owned = With(affordable, &HintSituation::farmOwned);
const HintSituation researchShown = With(owned, &HintSituation::researchTabShown);
const HintSituation researchOpen = With(researchShown, &HintSituation::researchTabSeen);

// The row for a player ahead of the hints goes from firstFarm to done in one call, because
// researchOpen has both the Farm owned and the research tab seen. The katana row with owned stays
// put, since its katanaKill flag is not set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRunHintSteps,
    ::testing::Values(
        StepCase{"the katana shows from the start of play", Hint::katana, playing, Hint::katana,
                 Hint::katana},
        StepCase{"nothing before play or while paused", Hint::katana, HintSituation{}, Hint::katana,
                 std::nullopt},
        StepCase{"a Farm bought does not teach the katana", Hint::katana, owned, Hint::katana, Hint::katana},
        StepCase{"a katana kill leads on to the Farm, not shown until affordable", Hint::katana, kill,
                 Hint::firstFarm, std::nullopt},
        StepCase{"the Farm shows once affordable", Hint::firstFarm, affordable, Hint::firstFarm,
                 Hint::firstFarm},
        StepCase{"buying it leads on; research waits for its tab", Hint::firstFarm, owned, Hint::research,
                 std::nullopt},
        StepCase{"research shows with its tab", Hint::research, researchShown, Hint::research,
                 Hint::research},
        StepCase{"opening research ends the hints", Hint::research, researchOpen, Hint::done, std::nullopt},
        StepCase{"a player ahead of the hints passes several at once", Hint::firstFarm, researchOpen,
                 Hint::done, std::nullopt},
        StepCase{"done stays done", Hint::done, With(researchOpen, &HintSituation::katanaKill), Hint::done,
                 std::nullopt}));

TEST(FirstRunHintEntry, ReadsWhatItWritesAndTakesNothingFromADamagedEntry) {
    for (Hint step : {Hint::katana, Hint::firstFarm, Hint::research, Hint::done}) {
        const nlohmann::ordered_json stored = FirstRunHints::ToJson(step);
        EXPECT_EQ(FirstRunHints::FromJson(&stored), step) << stored.dump();
    }
    // In order: a number instead of a name, the wrong key, a name that is no step, a bare string
    // and an array. Each must give no step rather than a guess or an exception.
    for (const char* damaged :
         {R"({"next": 2})", R"({"step": "research"})", R"({"next": "shuriken"})", R"("done")", R"([])"}) {
        const nlohmann::ordered_json entry = nlohmann::ordered_json::parse(damaged);
        EXPECT_EQ(FirstRunHints::FromJson(&entry), std::nullopt) << damaged;
    }
    // A null pointer stands for a save without this entry.
    EXPECT_EQ(FirstRunHints::FromJson(nullptr), std::nullopt);
}

class FirstRunHintsInTheGame : public SessionFixture {
protected:
    static Hint Step() { return FirstRunHints::state().step; }

    /// The main save as it is on disk, to be changed by hand.
    nlohmann::ordered_json SaveFile() {
        // Despite its name, localSaveFileDirectory is used here as the path of the save file
        // itself.
        return nlohmann::ordered_json::parse(testing::ReadWholeFile(session->saves().localSaveFileDirectory));
    }
};

TEST_F(FirstRunHintsInTheGame, ANewGameShowsTheKatanaOnceTheRunStartsAndAStepSurvivesARestart) {
    EXPECT_EQ(FirstRunHints::instance()->Shown(), std::nullopt) << "not over the first choice";
    MakeFirstChoice();
    Play(0.5);
    EXPECT_EQ(FirstRunHints::instance()->Shown(), Hint::katana);
    // Sets the step directly, so the test can look at saving without playing through the earlier
    // hints.
    FirstRunHints::state().step = Hint::research;
    session->ApplicationQuit();
    // The step is stored by name, so this also pins the text that existing saves depend on.
    EXPECT_EQ(SaveFile()["entries"][FirstRunHints::kEntryKey]["value"]["next"], "research");
    StartSession();
    EXPECT_EQ(Step(), Hint::research);
}

TEST_F(FirstRunHintsInTheGame, SkippingEndsThemForGood) {
    MakeFirstChoice();
    Play(0.5);
    FirstRunHints::instance()->Skip();
    // A little play after the skip shows that the next frames do not bring a hint back.
    Play(0.1);
    EXPECT_EQ(FirstRunHints::instance()->Shown(), std::nullopt);
    session->ApplicationQuit();
    StartSession();
    Play(0.5);
    EXPECT_EQ(Step(), Hint::done);
    EXPECT_EQ(FirstRunHints::instance()->Shown(), std::nullopt);
}

TEST_F(FirstRunHintsInTheGame, ASaveFromBeforeTheHintsTeachesOnlyANewPlayer) {
    for (const bool ownsAFarm : {false, true}) {
        MakeFirstChoice();
        Play(0.5);
        // Owning three Farms marks an experienced player, who should get done; level 0 marks a new
        // one, who should start at katana.
        Data::data()->buildingLevel[0] = ownsAFarm ? 3 : 0;
        session->ApplicationQuit();
        nlohmann::ordered_json file = SaveFile();
        // Removed after the quit has written the file and before the next start reads it, so the
        // session meets a save that lacks the entry.
        file["entries"].erase(FirstRunHints::kEntryKey);
        testing::WriteWholeFile(session->saves().localSaveFileDirectory, file.dump());
        StartSession();
        EXPECT_EQ(Step(), ownsAFarm ? Hint::done : Hint::katana) << ownsAFarm;
        // The session ends before its folder is emptied. The new one started below finds no save,
        // so the second pass begins from a first start as well.
        session.reset();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        StartSession();
    }
}

} // namespace
} // namespace vellomir
