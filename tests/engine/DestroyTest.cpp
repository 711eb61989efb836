/*
 * Checks when destroyed objects and components really go, which hooks they still get, and when
 * handles to them begin to read empty. Destroy only marks its target, which goes at the end of a
 * frame, after a wait in scaled seconds if one is given; DestroyImmediate removes it within the
 * call. RecordingComponents write their hooks into the test's journal, which is cleared where the
 * setup calls are of no interest.
 */
#include "RecordingComponent.h"
#include "engine/Runtime.h"
#include "support/QuietLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::ElementsAre;

class Destroying : public QuietLog {
protected:
    std::vector<std::string> journal; // outlives the runtime, which reports to it while ending
    Runtime runtime;
};

TEST_F(Destroying, HandlesReadEmptyAfterTheEndOfTheFrame) {
    GameObject& enemy = runtime.activeScene().CreateObject("enemy");
    auto& recorder = enemy.AddComponent<RecordingComponent>(journal, "enemy");
    const Handle<GameObject> object(enemy);
    const Handle<RecordingComponent> component(recorder);
    // A handle to a component converts to one of its base type, and both must empty together.
    const Handle<Component> asBase(component);

    Destroy(enemy);
    EXPECT_EQ(object.Get(), &enemy) << "still there until the frame ends";
    EXPECT_TRUE(enemy.isDestroying());
    runtime.Frame(0.01f);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(runtime.activeScene().Find("enemy"), nullptr);
}

TEST_F(Destroying, ADestroyedObjectGetsNoMoreHooksButItsTeardownCalls) {
    struct Killer : Component {
        Handle<GameObject> victim;
        void Update() override {
            if (GameObject* target = victim.Get()) {
                Destroy(*target);
            }
        }
    };
    // The killer is created first so that its Update runs before the victim's; the expected
    // journal depends on this order.
    GameObject& killer = runtime.activeScene().CreateObject("killer");
    GameObject& victim = runtime.activeScene().CreateObject("victim");
    killer.AddComponent<Killer>().victim = victim;
    victim.AddComponent<RecordingComponent>(journal, "victim");
    // Awake and OnEnable were already recorded while the component was being added.
    journal.clear();
    runtime.Frame(0.01f);
    // The victim started this frame, then was destroyed before its own Update.
    EXPECT_THAT(journal, ElementsAre("victim.Start", "victim.OnDisable", "victim.OnDestroy"));
}

TEST_F(Destroying, DestroyDuringIterationOfManyObjectsVisitsEverySurvivorOnce) {
    struct SelfDestructing : Component {
        // The counter belongs to the test because each component lives for one update only, while
        // the total must span them all.
        int* updates = nullptr;
        void Update() override {
            ++*updates;
            // Destruction waits for the end of the frame, so gameObject() can still be used on the
            // next line.
            Destroy(gameObject());
            gameObject().scene().CreateObject("spawned").AddComponent<SelfDestructing>().updates = updates;
        }
    };
    int updates = 0;
    for (int i = 0; i < 20; ++i) {
        runtime.activeScene().CreateObject("x").AddComponent<SelfDestructing>().updates = &updates;
    }
    // Each of the 20 objects updates once and leaves a replacement that does not update yet. The
    // old ones go at the end of the frame, so 20 remain, not 40.
    runtime.Frame(0.01f);
    EXPECT_EQ(updates, 20) << "objects created during Update start next frame";
    EXPECT_EQ(runtime.objects().size(), 20u);
    runtime.Frame(0.01f);
    EXPECT_EQ(updates, 40);
    EXPECT_EQ(runtime.objects().size(), 20u);
}

TEST_F(Destroying, DestroyTakesTheChildrenParentsFirst) {
    GameObject& parent = runtime.activeScene().CreateObject("parent");
    GameObject& child = runtime.activeScene().CreateObject("child", &parent);
    parent.AddComponent<RecordingComponent>(journal, "parent");
    child.AddComponent<RecordingComponent>(journal, "child");
    const Handle<GameObject> childHandle(child);
    journal.clear();
    // Teardown goes through the whole tree twice: every OnDisable comes before the first
    // OnDestroy, with the parent ahead of the child each time.
    Destroy(parent);
    // Even a frame of zero length carries out pending destruction.
    runtime.Frame(0.0f);
    EXPECT_FALSE(childHandle);
    // Destroyed before their first frame: they never start.
    EXPECT_THAT(journal,
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
}

TEST_F(Destroying, DestroyingAChildDetachesItFromItsParent) {
    GameObject& parent = runtime.activeScene().CreateObject("parent");
    GameObject& child = runtime.activeScene().CreateObject("child", &parent);
    Destroy(child);
    runtime.Frame(0.01f);
    EXPECT_TRUE(parent.children().empty());
}

TEST_F(Destroying, DelayedDestroyWaitsScaledSeconds) {
    GameObject& smoke = runtime.activeScene().CreateObject("smoke");
    const Handle<GameObject> handle(smoke);
    Destroy(smoke, 0.5f);
    // Four frames make 0.4 s, short of the 0.5 s delay. The next one reaches 0.51 s, clear of the
    // limit, so rounding of the sum cannot decide the result.
    for (int i = 0; i < 4; ++i) {
        runtime.Frame(0.1f);
    }
    EXPECT_TRUE(handle) << "0.4 s passed";
    runtime.Frame(0.11f);
    EXPECT_FALSE(handle);
}

TEST_F(Destroying, DestroyingAComponentLeavesItsObject) {
    GameObject& object = runtime.activeScene().CreateObject("x");
    auto& recorder = object.AddComponent<RecordingComponent>(journal, "r");
    const Handle<RecordingComponent> handle(recorder);
    journal.clear();
    Destroy(recorder);
    runtime.Frame(0.01f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.GetComponent<RecordingComponent>(), nullptr);
    EXPECT_TRUE(object.components().empty());
    EXPECT_THAT(journal, ElementsAre("r.OnDisable", "r.OnDestroy"));
}

TEST_F(Destroying, DestroyImmediateEmptiesHandlesAtOnce) {
    GameObject& object = runtime.activeScene().CreateObject("template");
    // The journal is not cleared here, so it shows the whole life; Start is missing because no
    // frame ran.
    object.AddComponent<RecordingComponent>(journal, "t");
    const Handle<GameObject> handle(object);
    DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal, ElementsAre("t.Awake", "t.OnEnable", "t.OnDisable", "t.OnDestroy"));
}

TEST_F(Destroying, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    struct TakesFriendAlong : Component {
        Handle<GameObject> other;
        // This runs while the frame's destruction is already under way, so the object it marks
        // must be taken in by that same pass.
        void OnDestroy() override {
            if (GameObject* friendObject = other.Get()) {
                Destroy(*friendObject);
            }
        }
    };
    GameObject& first = runtime.activeScene().CreateObject("first");
    GameObject& second = runtime.activeScene().CreateObject("second");
    first.AddComponent<TakesFriendAlong>().other = second;
    const Handle<GameObject> secondHandle(second);
    Destroy(first);
    runtime.Frame(0.01f);
    EXPECT_FALSE(secondHandle);
}

TEST_F(Destroying, AHandleToAnObjectThatTookAFreedSlotStillReadsEmpty) {
    GameObject& first = runtime.activeScene().CreateObject("first");
    const Handle<GameObject> stale(first);
    // The slot is free at once, so the next object may take it. A handle therefore has to tell
    // apart successive occupants of one slot.
    DestroyImmediate(first);
    GameObject& next = runtime.activeScene().CreateObject("next"); // may reuse the freed slot
    EXPECT_FALSE(stale);
    EXPECT_EQ(Handle<GameObject>(next).Get(), &next);
}

// The headless autoplayer's hand keeps its handles from one day's game into the next: a fresh game that
// builds the same objects in the same order must not let them name its own.
TEST(HandlesOfAnEndedGame, NameNothingInTheNextGameEvenWhereItBuildsTheSameObjects) {
    Handle<GameObject> stale;
    {
        // The block ends the first game while the handle lives on. The second game then builds its
        // object in the same way, which is where a stale handle could match by chance.
        Runtime earlier;
        stale = Handle<GameObject>(earlier.activeScene().CreateObject("events"));
        ASSERT_TRUE(stale);
    }
    Runtime fresh;
    GameObject& again = fresh.activeScene().CreateObject("events");
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Handle<GameObject>(again).Get(), &again);
}

} // namespace
} // namespace vellomir
