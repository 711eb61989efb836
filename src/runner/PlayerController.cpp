/*
 * Drives the running ninja: controls, speed steps, ability states and the payout of kills. News
 * arrives through the PlayerEvents subscriptions made in OnEnable; ChangeState turns a state event
 * into visibility, pose and immunity, and the other listeners consult the class-wide state to
 * decide what a collision, a rush or a nearby enemy means. Update handles the pointer first, then
 * a requested slash, then timers and after-images, while FixedUpdate turns the rush or the current
 * step into horizontal velocity. Outside normal mode speed events leave the step alone, and gold
 * is booked for the challenge instead of the save.
 */
#include "runner/PlayerController.h"

#include "core/AbilityActions.h"
#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/FireflyEvent.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/NumberFormatting.h"
#include "core/PlayerControls.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "core/VisualEffect.h"
#include "enemies/EnemyCollider.h"
#include "enemies/EnemyController.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "localization/LanguageManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "runner/AfterImageRule.h"
#include "runner/GhostTrail.h"
#include "runner/RunnerSettings.h"

#include <algorithm>

namespace vellomir {

namespace {

constexpr Vector2 kRespawnPoint{0, -2.6f};
// Energy presses are counted within windows of this many seconds.
constexpr float energyPressWindow = 5.0f;
// The holidays' amber gift of a holiday firefly, at most three a day.
constexpr int holidayGiftAmber = 3;
constexpr int holidayGiftFireflyDailyMax = 3;

// Separates the main run from the challenges: speed-step changes, the energy control and direct
// gold payments depend on it.
bool InNormalMode() {
    return MainControllerState::Live().gameMode == GameMode::normal;
}

void AnyAction() {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->AnyAction();
    }
}

void Toast(const std::string& text) {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->ToastEvent(text, false);
    }
}

} // namespace

PlayerController::State& PlayerController::state() {
    return Runtime::State<State>();
}

void PlayerController::Awake() {
    // Only a zero is replaced by the base of 4, so a maximum set before this runner awoke is kept.
    if (SpeedStepMax::state().speedStepMaxEffective == 0) {
        SpeedStepMax::state().speedStepMaxEffective = speedStepMax;
    }
    state().speedStepNow = 1;
    state().speedStepSpeedIncrease = SpeedSteps::SpeedIncreaseTable();
    if (settings != nullptr) {
        speedRushing = settings->speedRushing;
    }
    state().characterState = CharacterState::normal;
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->PlayerStateChange(CharacterState::normal);
    }
    // Has to follow the state event: ChangeState shows the body for the normal state, while a save
    // without a first character choice must start with it hidden.
    ShowBody(Data::data() != nullptr && Data::data()->skinFirstChoiceDoneNew);
}

void PlayerController::OnEnable() {
    PlayerEvents* events = PlayerEvents::instance();
    if (events == nullptr) {
        return;
    }
    // Remembers the very instance subscribed to, so that OnDisable unsubscribes there and not from
    // whichever instance is current by then.
    events_ = Handle<PlayerEvents>(events);
    // The order is a contract with OnDisable, which unsubscribes by index: token 0 belongs to
    // OnSpeedUp, token 6 to OnShurikenThrow. A new listener needs the same slot in both places and
    // a larger array.
    subscriptions_ = {
        events->OnSpeedUp.Subscribe([this](int by) { IncreaseSpeed(by); }),
        events->OnSpeedReset.Subscribe([this](bool full) { SpeedReset(full); }),
        events->OnEnemyDestroy.Subscribe([this](const EnemyKill& kill) { EnemyDestroyed(kill); }),
        events->OnPlayerStateChange.Subscribe([this](CharacterState state) { ChangeState(state); }),
        events->OnEnemyInRange.Subscribe([this] { EnemyInRange(); }),
        events->OnRushFromHook.Subscribe([this](int most) { RushToNextTargetEventCall(most); }),
        events->OnShurikenThrow.Subscribe([this] { ShurikenThrowAnimation(); }),
    };
}

void PlayerController::OnDisable() {
    PlayerEvents* events = events_.Get();
    // Also the case when OnEnable found no events and therefore subscribed to nothing.
    if (events == nullptr) {
        return;
    }
    events->OnSpeedUp.Unsubscribe(subscriptions_[0]);
    events->OnSpeedReset.Unsubscribe(subscriptions_[1]);
    events->OnEnemyDestroy.Unsubscribe(subscriptions_[2]);
    events->OnPlayerStateChange.Unsubscribe(subscriptions_[3]);
    events->OnEnemyInRange.Unsubscribe(subscriptions_[4]);
    events->OnRushFromHook.Unsubscribe(subscriptions_[5]);
    events->OnShurikenThrow.Unsubscribe(subscriptions_[6]);
    events_.Reset();
}

bool PlayerController::bodyShown() const {
    return bodySprite != nullptr && bodySprite->visible && legsSprite != nullptr && legsSprite->visible;
}

void PlayerController::ShowBody(bool shown) {
    if (bodySprite != nullptr) {
        bodySprite->visible = shown;
    }
    if (legsSprite != nullptr) {
        legsSprite->visible = shown;
    }
}

void PlayerController::ActivatePlayer() {
    ShowBody(true);
}

void PlayerController::Respawn(bool ascensionCall) {
    transform().SetPosition(kRespawnPoint);
    // Published at once, because FixedUpdate would otherwise report the old place until its next
    // step.
    RunOutputs::state().playerPosition = kRespawnPoint;
    if (ascensionCall && ascensionVortexSpawnPoint != nullptr && settings != nullptr) {
        SpawnVisualEffect(gameObject().scene(), settings->ascensionVortex, {}, ascensionVortexSpawnPoint);
    }
}

void PlayerController::ButtonKatanaSlash() {
    // Restarts on every press, even one the current state turns down, so the timer measures
    // pressing and not successful slashes.
    state().spamButtonTimerKatana = 0;
    AnyAction();
    if (state().characterState == CharacterState::normal) {
        // Only a request: Update carries it out after the pointer check, which lets a tap on a
        // firefly cancel the slash.
        katanaSlashCalled = true;
    }
}

void PlayerController::ButtonShurikenVortex() {
    // A locked ability returns before the timer and AnyAction, so pressing its control has no
    // effect at all. The rope hook follows the same order.
    if (!Upgrade::state().upgrade.shurikenVortexUnlocked) {
        return;
    }
    state().spamButtonTimerShurikenVortex = 0;
    AnyAction();
    if (state().characterState == CharacterState::normal && abilityController != nullptr) {
        abilityController->ActionShurikenVortex();
    }
}

void PlayerController::ButtonRopeHook() {
    if (!Upgrade::state().upgrade.ropeHookUnlocked) {
        return;
    }
    state().spamButtonTimerRopeHook = 0;
    AnyAction();
    if (state().characterState == CharacterState::normal && abilityController != nullptr) {
        abilityController->ActionRopeHook();
    }
}

void PlayerController::ButtonEnergy() {
    if (!Upgrade::state().upgrade.energyUnlocked || !InNormalMode()) {
        return;
    }
    AnyAction();
    ++state().timesEnergyButtonPressed;
    if (state().spamButtonTimerEnergy > energyPressWindow) {
        state().spamButtonTimerEnergy = 0;
        state().timesEnergyButtonPressed = 0;
    }
    // The control is a toggle. Switching on stores the present energy percentage and opens the
    // achievement, which SpeedReset closes again at a collision in normal mode; switching off
    // clears the cycle's firefly count.
    AbilityEnergy::state().energyOn = !AbilityEnergy::state().energyOn;
    if (AbilityEnergy::state().energyOn) {
        AbilityEnergy::state().afk = true;
        AbilityEnergy::state().achieveEffectiveEnergyEarnable = true;
        AbilityEnergy::state().energyActivatedAtPercent = AbilityEnergy::state().energyTimerPercent;
        AbilityEnergy::state().energyTimeAfterEnded = 0;
    } else {
        AbilityEnergy::state().firefliesDestroyedThisEnergyCycle = 0;
    }
    // Cleared in both directions, so that what was used in one energy period does not count in the
    // next.
    AbilityEnergy::state().achieveEffectiveEnergyTimerTreshold = 0;
    AbilityEnergy::state().ropeHookUsedWithEnergy = false;
    AbilityEnergy::state().shurikenVortextUsedWithEnergy = false;
}

void PlayerController::CheckTargetClick(bool /*mobileTouch*/) {
    // Comes before the menu check, so a tap on a menu is reported as an action too.
    AnyAction();
    // The front end answers whether the pointer is over one of the menus; a tap there is the menu's.
    if (RunHooks::state().pointerOverInterface && RunHooks::state().pointerOverInterface()) {
        return;
    }
    const Vector2 world = cameraMain != nullptr ? cameraMain->ScreenToWorldPoint(Input::pointerPosition())
                                                : Input::pointerWorldPosition();
    // Several colliders may lie under the pointer. Those without a living firefly are passed over,
    // and the first match ends the search, so one tap throws at most one shuriken.
    for (BoxCollider2D* collider : Physics2D::OverlapPoint(world)) {
        const EnemyCollider* enemyCollider = collider->gameObject().GetComponent<EnemyCollider>();
        EnemyController* enemy = enemyCollider != nullptr ? enemyCollider->enemyController : nullptr;
        if (enemy == nullptr || enemy->enemyType != EnemyType::firefly || !enemy->alive) {
            continue;
        }
        // The same press may also have requested a slash; dropping it here makes the tap a throw
        // and not both.
        katanaSlashCalled = false;
        if (abilityController != nullptr) {
            abilityController->ActionShurikenThrow(enemy->centerPosition, false);
        }
        if (RunHooks::state().fireflyPlayerClick) {
            RunHooks::state().fireflyPlayerClick(*enemy);
        }
        return;
    }
}

void PlayerController::IncreaseSpeed(int speedUpBy) {
    if (!InNormalMode()) {
        return;
    }
    state().speedStepNow = SpeedSteps::Raised(state().speedStepNow, speedUpBy,
                                              Upgrade::state().upgrade.speedStepIncreaseByHitMod,
                                              SpeedStepMax::state().speedStepMaxEffective);
}

// Gives only the animation, effect and sound of a collision; whether the step falls is decided in
// SpeedReset.
void PlayerController::HitFeedback() {
    if (animatorTop != nullptr) {
        animatorTop->SetTrigger("hit");
    }
    if (buffSpawnPointOverHead != nullptr && settings != nullptr) {
        SpawnVisualEffect(gameObject().scene(), settings->speedResetEffect,
                          buffSpawnPointOverHead->transform.localPosition, &gameObject());
    }
    RunHooks::PlaySound("collided");
}

// Outside normal mode a collision is feedback only. In normal mode it first ends the energy
// achievement's chance, even when immunity or a disabled reset then spares the step.
void PlayerController::SpeedReset(bool fullReset) {
    if (!InNormalMode()) {
        HitFeedback();
        return;
    }
    AbilityEnergy::state().achieveEffectiveEnergyEarnable = false;
    if (state().speedStepResetDisabled || immune) {
        return;
    }
    // At step 1 there is nothing to lose, so the runner shows no reaction.
    if (state().speedStepNow > 1) {
        HitFeedback();
    }
    const int before = state().speedStepNow;
    state().speedStepNow = SpeedSteps::Lowered(state().speedStepNow, fullReset,
                                               Upgrade::state().upgrade.speedStepDeteriorationByHitLevel,
                                               SpeedStepMax::state().speedStepMaxEffective);
    // A blocked hit that takes step 6 to step 4 adds one loss and stores 6. A full reset, or a hit
    // that leaves the step as it was, is not recorded.
    if (!fullReset && state().speedStepNow < before) {
        ++state().speedLosses;
        state().speedStepBeforeLoss = before;
    }
}

// Reached through the OnPlayerStateChange event, which is how the rush changes state as well. A
// state has to undo what an earlier one may have left behind: normal brings back the body and ends
// both the hook pose and the immunity.
void PlayerController::ChangeState(CharacterState next) {
    state().characterState = next;
    switch (next) {
    case CharacterState::normal:
        ShowBody(true);
        if (animatorTop != nullptr) {
            animatorTop->SetBool("rope_hook", false);
        }
        immune = false;
        break;
    // Nothing is touched on purpose of the flow: a rush that follows the rope hook keeps its pose
    // and immunity until the normal state returns.
    case CharacterState::rushing:
        break;
    case CharacterState::shurikenVortex:
        if (animatorTop != nullptr) {
            animatorTop->SetBool("rope_hook", false);
        }
        ShowBody(false);
        immune = true;
        break;
    case CharacterState::ropeHook:
        if (animatorTop != nullptr) {
            animatorTop->SetBool("rope_hook", true);
        }
        immune = true;
        break;
    }
}

void PlayerController::RushToNextTargetEventCall(int maxEnemiesDestroyed) {
    // A request during a rush is dropped, so that a second routine does not share the counter and
    // end the first rush early.
    if (state().characterState != CharacterState::rushing) {
        StartRoutine(RushToNextTarget(maxEnemiesDestroyed));
    }
}

// Raises the rushing state, checks every tenth of a second and then returns to normal.
// EnemyInRange feeds the counter, so with a maximum of 3 the rush ends at the first check after
// the third enemy came in range, or earlier when the time is up.
Routine PlayerController::RushToNextTarget(int maxEnemiesDestroyed) {
    PlayerEvents* events = PlayerEvents::instance();
    if (events != nullptr) {
        events->PlayerStateChange(CharacterState::rushing);
    }
    state().enemiesDestroyedInRush = 0;
    // Summed in single precision: the tenth wait already passes 1.0, so a rush lasts ten waits at most.
    float elapsed = 0;
    while (true) {
        co_await WaitForSeconds{0.1f};
        elapsed += 0.1f;
        if (state().enemiesDestroyedInRush >= maxEnemiesDestroyed || elapsed > state().rushingDuration) {
            break;
        }
    }
    // Fetched again because the instance seen at the start may be gone after the waits.
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->PlayerStateChange(CharacterState::normal);
    }
}

void PlayerController::EnemyInRange() {
    if (abilityController == nullptr) {
        return;
    }
    if (state().characterState == CharacterState::rushing) {
        // Set before the attack, so that a kill reported during the call already finds the bonus.
        // The enemy also counts toward the rush's maximum as soon as it is in range, without
        // waiting for its destruction.
        nextCoinIncomeMultiplyByRopeHook = true;
        ++state().enemiesDestroyedInRush;
        abilityController->ActionKatanaSlashAttack(true);
    } else if (AbilityEnergy::state().energyOn && state().characterState != CharacterState::shurikenVortex) {
        // With energy on, an enemy in range triggers the slash without a press. The vortex state
        // is left out of this.
        abilityController->ActionKatanaSlashAttack(false);
        AbilityEnergy::state().achieveEffectiveEnergyTimerTreshold = 0;
    }
    if (Data::data() != nullptr && Data::data()->autoKatanaSlash) {
        abilityController->ActionKatanaSlashAttack(true);
    }
}

// Settles a kill in a fixed order: step, ability multiplier, income, energy, then the challenge's
// booking or the save's gold. The price is a local copy that the first two stages adjust, so it
// must be complete before KillGold reads it. Without loaded data nothing happens, and a pending
// rope-hook bonus stays pending.
void PlayerController::EnemyDestroyed(const EnemyKill& kill) {
    PlayerData* data = Data::data().get();
    if (data == nullptr) {
        return;
    }
    const Upgrades& upgrades = Upgrade::state().upgrade;
    const bool normalMode = InNormalMode();
    KillPrice price = kill.price;
    const bool firefly = kill.enemy != nullptr && kill.enemy->enemyType == EnemyType::firefly;
    if (firefly) {
        // Fireflies always pay at the top step.
        price.speedStep = normalMode ? SpeedStepMax::state().speedStepMaxEffective
                                     : RunInputs::state().challengeSpeedStepMaxEffectiveSave;
        if (AbilityEnergy::state().energyOn) {
            ++AbilityEnergy::state().firefliesDestroyedThisEnergyCycle;
        }
    } else if (kill.countsSpeedStep && upgrades.speedStepCoinMultiplierUnlocked) {
        // Without both the kill's consent and the upgrade, the step already in the price stands.
        // Challenges take the saved maximum, since speed events do not move the live step there.
        price.speedStep =
            normalMode ? state().speedStepNow : RunInputs::state().challengeSpeedStepMaxEffectiveSave;
    }

    const Ability abilityType = kill.ability;
    // The branches exclude one another, so a kill gets at most one ability multiplier and one pair
    // of counters. The vortex is tested first and leaves a pending rope-hook bonus for a later
    // kill.
    if (abilityType == Ability::shurikenVortex) {
        price.abilityMultiplier = upgrades.shurikenVortexMultiplier;
        ++data->shurikenVortexEnemiesDestroyedLifetime;
        ++data->shurikenVortexEnemiesDestroyedAscension;
    } else if (nextCoinIncomeMultiplyByRopeHook) {
        // Spent by a single kill, which then counts for the rope hook even if its ability was the
        // katana slash.
        nextCoinIncomeMultiplyByRopeHook = false;
        price.abilityMultiplier = upgrades.ropeHookGoldMultiplier;
        ++data->ropeHookEnemiesDestroyedLifetime;
        ++data->ropeHookEnemiesDestroyedAscension;
    } else if (abilityType == Ability::katanaSlash) {
        ++data->katanaSlashEnemiesDestroyedLifetime;
        ++data->katanaSlashEnemiesDestroyedAscension;
    }

    const double income = KillGold(price, kill.coinsValue);

    // A kill adds to energyTimerNow only while energy is off and only in normal mode; with energy
    // on it goes into the statistics instead.
    if (AbilityEnergy::state().energyOn) {
        ++data->energyEnemiesDestroyedLifetime;
        ++data->energyEnemiesDestroyedAscension;
    } else if (normalMode) {
        data->energyTimerNow += upgrades.energyTimeGotPerEnemy;
    }

    // A challenge kill ends here: the counters above have been raised, but the save gets no gold
    // and there is no toast or critical sign. With gold enabled, an income of 200 and a multiplier
    // of 1.5 add 300 to the challenge's total.
    if (!normalMode) {
        ++RunOutputs::state().enemiesDestroyed;
        if (RunInputs::state().challengeGoldEnabled) {
            RunOutputs::state().goldGotInChallenge += income * upgrades.challengesGoldMultiplier;
        }
        state().achPickyNinja = 0;
        return;
    }

    data->GoldIncrease(income);
    RunOutputs::state().goldFromKills += income;
    if (RunHooks::state().newIncome) {
        RunHooks::state().newIncome(income);
    }
    EventToasts(kill.event, income);

    // Three hellhounds in a row give 3; any other enemy, or a kill without one, starts the streak
    // again at 0.
    if (kill.enemy != nullptr && kill.enemy->enemyType == EnemyType::hellhound) {
        ++state().achPickyNinja;
    } else {
        state().achPickyNinja = 0;
    }
    if (kill.price.critical && criticalStrikeSpawnPoint != nullptr && settings != nullptr) {
        SpawnVisualEffect(gameObject().scene(), settings->criticalSign, {}, criticalStrikeSpawnPoint);
    }
}

// Relies on the data check made in EnemyDestroyed. The income has already been credited there, so
// the coin cases only announce it and add it to the event statistics.
void PlayerController::EventToasts(const FireflyEvent* eventActivated, double income) {
    if (eventActivated == nullptr) {
        return;
    }
    PlayerData& data = *Data::data();
    switch (eventActivated->eventType) {
    case FireflyEventType::coinDropRegular:
        Toast("+" + NumberFormatting::ReturnNumberFormatted(income) + " <sprite=9>");
        data.eventCoinValueGotLifetime += income;
        data.eventCoinValueGotAscension += income;
        return;
    case FireflyEventType::coinDropBig:
    case FireflyEventType::coinDropMEGA:
        Toast(eventActivated->toastString + " +" + NumberFormatting::ReturnNumberFormatted(income) +
              " <sprite=9>");
        data.eventCoinValueGotLifetime += income;
        data.eventCoinValueGotAscension += income;
        return;
    default:
        break;
    }
    // A holiday firefly's kill reports the gift record.
    if (!RunHooks::state().fireflyHolidayEvent || eventActivated != RunHooks::state().fireflyHolidayEvent()) {
        return;
    }
    // Announces the gift and pays it in one go: with a count of 2 the toast reads 2/3 and the save
    // gains 3 amber.
    const auto gift = [&data](const char* colour) {
        Toast(std::string("<size=75%><color=") + colour + ">" +
              LanguageManager::GetTranslation("GENERAL.HOLIDAY.WINTERSOLSTICE.DAILYGIFT") + " " +
              std::to_string(data.holidayFireflyDestroyedToday) + "/" +
              std::to_string(holidayGiftFireflyDailyMax) + "</color></size><br><color=#FF8000FF>+" +
              NumberFormatting::ElixirFormatting(holidayGiftAmber) + "</color> <sprite=8>");
        data.AmberIncrease(holidayGiftAmber);
    };
    // One gift per holiday firefly; when both holidays run, it is the winter one.
    if (EconomyInputs::state().christmasActive) {
        gift("#00FFFF");
    } else if (EconomyInputs::state().springFestivalActive) {
        gift("#FFB7C5");
    }
}

void PlayerController::ShurikenThrowAnimation() {
    if (animatorTop != nullptr) {
        animatorTop->SetTrigger("shuriken");
    }
}

void PlayerController::CountSpeedAndControlTimers(float deltaTime) {
    if (Data::data() != nullptr &&
        state().speedStepNow >= SpeedSteps::Reachable(SpeedStepMax::state().speedStepMaxEffective)) {
        Data::data()->timeSpeedStepMaxed += deltaTime;
    }
    // At step 3 with energy off, entries 1 to 3 grow and the higher ones fall to 0; switching
    // energy on clears them all. Entry 0 is not used.
    for (int j = 1; j < speedStepMaxTotal; ++j) {
        float& counter = state().speedStepActiveCounter[static_cast<std::size_t>(j)];
        counter = AbilityEnergy::state().energyOn || state().speedStepNow < j ? 0 : counter + deltaTime;
    }
    for (float* timer : {&state().spamButtonTimerKatana, &state().spamButtonTimerEnergy,
                         &state().spamButtonTimerRopeHook, &state().spamButtonTimerShurikenVortex,
                         &state().spamButtonTotalAchieveTimer, &state().spamButtonKatanaAchieveTimer}) {
        *timer += deltaTime;
    }
    // The total grows only while all three abilities are pressed often enough: a rope hook left
    // alone for 2 seconds clears it, however busy the other two are.
    if (state().spamButtonTimerKatana > 1.9f || state().spamButtonTimerRopeHook > 1.9f ||
        state().spamButtonTimerShurikenVortex > 1.9f) {
        state().spamButtonTotalAchieveTimer = 0;
    }
    // The katana has its own, tighter limit: a pause of 1.5 seconds ends this streak but not the
    // total above.
    if (state().spamButtonTimerKatana > 1.0f) {
        state().spamButtonKatanaAchieveTimer = 0;
    }
}

void PlayerController::Update() {
    if (!MainControllerState::Live().bootupDone) {
        return;
    }
    // Must stay ahead of the slash below, because a tap on a firefly withdraws the request.
    if (Input::GetPointerDown()) {
        CheckTargetClick(Input::pointerIsTouch());
    }
    if (katanaSlashCalled) {
        // Cleared even without an ability controller, so a request does not linger into later
        // frames.
        katanaSlashCalled = false;
        if (abilityController != nullptr) {
            abilityController->ActionKatanaSlashAttack(false);
        }
    }
    if (InNormalMode()) {
        // Skipped in challenges, where the timers stand still instead of starting over.
        CountSpeedAndControlTimers(Time::state().deltaTime);
    }
    RunningGhostTrail();
}

void PlayerController::RunningGhostTrail() {
    trailTimer += Time::state().deltaTime;
    if (trailTimer < waitTime) {
        return;
    }
    // Restarts before the checks below, so an image that is skipped is not made up for later.
    trailTimer = 0;
    // Chosen only when an image is due, so a rush that begins in the middle of a wait changes the
    // rhythm from the next one on.
    waitTime = AfterImageRule::waitTimeNormal;
    if (state().characterState == CharacterState::rushing) {
        waitTime = AfterImageRule::waitTimeRushing;
    }
    const std::optional<float> intensity =
        AfterImageRule::Intensity(state().characterState, state().speedStepNow);
    // Low power spares the battery the extra sprites.
    if (!intensity || PlayerControls::Live().lowPower) {
        return;
    }
    const AfterImageRule::Look look = AfterImageRule::LookFor(*intensity);
    // Body and legs are separate sprites, so one moment of the trail takes up to two objects, each
    // removing itself after its fade.
    for (const SpriteRenderer* source : {bodySprite, legsSprite}) {
        if (source == nullptr) {
            continue;
        }
        GameObject& image = gameObject().scene().CreateObject("GhostTrail");
        SpriteRenderer& sprite = image.AddComponent<SpriteRenderer>();
        GhostTrail& trail = image.AddComponent<GhostTrail>();
        // Setup writes through this pointer, so it has to be assigned first.
        trail.spriteRenderer = &sprite;
        trail.Setup(*source, look.opacity, {look.red, look.green, look.blue, 1}, trailDuration);
    }
}

void PlayerController::FixedUpdate() {
    if (!MainControllerState::Live().bootupDone || rb == nullptr) {
        return;
    }
    // Only the horizontal part is replaced below; the vertical speed is handed back as it was, so
    // falling is not disturbed.
    const Vector2 velocity = rb->velocity();
    if (state().characterState == CharacterState::rushing) {
        rb->SetVelocity({speedRushing, velocity.y});
        if (animatorBottom != nullptr) {
            animatorBottom->speed = 3;
        }
    } else {
        // Keeps the table index in range whatever the shared step holds.
        const int step = std::clamp(state().speedStepNow, 0, SpeedSteps::lastStep);
        // A table entry of 0.5 raises the base speed of 5 to 7.5 units per second.
        rb->SetVelocity(
            {speed * (1 + state().speedStepSpeedIncrease[static_cast<std::size_t>(step)]), velocity.y});
        if (animatorBottom != nullptr) {
            // The legs quicken evenly with the step: step 7 gives about 1.67, and step 21 reaches
            // 3, the pace of a rush.
            animatorBottom->speed = static_cast<float>(state().speedStepNow) / 21.0f * 2 + 1;
        }
    }
    // Published for readers outside this class on each physics step, after the velocity is set;
    // the position itself is the one before that velocity has acted.
    RunOutputs::state().playerPosition = transform().position();
}

} // namespace vellomir
