/*
 * Turns runner.json into settings that begin as the built-in defaults and are overwritten group by
 * group. `Load` fetches the text, `Parse` makes the JSON document, and `ReadGroupInto` runs one
 * group reader at a time on a copy of the settings. The copy is taken over only if the group's
 * reader is still Ok at the end. Nested objects have readers of their own, whose problems are
 * passed up by hand so that they count against the whole group.
 */
#include "runner/RunnerSettings.h"

#include "core/CatalogueFile.h"

#include <optional>

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "runner settings";

// Each group is read into a copy and taken only when it is wholly good.
template <class ReadGroup>
void ReadGroupInto(RunnerSettings& settings, CatalogueEntryReader& top, std::string_view key,
                   ReadGroup read) {
    const json* found = top.Require(key);
    // Without the group there is nothing to read, and the settings stay as they are.
    if (found == nullptr) {
        return;
    }
    // The copy holds the groups already accepted as well as the defaults, so taking it over below
    // loses nothing read earlier.
    RunnerSettings candidate = settings;
    CatalogueEntryReader reader(*found, std::string(kKind), top.where() + ", " + std::string(key));
    read(reader, candidate);
    // One problem rejects the whole group: a bad 'lifetime' in katanaSlash also discards the
    // sprite and box read beside it.
    if (reader.Ok()) {
        settings = std::move(candidate);
    }
}

// Writes straight into `s` even when a value is bad, which is fine only because `s` is the copy
// made by `ReadGroupInto`.
void ReadRunner(CatalogueEntryReader& reader, RunnerSettings& s) {
    reader.OnlyKeys({"sprites", "spriteSize", "speedRushing", "hitBox", "enemyDetector",
                     "buffSpawnPointOverHead", "criticalSignSpawnPoint", "ascensionVortexSpawnPoint",
                     "effects"});
    if (const json* sprites = reader.Require("sprites")) {
        CatalogueEntryReader names(*sprites, std::string(kKind), reader.where() + ", sprites");
        names.OnlyKeys({"body", "legs", "shuriken"});
        s.bodySprite = names.RequiredString("body");
        s.legsSprite = names.RequiredString("legs");
        s.shurikenSprite = names.RequiredString("shuriken");
        // `names` keeps its own record of problems. Without this step the group's reader would
        // stay Ok and a half-read set of sprites would be accepted.
        if (!names.Ok()) {
            reader.Problem("has bad 'sprites'");
        }
    }
    s.spriteSize = ReadPoint(reader, "spriteSize", s.spriteSize, true);
    s.speedRushing = static_cast<float>(reader.NumberAbove("speedRushing", s.speedRushing, 0.0));
    // `ReadBox` and `ReadEffect`, unlike `ReadPoint`, are not handed the current value. What they
    // return replaces the default in the copy, and the final check of the group keeps a bad result
    // out of the settings.
    s.hitBox = ReadBox(reader, "hitBox");
    s.enemyDetector = ReadBox(reader, "enemyDetector");
    s.buffSpawnPointOverHead = ReadPoint(reader, "buffSpawnPointOverHead", s.buffSpawnPointOverHead, true);
    s.criticalSignSpawnPoint = ReadPoint(reader, "criticalSignSpawnPoint", s.criticalSignSpawnPoint, true);
    s.ascensionVortexSpawnPoint =
        ReadPoint(reader, "ascensionVortexSpawnPoint", s.ascensionVortexSpawnPoint, true);
    if (const json* effects = reader.Require("effects")) {
        CatalogueEntryReader effect(*effects, std::string(kKind), reader.where() + ", effects");
        effect.OnlyKeys({"speedReset", "criticalSign", "ascensionVortex"});
        s.speedResetEffect = ReadEffect(effect, "speedReset");
        s.criticalSign = ReadEffect(effect, "criticalSign");
        s.ascensionVortex = ReadEffect(effect, "ascensionVortex");
        // As with the sprites, a bad effect has to be reported to the outer reader to count
        // against the group.
        if (!effect.Ok()) {
            reader.Problem("has bad 'effects'");
        }
    }
}

void ReadKatanaSlash(CatalogueEntryReader& reader, RunnerSettings& s) {
    reader.OnlyKeys({"sprite", "spriteSize", "spawnPoint", "box", "lifetime", "penetrationsMax"});
    s.katanaSlashSprite = reader.RequiredString("sprite");
    s.katanaSlashSpriteSize = ReadPoint(reader, "spriteSize", s.katanaSlashSpriteSize, true);
    s.spawnPointKatanaSlash = ReadPoint(reader, "spawnPoint", s.spawnPointKatanaSlash, true);
    s.katanaSlashBox = ReadBox(reader, "box");
    s.katanaSlashLifetime = static_cast<float>(reader.NumberAbove("lifetime", s.katanaSlashLifetime, 0.0));
    // The allowed range is passed as 0 to 1000, here and for the projectile's penetrations.
    s.katanaSlashPenetrationsMax = reader.Int("penetrationsMax", s.katanaSlashPenetrationsMax, 0, 1000);
}

void ReadShurikenThrow(CatalogueEntryReader& reader, RunnerSettings& s) {
    reader.OnlyKeys({"cooldown", "spawnPoint", "projectile"});
    s.shurikenThrowCooldown = static_cast<float>(reader.Number("cooldown", s.shurikenThrowCooldown, 0.0));
    s.spawnPointShurikenThrow = ReadPoint(reader, "spawnPoint", s.spawnPointShurikenThrow, true);
    if (const json* projectile = reader.Require("projectile")) {
        CatalogueEntryReader shot(*projectile, std::string(kKind), reader.where() + ", projectile");
        shot.OnlyKeys({"sprite", "box", "rotationSpeed", "penetrationsMax"});
        s.projectileSprite = shot.RequiredString("sprite");
        s.projectileBox = ReadBox(shot, "box");
        // The range is signed, -100 to 100, so the projectile can be given either direction of
        // rotation.
        s.projectileRotationSpeed = shot.Int("rotationSpeed", s.projectileRotationSpeed, -100, 100);
        s.projectilePenetrationsMax = shot.Int("penetrationsMax", s.projectilePenetrationsMax, 0, 1000);
        // A bad projectile rejects the whole shurikenThrow group, including its cooldown and spawn
        // point.
        if (!shot.Ok()) {
            reader.Problem("has a bad 'projectile'");
        }
    }
}

// The two height keys go into the fields `cameraHeightLandscape` and `cameraHeightPortrait`, so
// searching for the JSON key alone does not find the field.
void ReadCamera(CatalogueEntryReader& reader, RunnerSettings& s) {
    reader.OnlyKeys({"orthographicSizeLandscape", "orthographicSizePortrait",
                     "cameraPositionToSetPlayerLandscape", "heightLandscape", "heightPortrait"});
    s.orthographicSizeLandscape =
        static_cast<float>(reader.NumberAbove("orthographicSizeLandscape", s.orthographicSizeLandscape, 0.0));
    s.orthographicSizePortrait =
        static_cast<float>(reader.NumberAbove("orthographicSizePortrait", s.orthographicSizePortrait, 0.0));
    s.cameraPositionToSetPlayerLandscape = static_cast<float>(
        reader.Number("cameraPositionToSetPlayerLandscape", s.cameraPositionToSetPlayerLandscape, 0.0));
    // The heights pass a lower bound of -100, not 0, because the camera may sit below the zero
    // line.
    s.cameraHeightLandscape =
        static_cast<float>(reader.Number("heightLandscape", s.cameraHeightLandscape, -100.0));
    s.cameraHeightPortrait =
        static_cast<float>(reader.Number("heightPortrait", s.cameraHeightPortrait, -100.0));
}

void ReadWaves(CatalogueEntryReader& reader, RunnerSettings& s) {
    // Of the five groups this one alone lists "comment" as a key; the top level of the file lists
    // it too.
    reader.OnlyKeys({"comment", "spawnPointAheadOfCamera", "garbagePointBehindCamera"});
    s.spawnPointAheadOfCamera =
        static_cast<float>(reader.NumberAbove("spawnPointAheadOfCamera", s.spawnPointAheadOfCamera, 0.0));
    s.garbagePointBehindCamera =
        static_cast<float>(reader.NumberAbove("garbagePointBehindCamera", s.garbagePointBehindCamera, 0.0));
}

} // namespace

// Returns settings in every case: text that gives no document yields the plain defaults, and a
// document yields defaults for the groups that were rejected.
RunnerSettings RunnerSettings::Parse(std::string_view text, std::string_view fileName) {
    RunnerSettings settings;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return settings;
    }
    CatalogueEntryReader top(*document, std::string(kKind), std::string(fileName));
    // `top.Ok()` is not consulted afterwards, so an unknown key at this level does not cost the
    // groups that are good. A new group needs its key here as well as a call below.
    top.OnlyKeys(
        {"comment", "runner", "katanaSlash", "shurikenThrow", "ropeHookSpawnPoint", "camera", "waves"});
    // The five groups write to separate fields, so rejecting one leaves the others intact and
    // their order does not affect the result.
    ReadGroupInto(settings, top, "runner", ReadRunner);
    ReadGroupInto(settings, top, "katanaSlash", ReadKatanaSlash);
    ReadGroupInto(settings, top, "shurikenThrow", ReadShurikenThrow);
    ReadGroupInto(settings, top, "camera", ReadCamera);
    ReadGroupInto(settings, top, "waves", ReadWaves);
    // This is a single point and not a group, so it is read straight into the settings with the
    // current value passed along. The rope's sprites, thickness and hook box are not read from the
    // file and keep their built-in values.
    settings.ropeHookSpawnPoint = ReadPoint(top, "ropeHookSpawnPoint", settings.ropeHookSpawnPoint, true);
    return settings;
}

// The path doubles as the file name in messages. If no text could be read, the result is the
// defaults.
RunnerSettings RunnerSettings::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    return text ? Parse(*text, path) : RunnerSettings{};
}

std::string RunnerSettings::DefaultPath() {
    return DefaultCataloguePath("runner.json");
}

} // namespace vellomir
