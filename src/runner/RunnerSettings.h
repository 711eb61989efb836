#pragma once

#include "core/CatalogueShapes.h"

#include <string>
#include <string_view>

namespace vellomir {

/// The scene values of the runner, its abilities, the camera and the wave points (runner.json).
/// Positions are local to the runner's feet unless said otherwise. The defaults are the shipped
/// values, so a damaged file still gives a playable run.
struct RunnerSettings {
    std::string bodySprite = "ninja/kage/body/run/0";
    std::string legsSprite = "ninja/kage/legs/run/0";
    std::string shurikenSprite = "projectile/shuriken";
    /// The runner's picture in world units (legs and body share the canvas, feet at the bottom centre).
    Vector2 spriteSize{2.8f, 2.0f};
    /// Dash speed of a rush, units per second.
    float speedRushing = 16;
    BoxShape hitBox{{0.7f, 1.5f}, {0, 0.75f}};
    /// The runner's detection area (`EnemyDetector`).
    BoxShape enemyDetector{{0.8f, 1.8f}, {0.7f, 0.9f}};
    Vector2 buffSpawnPointOverHead{0, 1.9f};
    Vector2 criticalSignSpawnPoint{0.4f, 2.1f};
    Vector2 ascensionVortexSpawnPoint{0, 0.8f};
    EffectTemplate speedResetEffect{"effect/speed-reset/0", 0.8f};
    EffectTemplate criticalSign{"effect/critical-sign", 0.8f};
    EffectTemplate ascensionVortex{"effect/smoke/0", 2};

    std::string katanaSlashSprite = "effect/slash/0";
    Vector2 katanaSlashSpriteSize{2.0f, 1.6f};
    Vector2 spawnPointKatanaSlash{0.35f, 0.8f};
    /// The slash's damaging box at range level 1 (its width is scaled by the range level).
    BoxShape katanaSlashBox{{1.2f, 1.8f}, {0.6f, 0}};
    float katanaSlashLifetime = 0.25f;
    int katanaSlashPenetrationsMax = 0;

    float shurikenThrowCooldown = 0.5f;
    Vector2 spawnPointShurikenThrow{0.4f, 1};
    std::string projectileSprite = "projectile/shuriken";
    BoxShape projectileBox{{0.35f, 0.35f}, {0, 0}};
    int projectileRotationSpeed = 4;
    int projectilePenetrationsMax = 1;

    Vector2 ropeHookSpawnPoint{0.3f, 1.1f};
    /// The rope: one repeated piece of rope, its thickness, and the grapple at its end with the box
    /// that catches enemies.
    std::string ropeSegmentSprite = "effect/rope/segment";
    float ropeThickness = 0.12f;
    std::string ropeHookSprite = "effect/rope/hook";
    BoxShape ropeHookBox{{0.4f, 0.4f}, {0, 0}};

    float orthographicSizeLandscape = 5;
    float orthographicSizePortrait = 7.5f;
    float cameraPositionToSetPlayerLandscape = 0.8f;
    float cameraHeightLandscape = 0;
    float cameraHeightPortrait = 1.5f;

    /// The wave spawner's points, as distances ahead of and behind the camera.
    float spawnPointAheadOfCamera = 10;
    float garbagePointBehindCamera = 10;

    /// Reads the file; each problem is logged with the file and the group it concerns, and that
    /// group keeps its defaults.
    static RunnerSettings Parse(std::string_view text, std::string_view fileName);
    static RunnerSettings Load(const std::string& path);
    static std::string DefaultPath();
};

} // namespace vellomir
