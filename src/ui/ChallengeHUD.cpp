/*
 * Drives the challenge progress bar and the end splash from what ChallengeManager reports.
 * LateUpdate rewrites the bar each frame of a challenge, while barSetUp_ keeps the reading of
 * earlier stars to once per level. A win event fills the splash through Win, which starts
 * StarAnimation to reveal the stars over time. A level start hides the splash and clears the bar
 * setup, so the next frames build the bar afresh.
 */
#include "ui/ChallengeHUD.h"

#include "audio/AudioManager.h"
#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/NumberFormatting.h"
#include "core/RunSeams.h"

namespace vellomir {

namespace {

void Play(Sound sound) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->Play(sound);
    }
}

constexpr Sound kStarNew[] = {Sound::starNewA, Sound::starNewB, Sound::starNewC};
constexpr Sound kStarOld[] = {Sound::starOldA, Sound::starOldB, Sound::starOldC};

} // namespace

void ChallengeHUD::OnEnable() {
    if (ChallengeManager* challenges = ChallengeManager::instance()) {
        winToken_ =
            challenges->OnWin.Subscribe([this](const ChallengeManager::Result& result) { Win(result); });
        startToken_ = challenges->OnLevelStart.Subscribe([this] {
            barSetUp_ = false;
            splashShown = false;
            StopRoutine(animation_);
        });
    }
}

void ChallengeHUD::OnDisable() {
    if (ChallengeManager* challenges = ChallengeManager::instance()) {
        challenges->OnWin.Unsubscribe(winToken_);
        challenges->OnLevelStart.Unsubscribe(startToken_);
    }
}

void ChallengeHUD::LateUpdate() {
    const ChallengeManager* challenges = ChallengeManager::instance();
    if (MainControllerState::Live().gameMode != GameMode::challenge || challenges == nullptr ||
        Data::data() == nullptr) {
        barSetUp_ = false;
        barShown = false;
        splashShown = false;
        return;
    }
    enemiesDestroyed = RunOutputs::state().enemiesDestroyed;
    enemiesTotal = ChallengeManager::state().enemiesTotal;
    progressText = std::to_string(enemiesDestroyed) + "/" + std::to_string(enemiesTotal);
    const int reached = ChallengeRules::StarsReached(enemiesDestroyed, enemiesTotal);
    for (int i = 0; i < 3; ++i) {
        barStars[static_cast<std::size_t>(i)].full = i < reached;
    }
    // Set up once the level is in place: which stars an earlier run already earned.
    if (!barSetUp_ && RunInputs::state().challengeStarted) {
        barSetUp_ = true;
        barShown = true;
        const int cell = ChallengeRules::Cell(*Data::data(), ChallengeManager::state().packActive,
                                              ChallengeManager::state().levelActive);
        // Star i counts as earned from a cell value of i + 2 up: a cell of 3 marks the first two
        // stars and not the third, which needs 4.
        for (int i = 0; i < 3; ++i) {
            barStars[static_cast<std::size_t>(i)].earnedBefore = cell >= i + 2;
        }
    }
}

void ChallengeHUD::Win(const ChallengeManager::Result& result) {
    // Stored first because GoldGot reads result_, here and again from StarAnimation.
    result_ = result;
    // The upper bound of 3 also keeps StarAnimation inside the three-entry sound arrays.
    starsOld = std::clamp(result.starsBefore, 0, 3);
    starsNew = std::clamp(result.starsNow, 0, 3);
    starsShown = 0;
    lastStarNew = false;
    starAnimationDone = false;
    endSplashStageText = std::to_string(result.pack) + "-" + std::to_string(result.level + 1);
    splashShown = true;
    goldGotText = GoldGot(1);
    Play(Sound::challengeFinished);
    // A star animation still running from an earlier win must end first, or both would write
    // starsShown and goldGotText.
    StopRoutine(animation_);
    animation_ = StartRoutine(StarAnimation());
}

std::string ChallengeHUD::GoldGot(int multiplier) const {
    const double gold = result_.goldEnabled ? result_.goldBooked * multiplier : 0.0;
    return "+" + NumberFormatting::ReturnNumberFormatted(gold) + " <sprite=9>";
}

Routine ChallengeHUD::StarAnimation() {
    // The splash opens first; then the stars come one by one, the earlier best ones quicker.
    co_await WaitForSeconds{0.5f};
    for (int i = 0; i < starsNew; ++i) {
        // With starsOld 1 and starsNew 3, the first star comes after 0.3 s with an old-star sound,
        // the next two after 0.6 s each with amber, and the gold goes ×2, ×3, ×4.
        const bool earnedBefore = i < starsOld;
        co_await WaitForSeconds{earnedBefore ? 0.3f : 0.6f};
        starsShown = i + 1;
        lastStarNew = !earnedBefore;
        if (earnedBefore) {
            Play(kStarOld[i]);
        } else {
            ++amberFloats;
            Play(kStarNew[i]);
        }
        goldGotText = GoldGot(i + 2);
    }
    starAnimationDone = true;
}

} // namespace vellomir
