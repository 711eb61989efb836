/*
 * Owns every game object and drives the game: it loads scenes, runs the hooks of each frame in a
 * fixed order and destroys objects. Hooks may create, destroy or load at any moment, so such
 * requests are mostly queued and carried out at set points, chiefly the end of the frame. Lists
 * are moved out before they are worked through, and Handles are looked up again after calls that
 * may free their object. While visitDepth_ is above zero, freed objects leave null slots in
 * objects_, which keeps the loops' indices valid.
 */
#include "engine/Runtime.h"

#include "engine/Application.h"
#include "engine/ErrorLog.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// Fixed steps are due when the accumulator reaches a step within this margin, so 50 steps of 0.02 s
// fit in one second of 1/60 s frames despite rounding.
constexpr double kFixedStepTolerance = 1e-9;

} // namespace

Runtime::Runtime() {
    if (current_ != nullptr) {
        ErrorLog::Write("A second Runtime replaces the live one");
    }
    // The newest runtime becomes the current one, even when another is still alive.
    current_ = this;
}

Runtime::~Runtime() {
    // Every hook runs while all objects still exist; then everything goes at once.
    ++visitDepth_;
    // With visitDepth_ raised, neither call frees memory, so hooks in one scene can still reach
    // objects of the other.
    TearDownScene(loaded_);
    TearDownScene(persistent_);
    --visitDepth_;
    objects_.clear();
    // A later Runtime may have taken over, and its pointer must stay.
    if (current_ == this) {
        current_ = nullptr;
    }
}

void Runtime::SetSceneBuilder(std::string_view sceneName, SceneBuilder builder) {
    const auto found = std::find(kSceneNames.begin(), kSceneNames.end(), sceneName);
    if (found == kSceneNames.end()) {
        ErrorLog::Write("Unknown scene \"" + std::string(sceneName) + "\"");
        return;
    }
    // A scene's place in kSceneNames is also its place in builders_.
    builders_[static_cast<std::size_t>(found - kSceneNames.begin())] = std::move(builder);
}

void Runtime::LoadScene(std::string_view sceneName) {
    const auto found = std::find(kSceneNames.begin(), kSceneNames.end(), sceneName);
    if (found == kSceneNames.end()) {
        ErrorLog::Write("Unknown scene \"" + std::string(sceneName) + "\"");
        return;
    }
    LoadScene(static_cast<int>(found - kSceneNames.begin()));
}

void Runtime::LoadScene(int sceneIndex) {
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(kSceneNames.size())) {
        ErrorLog::Write("Unknown scene index " + std::to_string(sceneIndex));
        return;
    }
    // There is room for one waiting load, so a later request in the same frame replaces an earlier
    // one.
    if (inFrame_ || loading_) {
        pendingLoad_ = sceneIndex; // the calling component may be one of the objects to go
        return;
    }
    PerformLoad(sceneIndex);
    RunPendingLoad();
}

void Runtime::RunPendingLoad() {
    // A load asked for while building (from an Awake) follows once the build is complete.
    while (pendingLoad_) {
        const int sceneIndex = *pendingLoad_;
        // Cleared before the load, so that a request made during it is kept for the next round.
        pendingLoad_.reset();
        PerformLoad(sceneIndex);
    }
}

// The order matters: objects already queued for destruction get their hooks first, then the old
// scene goes, and the class states are reset before the builder runs, so new objects start from
// fresh values. The persistent scene is left standing.
void Runtime::PerformLoad(int sceneIndex) {
    loading_ = true;
    RunDestroyQueue();
    TearDownScene(loaded_);
    FreeTornDown();
    timedDestroys_.clear();
    classStates_.ResetForSceneBuild();
    loaded_.index_ = sceneIndex;
    loaded_.name_ = std::string(kSceneNames[static_cast<std::size_t>(sceneIndex)]);
    if (const SceneBuilder& builder = builders_[static_cast<std::size_t>(sceneIndex)]) {
        // Holds back Awake until the builder has returned. The scope closes while loading_ is
        // still true, so a LoadScene call from one of those Awakes is postponed as well.
        BuildScope scope(*this);
        builder(loaded_);
    }
    loading_ = false;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    // Scenes are torn down from their roots, so a child would still go with its parent.
    if (object.parent() != nullptr) {
        ErrorLog::Write("DontDestroyOnLoad only works for root objects: \"" + object.name + "\"");
        return;
    }
    object.MoveToScene(persistent_);
}

void Runtime::Destroy(GameObject& object, float delaySeconds) {
    if (object.destroyPending_) {
        return;
    }
    // A delayed object is not marked yet, so it runs normally until then and can still be
    // destroyed sooner. At time 10 a delay of 0.5 is due at 10.5 in scaled time, so a pause holds
    // it up.
    if (delaySeconds > 0) {
        timedDestroys_.push_back(TimedDestroy{Handle<GameObject>(object), Time::state().time + delaySeconds});
        return;
    }
    // The mark takes effect at once and keeps the object out of further visits, while its hooks
    // and memory wait for RunDestroyQueue.
    Lifecycle::MarkDestroying(object);
    destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

// Hooks run and the memory is freed before this returns, so the caller's reference is dead
// afterwards.
void Runtime::DestroyImmediate(GameObject& object) {
    Lifecycle::TearDown(object);
    FreeTornDown();
}

GameObject& Runtime::CreateObject(Scene& scene, std::string name, GameObject* parent) {
    // Creation order is also the order of visits. The object itself does not move when the vector
    // grows, so the returned reference stays valid.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name), parent)));
    return *objects_.back();
}

// Clocks come first, then input, so every hook of the frame sees the same time and the same
// presses. Routines resume between Update and LateUpdate, and destruction follows the last hook.
void Runtime::Frame(float deltaSeconds) {
    inFrame_ = true;
    // A negative, infinite or NaN delta counts as 0: the frame still runs, but no time passes.
    const float unscaled = std::isfinite(deltaSeconds) && deltaSeconds > 0 ? deltaSeconds : 0.0f;
    Time::State& clocks = Time::state();
    const float scale = std::isfinite(clocks.timeScale) && clocks.timeScale > 0 ? clocks.timeScale : 0.0f;
    ++clocks.frameCount;
    clocks.unscaledDeltaTime = unscaled;
    clocks.unscaledTime += unscaled;
    clocks.realtimeSinceStartup += unscaled;
    // The cap applies before the scale. Were it 0.1, a frame of 0.5 s at scale 2 would give 0.2.
    // The unscaled clocks take the full 0.5.
    clocks.deltaTime = std::min(unscaled, Time::maximumDeltaTime) * scale;
    clocks.time += clocks.deltaTime;

    Input::BeginFrame();
    RunPendingStarts();
    RunFixedSteps();
    // Picks up components awoken during the fixed steps, so they get Start before this frame's
    // Update.
    RunPendingStarts();
    Visit(&HookMask::update, &Component::Update);
    routines_.ResumeDue();
    Visit(&HookMask::lateUpdate, &Component::LateUpdate);
    FinishFrame();
    inFrame_ = false;
    // inFrame_ has to be false by now, and no hook is on the stack that could belong to an object
    // being removed.
    RunPendingLoad();
}

void Runtime::RunFixedSteps() {
    Time::State& clocks = Time::state();
    const float frameDelta = clocks.deltaTime;
    const double frameTime = clocks.time;
    // Steps of this frame end at the frame's time: rewind to the first one's.
    fixedAccumulator_ += frameDelta;
    // With frame time 1.00, 0.05 accumulated and steps of 0.02, this starts at 0.95. The steps
    // then run at 0.97 and 0.99, and 0.01 is carried over to the next frame.
    double stepTime = frameTime - fixedAccumulator_;
    // Code run by a step reads the fixed step as deltaTime; the frame's own values are put back
    // after the loop.
    clocks.deltaTime = Time::fixedDeltaTime;
    while (fixedAccumulator_ + kFixedStepTolerance >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        stepTime += Time::fixedDeltaTime;
        clocks.time = stepTime;
        RunPendingStarts();
        Visit(&HookMask::fixedUpdate, &Component::FixedUpdate);
        if (physicsStep_) {
            physicsStep_(Time::fixedDeltaTime);
        }
        DeliverTriggers();
    }
    // The tolerance lets a step run slightly early, which can leave a tiny negative rest.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
    clocks.deltaTime = frameDelta;
    clocks.time = frameTime;
}

// Calls Start once on each component that is active and enabled. Inactive ones keep waiting, while
// those that are gone, already started or torn down drop out of the list.
void Runtime::RunPendingStarts() {
    std::vector<Handle<Component>> waiting = std::move(awaitingStart_);
    awaitingStart_.clear();
    std::vector<Handle<Component>> stillWaiting;
    for (const Handle<Component>& handle : waiting) {
        Component* component = handle.Get();
        if (component == nullptr || component->started_ || !component->awoken_) {
            continue;
        }
        if (component->isActiveAndEnabled()) {
            // Set before the call, so a nested pass cannot start the component again.
            component->started_ = true;
            component->Start();
        } else {
            stillWaiting.push_back(handle);
        }
    }
    // Components awoken during these Start calls start in the next pass.
    stillWaiting.insert(stillWaiting.end(), awaitingStart_.begin(), awaitingStart_.end());
    // Those still waiting stay ahead of the newcomers, which keeps the order of awakening.
    awaitingStart_ = std::move(stillWaiting);
}

// One loop serves Update, LateUpdate and FixedUpdate: the first pointer picks the flag that says
// who declares the hook, the second the hook to call. The object's own mask lets it be skipped
// without looking at its components.
void Runtime::Visit(bool HookMask::*declared, void (Component::*hook)()) {
    ++visitDepth_;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object == nullptr || !(object->declaredHooks_.*declared) || !object->activeInHierarchy_ ||
            object->destroyPending_) {
            continue;
        }
        for (std::size_t j = 0; j < object->components_.size(); ++j) {
            Component& component = *object->components_[j];
            if (component.hooks_.*declared && component.started_ && component.enabled_ &&
                !component.destroyPending_) {
                (component.*hook)();
            }
            // The hook may have freed its own object, so the slot is compared before the object is
            // touched.
            if (objects_[i].get() != object || !object->activeInHierarchy_ || object->destroyPending_) {
                break;
            }
        }
    }
    --visitDepth_;
}

void Runtime::QueueTriggerEnter(GameObject& receiver, TriggerContact contact) {
    triggers_.push_back(QueuedTrigger{Handle<GameObject>(receiver), TriggerKind::enter, std::move(contact)});
}

void Runtime::QueueTriggerStay(GameObject& receiver, TriggerContact contact) {
    triggers_.push_back(QueuedTrigger{Handle<GameObject>(receiver), TriggerKind::stay, std::move(contact)});
}

void Runtime::DeliverTriggers() {
    // Contacts queued by the handlers themselves go into the emptied list and wait for the next
    // delivery.
    const std::vector<QueuedTrigger> delivered = std::move(triggers_);
    triggers_.clear();
    ++visitDepth_;
    for (const QueuedTrigger& trigger : delivered) {
        GameObject* receiver = trigger.receiver.Get();
        for (std::size_t j = 0; receiver != nullptr && j < receiver->components_.size(); ++j) {
            if (!receiver->activeInHierarchy_ || receiver->destroyPending_) {
                break;
            }
            Component& component = *receiver->components_[j];
            // enabled_ is not asked here, so a disabled component that is awake still gets its
            // triggers.
            if (!component.awoken_ || component.destroyPending_) {
                continue;
            }
            if (trigger.kind == TriggerKind::enter) {
                component.OnTriggerEnter(trigger.contact);
            } else {
                component.OnTriggerStay(trigger.contact);
            }
            // The handle gives null if the handler freed the receiver, and that ends the loop.
            receiver = trigger.receiver.Get();
        }
    }
    --visitDepth_;
}

// Reaches components that are between OnEnable and OnDisable, whether or not they have started.
void Runtime::ForEachListening(const std::function<void(Component&)>& call) {
    ++visitDepth_;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        for (std::size_t j = 0; object != nullptr && j < object->components_.size(); ++j) {
            Component& component = *object->components_[j];
            if (component.listening_ && !component.destroyPending_) {
                call(component);
            }
            // Read again because the call may have freed the object and emptied its slot.
            object = objects_[i].get();
        }
    }
    --visitDepth_;
}

void Runtime::ApplicationFocus(bool hasFocus) {
    ForEachListening([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Runtime::ApplicationPause(bool paused) {
    ForEachListening([&](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::ApplicationQuit() {
    ForEachListening([](Component& component) { component.OnApplicationQuit(); });
}

GameObject* Runtime::Find(std::string_view name) {
    // The loaded scene is searched first, so its object wins when a persistent one has the same
    // name.
    GameObject* found = loaded_.Find(name);
    return found != nullptr ? found : persistent_.Find(name);
}

GameObject* Runtime::FindWithTag(std::string_view tag) {
    GameObject* found = loaded_.FindWithTag(tag);
    return found != nullptr ? found : persistent_.FindWithTag(tag);
}

void Runtime::FinishFrame() {
    for (std::size_t i = 0; i < timedDestroys_.size(); ++i) {
        if (timedDestroys_[i].dueTime <= Time::state().time) {
            if (GameObject* object = timedDestroys_[i].object.Get()) {
                // This only marks and queues the object, so the list being walked does not change.
                Destroy(*object);
            }
        }
    }
    // Also drops entries whose object has already gone some other way.
    std::erase_if(timedDestroys_, [](const TimedDestroy& timed) {
        return timed.dueTime <= Time::state().time || !timed.object;
    });
    RunDestroyQueue();
}

void Runtime::RunDestroyQueue() {
    // OnDisable and OnDestroy may destroy further objects: run until nothing is left to destroy.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        const std::vector<Handle<Component>> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Handle<Component>& handle : components) {
            // An object that is torn down has already given its components their hooks.
            if (Component* component = handle.Get(); component != nullptr && !component->owner_->tornDown_) {
                Lifecycle::TearDown(*component);
            }
        }
        const std::vector<Handle<GameObject>> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* object = handle.Get()) {
                // If a parent and its child are both queued, the second teardown returns at once,
                // because the memory stays until the round ends.
                Lifecycle::TearDown(*object);
            }
        }
        FreeTornDown();
    }
}

void Runtime::TearDownScene(const Scene& scene) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        // Only roots are picked, since each teardown covers the whole tree below.
        if (object != nullptr && object->scene_ == &scene && object->parent_ == nullptr) {
            Lifecycle::TearDown(*object);
        }
    }
    if (visitDepth_ == 0) {
        FreeTornDown();
    }
}

void Runtime::FreeTornDown() {
    for (auto& object : objects_) {
        if (object != nullptr && object->tornDown_) {
            // Frees the object but keeps its slot. A DestroyImmediate from an Update thus leaves a
            // null that Visit skips, and slots are removed only when no visit is running.
            object.reset();
        }
    }
    if (visitDepth_ == 0) {
        std::erase(objects_, nullptr);
    }
}

// Runs with no build scope open, so whatever these Awakes create is awoken directly.
void Runtime::AwakenDeferred() {
    std::vector<Handle<Component>> deferred = std::move(awaitingBuild_);
    awaitingBuild_.clear();
    for (const Handle<Component>& handle : deferred) {
        Component* component = handle.Get();
        if (component == nullptr || !component->awaitingBuild_) {
            continue;
        }
        component->awaitingBuild_ = false;
        // A component that is inactive by now is passed over; RefreshActive wakes it when its
        // object becomes active.
        if (!component->awoken_ && component->owner_->activeInHierarchy_ && !component->destroyPending_) {
            Lifecycle::Awaken(*component);
        }
    }
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    // Scopes can nest, and only the end of the outermost one releases the waiting components.
    if (--runtime_.buildDepth_ == 0) {
        runtime_.AwakenDeferred();
    }
}

// Goes to the runtime the object belongs to, which need not be the current one.
void Destroy(GameObject& object, float delaySeconds) {
    object.runtime().Destroy(object, delaySeconds);
}

void Destroy(Component& component) {
    component.gameObject().runtime().Destroy(component);
}

void DestroyImmediate(GameObject& object) {
    object.runtime().DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject& object) {
    object.runtime().DontDestroyOnLoad(object);
}

} // namespace vellomir
