/*
 * Creates the firefly spawner, hands it the enemies, the camera and the follow point, and adds the
 * events on an object of their own.
 */
#include "session/FireflyScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "fireflies/FireflyEvents.h"
#include "fireflies/FireflySpawner.h"

namespace vellomir {

void BuildFireflies(Scene& scene, const EnemyCatalogue& enemies, GameObject& cameraFollowPoint,
                    Camera& camera) {
    GameObject& object = scene.CreateObject("FireflySpawner");
    FireflySpawner& spawner = object.AddComponent<FireflySpawner>();
    spawner.enemies = &enemies;
    spawner.cameraFollowObject = &cameraFollowPoint;
    spawner.cameraMain = &camera;
    // Both points are children of the follow point, so they travel with it. The spawner keeps
    // plain pointers to everything it is given here.
    spawner.spawnPointA = &scene.CreateObject("spawnPointA", &cameraFollowPoint);
    spawner.spawnPointB = &scene.CreateObject("spawnPointB", &cameraFollowPoint);
    scene.CreateObject("FireflyEvents").AddComponent<FireflyEvents>();
}

} // namespace vellomir
