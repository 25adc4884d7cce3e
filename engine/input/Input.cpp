/*
 * Turns queued platform events into input state that changes once per Update. Queue only stores
 * events; Update clears the last frame's edges, ages the touches and applies the stored events in
 * order, and the getters read the result from one shared State. Mouse and touch feed each other: a
 * left press also appears as finger 0, and a leading real finger also drives the mouse position
 * and button 0. primaryTouchFinger tells which side leads, so neither echoes the other back.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace engine {
namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct State {
    std::vector<InputEvent> queue;
    // Held bits last until a release; down and up bits mark a change and last until the next
    // Update.
    std::bitset<kButtons> buttonHeld, buttonDown, buttonUp;
    std::bitset<kKeys> keyHeld, keyDown, keyUp;
    glm::vec2 mouse{0};
    glm::vec2 scroll{0};
    std::string text;
    std::vector<Touch> touches;
    std::vector<int> endNextFrame;         // touches that began and ended in one frame
    std::map<int64_t, int> platformFinger;  // platform touch id -> fingerId
    int primaryTouchFinger = -1;            // the real finger that drives the mouse button
    bool consumedThisFrame = false;
    bool textInput = false;
    std::function<void(bool)> textInputHandler;
    std::function<void(const InputEvent&)> observer;
};

State& S() {
    static State state;
    return state;
}

// The initializer is there for its side effect, registering the listener during static
// initialization. S() builds its state on first use, so it doesn't depend on that order.
const bool g_resetRegistered = [] {
    Runtime::AddResetListener([] { Input::Reset(); });
    return true;
}();

Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Starts at 1 because 0 is the mouse's finger. Ended touches still in the list keep their id
// taken: with 1 and 3 listed, the next is 2.
int FreeFingerId() {
    for (int id = 1;; ++id)
        if (!FindTouch(id)) return id;
}

void BeginTouch(int fingerId, glm::vec2 p, bool fromMouse) {
    if (Touch* old = FindTouch(fingerId)) { // a begin without an end: restart it
        *old = Touch{};
        old->fingerId = fingerId;
        old->position = old->startPosition = p;
        old->fromMouse = fromMouse;
        return;
    }
    Touch t;
    t.fingerId = fingerId;
    t.position = t.startPosition = p;
    t.phase = TouchPhase::Began;
    t.fromMouse = fromMouse;
    S().touches.push_back(t);
}

// Movement adds up over the events of a frame. A touch that began this frame keeps Began while it
// moves, so readers don't miss its start.
void MoveTouch(int fingerId, glm::vec2 p) {
    Touch* t = FindTouch(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    if (p == t->position) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void EndTouch(int fingerId, glm::vec2 p, TouchPhase how) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    t->deltaPosition += p - t->position;
    t->position = p;
    // A touch that began this frame shows Began now and ends next frame, so
    // a quick tap is seen in both phases.
    if (t->phase == TouchPhase::Began) S().endNextFrame.push_back(how == TouchPhase::Canceled ? -fingerId - 1 : fingerId);
    else t->phase = how;
}

// Edges are set only on a real change, so a repeated press raises none. A press and release in one
// frame leaves both down and up set, with held false.
void SetButton(int button, bool down) {
    auto& s = S();
    if (button < 0 || button >= kButtons) return;
    if (down && !s.buttonHeld[button]) s.buttonDown[button] = true;
    if (!down && s.buttonHeld[button]) s.buttonUp[button] = true;
    s.buttonHeld[button] = down;
}

void Apply(const InputEvent& e) {
    auto& s = S();
    switch (e.kind) {
    case InputEvent::Kind::MouseMove:
        s.mouse = e.position;
        // A primary finger moves its own touch, so finger 0 follows only when no real finger
        // leads.
        if (s.buttonHeld[0] && s.primaryTouchFinger < 0) MoveTouch(0, e.position);
        break;
    case InputEvent::Kind::MouseButton: {
        s.mouse = e.position;
        // Read before SetButton changes it; otherwise a first press would look like a repeat and
        // start no touch.
        bool wasHeld = e.button >= 0 && e.button < kButtons && s.buttonHeld[e.button];
        SetButton(e.button, e.down);
        if (e.button == 0 && s.primaryTouchFinger < 0) {
            if (e.down && !wasHeld) BeginTouch(0, e.position, true);
            else if (!e.down && wasHeld) EndTouch(0, e.position, TouchPhase::Ended);
        }
        break;
    }
    case InputEvent::Kind::MouseWheel:
        s.scroll += e.delta;
        break;
    case InputEvent::Kind::Touch: {
        auto phase = static_cast<TouchPhase>(e.touchPhase);
        auto it = s.platformFinger.find(e.touchId);
        if (phase == TouchPhase::Began) {
            if (it != s.platformFinger.end()) EndTouch(it->second, e.position, TouchPhase::Canceled);
            int id = FreeFingerId();
            s.platformFinger[e.touchId] = id;
            BeginTouch(id, e.position, false);
            // The first finger is also the mouse, unless the mouse is already down.
            if (s.primaryTouchFinger < 0 && !s.buttonHeld[0]) {
                // Only a touch that begins while none leads becomes primary. When it lifts,
                // fingers already down don't take over.
                s.primaryTouchFinger = id;
                s.mouse = e.position;
                SetButton(0, true);
            }
        } else if (it != s.platformFinger.end()) {
            int id = it->second;
            if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
                MoveTouch(id, e.position);
            } else {
                EndTouch(id, e.position, phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended);
                s.platformFinger.erase(it);
            }
            if (id == s.primaryTouchFinger) {
                s.mouse = e.position;
                if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
                    SetButton(0, false);
                    s.primaryTouchFinger = -1;
                }
            }
        }
        break;
    }
    case InputEvent::Kind::Key: {
        int k = static_cast<int>(e.key);
        // Code 0 and codes outside the table are ignored. A repeat of a held key raises no second
        // keyDown.
        if (k <= 0 || k >= kKeys) break;
        if (e.down && !s.keyHeld[k]) s.keyDown[k] = true;
        if (!e.down && s.keyHeld[k]) s.keyUp[k] = true;
        s.keyHeld[k] = e.down;
        break;
    }
    case InputEvent::Kind::Text:
        s.text += e.text;
        break;
    case InputEvent::Kind::FocusLost:
        // Held keys and buttons get an up edge and live touches are canceled, so nothing stays
        // held if its release never arrives. EndTouch changes entries but not the list, so the
        // loop may call it.
        for (int k = 0; k < kKeys; ++k)
            if (s.keyHeld[k]) { s.keyHeld[k] = false; s.keyUp[k] = true; }
        for (int b = 0; b < kButtons; ++b) SetButton(b, false);
        for (auto& t : s.touches)
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) EndTouch(t.fingerId, t.position, TouchPhase::Canceled);
        s.platformFinger.clear();
        s.primaryTouchFinger = -1;
        break;
    }
}

} // namespace

bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().buttonHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().buttonUp[b]; }
glm::vec2 Input::MousePosition() { return S().mouse; }
glm::vec2 Input::MouseScrollDelta() { return S().scroll; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return {};
    return S().touches[index];
}
const std::vector<Touch>& Input::Touches() { return S().touches; }

static int KeyIndex(KeyCode key) {
    int k = static_cast<int>(key);
    return k > 0 && k < kKeys ? k : -1;
}
bool Input::GetKey(KeyCode key) { int k = KeyIndex(key); return k >= 0 && S().keyHeld[k]; }
bool Input::GetKeyDown(KeyCode key) { int k = KeyIndex(key); return k >= 0 && S().keyDown[k]; }
bool Input::GetKeyUp(KeyCode key) { int k = KeyIndex(key); return k >= 0 && S().keyUp[k]; }
bool Input::AnyKey() { return S().keyHeld.any() || S().buttonHeld.any(); }
bool Input::AnyKeyDown() { return S().keyDown.any() || S().buttonDown.any(); }
const std::string& Input::InputString() { return S().text; }

void Input::SetTextInputActive(bool active) {
    S().textInput = active;
    if (S().textInputHandler) S().textInputHandler(active);
}
bool Input::IsTextInputActive() { return S().textInput; }
void Input::SetTextInputHandler(std::function<void(bool)> handler) { S().textInputHandler = std::move(handler); }

// A negative id means the pointer: the primary finger if there is one, else finger 0. The frame
// flag is cleared by the next Update, while the mark on a touch outlasts it.
void Input::SetPointerConsumedByUi(int fingerId) {
    auto& s = S();
    s.consumedThisFrame = true;
    if (fingerId < 0) fingerId = s.primaryTouchFinger >= 0 ? s.primaryTouchFinger : 0;
    if (Touch* t = FindTouch(fingerId)) t->consumedByUi = true;
}
bool Input::IsPointerConsumedByUi() { return S().consumedThisFrame; }
bool Input::IsPointerConsumedByUi(int fingerId) {
    const Touch* t = FindTouch(fingerId);
    return t && t->consumedByUi;
}

void Input::Queue(const InputEvent& event) { S().queue.push_back(event); }

// The order matters: ended touches go first, the rest become Stationary, and only then are
// held-back ends applied, or that reset would overwrite them. A tap within one frame thus reads
// Began, then Ended, and is removed on the third Update.
void Input::Update() {
    auto& s = S();
    s.buttonDown.reset();
    s.buttonUp.reset();
    s.keyDown.reset();
    s.keyUp.reset();
    s.scroll = glm::vec2(0);
    s.text.clear();
    s.consumedThisFrame = false;
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.deltaPosition = glm::vec2(0);
        t.phase = TouchPhase::Stationary;
    }
    for (int id : std::exchange(s.endNextFrame, {})) {
        bool canceled = id < 0;
        if (canceled) id = -id - 1;
        if (Touch* t = FindTouch(id)) t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    // The queue is taken out before the loop, so an event queued by the observer waits for the
    // next Update. The observer sees an event before it changes the state.
    std::vector<InputEvent> events = std::exchange(s.queue, {});
    for (const auto& e : events) {
        if (s.observer) s.observer(e);
        Apply(e);
    }
}

void Input::DiscardQueued() { S().queue.clear(); }

void Input::SetObserver(std::function<void(const InputEvent&)> observer) { S().observer = std::move(observer); }

int Input::Attach(Runtime& runtime) { return runtime.AddHook(Phase::Input, [] { Input::Update(); }, 0); }

// Starts from an empty State but carries the two callbacks over. Text input becomes inactive
// without the handler being called.
void Input::Reset() {
    auto handler = std::move(S().textInputHandler);
    auto observer = std::move(S().observer);
    S() = State{};
    S().textInputHandler = std::move(handler);
    S().observer = std::move(observer);
}

} // namespace engine
