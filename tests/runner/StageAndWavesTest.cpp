/*
 * Plays the shipped stage and enemy waves frame by frame and checks which objects are live
 * afterwards. Generator and Spawner reach shared singletons, and the tests steer them through
 * global state such as the save record, the economy outputs and the run hooks, set before the
 * frames that read it. Ground, zones and weather come first, then the waves, and a challenge at
 * the end exercises the stage and the spawner together.
 */
#include "RunFixture.h"
#include "core/RunSeams.h"
#include "enemies/LivingEnemies.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "runner/EnemyWaveCatalogue.h"
#include "runner/SectionEnd.h"
#include "runner/StageConfigurationTileset.h"
#include "runner/StageGenerator.h"
#include "runner/StageWeather.h"

#include <gtest/gtest.h>
#include <set>

namespace vellomir {
namespace {

class StageAndWaves : public RunFixture {
protected:
    StageGenerator& Generator() { return *StageGenerator::instance(); }
    StageEnemySpawner& Spawner() { return *StageEnemySpawner::instance(); }
    // The spawner gets a pointer to the shipped catalogue, not a copy, which lets tests compare
    // section addresses. Tests of ground, zones and weather leave this call out.
    void WavesOn() { Spawner().waves = &RunContent::Shipped().waves; }

    // Skips objects already marked for destruction, which the runtime can still list. The result
    // follows the runtime's order, not the position on the course, and its raw pointers may go
    // stale once frames run, so ask again after Play.
    template <class T> std::vector<T*> Live() {
        std::vector<T*> found;
        for (const auto& object : runtime.objects()) {
            if (!object->isDestroying()) {
                if (T* component = object->GetComponent<T>()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }
    float CameraX() { return Camera::main()->transform().position().x; }
};

TEST_F(StageAndWaves, GroundIsAlwaysLaidAheadOfTheCameraAndTakenAwayBehindIt) {
    for (int second = 0; second < 40; ++second) {
        Play(1.0f);
        EXPECT_GE(Generator().lastEndPosition.x - CameraX(), StageGenerator::distanceToSpawnLevelPart - 0.5f);
        // The clean-up line lies two thirds of distanceToSpawnLevelPart behind the camera, and 26
        // matches the longest section the shipped content test allows.
        for (SectionStage* section : Live<SectionStage>()) {
            // Nothing lingers more than one section past the clean-up line.
            EXPECT_GT(section->EndPosition().x,
                      CameraX() - StageGenerator::distanceToSpawnLevelPart / 1.5f - 26.0f);
        }
    }
    // Proves that the loop really covered ground: 200 units in 40 seconds is an average of 5 units
    // per second. The section limit then shows that old ground does not pile up.
    EXPECT_GT(RunOutputs::state().playerPosition.x, 200.0f);
    EXPECT_LE(Live<SectionStage>().size(), 6u);
}

TEST_F(StageAndWaves, AfterTenMinutesTheNextZoneFadesInOverNineSeconds) {
    Record().achZoneAscension.assign(RunContent::Shipped().stage.zones.size(), false);
    // Set on a zone other than the active one, so the later count of zero shows that the whole
    // streak is cleared and not just the flag of the zone being left.
    Record().achZoneAscension[3] = true;
    // A tenth of a second short of the ten minutes, so the 0.2 seconds played next cross the limit
    // once.
    Record().zoneTimerNow = 599.9f;
    std::vector<std::pair<std::string, bool>> music;
    RunHooks::state().zoneMusic = [&music](std::string_view name, bool crossfade) {
        music.emplace_back(std::string(name), crossfade);
    };
    Play(0.2f);
    EXPECT_EQ(Record().zoneActiveAndHistory.front(), 1);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].first, RunContent::Shipped().stage.zones[1].music);
    EXPECT_TRUE(music[0].second) << "the new zone's music cross-fades in";
    EXPECT_EQ(StageGenerator::state().achZoneVisitContin, 1);
    EXPECT_EQ(std::count(Record().achZoneAscension.begin(), Record().achZoneAscension.end(), true), 0)
        << "leaving a zone without ascending in it breaks the streak";
    // The old zone stays in place under the new one until the fade is complete.
    EXPECT_EQ(Live<StageConfigurationTileset>().size(), 2u);
    // The change came about 0.1 seconds into the first 0.2, so the fade now stands near 4.6 / 9 =
    // 0.51, within the tolerance. Five more seconds bring it past nine, and only the new zone
    // remains.
    Play(4.5f);
    EXPECT_NEAR(Generator().activeZoneNow.Get()->fade.alpha, 0.5f, 0.05f);
    Play(5.0f);
    ASSERT_EQ(Live<StageConfigurationTileset>().size(), 1u);
    EXPECT_EQ(Live<StageConfigurationTileset>()[0]->zone->name, RunContent::Shipped().stage.zones[1].name);
}

TEST_F(StageAndWaves, AStoredZoneBeyondTheCatalogueBecomesTheFirstAndAStartLeavesAMinute) {
    Record().zoneActiveAndHistory.front() = 99;
    // The limit is 600 seconds, so a stored 590 would change the zone after ten seconds; it is
    // pulled back to 540 to leave sixty.
    Record().zoneTimerNow = 590;
    Generator().NewZone(false);
    EXPECT_EQ(Record().zoneActiveAndHistory.front(), 0);
    EXPECT_FLOAT_EQ(Record().zoneTimerNow, 540.0f);
}

TEST_F(StageAndWaves, AnAscensionFlagsTheZoneAndRestartsTheStageWithTheRunnerInItsVortex) {
    Record().achZoneAscension.assign(RunContent::Shipped().stage.zones.size(), false);
    Record().zoneActiveAndHistory.front() = 2;
    StageGenerator::state().achZoneVisitContin = 4;
    // The runner has to be well away from the start first, or the later check for position 0 would
    // pass without any restart.
    Play(5.0f);
    ASSERT_GT(RunOutputs::state().playerPosition.x, 20.0f);
    // Passing true marks the zone being left, index 2 here, as ascended. The visit streak of 4
    // falls to 0 while the ascension count goes up to 1.
    Generator().NewZone(true);
    EXPECT_TRUE(Record().achZoneAscension[2]);
    EXPECT_EQ(StageGenerator::state().achZoneAscendOrder, 1);
    EXPECT_EQ(StageGenerator::state().achZoneVisitContin, 0);
    EXPECT_FLOAT_EQ(Runner().transform().position().x, 0.0f);
    EXPECT_NE(Stage().Find(RunContent::Shipped().runner.ascensionVortex.sprite), nullptr);
    Play(kFrame);
    for (SectionStage* section : Live<SectionStage>()) {
        EXPECT_LT(section->transform().position().x, 40.0f) << "the old ground is gone";
    }
}

TEST_F(StageAndWaves, SwitchingTheWeatherOffWithNoOverlayDoesNothing) {
    Generator().ChangeWeather(false, true);
    EXPECT_FALSE(StageGenerator::state().weatherIsActive);
    Play(0.1f);
    EXPECT_TRUE(Live<StageWeather>().empty());
}

TEST_F(StageAndWaves, AHolidaySpellRunningAtStartShowsAtOnceAndEndsWithAFade) {
    EconomyInputs::state().christmasActive = true;
    EconomyInputs::state().springFestivalActive = true;
    // One second of the spell is left, so the 1.5 seconds played below run past its end and half a
    // second into the pause of 270.
    Record().weatherTimerNow = 1.0f;
    Generator().HolidayWeatherCheck(true);
    ASSERT_EQ(Live<StageWeather>().size(), 1u);
    StageWeather& weather = *Live<StageWeather>()[0];
    EXPECT_EQ(weather.fade.alpha, 1.0f);
    EXPECT_EQ(weather.weather, &RunContent::Shipped().stage.snowStorm) << "both holidays: the snow storm";
    Play(1.5f);
    EXPECT_FALSE(StageGenerator::state().weatherIsActive);
    // The spell ended a second in; its pause has run half a second since.
    EXPECT_NEAR(Record().weatherCooldownNow, 269.5f, 0.05f);
    // The timer is already refilled with a full spell of 90 seconds while the pause runs.
    EXPECT_FLOAT_EQ(Record().weatherTimerNow, 90.0f);
    // Long enough for the nine-second fade to finish. The overlay is gone after this, so the
    // weather reference above must not be used any more.
    Play(10.0f);
    EXPECT_TRUE(Live<StageWeather>().empty());
}

TEST_F(StageAndWaves, TheSnowHazeFillsTheWholeViewInEveryWindowShape) {
    struct Window {
        int width;
        int height;
    };
    // The shapes run from twice as tall as wide to six times as wide as tall, so both height and
    // width get to be the critical side.
    for (const Window window : {Window{1280, 720}, Window{720, 1280}, Window{400, 800}, Window{1920, 320}}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        Screen::state().width = window.width;
        Screen::state().height = window.height;
        EconomyInputs::state().christmasActive = true;
        Record().weatherTimerNow = 60.0f;
        Generator().HolidayWeatherCheck(true);
        Play(0.5f);
        ASSERT_EQ(Live<StageWeather>().size(), 1u);
        const GameObject& haze = *Live<StageWeather>()[0]->atmosphere;
        const Vector2 size = haze.GetComponent<SpriteRenderer>()->size;
        const Camera& camera = *Camera::main();
        const Vector2 offset = haze.transform.position() - camera.transform().position();
        // Subtracting the offset measures the side where the haze reaches least: 12 units tall and
        // 0.5 off centre, it covers 5.5 from the middle of the view.
        EXPECT_GE(size.y / 2 - std::abs(offset.y), camera.orthographicSize) << "top and bottom covered";
        EXPECT_GE(size.x / 2 - std::abs(offset.x), camera.HalfWidth()) << "both sides covered";
        // The overlay must be gone before the next window shape, or the next pass would find two
        // and fail its count of one.
        Generator().ChangeWeather(false, false);
        Play(StageWeather::fadeTime + 1.0f);
    }
    // The screen size is shared state, so it goes back to its defaults for the tests that follow.
    Screen::state() = {};
}

TEST_F(StageAndWaves, ABrandNewSaveMeetsTheTutorialWaveFirstUnthinnedAndOffTheAbilitiesList) {
    // Checks the starting point the test relies on: without a mode being set here, the spawner
    // begins with the tutorial.
    ASSERT_EQ(StageEnemySpawner::state().spawningMode, SpawningMode::tutorialWave);
    WavesOn();
    Play(kFrame);
    // A single frame both places the tutorial section and moves the mode on, so the tutorial is
    // not spawned a second time.
    EXPECT_EQ(StageEnemySpawner::state().spawningMode, SpawningMode::normal);
    ASSERT_EQ(Live<SectionEnemy>().size(), 1u);
    EXPECT_EQ(Live<SectionEnemy>()[0]->gameObject().name, "SectionEnemy tutorial");
    EXPECT_EQ(Live<EnemyController>().size(), RunContent::Shipped().waves.tutorialWave[0].enemies.size());
    EXPECT_TRUE(LivingEnemies::state().enemyList.empty());
}

TEST_F(StageAndWaves, TheSamuraiHordeMarchesInWithoutGaps) {
    StageEnemySpawner::state().spawningMode = SpawningMode::samuraiHorde;
    StageEnemySpawner::state().samuraiFrenzyStarted = true;
    EconomyOutputs::state().enemyWaveDensityEffective = 1.0f;
    WavesOn();
    Play(20.0f);
    std::vector<SectionEnemy*> sections = Live<SectionEnemy>();
    ASSERT_GE(sections.size(), 2u);
    // Neighbours are compared pairwise below, which needs them in order of position.
    std::sort(sections.begin(), sections.end(), [](SectionEnemy* a, SectionEnemy* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (std::size_t i = 1; i < sections.size(); ++i) {
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the name has this prefix.
        EXPECT_EQ(sections[i]->gameObject().name.rfind("SectionEnemy horde-", 0), 0u);
        // Each starts where the spawn point stood when the last one ended: within one frame's run.
        EXPECT_NEAR(sections[i]->transform().position().x, sections[i - 1]->EndPosition().x, 0.2f);
    }
}

TEST_F(StageAndWaves, NormalWavesComeWithGapsThinnedToTheDensityAndGoWhenFarBehind) {
    StageEnemySpawner::state().spawningMode = SpawningMode::normal;
    EconomyOutputs::state().enemyWaveDensityEffective = 0.2f;
    EconomyOutputs::state().distanceToSpawnNextClusterNormal = 35.0f;
    WavesOn();
    // Names are gathered second by second because sections passed long ago are removed and would
    // be missing from a single look at the end.
    std::set<std::string> seen;
    for (int second = 0; second < 120; ++second) {
        Play(1.0f);
        for (SectionEnemy* section : Live<SectionEnemy>()) {
            seen.insert(section->gameObject().name);
            // Every thinned section keeps at least one enemy; at density 0.2 rarely more than two.
            EXPECT_GE(section->gameObject().children().size(), 2u);
        }
        // The list must be kept up while enemies die and sections go: an entry whose object is
        // gone or whose enemy is dead counts as stale.
        for (const Handle<EnemyController>& listed : LivingEnemies::state().enemyList) {
            EXPECT_TRUE(listed.Get() != nullptr && listed.Get()->alive);
        }
    }
    // Only tier 0 without research.
    for (const std::string& name : seen) {
        EXPECT_EQ(name.rfind("SectionEnemy samurai-", 0), 0u) << name;
    }
    // Three different names show that the choice varies, and at most three live sections after two
    // minutes show that passed ones are removed.
    EXPECT_GE(seen.size(), 3u);
    EXPECT_LE(Live<SectionEnemy>().size(), 3u);
}

TEST_F(StageAndWaves, EachUnlockedTierDisplacesMostOfTheOlderSections) {
    WavesOn();
    EconomyOutputs::state().tierEnemiesUnlocked = 3;
    const EnemyWaveCatalogue& waves = RunContent::Shipped().waves;
    // Repeated calls must rebuild the pool and not add to it, so the size has to come out as 6
    // each time.
    for (int draw = 0; draw < 10; ++draw) {
        Spawner().CheckEnemyTierList();
        const std::vector<const EnemySectionTemplate*>& pool = Spawner().enemySectionsUsed;
        // 6 of tier 0 → 2 + 4 of tier 1 → 2 + 4 of tier 2 → 2 + 4 of tier 3.
        ASSERT_EQ(pool.size(), 6u);
        // The search compares addresses, so the pool has to point into the catalogue itself.
        for (const EnemySectionTemplate& newest : waves.tiers[3]) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), &newest), pool.end());
        }
    }
}

TEST_F(StageAndWaves, WhileTheVortexRunsNoSectionIsRemoved) {
    StageEnemySpawner::state().spawningMode = SpawningMode::normal;
    EconomyOutputs::state().enemyWaveDensityEffective = 1.0f;
    // A short gap makes sections come quickly, so that at least eight stand at once when none is
    // taken away.
    EconomyOutputs::state().distanceToSpawnNextClusterNormal = 5.0f;
    WavesOn();
    PlayerEvents::instance()->PlayerStateChange(CharacterState::shurikenVortex);
    Play(20.0f);
    const std::size_t kept = Live<SectionEnemy>().size();
    EXPECT_GE(kept, 8u);
    PlayerEvents::instance()->PlayerStateChange(CharacterState::normal);
    Play(5.0f);
    // New sections may still arrive during these five seconds, so the count falls only if more are
    // removed than added.
    EXPECT_LT(Live<SectionEnemy>().size(), kept);
}

TEST_F(StageAndWaves, AChallengeSwapsInItsStageAndCourseReportsTheCoursesEndOnceAndGivesTheZoneBack) {
    const EnemyWaveCatalogue& waves = RunContent::Shipped().waves;
    WavesOn();
    Play(1.0f);
    const float zoneTimer = Record().zoneTimerNow;
    int done = 0;
    // Stands in for the owner of the challenge: it counts the reports and sets challengeEnded,
    // after which no second report may come.
    RunHooks::state().challengeDone = [&done] {
        ++done;
        RunInputs::state().challengeEnded = true;
    };
    // As the game-mode switch does: the enemies go, then the mode changes, then the stage follows.
    RunInputs::state().challengeCourse = &waves.tiers[1][0];
    Spawner().ResetEnemies();
    MainController::state().gameMode = MainController::GameMode::challenge;
    // Stage and course are swapped within this call, as the checks below run before any frame is
    // played. The course must be set by then.
    Generator().ChangeGamemode();
    EXPECT_TRUE(RunInputs::state().challengeStarted);
    ASSERT_EQ(Live<StageConfigurationTileset>().size(), 1u);
    EXPECT_EQ(Live<StageConfigurationTileset>()[0]->zone, &RunContent::Shipped().stage.challenge);
    ASSERT_EQ(Live<SectionEnemy>().size(), 1u) << "the course alone, no waves";
    const float courseEnd = Live<SectionEnemy>()[0]->EndPosition().x;

    // Runs single frames and stops in the one that reports the end, giving up after 30 seconds, so
    // the runner's position is read right at that moment.
    for (float played = 0; played < 30 && done == 0; played += kFrame) {
        runtime.Frame(kFrame);
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(Runner().transform().position().x, courseEnd);
    for (SectionStage* section : Live<SectionStage>()) {
        EXPECT_EQ(section->gameObject().name.rfind("challenge", 0), 0u) << section->gameObject().name;
    }
    EXPECT_FLOAT_EQ(Record().zoneTimerNow, zoneTimer) << "the zone clock waits during a challenge";
    // Another second past the end must bring neither a second report nor a further enemy section.
    Play(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Live<SectionEnemy>().size(), 1u);

    // The way back keeps the same order: enemies first, then the mode, then the stage.
    Spawner().ResetEnemies();
    MainController::state().gameMode = MainController::GameMode::normal;
    Generator().ChangeGamemode();
    // Read before the next frame, since playing would already move the runner away from the start.
    EXPECT_FLOAT_EQ(RunOutputs::state().playerPosition.x, 0.0f);
    Play(kFrame);
    ASSERT_EQ(Live<StageConfigurationTileset>().size(), 1u);
    EXPECT_EQ(Live<StageConfigurationTileset>()[0]->zone, &RunContent::Shipped().stage.zones[0]);
    // Normal waves are allowed to have begun again in that one frame, so one section is as valid
    // as none; two would mean the course was left behind.
    EXPECT_TRUE(Live<SectionEnemy>().size() <= 1u);
}

} // namespace
} // namespace vellomir
