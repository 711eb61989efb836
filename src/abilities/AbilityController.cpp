/*
 * Gates, spawns and counts the runner's abilities. An Action method asks CheckCooldown, which on
 * success also starts the cooldown, and then builds the ability's object or starts its routine.
 * Update counts the cooldowns down each frame, uses the vortex and the rope hook by itself when
 * automation is on, and then drains energy. Percentages and idle timers live in the runtime's
 * State, while the ready flags and remaining times belong to the component. Events subscribed to
 * in OnEnable can shorten a cooldown, recheck upgrades or move the rope's spawn point.
 */
#include "abilities/AbilityController.h"

#include "abilities/AbilityDestroyer.h"
#include "abilities/AbilityFrenzy.h"
#include "abilities/AbilityKatanaSlash.h"
#include "abilities/AbilityRopeHook.h"
#include "abilities/AbilityShurikenThrow.h"
#include "abilities/AbilityShurikenVortex.h"
#include "core/AbilityEnergy.h"
#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "core/UpgradeEvents.h"
#include "enemies/DamageDealerObject.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "runner/PlayerController.h"
#include "runner/RunnerSettings.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// The slash sweeps through the frames of its picture's folder ("effect/slash/0", "/1", "/2") over its
// lifetime, so the arc opens as it cuts.
AnimationClip SlashSweep(const std::string& firstFrame, float lifetime) {
    // The clip's rate spreads three frames over the lifetime: 0.3 seconds gives 10 frames a
    // second. The floor of 0.01 keeps a zero lifetime from dividing by zero.
    constexpr int kFrames = 3;
    // Keeps the path up to and including its last slash. Without a slash, rfind gives npos, adding
    // 1 wraps to 0 and the folder is empty.
    const std::string folder = firstFrame.substr(0, firstFrame.rfind('/') + 1);
    AnimationClip sweep{"sweep", {}, kFrames / std::max(lifetime, 0.01f), false, ""};
    for (int frame = 0; frame < kFrames; ++frame) {
        sweep.frames.push_back(folder + std::to_string(frame));
    }
    return sweep;
}

// The HUD's "ready" shine on an ability control.
constexpr std::string_view kReadyTrigger = "ready";
// Seconds of the vortex cooldown by its upgrade level.
constexpr float vortexCooldownByLevel[] = {60, 45, 35};

bool Automation() {
    return Data::data() != nullptr && Data::data()->autoKatanaSlash;
}

} // namespace

AbilityController::State& AbilityController::state() {
    return Runtime::State<State>();
}

// The throw's cooldown is the only one taken from the settings; without settings its default of
// 0.5 seconds stands.
void AbilityController::Awake() {
    if (settings != nullptr) {
        shurikenThrowCooldown = settings->shurikenThrowCooldown;
    }
}

void AbilityController::OnEnable() {
    // Any control pressed means the player is there while energy works.
    if (HUDEvents* hud = HUDEvents::instance()) {
        // The handle remembers which object was subscribed to, so OnDisable unsubscribes from that
        // one and not from whatever instance() returns by then.
        hudEvents_ = Handle<HUDEvents>(hud);
        anyActionToken_ = hud->OnAnyAction.Subscribe([] { AbilityEnergy::ResetAfkAchieve(); });
    }
    if (PlayerEvents* events = PlayerEvents::instance()) {
        playerEvents_ = Handle<PlayerEvents>(events);
        // This callback and the two below capture this, so they must be gone before the component
        // is; OnDisable removes them.
        resetToken_ =
            events->OnAbilityResetCD.Subscribe([this](Ability ability) { ResetCooldownNew(ability); });
    }
    if (UpgradeEvents* upgrades = UpgradeEvents::instance()) {
        upgradeEvents_ = Handle<UpgradeEvents>(upgrades);
        recheckToken_ = upgrades->OnUpgradeModifierRecalculate.Subscribe([this] { RecheckUpgrades(); });
    }
    // Each skin holds the rope at its own hand.
    if (CustomizationEvents* customization = CustomizationEvents::instance()) {
        customizationEvents_ = Handle<CustomizationEvents>(customization);
        skinToken_ = customization->OnSkinChange.Subscribe([this] { RecheckSpawnPointForSkin(); });
    }
}

void AbilityController::OnDisable() {
    if (HUDEvents* hud = hudEvents_.Get()) {
        hud->OnAnyAction.Unsubscribe(anyActionToken_);
    }
    hudEvents_.Reset();
    if (PlayerEvents* events = playerEvents_.Get()) {
        events->OnAbilityResetCD.Unsubscribe(resetToken_);
    }
    if (UpgradeEvents* upgrades = upgradeEvents_.Get()) {
        upgrades->OnUpgradeModifierRecalculate.Unsubscribe(recheckToken_);
    }
    if (CustomizationEvents* customization = customizationEvents_.Get()) {
        customization->OnSkinChange.Unsubscribe(skinToken_);
    }
    playerEvents_.Reset();
    upgradeEvents_.Reset();
    customizationEvents_.Reset();
}

// Not a plain query: a true answer has already started the cooldown and cleared the ready flag
// (frenzy's stays set), so call it last, after the other conditions for the ability have passed.
bool AbilityController::CheckCooldown(Ability ability) {
    bool* ready = nullptr;
    switch (ability) {
    case Ability::katanaSlash:
        ready = &katanaSlashReady;
        break;
    case Ability::shurikenThrow:
        ready = &shurikenThrowReady;
        break;
    case Ability::shurikenVortex:
        ready = &shurikenVortexReady;
        break;
    case Ability::ropeHook:
        ready = &ropeHookReady;
        break;
    case Ability::frenzy:
        ready = &frenzyReady;
        break;
    }
    if (ready == nullptr) {
        ErrorLog::Write("unknown ability");
        return true;
    }
    if (!*ready) {
        return false;
    }
    StartCooldownNew(ability);
    // Frenzy has no cooldown of its own: it can start again as soon as the last one has ended.
    *ready = ability == Ability::frenzy;
    return true;
}

// For the four timed abilities this only sets the remaining time; CheckCooldown clears the flag,
// and the next frame's countdown would clear it too.
void AbilityController::StartCooldownNew(Ability ability) {
    switch (ability) {
    case Ability::katanaSlash:
        katanaSlashCooldownNow = katanaSlashCooldown;
        return;
    case Ability::shurikenThrow:
        shurikenThrowCooldownNow = shurikenThrowCooldown;
        return;
    case Ability::shurikenVortex:
        shurikenVortexCooldownNow = state().shurikenVortexCooldown;
        return;
    case Ability::ropeHook:
        ropeHookCooldownNow = static_cast<float>(Upgrade::state().upgrade.ropeHookCooldown);
        return;
    case Ability::frenzy:
        frenzyReady = true;
        return;
    }
    ErrorLog::Write("unknown ability");
}

void AbilityController::ResetCooldownNew(Ability ability) {
    switch (ability) {
    case Ability::katanaSlash:
        if (!katanaSlashReady) {
            // Only shortens, so 0.2 seconds left becomes 0.05 while 0.03 stays as it is. The flag
            // is left false for CountDown to set, so the next slash still waits a moment.
            katanaSlashCooldownNow = std::clamp(katanaSlashCooldownNow, 0.0f, katanaSlashCooldownAfterHit);
        }
        return;
    case Ability::shurikenThrow:
        shurikenThrowCooldownNow = 0;
        shurikenThrowReady = true;
        return;
    case Ability::shurikenVortex:
        // Shines here because setting the flag below makes CountDownTimed take its idle branch,
        // which skips the shine.
        CooldownReadyShine(shurikenVortexReadyShine);
        shurikenVortexCooldownNow = 0;
        shurikenVortexReady = true;
        return;
    case Ability::ropeHook:
        CooldownReadyShine(ropeHookReadyShine);
        ropeHookCooldownNow = 0;
        ropeHookReady = true;
        return;
    case Ability::frenzy:
        frenzyReady = true;
        return;
    }
    ErrorLog::Write("unknown ability");
}

void AbilityController::CooldownReadyShine(Animator* animator) {
    if (animator != nullptr) {
        animator->SetTrigger(kReadyTrigger);
    }
}

void AbilityController::RecheckUpgrades() {
    state().katanaSlashRangeLevel = EconomyOutputs::state().katanaSlashRangeLevel;
    const int level = Upgrade::state().upgrade.shurikenVortexCooldownLevel;
    // Levels 0 to 2 have an entry; any other level keeps the cooldown already in force.
    if (level < 0 || level >= static_cast<int>(std::size(vortexCooldownByLevel))) {
        return;
    }
    const float cooldown = vortexCooldownByLevel[level];
    // This runs on every upgrade recalculation, so only a real change, such as 60 to 45, makes the
    // vortex ready at once. Otherwise unrelated upgrades would cut its cooldown too.
    if (cooldown != state().shurikenVortexCooldown) {
        state().shurikenVortexCooldown = cooldown;
        ResetCooldownNew(Ability::shurikenVortex);
    }
}

void AbilityController::RecheckSpawnPointForSkin() {
    if (spawnPointRopeHook != nullptr) {
        spawnPointRopeHook->transform.localPosition = state().ropeHookSpawnPosition;
    }
}

// With skipCD the slash ignores readiness and leaves a running cooldown untouched.
void AbilityController::ActionKatanaSlashAttack(bool skipCD) {
    const bool normalMode = MainControllerState::Live().gameMode == GameMode::normal;
    if (!skipCD) {
        // Chosen before CheckCooldown because StartCooldownNew copies it, and Update later uses it
        // as the full length for the percentage.
        katanaSlashCooldown = normalMode ? katanaSlashCooldownNormal : katanaSlashCooldownChallenge;
        if (!CheckCooldown(Ability::katanaSlash)) {
            return;
        }
    }
    bool critical = false;
    // Criticals belong to normal mode; in a challenge the && stops before drawing a random number.
    if (normalMode && Random::value() <= Upgrade::state().upgrade.criticalChance) {
        critical = true;
        if (Data::data() != nullptr) {
            ++Data::data()->criticalTimesLifetime;
            ++Data::data()->criticalTimesAscend;
        }
    }
    if (playerController != nullptr && playerController->animatorTop != nullptr) {
        playerController->animatorTop->SetTrigger("katana_slash");
    }
    if (spawnPointKatanaSlash != nullptr && settings != nullptr) {
        Scene& scene = gameObject().scene();
        AbilityKatanaSlash* slash = nullptr;
        {
            // The scope closes before Setup is called, by which time the components and their
            // links are in place; Setup dereferences both the sprite and the damage dealer.
            Runtime::BuildScope scope(scene.runtime());
            GameObject& object = scene.CreateObject("KatanaSlash", spawnPointKatanaSlash);
            SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
            sprite.sprite = settings->katanaSlashSprite;
            sprite.size = settings->katanaSlashSpriteSize;
            sprite.sortingLayer = "Foreground";
            object.AddComponent<Animator>().AddClip(
                SlashSweep(settings->katanaSlashSprite, settings->katanaSlashLifetime));
            BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
            box.size = settings->katanaSlashBox.size;
            box.offset = settings->katanaSlashBox.offset;
            DamageDealerObject& dealer = object.AddComponent<DamageDealerObject>();
            dealer.penetrationsMax = settings->katanaSlashPenetrationsMax;
            dealer.ability = Ability::katanaSlash;
            slash = &object.AddComponent<AbilityKatanaSlash>();
            slash->spriteRenderer = &sprite;
            slash->damageDealer = &dealer;
            object.AddComponent<AbilityDestroyer>();
            // This delayed removal ends the slash together with its sweep, since SlashSweep got
            // the same lifetime.
            Destroy(object, settings->katanaSlashLifetime);
        }
        slash->Setup(critical);
    }
    if (Data::data() != nullptr) {
        ++Data::data()->katanaSlashUsedLifetime;
        ++Data::data()->katanaSlashUsedAscension;
    }
}

void AbilityController::ActionShurikenThrow(GameObject* target, bool skipCD) {
    if (!skipCD && !CheckCooldown(Ability::shurikenThrow)) {
        return;
    }
    if (abilityShurikenThrow != nullptr) {
        const Vector2 cursor = cameraMain != nullptr
                                   ? cameraMain->ScreenToWorldPoint(Input::pointerPosition())
                                   : Input::pointerWorldPosition();
        abilityShurikenThrow->Activate(target, cursor);
    }
}

void AbilityController::ActionShurikenVortex() {
    // The missing-component test comes first so that no cooldown is spent on a vortex that can't
    // start.
    if (abilityShurikenVortex == nullptr || !CheckCooldown(Ability::shurikenVortex)) {
        return;
    }
    abilityShurikenVortex->StartRoutine(abilityShurikenVortex->Activate());
    if (Data::data() != nullptr) {
        ++Data::data()->shurikenVortexUsedLifetime;
        ++Data::data()->shurikenVortexUsedAscension;
    }
    AbilityEnergy::state().shurikenVortextUsedWithEnergy = true;
    RunHooks::PlaySound("shurikenVortex");
}

bool AbilityController::RopeHookAllowedHere() {
    return MainControllerState::Live().gameMode == GameMode::normal ||
           RunInputs::state().challengeRopeHookAvailable;
}

void AbilityController::ActionRopeHook() {
    // CheckCooldown stands last, so a hook refused for missing wiring or by the level keeps its
    // readiness.
    if (spawnPointRopeHook == nullptr || settings == nullptr || !RopeHookAllowedHere() ||
        !CheckCooldown(Ability::ropeHook)) {
        return;
    }
    // The skin decides which hand throws it.
    spawnPointRopeHook->transform.localPosition = state().ropeHookSpawnPosition;
    Scene& scene = gameObject().scene();
    {
        Runtime::BuildScope scope(scene.runtime());
        GameObject& rope = scene.CreateObject("RopeHook", spawnPointRopeHook);
        AbilityRopeHook& hook = rope.AddComponent<AbilityRopeHook>();
        hook.range = Upgrade::state().upgrade.ropeHookRange;
        GameObject& start = scene.CreateObject("pointStart", &rope);
        GameObject& end = scene.CreateObject("pointEnd", &rope);
        hook.pointStart = Handle<GameObject>(start);
        hook.pointEnd = Handle<GameObject>(end);
        // Enough pieces for the rope at its longest.
        const int pieces = static_cast<int>(std::ceil(hook.range / AbilityRopeHook::segmentLength)) + 2;
        // Pieces are built up front and left inactive. A range of 10.5 segment lengths rounds up
        // to 11, and adding 2 gives 13 pieces.
        for (int piece = 0; piece < pieces; ++piece) {
            GameObject& segment = scene.CreateObject("segment", &rope);
            SpriteRenderer& sprite = segment.AddComponent<SpriteRenderer>();
            sprite.sprite = settings->ropeSegmentSprite;
            sprite.size = {AbilityRopeHook::segmentLength, settings->ropeThickness};
            sprite.sortingOrder = 14;
            segment.SetActive(false);
            hook.segments.push_back(&segment);
        }
        SpriteRenderer& grapple = end.AddComponent<SpriteRenderer>();
        grapple.sprite = settings->ropeHookSprite;
        grapple.size = settings->ropeHookBox.size;
        grapple.sortingOrder = 15;
        BoxCollider2D& box = end.AddComponent<BoxCollider2D>();
        box.size = settings->ropeHookBox.size;
        box.offset = settings->ropeHookBox.offset;
        end.AddComponent<RopeHookEnd>().rope = Handle<AbilityRopeHook>(hook);
    }
    if (Data::data() != nullptr) {
        ++Data::data()->ropeHookUsedLifetime;
        ++Data::data()->ropeHookUsedAscension;
    }
    AbilityEnergy::state().ropeHookUsedWithEnergy = true;
}

void AbilityController::ActionFrenzy() {
    // frenzyEnabled is what blocks a second start, because CheckCooldown leaves frenzy ready even
    // while it runs.
    if (abilityFrenzy == nullptr || abilityFrenzy->frenzyEnabled || !CheckCooldown(Ability::frenzy)) {
        return;
    }
    abilityFrenzy->StartRoutine(abilityFrenzy->FrenzyStart());
    if (Data::data() != nullptr) {
        ++Data::data()->frenzyUsedLifetime;
        ++Data::data()->frenzyUsedAscension;
    }
}

// With a full time of 0.5 and frames of 0.25 seconds, the first frame leaves 0.25 (a share of
// 0.5), the second leaves 0, and the third sets ready. Reaching zero and becoming ready are thus
// one frame apart.
void AbilityController::CountDown(float& remaining, float full, bool& ready, float* percent,
                                  float deltaTime) {
    if (remaining > 0) {
        // The upper bound matters when full shrinks midway: with 25 seconds left and a new full
        // time of 20, the rest drops to 20 and the share stays within 1.
        remaining = std::clamp(remaining - deltaTime, 0.0f, full);
        if (percent != nullptr) {
            *percent = full > 0 ? remaining / full : 0;
        }
        ready = false;
    } else {
        if (percent != nullptr) {
            *percent = 0;
        }
        ready = true;
    }
}

// Works in three states: counting down, idle while ready, and the single frame between them that
// sets ready and shines. Idle time starts to add up on the frame after that one, and the next
// countdown puts it back to 0.
void AbilityController::CountDownTimed(float& remaining, float full, bool& ready, float& percent,
                                       float& idleTimer, Animator* shine, float deltaTime) {
    if (remaining > 0) {
        idleTimer = 0;
        remaining = std::clamp(remaining - deltaTime, 0.0f, full);
        percent = full > 0 ? remaining / full : 0;
        ready = false;
    } else if (ready) {
        idleTimer += deltaTime;
        percent = 0;
    } else {
        ready = true;
        CooldownReadyShine(shine);
    }
}

void AbilityController::DrainEnergy(float deltaTime) {
    PlayerData* data = Data::data().get();
    if (!Upgrade::state().upgrade.energyUnlocked || data == nullptr) {
        return;
    }
    // Set before the timer is checked, so the shine goes off one frame after energy runs out.
    if (energyReadyShine != nullptr) {
        energyReadyShine->SetActive(AbilityEnergy::state().energyOn);
    }
    if (AbilityEnergy::state().energyOn) {
        data->energyTimerNow -= deltaTime;
        data->energyTimerTotalLifetime += deltaTime;
        data->energyTimerTotalAscension += deltaTime;
    }
    const float maximum = Upgrade::state().upgrade.energyTimerMax;
    // Holds on every frame while energy is empty, not just when it runs out, so the per-cycle
    // marks stay cleared and energyTimeAfterEnded keeps growing.
    if (data->energyTimerNow <= 0) {
        AbilityEnergy::state().energyOn = false;
        AbilityEnergy::state().energyTimerPercent = 0;
        data->energyTimerNow = 0;
        AbilityEnergy::state().ropeHookUsedWithEnergy = false;
        AbilityEnergy::state().shurikenVortextUsedWithEnergy = false;
        AbilityEnergy::state().firefliesDestroyedThisEnergyCycle = 0;
        AbilityEnergy::state().energyTimeAfterEnded += deltaTime;
    } else if (data->energyTimerNow >= maximum) {
        AbilityEnergy::state().energyTimerPercent = 1;
        data->energyTimerNow = maximum;
    } else {
        // Here the timer lies strictly between 0 and the maximum, so the divisor is positive; 30
        // of 120 seconds gives 0.25.
        AbilityEnergy::state().energyTimerPercent = data->energyTimerNow / maximum;
    }
}

void AbilityController::Update() {
    const float deltaTime = Time::state().deltaTime;
    CountDown(katanaSlashCooldownNow, katanaSlashCooldown, katanaSlashReady,
              &state().katanaSlashCooldownNowPercent, deltaTime);
    CountDown(shurikenThrowCooldownNow, shurikenThrowCooldown, shurikenThrowReady, nullptr, deltaTime);
    // Kept from before the countdown so that automation fires only if the vortex was ready on both
    // sides of it. The frame that turns it ready, with its shine, thus passes first, and the use
    // comes a frame later.
    const bool vortexWasReady = shurikenVortexReady;
    CountDownTimed(shurikenVortexCooldownNow, state().shurikenVortexCooldown, shurikenVortexReady,
                   state().shurikenVortexCooldownNowPercent, state().achTimedShurikenVortex,
                   shurikenVortexReadyShine, deltaTime);
    if (vortexWasReady && shurikenVortexReady && Automation() &&
        Upgrade::state().upgrade.shurikenVortexUnlocked) {
        ActionShurikenVortex();
    }
    const bool hookWasReady = ropeHookReady;
    CountDownTimed(ropeHookCooldownNow, static_cast<float>(Upgrade::state().upgrade.ropeHookCooldown),
                   ropeHookReady, state().ropeHookCooldownNowPercent, state().achTimedRopeHook,
                   ropeHookReadyShine, deltaTime);
    if (hookWasReady && ropeHookReady && Automation() && Upgrade::state().upgrade.ropeHookUnlocked) {
        ActionRopeHook();
    }
    const bool normalMode = MainControllerState::Live().gameMode == GameMode::normal;
    // The remembered mode starts as normal, so a run that begins in a challenge reports the change
    // on its first frame. This comes before DrainEnergy, which then works on the energy state the
    // change leaves behind.
    if (normalMode != normalModeLastFrame_) {
        normalModeLastFrame_ = normalMode;
        AbilityEnergy::ChangeGamemode(normalMode);
    }
    DrainEnergy(deltaTime);
    AbilityEnergy::CountEffectiveStreak(deltaTime);
    state().achTimedTotalTimer += deltaTime;
    // Idle timers grow only while their ability is ready and unused, so the total keeps running as
    // long as both are used within about two seconds of becoming ready.
    if (state().achTimedRopeHook > 2 || state().achTimedShurikenVortex > 2) {
        state().achTimedTotalTimer = 0;
    }
}

} // namespace vellomir
