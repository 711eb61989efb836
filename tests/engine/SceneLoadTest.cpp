/*
 * Checks what a scene load destroys, rebuilds, resets and keeps. The SceneLoading fixture
 * registers builders for "game" and "start"; LoadScene tears down the active scene and runs the
 * builder of the named one. A journal filled by RecordingComponent shows the order of the hooks,
 * and the Manager type shows how a published instance and class-wide state follow the loads. Loads
 * asked for during a frame or a build are put off until that frame or build is done.
 */
#include "RecordingComponent.h"
#include "engine/Runtime.h"
#include "engine/SingleInstance.h"
#include "support/QuietLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

/// Stands for the game's managers: one published instance and some class-wide state.
struct Manager : Component, SingleInstance<Manager> {
    struct State {
        int gameMode = 0; // back to its default whenever a scene is built
    };
    struct RunState {
        // Opts this struct out of the reset on scene builds. State has no such constant and so
        // falls back to its defaults with each build.
        static constexpr ResetOn resetOn = ResetOn::newRuntime;
        bool bootupDone = false; // holds for the whole run
    };
    static int& gameMode() { return Runtime::State<State>().gameMode; }
    static bool& bootupDone() { return Runtime::State<RunState>().bootupDone; }
};

class SceneLoading : public QuietLog {
protected:
    std::vector<std::string> journal; // outlives the runtime, which reports to it while ending
    Runtime runtime;
    // Also numbers the journal labels, so "game1" and "game2" tell the objects of successive
    // builds apart.
    int gameBuilds = 0;

    void SetUp() override {
        QuietLog::SetUp();
        runtime.SetSceneBuilder("game", [this](Scene& scene) {
            ++gameBuilds;
            GameObject& controller = scene.CreateObject("MainController");
            controller.tag = "GameController";
            controller.AddComponent<Manager>();
            controller.AddComponent<RecordingComponent>(journal, "game" + std::to_string(gameBuilds));
        });
        runtime.SetSceneBuilder("start", [](Scene& scene) { scene.CreateObject("StartScreen"); });
    }
};

TEST_F(SceneLoading, LoadingRebuildsTheScenesObjects) {
    runtime.LoadScene("game");
    GameObject* first = runtime.activeScene().Find("MainController");
    ASSERT_NE(first, nullptr);
    // A handle turns empty when its object is destroyed, whereas the raw pointer would dangle
    // after the next load.
    const Handle<GameObject> firstHandle(first);
    EXPECT_EQ(runtime.activeScene().name(), "game");
    // "game" is the first name registered and has index 1, so the numbering of built scenes does
    // not begin at 0.
    EXPECT_EQ(runtime.activeScene().index(), 1);

    runtime.LoadScene("game");
    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_NE(runtime.activeScene().Find("MainController"), nullptr);
    // The old scene is fully torn down before the new one wakes. Start is absent because no frame
    // has run.
    EXPECT_THAT(journal, ElementsAre("game1.Awake", "game1.OnEnable", "game1.OnDisable", "game1.OnDestroy",
                                     "game2.Awake", "game2.OnEnable"));
}

TEST_F(SceneLoading, InstancePointsAtTheRebuiltObjectAndClearsWithIt) {
    runtime.LoadScene("game");
    Manager* first = Manager::instance();
    ASSERT_NE(first, nullptr);
    runtime.LoadScene("game");
    EXPECT_NE(Manager::instance(), nullptr);
    // The new Manager may sit at the address of the old one, so comparing it with first would
    // prove nothing. The object found in the scene is the reliable reference.
    EXPECT_EQ(Manager::instance(), runtime.FindObjectOfType<Manager>());
    // The "start" builder adds no Manager, so the instance must become null instead of pointing at
    // the destroyed one.
    runtime.LoadScene("start");
    EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(SceneLoading, ClassStatesReturnOnSceneBuildOrOnlyForANewRuntime) {
    runtime.LoadScene("game");
    Manager::gameMode() = 1;
    Manager::bootupDone() = true;
    runtime.LoadScene("game");
    EXPECT_EQ(Manager::gameMode(), 0);
    EXPECT_TRUE(Manager::bootupDone()) << "a reload within the run keeps it";
}

TEST(SceneLoadingFresh, ANewRuntimeStartsEveryClassStateAfresh) {
    {
        Runtime earlier;
        Manager::gameMode() = 1;
        Manager::bootupDone() = true;
    }
    // Built after the earlier runtime has ended; both kinds of state must be back at their
    // defaults, even the one that outlasts scene loads.
    Runtime fresh;
    EXPECT_EQ(Manager::gameMode(), 0);
    EXPECT_FALSE(Manager::bootupDone());
}

TEST_F(SceneLoading, SurvivorsKeepTheirObjectsAndChildrenThroughLoads) {
    runtime.LoadScene("start");
    GameObject& saver = runtime.activeScene().CreateObject("SaveLoadManager");
    GameObject& child = runtime.activeScene().CreateObject("autosave", &saver);
    saver.AddComponent<RecordingComponent>(journal, "saver");
    // Moves the whole tree into the persistent scene at once, so the child needs no call of its
    // own.
    DontDestroyOnLoad(saver);
    EXPECT_TRUE(saver.scene().isPersistent());
    EXPECT_TRUE(child.scene().isPersistent());

    runtime.LoadScene("game");
    runtime.LoadScene("start");
    // The runtime's Find covers the persistent scene as well, while a scene's own Find is limited
    // to that scene.
    EXPECT_EQ(runtime.Find("SaveLoadManager"), &saver);
    EXPECT_EQ(runtime.activeScene().Find("SaveLoadManager"), nullptr) << "it lives in the persistent scene";
    EXPECT_EQ(child.parent(), &saver);
    // Survivors are not switched off and on again around a load, so their components see no hooks
    // from it.
    EXPECT_THAT(journal, Not(Contains("saver.OnDisable")));
    EXPECT_THAT(journal, Not(Contains("saver.OnDestroy")));
}

TEST_F(SceneLoading, OnlyRootObjectsCanSurvive) {
    GameObject& parent = runtime.activeScene().CreateObject("parent");
    GameObject& child = runtime.activeScene().CreateObject("child", &parent);
    // A refused call leaves the child where it was, in its parent's scene, and logs the reason.
    DontDestroyOnLoad(child);
    EXPECT_FALSE(child.scene().isPersistent());
    EXPECT_TRUE(ErrorLog::Contains("DontDestroyOnLoad only works for root objects"));
}

TEST_F(SceneLoading, LoadAskedDuringAFrameHappensAtItsEnd) {
    struct Reloader : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            // Asks for a load that will destroy the very object whose Update is running, so it
            // must not happen inside this call.
            gameObject().runtime().LoadScene("game");
        }
    };
    runtime.LoadScene("game");
    GameObject& reloader = runtime.activeScene().CreateObject("reloader");
    reloader.AddComponent<Reloader>();
    const Handle<GameObject> reloaderHandle(reloader);
    // Drops the Awake and OnEnable lines of the first build, leaving those of the frame.
    journal.clear();
    runtime.Frame(0.01f);
    EXPECT_FALSE(reloaderHandle);
    EXPECT_EQ(gameBuilds, 2);
    // LateUpdate still runs after the request made in Update; the teardown of game1 and the build
    // of game2 close the frame.
    EXPECT_THAT(journal, ElementsAre("game1.Start", "game1.Update", "game1.LateUpdate", "game1.OnDisable",
                                     "game1.OnDestroy", "game2.Awake", "game2.OnEnable"));
}

TEST_F(SceneLoading, LoadAskedFromAnAwakeFollowsOnceTheBuildIsComplete) {
    struct GoesOn : Component {
        void Awake() override { gameObject().runtime().LoadScene("game"); }
    };
    // Registering a name again replaces its builder, here the one from SetUp. AddComponent runs
    // Awake while this builder is still at work.
    runtime.SetSceneBuilder("start",
                            [](Scene& scene) { scene.CreateObject("StartScreen").AddComponent<GoesOn>(); });
    runtime.LoadScene("start");
    // Both loads have finished when the single LoadScene call returns, without a frame in between.
    EXPECT_EQ(runtime.activeScene().name(), "game");
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(runtime.Find("StartScreen"), nullptr);
    EXPECT_NE(runtime.Find("MainController"), nullptr);
}

TEST_F(SceneLoading, UnknownSceneNamesAreLoggedAndChangeNothing) {
    runtime.LoadScene("game");
    runtime.LoadScene("credits");
    EXPECT_EQ(runtime.activeScene().name(), "game");
    EXPECT_TRUE(ErrorLog::Contains("Unknown scene \"credits\""));
}

TEST_F(SceneLoading, FindSeesOnlyActiveObjectsAndTags) {
    runtime.LoadScene("game");
    Scene& scene = runtime.activeScene();
    GameObject& enemyA = scene.CreateObject("enemy");
    enemyA.tag = "Enemy";
    GameObject& enemyB = scene.CreateObject("enemy");
    enemyB.tag = "Enemy";
    // The enemy created first is switched off, so a search that ignored activity would return it
    // instead of enemyB.
    enemyA.SetActive(false);
    EXPECT_EQ(scene.Find("enemy"), &enemyB);
    EXPECT_EQ(scene.FindWithTag("GameController"), scene.Find("MainController"));
    EXPECT_THAT(scene.FindGameObjectsWithTag("Enemy"), ElementsAre(&enemyB));
    EXPECT_EQ(scene.Find("nobody"), nullptr);
}

} // namespace
} // namespace vellomir
