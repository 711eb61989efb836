/*
 * Checks that Rigidbody2D and BoxCollider2D keep the physics world in step with their game
 * objects, and that contacts come back as trigger calls on components. Box builds an object with a
 * collider and a TriggerJournal, Frames runs the game in steps of 0.02 s, and the tests read the
 * shared journal, the transforms or Physics2D queries. Changes made from code, such as a new
 * position, scale or active state, are picked up by the next frame.
 */
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vellomir {
namespace {

// Notes every trigger call its object receives as "<object> enter <other>" / "... stay ...".
struct TriggerJournal : Component {
    std::vector<std::string>* journal = nullptr;
    explicit TriggerJournal(std::vector<std::string>& into) : journal(&into) {}
    void OnTriggerEnter(const TriggerContact& contact) override { Note("enter", contact); }
    void OnTriggerStay(const TriggerContact& contact) override { Note("stay", contact); }
    void Note(const char* kind, const TriggerContact& contact) {
        // The other side is held by a handle, which can be empty, so its name falls back to "?".
        // The tag comes from the contact itself and needs no live object.
        const GameObject* other = contact.other.Get();
        journal->push_back(gameObject().name + " " + kind + " " + (other ? other->name : "?") + "/" +
                           contact.tag);
    }
};

class PhysicsComponents : public QuietLog {
protected:
    // Declared before the runtime so that it is destroyed after it; the journal components keep a
    // pointer to it.
    std::vector<std::string> journal;
    Runtime runtime;

    // Leaves isTrigger at its default, which makes the box a trigger area; tests that need solid
    // boxes set it to false themselves.
    GameObject& Box(const std::string& name, Vector2 at, Vector2 size, const std::string& tag,
                    GameObject* parent = nullptr) {
        GameObject& object = runtime.activeScene().CreateObject(name, parent);
        object.tag = tag;
        object.transform.localPosition = at;
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        object.AddComponent<TriggerJournal>(journal);
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(0.02f);
        }
    }
};

TEST_F(PhysicsComponents, TheRunnerRunsByItsVelocityAndItsDetectorReportsTheEnemyAhead) {
    GameObject& runner = runtime.activeScene().CreateObject("runner");
    runner.tag = "Player";
    runner.transform.localPosition = {0, -2.6f};
    auto& body = runner.AddComponent<Rigidbody2D>();
    runner.AddComponent<BoxCollider2D>().size = {0.7f, 1.5f};
    // As a child of the runner it moves along with it. It also overlaps the runner's own box (x
    // from 0.3 to 0.35), yet the journal must stay empty, so boxes under one Rigidbody2D do not
    // report each other.
    Box("detector", {0.7f, 0.9f}, {0.8f, 1.8f}, "Untagged", &runner);
    Box("samurai", {3, -1.8f}, {0.9f, 1.6f}, "Enemy");
    body.SetVelocity({5, 0});

    Frames(14); // runner at x = 1.4: the detector's front (2.5) short of the samurai's back (2.55)
    EXPECT_NEAR(runner.transform.position().x, 1.4f, 1e-4f);
    EXPECT_TRUE(journal.empty());
    // At x = 1.5 the detector's front is at 1.5 + 0.7 + 0.4 = 2.6, past the samurai's back at
    // 2.55.
    Frames(1);
    ASSERT_FALSE(journal.empty());
    // Both sides are told, the object created first leading.
    EXPECT_EQ(journal[0], "detector enter samurai/Enemy");
    EXPECT_EQ(journal[1], "samurai enter detector/Untagged");
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal[0], "detector stay samurai/Enemy");
}

TEST_F(PhysicsComponents, MovingTheObjectFromCodeMovesItsBody) {
    GameObject& runner = runtime.activeScene().CreateObject("runner");
    runner.transform.localPosition = {50, -2.6f};
    runner.AddComponent<Rigidbody2D>().SetVelocity({5, 0});
    runner.AddComponent<BoxCollider2D>();
    runner.AddComponent<TriggerJournal>(journal);
    Box("coinBox", {0, -2.6f}, {1, 1}, "Untagged");
    Frames(1);
    EXPECT_TRUE(journal.empty());
    runner.transform.SetPosition({0, -2.6f}); // the respawn
    Frames(1);
    // The body takes over the new place and keeps its velocity, so one frame adds 5 * 0.02 = 0.1.
    EXPECT_NEAR(runner.transform.position().x, 0.1f, 1e-4f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal[0], "runner enter coinBox/Untagged");
}

TEST_F(PhysicsComponents, ABoxWithoutBodyFollowsItsObjectAndItsScale) {
    GameObject& slash = Box("slash", {0, 0}, {1, 1}, "Untagged");
    Box("enemy", {1.2f, 0}, {0.2f, 1}, "Enemy");
    Frames(1);
    EXPECT_TRUE(journal.empty());
    // Widens the box about its centre, moving its right edge from 0.5 to 1.1, where the enemy's
    // left edge lies (1.2 - 0.1).
    slash.transform.localScale = {2.2f, 1};
    Frames(1);
    ASSERT_EQ(journal.size(), 2u);
    journal.clear();
    slash.transform.localPosition = {-5, 0};
    Frames(1);
    // Parting makes no call of its own; the stay calls simply end.
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsComponents, AnInactiveObjectOrADisabledBoxIsSilentAndNotFoundByATap) {
    GameObject& firefly = Box("firefly", {2, 1}, {0.5f, 0.5f}, "Enemy");
    GameObject& other = Box("area", {2, 1}, {3, 3}, "Untagged");
    Frames(1);
    EXPECT_EQ(journal.size(), 2u);
    ASSERT_EQ(Physics2D::OverlapPoint({2, 1}).size(), 2u);
    // Hits come in creation order, so the firefly precedes the larger area that also covers the
    // point.
    EXPECT_EQ(&Physics2D::OverlapPoint({2, 1})[0]->gameObject(), &firefly);

    journal.clear();
    firefly.SetActive(false);
    Frames(1);
    // The area falls silent too, as its one partner has left the world.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}).size(), 1u);

    firefly.SetActive(true);
    other.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PhysicsComponents, DestroyedObjectsLeaveTheWorld) {
    GameObject& coin = runtime.activeScene().CreateObject("coin");
    coin.AddComponent<Rigidbody2D>().kind = BodyKind::falling;
    coin.AddComponent<BoxCollider2D>().isTrigger = false;
    Frames(1);
    // The Rigidbody2D and the collider on one object share a single body.
    EXPECT_EQ(Physics2D::World().BodyCount(), 1u);
    Destroy(coin);
    Frames(1);
    EXPECT_EQ(Physics2D::World().BodyCount(), 0u);
}

TEST_F(PhysicsComponents, ACoinFallsAndLandsOnTheGroundObject) {
    GameObject& ground = runtime.activeScene().CreateObject("ground");
    ground.transform.localPosition = {0, -3.1f};
    auto& floor = ground.AddComponent<BoxCollider2D>();
    floor.size = {200, 1};
    floor.isTrigger = false;
    GameObject& coin = runtime.activeScene().CreateObject("coin");
    coin.transform.localPosition = {0, -1.8f};
    auto& body = coin.AddComponent<Rigidbody2D>();
    body.kind = BodyKind::falling;
    // The collider's size is left at its default and scaled by the object, giving a coin 0.35
    // high.
    coin.transform.localScale = {0.35f, 0.35f};
    coin.AddComponent<BoxCollider2D>().isTrigger = false;
    body.AddImpulse({1, 4});
    Frames(150);
    // The ground's top is at -3.1 + 0.5 = -2.6, and the coin's centre rests half its height above
    // it.
    EXPECT_NEAR(coin.transform.position().y, -2.6f + 0.175f, 0.03f);
}

} // namespace
} // namespace vellomir
