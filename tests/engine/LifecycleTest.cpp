/*
 * Checks which hooks the runtime calls on components, in what order, and how enabling, activity
 * and parenting change this. On an active object a component normally gets Awake and OnEnable as
 * it is added and Start in its first frame. Each frame then runs the fixed steps that are due,
 * Update, waiting routines and LateUpdate. Many of the tests attach RecordingComponents and
 * compare the journal they fill, clearing it once the setup calls have been written.
 */
#include "RecordingComponent.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/QuietLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentLifecycle : public QuietLog {
protected:
    std::vector<std::string> journal; // outlives the runtime, which reports to it while ending
    Runtime runtime;

    // The label starts each journal entry. On an active object Awake and OnEnable are already in
    // the journal when this returns, unless a build scope is open.
    RecordingComponent& AddRecorder(GameObject& object, const std::string& label) {
        return object.AddComponent<RecordingComponent>(journal, label);
    }
};

TEST_F(ComponentLifecycle, FirstFrameRunsStartThenFixedStepsThenUpdateThenLateUpdate) {
    GameObject& object = runtime.activeScene().CreateObject("runner");
    AddRecorder(object, "a");
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();

    // The physics callback runs once in each fixed step, after that step's FixedUpdate. Cutting
    // the text to four characters turns "0.020000" into "0.02".
    runtime.SetPhysicsStep(
        [&](float step) { journal.push_back("physics " + std::to_string(step).substr(0, 4)); });
    runtime.Frame(0.045f); // two fixed steps of 0.02 s, 0.005 s carried over
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.FixedUpdate", "physics 0.02", "a.FixedUpdate",
                                     "physics 0.02", "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentLifecycle, RoutinesResumeBetweenUpdateAndLateUpdate) {
    struct Stepper : RecordingComponent {
        using RecordingComponent::RecordingComponent;
        std::vector<std::string>* log = nullptr;
        Routine Steps() {
            log->push_back("routine first");
            co_await NextFrame{};
            log->push_back("routine second");
        }
    };
    GameObject& object = runtime.activeScene().CreateObject("stepper");
    auto& stepper = object.AddComponent<Stepper>(journal, "s");
    // The routine writes to the same journal as the hooks, so their order relative to each other
    // can be read from it.
    stepper.log = &journal;
    runtime.Frame(0.005f); // too short for a fixed step
    journal.clear();
    // Starting a routine runs it at once up to its first co_await, so its first line comes before
    // the frame. NextFrame then resumes it after that frame's Update.
    stepper.StartRoutine(stepper.Steps());
    runtime.Frame(0.005f); // too short for a fixed step
    EXPECT_THAT(journal, ElementsAre("routine first", "s.Update", "routine second", "s.LateUpdate"));
}

TEST_F(ComponentLifecycle, ComponentsAddedInABuildScopeAwakeWhenItCloses) {
    struct Configured : Component {
        int speed = 0;
        int speedSeenInAwake = -1;
        void Awake() override { speedSeenInAwake = speed; }
    };
    Configured* configured = nullptr;
    {
        // The scope holds back Awake until it closes, which leaves time to set fields. Without it
        // Awake would run inside AddComponent and see speed as 0.
        Runtime::BuildScope scope(runtime);
        configured = &runtime.activeScene().CreateObject("x").AddComponent<Configured>();
        configured->speed = 7;
        EXPECT_EQ(configured->speedSeenInAwake, -1);
    }
    EXPECT_EQ(configured->speedSeenInAwake, 7);
}

TEST_F(ComponentLifecycle, DisabledComponentIsAwokenButGetsNoStartOrUpdatesUntilEnabled) {
    GameObject& object = runtime.activeScene().CreateObject("x");
    RecordingComponent* recorder = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        recorder = &AddRecorder(object, "a");
        // Disabling has to happen while the scope is open; otherwise OnEnable would already have
        // run when the component was added.
        recorder->SetEnabled(false);
    }
    // This frame is long enough for a fixed step, so the journal also shows that a disabled
    // component gets no FixedUpdate. The 0.01 s frame below is too short for one, which is why
    // none is listed there.
    runtime.Frame(0.02f);
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
    journal.clear();
    recorder->SetEnabled(true);
    runtime.Frame(0.01f);
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(ComponentLifecycle, ComponentsAreFoundByTheirTypeOrABaseType) {
    struct Enemy : Component {};
    struct Shieldbearer : Enemy {};
    Scene& scene = runtime.activeScene();
    GameObject& wave = scene.CreateObject("wave");
    GameObject& hidden = scene.CreateObject("hidden", &wave);
    GameObject& visible = scene.CreateObject("visible", &wave);
    auto& hiddenEnemy = hidden.AddComponent<Shieldbearer>();
    auto& visibleEnemy = visible.AddComponent<Enemy>();
    // The hidden child comes first under the wave, so the searches below give different results
    // depending on whether inactive objects count.
    hidden.SetActive(false);

    EXPECT_EQ(hidden.GetComponent<Enemy>(), &hiddenEnemy);
    EXPECT_EQ(visible.GetComponent<Shieldbearer>(), nullptr);
    EXPECT_EQ(wave.GetComponent<Enemy>(), nullptr);
    EXPECT_EQ(wave.GetComponentInChildren<Enemy>(), &visibleEnemy) << "inactive children are skipped";
    EXPECT_EQ(wave.GetComponentInChildren<Enemy>(true), &hiddenEnemy);
    // The search upwards begins with the object itself, so it finds hidden's own component.
    EXPECT_EQ(hidden.GetComponentInParent<Shieldbearer>(), &hiddenEnemy);
    EXPECT_EQ(scene.FindObjectsOfType<Enemy>(), std::vector<Enemy*>{&visibleEnemy});
    EXPECT_EQ(&visibleEnemy.gameObject(), &visible);
}

TEST_F(ComponentLifecycle, ActiveInHierarchyFollowsEveryParent) {
    Scene& scene = runtime.activeScene();
    GameObject& root = scene.CreateObject("root");
    GameObject& middle = scene.CreateObject("middle", &root);
    GameObject& leaf = scene.CreateObject("leaf", &middle);
    AddRecorder(leaf, "leaf");
    journal.clear();

    // Deactivating an ancestor disables the leaf's components within the call, but leaves the
    // leaf's own active flag as it was.
    root.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_THAT(journal, ElementsAre("leaf.OnDisable"));

    // The leaf is already inactive through the root, so this must not report a second OnDisable.
    // The last check, on a journal not cleared since, proves it.
    middle.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "middle is still inactive";
    EXPECT_TRUE(root.activeInHierarchy());

    middle.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("leaf.OnDisable", "leaf.OnEnable"));
}

TEST_F(ComponentLifecycle, ComponentOnInactiveObjectAwakesOnlyWhenTheObjectBecomesActive) {
    GameObject& parent = runtime.activeScene().CreateObject("menu");
    parent.SetActive(false);
    GameObject& child = runtime.activeScene().CreateObject("button", &parent);
    AddRecorder(child, "b");
    // A whole frame passes without even Awake, which is put off until the object is first active
    // in the hierarchy.
    runtime.Frame(0.01f);
    EXPECT_THAT(journal, IsEmpty());
    // Activating the parent runs the delayed Awake and OnEnable within the call; Start is left for
    // a later frame.
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("b.Awake", "b.OnEnable"));
}

TEST_F(ComponentLifecycle, ReparentingUnderAnInactiveParentDisables) {
    Scene& scene = runtime.activeScene();
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& coin = scene.CreateObject("coin");
    AddRecorder(coin, "coin");
    journal.clear();
    // Moving under an inactive parent has the same effect as being deactivated, and OnDisable
    // comes at once without waiting for a frame.
    coin.transform.SetParent(&hidden.transform);
    EXPECT_FALSE(coin.activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("coin.OnDisable"));
}

TEST_F(ComponentLifecycle, ParentingUnderItsOwnDescendantIsRefused) {
    Scene& scene = runtime.activeScene();
    GameObject& root = scene.CreateObject("root");
    GameObject& child = scene.CreateObject("child", &root);
    // Accepting this would close a loop of parents, and a walk up the hierarchy would never end.
    // The call logs an error and leaves both links as they were.
    root.transform.SetParent(&child.transform);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_TRUE(ErrorLog::Contains("SetParent refused"));
}

TEST_F(ComponentLifecycle, TriggerReportsReachDisabledComponentsAfterTheStep) {
    GameObject& enemy = runtime.activeScene().CreateObject("enemy");
    GameObject& runner = runtime.activeScene().CreateObject("runner");
    runner.tag = "Player";
    AddRecorder(enemy, "enemy").SetEnabled(false);
    // The reports are only queued here and delivered after the callback returns, so "physics"
    // comes first. Enter arrives before stay, in the order queued.
    runtime.SetPhysicsStep([&](float) {
        journal.push_back("physics");
        runtime.QueueTriggerEnter(enemy, TriggerContact{Handle<GameObject>(runner), runner.tag});
        runtime.QueueTriggerStay(enemy, TriggerContact{Handle<GameObject>(runner), runner.tag});
    });
    journal.clear();
    // Exactly one fixed step fits, so each report appears once. The disabled recorder gets the
    // reports but no FixedUpdate, Update or LateUpdate.
    runtime.Frame(0.02f);
    EXPECT_THAT(journal, ElementsAre("physics", "enemy.OnTriggerEnter:Player", "enemy.OnTriggerStay:Player"));
}

TEST_F(ComponentLifecycle, ApplicationEventsReachEnabledComponentsOfActiveObjects) {
    struct Saver : Component {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    auto& awake = runtime.activeScene().CreateObject("a").AddComponent<Saver>();
    GameObject& hidden = runtime.activeScene().CreateObject("b");
    auto& asleep = hidden.AddComponent<Saver>();
    hidden.SetActive(false);
    // These calls deliver their events directly, with no frame in between. The hidden object's
    // component is enabled itself, but its object is inactive, so it hears nothing.
    runtime.ApplicationFocus(false);
    runtime.ApplicationPause(true);
    runtime.ApplicationQuit();
    EXPECT_THAT(awake.heard, ElementsAre("blur", "pause", "quit"));
    EXPECT_THAT(asleep.heard, IsEmpty());
}

} // namespace
} // namespace vellomir
