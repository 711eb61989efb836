#pragma once

#include "core/CatalogueShapes.h"
#include "core/CurrencyType.h"
#include "core/EnemyType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// The shield a shieldbearer loses on its first hit; it flies off and falls to the ground.
struct ShieldTemplate {
    std::string sprite;
    /// Where it appears, local to the shieldbearer's feet.
    Vector2 spawnPosition;
    Vector2 size{0.5f, 0.9f};
    /// `shieldStartJumpX`, `shieldStartJumpY`: the strengths of the push it gets.
    Vector2 startJump{4, 5};
};

/// How a kind goes down when it is killed: its last picture is thrown back in an arc and fades, then is
/// gone. Display only: nothing of it touches the game. It only moves and fades (a turned or scaled picture
/// costs the software renderer many times more to draw), except a firefly's, which swells as it bursts.
struct FallTemplate {
    /// The throw, units per second (x away from the runner); gravity then pulls it back to the ground.
    Vector2 knockBack{1.6f, 2.4f};
    /// How much it swells by the end (a firefly bursts instead of falling).
    float swell = 0;
    float seconds = 0.5f;
};

/// One kind of enemy as placed on the stage. Positions are local to the enemy's feet.
struct EnemyTemplate {
    std::string name;
    EnemyType type = EnemyType::samurai;
    /// Hits it takes (the shieldbearer always takes two).
    int health = 1;
    std::string sprite;
    /// The picture's size in world units (its canvas, feet at the bottom centre).
    Vector2 spriteSize{1, 1};
    /// The body centre that abilities aim at and coins burst from.
    Vector2 centre;
    BoxShape hitBox;
    /// The box in front of it that resets the runner's speed on contact; some enemies have none.
    std::optional<BoxShape> blockingBox;
    bool destroyOnImpact = false;
    /// Whether the runner's detection area reacts to it (energy slashes it by itself).
    bool detectableByEnergy = true;
    /// Coins a kill drops before the research extras; fireflies drop what their event gives.
    float coins = 0;
    /// Running speed towards the runner (hellhounds, ronin), units per second.
    float speed = 0;
    /// A ronin: he charges the runner and swings at it, and counts as his `type`.
    bool ronin = false;
    std::optional<ShieldTemplate> shield;
    FallTemplate fall;
};

/// The coin objects of a kill's burst.
struct CoinTemplate {
    std::string sprite;
    /// Uniform scale by currency (`sizeCoin`, `sizeEmerald`, …).
    std::array<float, 5> sizes{0.35f, 0.45f, 0.45f, 0.5f, 0.55f};
    /// `startJumpX`, `startJumpY`: the strengths of the push each coin gets.
    Vector2 startJump{1.2f, 4.5f};
    float lifetime = 3;

    /// The currency's size; 0.6 for a value outside the vocabulary.
    float SizeOf(CurrencyType currency) const;
};

/// The enemy templates of the stage, the firefly kinds, the coin burst and the smoke puff of a kill.
struct EnemyCatalogue {
    std::vector<EnemyTemplate> enemies;
    /// By kind: "regular", "rainbow", "gift" (winter holiday) and "cherryBlossom" (spring festival).
    std::vector<EnemyTemplate> fireflies;
    CoinTemplate coin;
    EffectTemplate smokePuff;

    const EnemyTemplate* Find(std::string_view name) const;
    const EnemyTemplate* FindFirefly(std::string_view kind) const;

    /// Reads and validates the catalogue; each problem is logged with the file and the entry, and
    /// a bad entry is left out.
    static EnemyCatalogue Parse(std::string_view text, std::string_view fileName);
    static EnemyCatalogue Load(const std::string& path);
    static std::string DefaultPath();
};

} // namespace vellomir
