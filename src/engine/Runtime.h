#pragma once

#include "engine/ClassStates.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TriggerContact.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// The game's runtime: the scenes and their objects, the frame loop, routines and deferred destroys.
/// One exists at a time (`Runtime::Current()`); a new one stands for a fresh start of the game, which
/// is how every test begins from a clean game. See docs/engine.md for the frame order.
class Runtime {
public:
    static constexpr std::string_view kStartScene = "start"; ///< index 0
    static constexpr std::string_view kGameScene = "game";   ///< index 1
    static constexpr std::array<std::string_view, 2> kSceneNames{kStartScene, kGameScene};

    /// Creates a scene's objects; runs inside a `BuildScope`, so `Awake` sees the fields it sets.
    using SceneBuilder = std::function<void(Scene&)>;
    /// The physics layer's step, given the fixed step in seconds.
    using PhysicsStep = std::function<void(float)>;

    using ResetOn = vellomir::ResetOn;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live runtime; only valid while one exists.
    static Runtime& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    /// The live runtime's copy of a class's shared state (see `ClassStates`): `Runtime::State<T>()`.
    template <class T> static T& State() { return current_->classStates_.Get<T>(); }

    /// Sets the builder of "start" or "game" (an unknown name is logged and ignored).
    void SetSceneBuilder(std::string_view sceneName, SceneBuilder builder);
    /// Destroys the loaded scene's objects (survivors stay), returns the scene's class states to their
    /// defaults and builds the
    /// scene again. Asked for during a frame it happens at the end of that frame; asked for during a
    /// load (from an `Awake`), once that load is complete.
    void LoadScene(std::string_view sceneName);
    void LoadScene(int sceneIndex);

    /// The loaded scene (before the first load: an empty scene with `Scene::kNoSceneIndex`).
    Scene& activeScene() { return loaded_; }
    /// The objects that survive scene loads.
    Scene& persistentScene() { return persistent_; }

    /// Keeps the object and its children through scene loads. Only root objects can survive; a child
    /// is refused with a log line.
    void DontDestroyOnLoad(GameObject& object);
    /// `OnDisable`, `OnDestroy` and removal at the end of the frame (or after `delaySeconds` of scaled
    /// time), together with the children. Handles read empty from then on.
    void Destroy(GameObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    /// Destroys at once. For set-up and tests only: never from a hook of the object being destroyed.
    void DestroyImmediate(GameObject& object);

    /// One frame of `deltaSeconds` real seconds: input, fixed steps (each followed by the physics step and
    /// the trigger reports), `Update`, routines, `LateUpdate`, deferred destroys and scene loads.
    void Frame(float deltaSeconds);
    void SetPhysicsStep(PhysicsStep step) { physicsStep_ = std::move(step); }
    /// The physics layer reports a contact on `receiver`'s trigger area; delivered after the step, in
    /// the order queued, to every awoken component of the receiver (disabled ones included).
    void QueueTriggerEnter(GameObject& receiver, TriggerContact contact);
    void QueueTriggerStay(GameObject& receiver, TriggerContact contact);

    /// The host's application events, passed to every enabled component of an active object.
    void ApplicationFocus(bool hasFocus);
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    /// The first active object with this name or tag in the loaded scene, then among the survivors.
    GameObject* Find(std::string_view name);
    GameObject* FindWithTag(std::string_view tag);
    template <class T> T* FindObjectOfType() {
        T* found = loaded_.FindObjectOfType<T>();
        return found != nullptr ? found : persistent_.FindObjectOfType<T>();
    }

    /// Every live object in creation order (the front end draws from this).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    RoutineScheduler& routines() { return routines_; }

    /// While one is open, components added to active objects wait with `Awake` and `OnEnable` until the
    /// outermost scope closes: the code that builds an object sets its fields first.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
    };

private:
    friend class Scene;
    friend class Lifecycle;

    enum class TriggerKind { enter, stay };
    struct QueuedTrigger {
        Handle<GameObject> receiver;
        TriggerKind kind;
        TriggerContact contact;
    };
    struct TimedDestroy {
        Handle<GameObject> object;
        double dueTime; // Time::state().time
    };

    GameObject& CreateObject(Scene& scene, std::string name, GameObject* parent);
    void PerformLoad(int sceneIndex);
    void RunPendingLoad();
    void RunPendingStarts();
    void RunFixedSteps();
    void DeliverTriggers();
    /// Calls `hook` on every started, enabled component of an active object that declares it.
    void Visit(bool HookMask::*declared, void (Component::*hook)());
    void ForEachListening(const std::function<void(Component&)>& call);
    void FinishFrame();
    void RunDestroyQueue();
    void TearDownScene(const Scene& scene);
    void FreeTornDown();
    void AwakenDeferred();

    static inline Runtime* current_ = nullptr;

    ClassStates classStates_;
    Scene persistent_{*this, Scene::kPersistentIndex, "DontDestroyOnLoad"};
    Scene loaded_{*this, Scene::kNoSceneIndex, ""};
    std::array<SceneBuilder, kSceneNames.size()> builders_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    RoutineScheduler routines_;
    PhysicsStep physicsStep_;
    double fixedAccumulator_ = 0;
    std::vector<QueuedTrigger> triggers_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<Handle<Component>> awaitingStart_;
    std::vector<Handle<Component>> awaitingBuild_;
    std::optional<int> pendingLoad_;
    int buildDepth_ = 0;
    int visitDepth_ = 0; // > 0 while hooks are being called from a loop over `objects_`
    bool inFrame_ = false;
    bool loading_ = false; // tearing down or building a scene
};

/// Shorthands for the calls on the object's runtime.
void Destroy(GameObject& object, float delaySeconds = 0);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DontDestroyOnLoad(GameObject& object);

} // namespace vellomir
