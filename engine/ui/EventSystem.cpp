/*
 * Turns pointer positions into enter, exit, press, click and drag calls on UI objects, and passes
 * typed text and keys to the selected widget. Each pointer event raycasts, records the hit in that
 * pointer's state, updates hover, and then calls handlers found by walking up from the hit object.
 * PointerDown stores which objects own the press and the drag; PointerMove and PointerUp act on
 * those, not on whatever is under the pointer later. ProcessEngineInput feeds the same functions
 * that injected input uses, so both share one state.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// What one pointer carries from event to event. `press` and `drag` last from down to up, though a
// drag on another object drops `press` early; `eligible` says whether the release may still click.
// Objects are held by ObjectRef because handlers may destroy them.
struct Pointer {
    glm::vec2 position{0};
    bool hasPosition = false;
    bool pressed = false;
    bool pressOnUi = false;
    bool dragging = false;
    bool eligible = false;
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    ObjectRef<SceneObject> enter, press, drag;
    RaycastResult current, pressRaycast;
};

struct State {
    // A std::map keeps its elements in place, so a Pointer& held across handler calls stays valid
    // when another pointer is added.
    std::map<int, Pointer> pointers;
    ObjectRef<Selectable> selected;
    float dragThreshold = 10;
    bool engineInput = true;
    glm::vec2 lastMouse{0};
    bool mouseKnown = false;
};

State& S() {
    static State s;
    return s;
}

SceneObject* ParentOf(SceneObject* o) {
    Transform* p = o->GetTransform()->GetParent();
    return p ? p->GetSceneObject() : nullptr;
}

// Gathers the enabled handlers into a separate vector first, so a handler that adds or removes
// components doesn't disturb the loop calling them.
template <class H> std::vector<H*> HandlersOn(SceneObject* o) {
    std::vector<H*> out;
    if (!o || o->IsDestroyed()) return out;
    for (auto& c : o->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && !c->IsDestroyed() && c->IsActiveAndEnabled()) out.push_back(h);
    return out;
}

// Starts at `o` itself. An object whose handlers are all disabled is passed over, and the event
// goes on to its parent.
template <class H> SceneObject* HandlerObject(SceneObject* o) {
    for (; o; o = ParentOf(o))
        if (!HandlersOn<H>(o).empty()) return o;
    return nullptr;
}

template <class H, class F> bool Execute(SceneObject* o, F&& call) {
    auto handlers = HandlersOn<H>(o);
    // An earlier handler may have destroyed a later one, so each is checked right before its call.
    for (H* h : handlers)
        if (Object::IsAlive(dynamic_cast<Object*>(h))) call(*h);
    return !handlers.empty();
}

// A snapshot: later changes to `p` don't reach data already built, so callers build it at the
// moment whose state the handlers should see.
PointerEventData MakeData(int id, const Pointer& p) {
    PointerEventData d;
    d.pointerId = id;
    d.position = p.position;
    d.delta = p.delta;
    d.pressPosition = p.pressPosition;
    d.pointerEnter = p.enter.Get();
    d.pointerPress = p.press.Get();
    d.pointerDrag = p.drag.Get();
    d.pointerCurrentRaycast = p.current;
    d.pointerPressRaycast = p.pressRaycast;
    d.dragging = p.dragging;
    d.eligibleForClick = p.eligible;
    return d;
}

bool IsAncestorOrSelf(SceneObject* ancestor, SceneObject* o) {
    for (; o; o = ParentOf(o))
        if (o == ancestor) return true;
    return false;
}

void ProcessEnterExit(int id, Pointer& p, SceneObject* target) {
    SceneObject* old = p.enter.Get();
    if (old == target) return;
    // Objects that contain both the old and the new target get neither event. Moving from
    // Button/Label to Button/Icon sends exit to Label and enter to Icon, and nothing to Button.
    // With no new target the whole old chain exits.
    SceneObject* common = nullptr;
    for (SceneObject* t = old; t && target; t = ParentOf(t))
        if (IsAncestorOrSelf(t, target)) {
            common = t;
            break;
        }
    PointerEventData d = MakeData(id, p);
    for (SceneObject* t = old; t && t != common; t = ParentOf(t))
        Execute<IPointerExitHandler>(t, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    p.enter = target;
    d.pointerEnter = target;
    for (SceneObject* t = target; t && t != common; t = ParentOf(t))
        Execute<IPointerEnterHandler>(t, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

RaycastResult TopHit(glm::vec2 screen) {
    auto hits = EventSystem::RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void Track(Pointer& p, glm::vec2 screen, const RaycastResult& hit) {
    // The first sighting has no earlier position, so its delta is zero rather than a jump from the
    // origin.
    p.delta = p.hasPosition ? screen - p.position : glm::vec2(0);
    p.position = screen;
    p.hasPosition = true;
    p.current = hit;
}

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
    UiSystem::UpdateCanvases();
    std::vector<RaycastResult> hits;
    std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::All();
    for (GraphicRaycaster* r : raycasters)
        if (r->IsActiveAndEnabled()) r->Raycast(screen, hits);
    // Canvases that sort alike draw in the order they were enabled: the later on top.
    std::unordered_map<const Canvas*, size_t> order;
    const auto& canvases = Canvas::All();
    for (size_t i = 0; i < canvases.size(); ++i) order[canvases[i]] = i;
    // Depth is compared within one canvas only: a graphic of depth 1 on a higher canvas beats
    // depth 9 on a lower one. The stable sort leaves full ties in raycast order.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingCanvas != b.sortingCanvas) {
            long long ka = a.sortingCanvas->SortKey(), kb = b.sortingCanvas->SortKey();
            if (ka != kb) return ka > kb;
            return order[a.sortingCanvas] > order[b.sortingCanvas];
        }
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::PointerDown(glm::vec2 screen, int id) {
    Pointer& p = S().pointers[id];
    if (p.pressed) PointerUp(p.position, id); // the release went missing
    RaycastResult hit = TopHit(screen);
    Track(p, screen, hit);
    SceneObject* target = hit.object;
    ProcessEnterExit(id, p, target);
    p.pressed = true;
    p.pressPosition = screen;
    p.eligible = true;
    p.dragging = false;
    p.pressRaycast = hit;
    p.pressOnUi = hit.IsValid();

    // A press outside the selected widget drops the selection (ends editing).
    if (Selectable* selected = S().selected.Get()) {
        SceneObject* owner = HandlerObject<Selectable>(target);
        if (owner != selected->GetSceneObject()) SetSelected(nullptr);
    }

    PointerEventData d = MakeData(id, p);
    // An object that handles clicks but not presses still becomes the press target, or PointerUp
    // could never click it. The drag target is looked up separately and may be a different
    // ancestor, such as a scrolling area around a button.
    SceneObject* pressed = HandlerObject<IPointerDownHandler>(target);
    if (pressed) Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else pressed = HandlerObject<IPointerClickHandler>(target);
    p.press = pressed;
    p.drag = HandlerObject<IDragHandler>(target);
    return p.pressOnUi;
}

void EventSystem::PointerMove(glm::vec2 screen, int id) {
    Pointer& p = S().pointers[id];
    RaycastResult hit = TopHit(screen);
    Track(p, screen, hit);
    ProcessEnterExit(id, p, hit.object);
    if (!p.pressed) return;
    SceneObject* drag = p.drag.Get();
    if (!drag) return;
    // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10 away.
    // The same move then sends the first OnDrag as well.
    if (!p.dragging && glm::length(screen - p.pressPosition) >= S().dragThreshold) {
        PointerEventData d = MakeData(id, p);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        p.dragging = true;
        // When another object takes the drag, the pressed one gets its up now and loses the click.
        // If both are the same object it keeps the press and gets its up at release.
        if (SceneObject* press = p.press.Get(); press != drag) {
            if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            p.eligible = false;
            p.press = nullptr;
        }
    }
    if (p.dragging) {
        PointerEventData d = MakeData(id, p);
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::PointerUp(glm::vec2 screen, int id) {
    Pointer& p = S().pointers[id];
    if (!p.pressed) {
        PointerMove(screen, id);
        return;
    }
    RaycastResult hit = TopHit(screen);
    Track(p, screen, hit);
    PointerEventData d = MakeData(id, p);
    SceneObject* press = p.press.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Compares handler objects, not the graphics hit: pressing a button's label and releasing on
    // its icon still clicks.
    if (press && p.eligible && HandlerObject<IPointerClickHandler>(hit.object) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (SceneObject* drag = p.drag.Get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared after up, click and end drag, whose data was built from the press, and before the
    // exits below.
    p.pressed = p.dragging = p.eligible = p.pressOnUi = false;
    p.press = nullptr;
    p.drag = nullptr;
    // A finger leaves the screen; the mouse stays where it is.
    ProcessEnterExit(id, p, id == 0 ? hit.object : nullptr);
    // Makes IsPointerOverUi false for a lifted finger and lets its next touch start with zero
    // delta.
    if (id != 0) {
        p.hasPosition = false;
        p.current = RaycastResult{};
    }
}

bool EventSystem::Tap(glm::vec2 screen, int id) {
    bool hit = PointerDown(screen, id);
    PointerUp(screen, id);
    return hit;
}

void EventSystem::TypeText(const std::string& utf8) {
    if (Selectable* s = S().selected.Get(); s && s->IsActiveAndEnabled()) s->OnTextInput(utf8);
}

void EventSystem::PressKey(KeyCode key) {
    if (Selectable* s = S().selected.Get(); s && s->IsActiveAndEnabled()) s->OnKeyDown(key);
}

bool EventSystem::IsPointerOverUi(int id) {
    // Uses the hit stored by the last event instead of a new raycast, so the object is checked for
    // having been destroyed since.
    for (auto& [pid, p] : S().pointers)
        if ((id < 0 || pid == id) && p.hasPosition && p.current.IsValid() && Object::IsAlive(p.current.object)) return true;
    return false;
}

bool EventSystem::IsPointerPressOnUi(int id) {
    auto it = S().pointers.find(id);
    return it != S().pointers.end() && it->second.pressed && it->second.pressOnUi;
}

Selectable* EventSystem::GetSelected() { return S().selected.Get(); }

void EventSystem::SetSelected(Selectable* selectable) {
    Selectable* old = S().selected.Get();
    if (old == selectable) return;
    // Stored before the callbacks, so they already see the new selection. If OnDeselect selects
    // something else, the check below skips the OnSelect that is out of date.
    S().selected = selectable;
    if (old) old->OnDeselect();
    if (selectable && S().selected.Get() == selectable) selectable->OnSelect();
}

float EventSystem::GetDragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = std::max(0.0f, pixels); }
void EventSystem::SetEngineInputEnabled(bool enabled) { S().engineInput = enabled; }

// Silent: no exit, up or deselect calls are made. The drag threshold and the engine input switch
// keep their values.
void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.selected = nullptr;
    s.mouseKnown = false;
}

void EventSystem::ProcessEngineInput() {
    State& s = S();
    if (!s.engineInput) return;
    std::vector<Touch> touches = Input::Touches();
    bool anyTouch = false;
    for (const Touch& t : touches) {
        anyTouch = true;
        int id = t.fromMouse ? 0 : t.fingerId;
        Pointer& p = s.pointers[id];
        switch (t.phase) {
        case TouchPhase::Began: PointerDown(t.position, id); break;
        case TouchPhase::Moved: PointerMove(t.position, id); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!p.pressed) PointerDown(t.position, id); // pressed and lifted within one frame
            // Must come before PointerUp, which clears `pressOnUi`.
            if (p.pressOnUi) Input::SetPointerConsumedByUi(t.fingerId);
            PointerUp(t.position, id);
            break;
        }
        if (p.pressed && p.pressOnUi) Input::SetPointerConsumedByUi(t.fingerId);
        if (t.fromMouse) {
            // Remembered so that the hover code below doesn't take the place where a press ended
            // for a new mouse movement.
            s.lastMouse = t.position;
            s.mouseKnown = true;
        }
    }
    if (!anyTouch) {
        glm::vec2 mouse = Input::MousePosition();
        if (!s.mouseKnown) { // hover starts with the first movement
            s.mouseKnown = true;
            s.lastMouse = mouse;
        } else if (mouse != s.lastMouse) {
            s.lastMouse = mouse;
            PointerMove(mouse, 0);
        }
    }
    if (!Input::InputString().empty()) TypeText(Input::InputString());
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::Home, KeyCode::End,
                        KeyCode::Return, KeyCode::Escape})
        if (Input::GetKeyDown(key)) PressKey(key);
}

} // namespace engine
