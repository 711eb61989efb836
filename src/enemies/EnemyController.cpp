/*
 * Turns hits into deaths and deaths into pay. A hit enters at TakeDamage and goes on to
 * DamageCallback if the enemy survives it, or to Destroyed if it kills. Destroyed prices the kill
 * by kind, draws a reward from that price, raises the player's counters, tells the listeners and
 * then takes the body off the stage. The steps share the health count, the alive flag and the rope
 * hook's mark, and Setup gives the health that the hits count down.
 */
#include "enemies/EnemyController.h"

#include "core/Data.h"
#include "core/FireflyEvent.h"
#include "core/KillPrice.h"
#include "core/MainControllerState.h"
#include "core/PlayerControls.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "core/TagReferences.h"
#include "core/VisualEffect.h"
#include "enemies/CoinBurst.h"
#include "enemies/EnemyCatalogue.h"
#include "enemies/FallingBody.h"
#include "enemies/KillReward.h"
#include "enemies/LivingEnemies.h"
#include "enemies/Shieldbearer.h"
#include "enemies/StopPlayerCollider.h"
#include "enemies/StruckFlash.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "progression/Upgrade.h"

#include <cmath>

namespace vellomir {

namespace {

// One chance in this many per kill to find the kind's rare colour.
constexpr int rareColourOdds = 40000;

// Base coins of the regular, big and mega firefly drops, before the firefly coin multiplier.
constexpr float fireflyCoinsRegular = 70;
constexpr float fireflyCoinsBig = 450;
constexpr float fireflyCoinsMega = 1200;

// A colour once found stays found, and from then on no random number is drawn for that kind.
void RollRareColour(bool& flag) {
    if (!flag && Random::Range(0, rareColourOdds) == 0) {
        flag = true;
    }
}

} // namespace

// Refills the health and marks the enemy alive, so it belongs before the first hit.
void EnemyController::Setup(int healthMaxImport) {
    healthMax = healthMaxImport;
    healthNow = healthMaxImport;
    alive = true;
}

void EnemyController::TakeDamage(Ability abilityType, bool critical) {
    // An enemy the runner has run into can no longer be hurt.
    if (StoppedTheRunner()) {
        return;
    }
    // The count from before this hit decides the kill: with health 2, the first hit sees 2 and the
    // enemy survives, the second sees 1 and kills.
    const int healthBefore = healthNow;
    healthNow -= 1;
    // A hit on an enemy already dead stops here, so Destroyed does not pay for it a second time.
    if (!alive) {
        return;
    }
    if (abilityType == Ability::shurikenVortex || healthBefore <= 1) {
        Destroyed(abilityType, critical);
    } else {
        StruckFlash::Strike(enemyObjectToDestroy != nullptr ? *enemyObjectToDestroy : gameObject());
        DamageCallback(abilityType);
    }
}

void EnemyController::DamageCallback(Ability ability) {
    switch (enemyType) {
    case EnemyType::samurai:
    case EnemyType::spearman:
    case EnemyType::hellhound:
    case EnemyType::firefly:
        return;
    case EnemyType::shieldBearer:
        if (shieldBearer != nullptr) {
            DisableDamaging();
            shieldBearer->TakeDamage(nextHitRopeHook);
            // A katana hit on a bearer the rope hook has not caught leaves a mark, which Destroyed
            // reads at the kill to grant the reversed-shieldbearer achievement.
            if (ability == Ability::katanaSlash && !nextHitRopeHook) {
                shieldBearer->achieveWrongOrderEarnable = true;
            }
            return;
        }
        break;
    case EnemyType::none:
        break;
    }
    ErrorLog::Write("Unknown enemy");
}

void EnemyController::DisableDamaging() {
    if (StopPlayerCollider* box = stopPlayerCollider.Get()) {
        box->colliderWorking = false;
    }
}

// There are three cases: a live box answers with its own flag, a handle that was never set means
// no box and gives false, and a handle that was set but no longer finds its box gives true.
bool EnemyController::StoppedTheRunner() const {
    if (const StopPlayerCollider* box = stopPlayerCollider.Get()) {
        return box->playerStopped;
    }
    // A blocking box goes before its enemy only when it is destroyed on impact with the runner.
    return stopPlayerCollider != Handle<StopPlayerCollider>();
}

Vector2 EnemyController::CenterPoint() const {
    return centerPosition != nullptr ? centerPosition->transform.position() : transform().position();
}

void EnemyController::Destroyed(Ability ability, bool critical) {
    // The rope hook's mark outranks the ability that struck: a hooked shieldbearer finished by a
    // katana slash raises the rope-hook counters. The mark is used up here.
    if (nextHitRopeHook) {
        nextHitRopeHook = false;
        ability = Ability::ropeHook;
    }
    PlayerData* data = Data::data().get();
    // Without player data or a coin template nothing is paid, counted or announced, yet the enemy
    // is still removed below.
    if (coin != nullptr && data != nullptr) {
        const Upgrades& upgrades = Upgrade::state().upgrade;
        FireflyEvent none; // a kill that sets off nothing: type none, locked, no chance or duration
        // Starts at a local, so listeners that get this pointer in the event below must not keep
        // it after the kill.
        FireflyEvent* eventActivated = &none;
        bool useSpeedMultiplier = true;
        bool noCoins = false;
        KillPrice price;
        price.kind = enemyType;
        switch (enemyType) {
        case EnemyType::firefly: {
            // A holiday firefly skips the firefly counters and the random event, and raises its
            // own daily counter instead. An unset hook means the firefly is an ordinary one.
            if (RunHooks::state().fireflyIsHoliday && RunHooks::state().fireflyIsHoliday(*this)) {
                ++data->holidayFireflyDestroyedToday;
                if (RunHooks::state().fireflyHolidayEvent) {
                    if (FireflyEvent* gift = RunHooks::state().fireflyHolidayEvent()) {
                        eventActivated = gift;
                    }
                }
                // Makes the draw return an empty reward before it uses any random number.
                noCoins = true;
            } else {
                const bool rainbow =
                    RunHooks::state().fireflyIsRainbow && RunHooks::state().fireflyIsRainbow(*this);
                // Without a hook, or when it returns null, the event stays the empty one and sets
                // no coins.
                if (RunHooks::state().fireflyRandomEvent) {
                    if (FireflyEvent* drawn = RunHooks::state().fireflyRandomEvent(rainbow)) {
                        eventActivated = drawn;
                    }
                }
                // Only the coin-drop events set a price: with a multiplier of 2, the big drop asks
                // for 2 x 450 = 900 coins. Other events leave the price's coins at their default.
                switch (eventActivated->eventType) {
                case FireflyEventType::coinDropRegular:
                    price.coins = upgrades.fireflyCoinMultiplier * fireflyCoinsRegular;
                    break;
                case FireflyEventType::coinDropBig:
                    price.coins = upgrades.fireflyCoinMultiplier * fireflyCoinsBig;
                    break;
                case FireflyEventType::coinDropMEGA:
                    price.coins = upgrades.fireflyCoinMultiplier * fireflyCoinsMega;
                    break;
                default:
                    break;
                }
                ++data->fireflyDestroyedLifetime;
                ++data->fireflyDestroyedAscension;
                if (rainbow) {
                    ++data->fireflyRainbowDestroyedLifetime;
                    ++data->fireflyRainbowDestroyedAscension;
                }
                if (ability == Ability::shurikenVortex) {
                    ++data->shurikenVortexFireflyDestroyedLifetime;
                    ++data->shurikenVortexFireflyDestroyedAscension;
                }
            }
            RunHooks::PlaySound("firefly");
            if (RunHooks::state().fireflyDestroyed) {
                RunHooks::state().fireflyDestroyed(*this);
            }
            useSpeedMultiplier = false;
            break;
        }
        case EnemyType::samurai:
            price.coins = coinsBase;
            price.extraCoins = upgrades.enemySamuraiExtraCoinDropped;
            ++data->samuraiDestroyedLifetime;
            ++data->samuraiDestroyedAscension;
            RollRareColour(data->randomColorGotSamurai);
            break;
        case EnemyType::spearman:
            price.coins = coinsBase;
            price.extraCoins = upgrades.enemySpearmanExtraCoinDropped;
            ++data->spearmanDestroyedLifetime;
            ++data->spearmanDestroyedAscension;
            RollRareColour(data->randomColorGotSpearmen);
            break;
        case EnemyType::hellhound:
            price.coins = coinsBase;
            price.extraCoins = upgrades.enemyHoundExtraCoinDropped;
            ++data->hellhoundDestroyedLifetime;
            ++data->hellhoundDestroyedAscension;
            RollRareColour(data->randomColorGotHellhound);
            break;
        case EnemyType::shieldBearer:
            price.coins = coinsBase;
            price.extraCoins = upgrades.enemyShieldBearerExtraCoinDropped;
            ++data->shieldbearerDestroyedLifetime;
            ++data->shieldbearerDestroyedAscension;
            if (ability == Ability::ropeHook) {
                ++data->ropeHookShieldbearerDestroyedLifetime;
                ++data->ropeHookShieldbearerDestroyedAscension;
            }
            if (shieldBearer != nullptr && shieldBearer->achieveWrongOrderEarnable) {
                RunOutputs::state().achShieldbearerReversedEarned = true;
            }
            RollRareColour(data->randomColorGotShieldbearer);
            break;
        case EnemyType::none:
            // The kill still goes on to the draw and the totals, with no base coins set.
            ErrorLog::Write("Bad enemy type");
            break;
        }
        if (enemyType != EnemyType::firefly && enemyType != EnemyType::none) {
            RunHooks::PlaySound("destroyed");
        }
        price.eventMultiplier = RunInputs::state().enemyCoinDropMultiplyEffective;
        price.critical = critical;
        price.criticalMultiplier = upgrades.criticalMultiplier;
        const KillReward reward = KillReward::Draw(KillCoins(price), noCoins, upgrades,
                                                   MainControllerState::Live().coinValueEffective);
        // The collected counters rise here in every game mode; the burst further down is for
        // normal mode only.
        reward.Count(*data);
        // An ordinary kill calls the hook whatever its quantity; a holiday firefly with no coins
        // does not.
        if (RunHooks::state().playCoin && !(noCoins && reward.quantity < 1)) {
            RunHooks::state().playCoin(reward.quantity, reward.tally.MostValuable());
        }
        if (MainControllerState::Live().gameMode == GameMode::normal && reward.quantity > 0) {
            SpawnCoinBurst(gameObject().scene(), *coin, CenterPoint(),
                           CoinDrop::Burst(reward.tally, reward.quantity, critical));
        }
        // Listeners run while the enemy still exists and before the two totals below include this
        // kill.
        if (PlayerEvents::instance() != nullptr) {
            PlayerEvents::instance()->EnemyDestroy(
                {this, price, reward.incomeBase, useSpeedMultiplier, ability, eventActivated});
        }
        ++data->enemiesDestroyedTotalLifetime;
        ++data->enemiesDestroyedTotalThisAscension;
    }
    if (alive) {
        if (takeDamageCollider != nullptr) {
            takeDamageCollider->SetEnabled(false);
        }
        DisableDamaging();
        alive = false;
        if (smokePuff != nullptr) {
            // A critical kill leaves a bigger puff in the colour every critical hit shares.
            GameObject& puff = SpawnVisualEffect(gameObject().scene(), *smokePuff, CenterPoint(), nullptr,
                                                 critical ? TagReferences::criticalTint : Color::white());
            puff.transform.localScale = Vector2::one() * (critical ? criticalPuffScale : 1.0f);
        }
        // The picture is copied while the body still exists, so this must stay ahead of Destroy. A
        // picture that is not drawn leaves no falling body.
        GameObject& body = enemyObjectToDestroy != nullptr ? *enemyObjectToDestroy : gameObject();
        const SpriteRenderer* picture = body.GetComponent<SpriteRenderer>();
        if (fall != nullptr && picture != nullptr && picture->IsDrawn()) {
            SpawnFallingBody(gameObject().scene(), *picture, *fall, PlayerControls::Live().reducedMotion);
        }
        LivingEnemies::Remove(*this);
        Destroy(body);
    }
}

} // namespace vellomir
