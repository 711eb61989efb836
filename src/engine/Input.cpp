/*
 * Collects pointer and key events as they arrive and turns them into state that holds still for a
 * whole frame. The queue functions only append to a list, so no getter sees an event until
 * BeginFrame drops last frame's edges and replays the list in arrival order. Both sides share one
 * InputState, fetched through Runtime::State on each call.
 */
#include "engine/Input.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"

#include <array>
#include <vector>

namespace vellomir {

namespace {

// Works because downArrow is the last enumerator: its value 8 gives 9 entries. A key added after
// it would index past the end of the array.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::downArrow) + 1;

struct KeyState {
    bool held = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
};

struct QueuedEvent {
    enum class Kind { pointerDown, pointerUp, pointerMove, keyDown, keyUp } kind;
    Vector2 position;
    bool touch = false;
    KeyCode key = KeyCode::escape;
};

// What the player holds and what the host has queued since the last frame: a fresh game holds nothing.
struct InputState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    KeyState pointer;
    bool pointerTouch = false;
    Vector2 pointerPosition;
    std::array<KeyState, kKeyCount> keys{};
    std::vector<QueuedEvent> queue;
};

InputState& State() {
    return Runtime::State<InputState>();
}

KeyState& Key(KeyCode key) {
    return State().keys[static_cast<std::size_t>(key)];
}

// A press while already held, such as a key repeat, raises no new edge. The second operand keeps
// an edge from earlier in the same frame: down, up, down leaves the key held with both edges set.
void Press(KeyState& state) {
    state.downThisFrame = !state.held || state.downThisFrame;
    state.held = true;
}

// A release with nothing held raises no edge. After a tap queued between two frames, held is
// false, yet both edges are true for that frame.
void Release(KeyState& state) {
    state.upThisFrame = state.held || state.upThisFrame;
    state.held = false;
}

} // namespace

void Input::QueuePointerDown(Vector2 screenPosition, bool touch) {
    State().queue.push_back({QueuedEvent::Kind::pointerDown, screenPosition, touch});
}

void Input::QueuePointerUp(Vector2 screenPosition) {
    State().queue.push_back({QueuedEvent::Kind::pointerUp, screenPosition});
}

void Input::QueuePointerMove(Vector2 screenPosition) {
    State().queue.push_back({QueuedEvent::Kind::pointerMove, screenPosition});
}

void Input::QueueKeyDown(KeyCode key) {
    State().queue.push_back({QueuedEvent::Kind::keyDown, {}, false, key});
}

void Input::QueueKeyUp(KeyCode key) {
    State().queue.push_back({QueuedEvent::Kind::keyUp, {}, false, key});
}

bool Input::GetPointerDown() {
    return State().pointer.downThisFrame;
}
bool Input::GetPointerUp() {
    return State().pointer.upThisFrame;
}
bool Input::GetPointer() {
    return State().pointer.held;
}
bool Input::pointerIsTouch() {
    return State().pointerTouch;
}
// pointerTouch keeps its value after the release, so it counts only together with held.
int Input::touchCount() {
    return State().pointerTouch && State().pointer.held ? 1 : 0;
}
Vector2 Input::pointerPosition() {
    return State().pointerPosition;
}

Vector2 Input::pointerWorldPosition() {
    const Camera* camera = Camera::main();
    return camera != nullptr ? camera->ScreenToWorldPoint(pointerPosition()) : pointerPosition();
}

bool Input::GetKeyDown(KeyCode key) {
    return Key(key).downThisFrame;
}
bool Input::GetKeyUp(KeyCode key) {
    return Key(key).upThisFrame;
}
bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}

void Input::BeginFrame() {
    InputState& state = State();
    state.pointer.downThisFrame = false;
    state.pointer.upThisFrame = false;
    for (KeyState& key : state.keys) {
        key.downThisFrame = false;
        key.upThisFrame = false;
    }
    // Runs after the edges are cleared, since the replay sets this frame's.
    for (const QueuedEvent& event : state.queue) {
        switch (event.kind) {
        case QueuedEvent::Kind::pointerDown:
            Press(state.pointer);
            state.pointerTouch = event.touch;
            state.pointerPosition = event.position;
            break;
        case QueuedEvent::Kind::pointerUp:
            Release(state.pointer);
            state.pointerPosition = event.position;
            break;
        case QueuedEvent::Kind::pointerMove:
            state.pointerPosition = event.position;
            break;
        case QueuedEvent::Kind::keyDown:
            Press(Key(event.key));
            break;
        case QueuedEvent::Kind::keyUp:
            Release(Key(event.key));
            break;
        }
    }
    // Without this the same events would be applied again next frame.
    state.queue.clear();
}

} // namespace vellomir
