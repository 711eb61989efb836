/*
 * Assembles a whole run in one pass, from the camera to the fireflies, and connects the parts with
 * raw pointers. The order follows the wiring: an object is created before the ones that take its
 * address, so the runner precedes the wardrobe and the abilities, and the wave spawner precedes
 * the stage generator. Positions that must travel are child objects of the camera or the runner,
 * while tuning values are read from the content and mostly shared by pointer. The vortex's shadow
 * figure is a second, hidden set of pictures under the runner.
 */
#include "session/RunScene.h"

#include "abilities/AbilityController.h"
#include "abilities/AbilityFrenzy.h"
#include "abilities/AbilityShurikenThrow.h"
#include "abilities/AbilityShurikenVortex.h"
#include "customization/PaletteSwapController.h"
#include "enemies/EnemyDetector.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/CameraController.h"
#include "runner/PlayerController.h"
#include "runner/RunContent.h"
#include "runner/RunnerClips.h"
#include "runner/StageEnemySpawner.h"
#include "runner/StageGenerator.h"
#include "session/FireflyScene.h"
#include "session/WardrobeScene.h"

#include <string>

namespace vellomir {

namespace {

// The skin whose frames the runner shows until the wardrobe dresses it.
constexpr const char* kFirstSkinFrames = "ninja/kage/";

// `at` is measured from the parent, so the point moves along with it. The result is a reference
// because callers store its address.
GameObject& Point(Scene& scene, const char* name, GameObject& parent, Vector2 at) {
    GameObject& point = scene.CreateObject(name, &parent);
    point.transform.localPosition = at;
    return point;
}

// Boxes are triggers unless the caller says otherwise; the ground is the one caller here that asks
// for a solid box.
void AddBox(GameObject& object, const BoxShape& shape, bool trigger = true) {
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.size = shape.size;
    box.offset = shape.offset;
    box.isTrigger = trigger;
}

// The runner's shadow that throws the vortex: the first skin's idle and throw poses in a dusky violet,
// standing where the runner vanished.
AbilityShurikenVortex& BuildVortex(Scene& scene, GameObject& abilities, GameObject& runner, Rigidbody2D& body,
                                   const RunnerSettings& settings, const RunContent& content) {
    // The component lives on the abilities object, while the figure it controls hangs under the
    // runner. Hiding the figure therefore does not switch the ability itself off.
    AbilityShurikenVortex& vortex = abilities.AddComponent<AbilityShurikenVortex>();
    GameObject& shadow = scene.CreateObject("shurikenVortexNinja", &runner);
    shadow.SetActive(false);
    const Color dusk{0.55f, 0.45f, 0.95f, 0.9f};
    const std::string frames = kFirstSkinFrames;
    for (const char* part : {"legs", "body"}) {
        GameObject& picture = scene.CreateObject(part, &shadow);
        SpriteRenderer& sprite = picture.AddComponent<SpriteRenderer>();
        sprite.size = settings.spriteSize;
        sprite.color = dusk;
        // The shadow's 12 and 13 lie above the runner's own 10 and 11, and in both figures the
        // body is drawn over the legs.
        sprite.sortingOrder = std::string(part) == "legs" ? 12 : 13;
        // The legs keep a single still frame and get no animator. Leaving the loop pass here also
        // means that `vortex.animator` is set once, from the body.
        if (std::string(part) == "legs") {
            sprite.sprite = frames + "legs/idle/0";
            continue;
        }
        sprite.sprite = frames + "body/idle/0";
        Animator& animator = picture.AddComponent<Animator>();
        animator.AddClip({"idle", {frames + "body/idle/0", frames + "body/idle/1"}, 3, true, ""});
        animator.AddClip({"throw",
                          {frames + "body/throw/0", frames + "body/throw/1", frames + "body/throw/2"},
                          16,
                          false,
                          "idle"});
        animator.BindTrigger("throw", "throw");
        vortex.animator = &animator;
    }
    vortex.shurikenVortexNinja = &shadow;
    // This reuses the runner's shuriken offset but measures it from the shadow, so the vortex
    // starts at the shadow's hand position and not at a point of the runner.
    vortex.spawnPoint = &Point(scene, "spawnPointShurikenVortex", shadow, settings.spawnPointShurikenThrow);
    // The runner must already carry its `PlayerController` when this function is called, since the
    // component is looked up here and not passed in.
    vortex.player = runner.GetComponent<PlayerController>();
    vortex.playerBody = &body;
    vortex.settings = &settings;
    vortex.smokePuff = &content.enemies.smokePuff;
    return vortex;
}

} // namespace

// The components keep pointers into `content` (settings, waves, enemies, stage), so it must stay
// alive and in place for as long as the scene uses them.
void BuildRunScene(Scene& scene, const RunContent& content) {
    const RunnerSettings& settings = content.runner;

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    Camera& camera = cameraObject.AddComponent<Camera>();
    CameraController& cameraController = cameraObject.AddComponent<CameraController>();
    cameraController.cameraMain = &camera;
    cameraController.settings = &settings;
    // Both points are children of the camera and keep their distance as it moves. The two settings
    // are plain distances: the one behind is negated here, so a setting of 10 gives a local x of
    // -10.
    GameObject& spawnPoint = Point(scene, "SpawnPoint", cameraObject, {settings.spawnPointAheadOfCamera, 0});
    GameObject& garbagePoint =
        Point(scene, "GarbagePoint", cameraObject, {-settings.garbagePointBehindCamera, 0});
    // Unlike the two points above, this one is not a child of the camera; it gets a pointer to it
    // through its component. The fireflies receive it at the end of the build.
    GameObject& followPoint = scene.CreateObject("CameraFollowPoint");
    followPoint.AddComponent<CameraFollowPoint>().cameraObject = &cameraObject;

    GameObject& runner = scene.CreateObject("Runner");
    runner.tag = "Player";
    runner.transform.localPosition = {0, StageGenerator::spawnStartY};
    Rigidbody2D& body = runner.AddComponent<Rigidbody2D>();
    // Keeps physics contacts from tipping the runner over.
    body.fixedRotation = true;
    AddBox(runner, settings.hitBox);
    PlayerController& player = runner.AddComponent<PlayerController>();
    player.rb = &body;
    player.settings = &settings;
    player.cameraMain = &camera;
    cameraController.player = &runner;
    // Filled in the order legs, body, then handed over to the wardrobe; it must not be read after
    // that move.
    std::vector<PaletteSwapController*> runnerPalettes;
    for (const char* part : {"legs", "body"}) {
        GameObject& picture = scene.CreateObject(part, &runner);
        SpriteRenderer& sprite = picture.AddComponent<SpriteRenderer>();
        sprite.sprite = std::string(part) == "legs" ? settings.legsSprite : settings.bodySprite;
        sprite.size = settings.spriteSize;
        sprite.sortingOrder = std::string(part) == "legs" ? 10 : 11;
        Animator& animator = picture.AddComponent<Animator>();
        runnerPalettes.push_back(&picture.AddComponent<PaletteSwapController>());
        // `Of` returns the clips of both parts, and each pass takes only its own half.
        const RunnerClips clips = RunnerClips::Of(kFirstSkinFrames);
        if (std::string(part) == "legs") {
            for (const AnimationClip& clip : clips.legs) {
                animator.AddClip(clip);
            }
            player.legsSprite = &sprite;
            player.animatorBottom = &animator;
        } else {
            for (const AnimationClip& clip : clips.body) {
                animator.AddClip(clip);
            }
            // The first name is the trigger that is fired, the second the clip it plays, so
            // renaming a clip means changing it here too. The legs have no triggers.
            animator.BindTrigger("katana_slash", "slash");
            animator.BindTrigger("hit", "hit");
            animator.BindTrigger("shuriken", "throw");
            player.bodySprite = &sprite;
            player.animatorTop = &animator;
        }
    }
    // Has to follow the loop, which collects the palettes of both parts.
    BuildWardrobe(scene, player, std::move(runnerPalettes), content.enemies.smokePuff);
    // A child object of its own keeps the detection box apart from the hit box on the runner, so
    // each can have its own size and offset.
    GameObject& detector = scene.CreateObject("EnemyDetector", &runner);
    AddBox(detector, settings.enemyDetector);
    detector.AddComponent<EnemyDetector>();
    player.buffSpawnPointOverHead =
        &Point(scene, "buffSpawnPointOverHead", runner, settings.buffSpawnPointOverHead);
    player.criticalStrikeSpawnPoint =
        &Point(scene, "criticalStrikeSpawnPoint", runner, settings.criticalSignSpawnPoint);
    player.ascensionVortexSpawnPoint =
        &Point(scene, "ascensionVortexSpawnPoint", runner, settings.ascensionVortexSpawnPoint);

    // The abilities object stands alone in the scene, but its spawn points below are children of
    // the runner, so effects start from wherever the runner is.
    GameObject& abilities = scene.CreateObject("Abilities");
    AbilityController& abilityController = abilities.AddComponent<AbilityController>();
    AbilityShurikenThrow& thrower = abilities.AddComponent<AbilityShurikenThrow>();
    thrower.spawnPoint = &Point(scene, "spawnPointShurikenThrow", runner, settings.spawnPointShurikenThrow);
    thrower.rb = &body;
    thrower.settings = &settings;
    abilityController.cameraMain = &camera;
    abilityController.playerController = &player;
    abilityController.settings = &settings;
    abilityController.spawnPointKatanaSlash =
        &Point(scene, "spawnPointKatanaSlash", runner, settings.spawnPointKatanaSlash);
    abilityController.spawnPointRopeHook =
        &Point(scene, "spawnPointRopeHook", runner, settings.ropeHookSpawnPoint);
    abilityController.abilityShurikenThrow = &thrower;
    abilityController.abilityFrenzy = &abilities.AddComponent<AbilityFrenzy>();
    // The runner's controller and body exist by now, which `BuildVortex` depends on.
    abilityController.abilityShurikenVortex = &BuildVortex(scene, abilities, runner, body, settings, content);
    // The class-wide state receives the bare offset from the runner, not a position in the world;
    // the child point above carries the same offset as a moving object.
    AbilityController::state().ropeHookSpawnPosition = settings.ropeHookSpawnPoint;
    // Closes the circle: the ability controller already points to the player, and the player now
    // points back.
    player.abilityController = &abilityController;

    GameObject& ground = scene.CreateObject("Ground");
    // The box is 1 high and centred half a unit below `spawnStartY`, so its top edge lies exactly
    // at `spawnStartY`, the height at which the runner is placed. Changing the thickness means
    // changing this offset as well.
    ground.transform.localPosition = {0, StageGenerator::spawnStartY - 0.5f};
    // With a width of 400 it reaches from x = -200 to x = 200 around its starting place. It is
    // solid, so the runner can stand on it.
    AddBox(ground, BoxShape{{400, 1}, {0, 0}}, false);

    StageEnemySpawner& spawner = scene.CreateObject("StageEnemySpawner").AddComponent<StageEnemySpawner>();
    spawner.waves = &content.waves;
    spawner.enemies = &content.enemies;
    spawner.spawnPointTransform = &spawnPoint;
    spawner.garbagePointTransform = &garbagePoint;
    spawner.playerTransform = &runner;

    // Comes after the spawner and the ground because it takes the addresses of both.
    StageGenerator& generator = scene.CreateObject("StageGenerator").AddComponent<StageGenerator>();
    generator.stage = &content.stage;
    generator.cameraMain = &camera;
    generator.playerController = &player;
    generator.stageEnemySpawner = &spawner;
    generator.ground = &ground;

    BuildFireflies(scene, content.enemies, followPoint, camera);
}

} // namespace vellomir
