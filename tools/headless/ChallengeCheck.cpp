/*
 * Plays challenge levels in a real game session with simulated hands and reports whether each
 * level can be finished and fully starred. Each play sets up its level, steps clock and session
 * one fixed frame at a time, presses the slash when its hand says so, and returns the kills and
 * the frames pressed. The ideal hand's frames are fed back as a recording, which relies on every
 * play of a level starting from the same random seed. The command wraps this in a throwaway game
 * on a simulated clock, and its exit status follows the pass rule.
 */
#include "headless/ChallengeCheck.h"

#include "challenges/ChallengeManager.h"
#include "core/ChallengeEvents.h"
#include "core/Data.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "customization/FirstCharacterChoice.h"
#include "engine/Random.h"
#include "headless/HeadlessClock.h"
#include "runner/PlayerController.h"
#include "runner/RunContent.h"
#include "session/GameSession.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>
#include <unistd.h>

namespace vellomir {

namespace {

// One physics step a frame, so that a recorded play plays back step for step.
constexpr float kFrame = 0.02f;
// The longest level runs well under a minute; five minutes means the run is stuck.
constexpr int kMostFrames = 50 * 300;
// A player's slash comes 60 ms after the enemy is in reach.
constexpr int kPlayerReactionFrames = 3;

void PlayFrames(GameSession& session, const std::function<void(double)>& advanceClock, int frames) {
    for (int i = 0; i < frames; ++i) {
        advanceClock(kFrame);
        session.Frame(kFrame);
    }
}

// Grades run one above the stars: a grade of 4 means three stars, and 1, the value
// PlayChallengeLevel stores for a started level, means none.
int Stars(const ChallengeLevelPlay& play) {
    return ChallengeRules::Grade(play.kills, play.total) - 1;
}

// A person's lateness, in whole frames (an early press is on time), drawn by Box-Muller from the hand's
// own generator so that every platform draws the same.
int DrawLateFrames(std::mt19937& draws, const ChallengeHand& hand) {
    // The added half keeps the value strictly between 0 and 1, so the logarithm below stays finite
    // even when the generator draws 0.
    const auto uniform = [&draws] { return (static_cast<double>(draws()) + 0.5) / 4294967296.0; };
    const double normal = std::sqrt(-2.0 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    const double lateSeconds = (hand.lateMeanMs + hand.lateSpreadMs * normal) / 1000.0;
    // With a mean of 40 and a spread of 50, a normal draw of 0 is 40 ms, or 2 frames; a draw of 1
    // is 90 ms, which rounds to 5; a draw of -1 is -10 ms and is lifted to 0.
    return std::max(0, static_cast<int>(std::lround(lateSeconds / static_cast<double>(kFrame))));
}

} // namespace

ChallengeLevelPlay PlayChallengeLevel(GameSession& session, const std::function<void(double)>& advanceClock,
                                      int pack, int level, ChallengeHand hand) {
    ChallengeManager& challenges = *ChallengeManager::instance();
    // A replay: the level counts as started, so it costs no key and pays no gold.
    ChallengeRules::SetCell(*Data::data(), pack, level,
                            std::max(ChallengeRules::Cell(*Data::data(), pack, level), 1));
    ChallengeManager::state().packActive = pack;
    ChallengeManager::state().levelActive = level;
    // Every play of a level draws the same chances, so a recorded play plays back the same.
    Random::InitState(static_cast<std::uint32_t>(pack * 100 + level + 1));
    ChallengeEvents::instance()->ChallengeStart(false);

    ChallengeLevelPlay play;
    // -1 means no enemy is being waited on; otherwise this counts the frames since one came in
    // reach. Further in-range events are ignored while a count runs.
    int inReachFor = -1;
    const SubscriptionToken token = PlayerEvents::instance()->OnEnemyInRange.Subscribe([&inReachFor] {
        if (inReachFor < 0) {
            inReachFor = 0;
        }
    });
    std::size_t nextRecorded = 0;
    std::mt19937 draws(hand.seed);
    int lateFrames = hand.reactionFrames;
    for (int frame = 0; frame < kMostFrames && !challenges.LevelFinished(); ++frame) {
        bool slash = false;
        // A recording is matched by frame number alone, and its frames must be ascending because
        // only the next one is compared.
        if (hand.recorded != nullptr) {
            slash = nextRecorded < hand.recorded->size() && (*hand.recorded)[nextRecorded] == frame;
            nextRecorded += slash ? 1 : 0;
        } else if (inReachFor >= 0) {
            // A person's delay is drawn once, at the start of the count, so it stays fixed while
            // the frames go by.
            if (inReachFor == 0 && hand.lateSpreadMs > 0) {
                lateFrames = DrawLateFrames(draws, hand);
            }
            // An event raised in PlayFrames is first seen at the next turn of the loop: an enemy
            // in reach during frame 10 is slashed on frame 11 with no delay and on frame 14 with a
            // delay of 3.
            if (inReachFor++ >= lateFrames) {
                slash = true;
                inReachFor = -1;
            }
        }
        if (slash && PlayerController::instance() != nullptr) {
            PlayerController::instance()->ButtonKatanaSlash();
            play.slashFrames.push_back(frame);
        }
        PlayFrames(session, advanceClock, 1);
    }
    // The handler refers to the local inReachFor, so it must be gone before this function returns.
    PlayerEvents::instance()->OnEnemyInRange.Unsubscribe(token);
    play.finished = challenges.LevelFinished();
    play.kills = RunOutputs::state().enemiesDestroyed;
    play.total = ChallengeManager::state().enemiesTotal;
    challenges.ButtonEndChallenge();
    PlayFrames(session, advanceClock, 25); // the fade back to the normal run
    return play;
}

// The player's hand only has to reach the end, whatever its stars, and the person's play is not
// judged. The three stars are asked of the replay, so a level whose recording does not hold up
// fails too.
bool ChallengeLevelCheck::Passed() const {
    return player.finished && ideal.finished && replayed.finished && Stars(replayed) == 3;
}

std::string ChallengeLevelCheck::Line() const {
    const auto starsWord = [](int stars) { return stars == 1 ? "star " : "stars"; };
    char line[200];
    // Levels are counted from 0 inside and shown from 1, so pack 2, level 6 prints as 2-07.
    std::snprintf(line, sizeof line,
                  "%d-%02d step %2d enemies %2d  player %2d/%2d (%d %s)  ideal %2d/%2d  replayed %2d/%2d  "
                  "person %2d/%2d (%d %s)%s",
                  pack, level + 1, speedStep, ideal.total, player.kills, player.total, Stars(player),
                  starsWord(Stars(player)), ideal.kills, ideal.total, replayed.kills, replayed.total,
                  person.kills, person.total, Stars(person), starsWord(Stars(person)),
                  Passed() ? "" : "  FAILS");
    return line;
}

std::string ChallengeStarsByPack(const std::vector<ChallengeLevelCheck>& checks) {
    std::map<int, std::array<int, 4>> sums; // player, person, ideal stars and levels, per pack
    for (const ChallengeLevelCheck& check : checks) {
        std::array<int, 4>& sum = sums[check.pack];
        sum[0] += Stars(check.player);
        sum[1] += Stars(check.person);
        sum[2] += Stars(check.ideal);
        sum[3] += 1;
    }
    std::string text;
    for (const auto& [pack, sum] : sums) {
        char line[120];
        // A double, so the divisions below keep their fraction: 5 stars over 2 levels print as
        // 2.50.
        const double levels = sum[3];
        std::snprintf(line, sizeof line, "pack %d: player %.2f, person %.2f, ideal %.2f stars a level\n",
                      pack, sum[0] / levels, sum[1] / levels, sum[2] / levels);
        text += line;
    }
    return text;
}

std::vector<ChallengeLevelCheck> CheckChallengeLevels(GameSession& session,
                                                      const std::function<void(double)>& advanceClock,
                                                      const ChallengeCatalogue& catalogue) {
    ChallengeManager& challenges = *ChallengeManager::instance();
    // The earlier catalogue is put back at the end, so the manager is not left pointing at this
    // one.
    const ChallengeCatalogue* before = challenges.catalogue;
    challenges.catalogue = &catalogue;
    std::vector<ChallengeLevelCheck> checks;
    for (const ChallengePackTemplate& pack : catalogue.packs) {
        for (int level = 0; level < static_cast<int>(pack.levels.size()); ++level) {
            if (!pack.levels[static_cast<std::size_t>(level)].playable) {
                continue;
            }
            // The reference is good only until the next emplace_back, which may move the vector's
            // elements; the replay's pointer into check.ideal is used within this turn.
            ChallengeLevelCheck& check = checks.emplace_back();
            check.pack = pack.pack;
            check.level = level;
            check.speedStep = pack.levels[static_cast<std::size_t>(level)].speedStep;
            check.player =
                PlayChallengeLevel(session, advanceClock, pack.pack, level, {kPlayerReactionFrames});
            check.ideal = PlayChallengeLevel(session, advanceClock, pack.pack, level, {0});
            check.replayed =
                PlayChallengeLevel(session, advanceClock, pack.pack, level, {0, &check.ideal.slashFrames});
            check.person = PlayChallengeLevel(session, advanceClock, pack.pack, level,
                                              {0, nullptr, kPersonLateMeanMs, kPersonLateSpreadMs,
                                               static_cast<std::uint32_t>(pack.pack * 100 + level)});
        }
    }
    challenges.catalogue = before;
    return checks;
}

int RunChallengeCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 1) {
        err << "vellomir-headless: challenge-check takes at most one file\n\n" << kChallengeCheckUsage;
        return 2;
    }
    const std::string file = args.empty() ? ChallengeCatalogue::DefaultPath() : args[0];
    const ChallengeCatalogue catalogue = ChallengeCatalogue::Load(file, RunContent::Shipped().enemies);
    if (catalogue.packs.empty()) {
        err << "vellomir-headless: no challenge pack could be read from " << file << '\n';
        return 1;
    }
    // A new game of its own, in a folder of its own that is gone afterwards.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vellomir-challenge-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int failing = 0;
    {
        // This block ends the session before the folder is removed, and the clock, declared first,
        // is destroyed after the session. The fixed date gives each check the same starting time.
        HeadlessClock clock(DateTime::FromCivil(2026, 6, 1, 12, 0, 0));
        GameSessionSetup setup;
        setup.dataFolder = folder;
        setup.assetsFolder = VELLOMIR_DEFAULT_ASSETS_DIR;
        GameSession session(setup);
        session.Start();
        const auto advance = [&clock](double seconds) { clock.Advance(seconds); };
        PlayFrames(session, advance, 2);
        StartupButtonSelectCharacter(0, 0);
        PlayFrames(session, advance, 30);
        const std::vector<ChallengeLevelCheck> checks = CheckChallengeLevels(session, advance, catalogue);
        for (const ChallengeLevelCheck& check : checks) {
            out << check.Line() << '\n';
            failing += check.Passed() ? 0 : 1;
        }
        out << ChallengeStarsByPack(checks);
    }
    // A folder that cannot be removed neither throws nor changes the exit status.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    out << (failing == 0 ? "every level passes\n" : std::to_string(failing) + " levels fail\n");
    return failing == 0 ? 0 : 1;
}

} // namespace vellomir
