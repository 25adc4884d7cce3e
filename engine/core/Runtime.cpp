/*
 * Keeps the objects, components, hooks and routines of a scene and drives them frame by frame
 * through Tick. A component advances by flags: Wake sets _awoken and _enabledCalled, RunStarts
 * sets _started, and CallUpdates passes over those not started. Destruction has two stages:
 * DestroyNow runs the hooks and marks things dead at once, while their memory waits in the
 * graveyards for FreeDestroyed at the end of the frame. Hooks and routines may create or destroy
 * things while a list is being walked, so the loops that call them mostly go by index or over a
 * copy.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
Runtime* g_current = nullptr;
// A function-local static is built on first use, so listeners can be registered even while other
// globals are still being initialised.
std::vector<std::function<void()>>& ResetListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}
} // namespace

// Becomes current and remembers the runtime it replaces, which the destructor puts back. Nested
// runtimes must therefore be destroyed in reverse order of creation.
Runtime::Runtime() : _previous(g_current) {
    g_current = this;
    for (auto& listener : ResetListeners()) listener();
}

Runtime::~Runtime() {
    _tearingDown = true;
    // Stop routines first so their frames never see half-destroyed objects.
    for (auto& r : _routines) StopRoutine(r);
    _routines.clear();
    std::vector<Transform*> roots = _roots;
    // Walks a copy from the last root to the first; the check skips roots that an earlier root's
    // hooks have already destroyed.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (!(*it)->IsDestroyed()) DestroyNow((*it)->GetSceneObject());
    _components.clear();
    _componentGraveyard.clear();
    _graveyard.clear();
    _owned.clear();
    // Runs while this runtime is still current, so a listener may call Current().
    for (auto& listener : ResetListeners()) listener();
    g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no Runtime exists\n");
        std::abort();
    }
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::AddResetListener(std::function<void()> listener) { ResetListeners().push_back(std::move(listener)); }

// ---------------------------------------------------------------- objects

void Runtime::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    _owned.emplace(raw, std::move(object));
}

void Runtime::AddRoot(Transform* t, int index) {
    // A negative or too large index appends, which makes the default of -1 mean "at the end".
    if (index < 0 || index > static_cast<int>(_roots.size())) _roots.push_back(t);
    else _roots.insert(_roots.begin() + index, t);
}

void Runtime::RemoveRoot(Transform* t) { _roots.erase(std::remove(_roots.begin(), _roots.end(), t), _roots.end()); }

void Runtime::RegisterComponent(Component* c) { _components.push_back(c); }

// Brings a component up to date with its object's active state: Awake once in its life, then
// OnEnable if it is enabled. Each flag is set before its hook, so a nested Wake from inside the
// hook does not call it twice.
void Runtime::Wake(Component* c) {
    if (c->IsDestroyed() || !c->_sceneObject->IsActiveInHierarchy()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        c->Awake();
    }
    // Checked again because Awake may have destroyed the component or deactivated its object.
    if (c->IsDestroyed() || !c->_sceneObject->IsActiveInHierarchy()) return;
    if (c->_enabled && !c->_enabledCalled) {
        c->_enabledCalled = true;
        c->OnEnable();
    }
}

void Runtime::BeginBatch() { ++_batchDepth; }

void Runtime::EndBatch() {
    // Only the outermost EndBatch goes on; an unmatched call at depth 0 does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // Wake in creation order whatever the batch created or activated.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->IsDestroyed() || ComponentCast<Transform>(c)) continue;
        if (c->_sceneObject->IsActiveInHierarchy() && (!c->_awoken || (c->_enabled && !c->_enabledCalled))) Wake(c);
    }
}

void Runtime::DestroyLater(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    // Stores the id and not the pointer, so an object destroyed in the meantime is simply not
    // found when the time comes. The due time is in game time: a delay of 1.5 at gameTime 4.0 is
    // due at 5.5, and a negative delay counts as 0.
    _delayedDestroys.push_back({object->GetInstanceID(), _time.gameTime + std::max(0.0f, delaySeconds)});
}

void Runtime::DestroyComponent(Component* c) {
    if (c->IsDestroyed()) return;
    if (ComponentCast<Transform>(c)) {
        Log::Error("Can't destroy the Transform of '" + c->GetName() + "'; destroy the object instead");
        return;
    }
    // The flag is cleared before the hook, so OnDisable can't run twice if it leads back here.
    // OnDestroy is kept for components whose Awake has run.
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
    }
    StopRoutinesOf(c->GetInstanceID());
    if (c->_awoken) c->OnDestroy();
    c->_destroyed = true;
    ++_deadComponents;
}

// Runs the shutdown hooks of a whole tree, children before their parent, and marks everything dead
// without freeing it. Within one object each OnDisable comes before the first OnDestroy, so no
// component is torn down while a sibling is still enabled. The Transform is marked last, so the
// hooks can still use it.
void Runtime::DestroyObjectTree(SceneObject* o) {
    if (o->IsDestroyed()) return;
    std::vector<Transform*> children = o->GetTransform()->Children();
    for (Transform* child : children) DestroyObjectTree(child->GetSceneObject());
    std::vector<Component*> components;
    // Raw pointers are copied because a hook may change the component list. They stay valid, as
    // removed components go to the graveyard first.
    for (auto& c : o->_components) components.push_back(c.get());
    for (Component* c : components) {
        if (c->IsDestroyed() || ComponentCast<Transform>(c)) continue;
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
        StopRoutinesOf(c->GetInstanceID());
    }
    for (Component* c : components) {
        if (c->IsDestroyed() || ComponentCast<Transform>(c)) continue;
        if (c->_awoken) c->OnDestroy();
        c->_destroyed = true;
        ++_deadComponents;
    }
    o->_transform->_destroyed = true;
    ++_deadComponents;
    o->_destroyed = true;
    o->_activeInHierarchy = false;
}

void Runtime::DestroyNow(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* c = dynamic_cast<Component*>(object)) {
        // An object can't exist without its Transform, so destroying the Transform means
        // destroying the object.
        if (ComponentCast<Transform>(c)) object = c->GetSceneObject();
        else {
            DestroyComponent(c);
            if (c->_sceneObject) c->_sceneObject->RemoveComponent(c);
            return;
        }
    }
    auto* o = dynamic_cast<SceneObject*>(object);
    if (!o) {
        // An Object that is neither a component nor a scene object is only marked; the runtime
        // does not own it.
        object->_destroyed = true;
        return;
    }
    DestroyObjectTree(o);
    o->_transform->DetachFromParent();
    // Everything below `o` stays attached to it and is freed with it.
    std::vector<SceneObject*> tree;
    std::function<void(SceneObject*)> collect = [&](SceneObject* x) {
        tree.push_back(x);
        for (Transform* child : x->_transform->Children()) collect(child->GetSceneObject());
    };
    collect(o);
    // Ownership moves from _owned to the graveyard, descendants first. The memory stays valid
    // until FreeDestroyed, so callers further up the stack may still hold pointers into the tree.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        auto found = _owned.find(*it);
        if (found != _owned.end()) {
            _graveyard.push_back(std::move(found->second));
            _owned.erase(found);
        }
    }
}

void Runtime::UnloadScene() {
    // A copy, because destroying a root changes the list and its hooks may do so too. Roots
    // already destroyed by such a hook are ignored by DestroyNow.
    std::vector<Transform*> roots = _roots;
    for (Transform* root : roots)
        if (!root->GetSceneObject()->IsDontDestroyOnLoad()) DestroyNow(root->GetSceneObject());
}

void Runtime::ForEachComponent(const std::function<void(Component*)>& visit) {
    // Components added by visit lie beyond n and are not visited; the second bound covers a list
    // that shrinks during the walk.
    size_t n = _components.size();
    for (size_t i = 0; i < n && i < _components.size(); ++i)
        if (!_components[i]->IsDestroyed()) visit(_components[i]);
}

void Runtime::CompactComponents() {
    if (_deadComponents == 0) return;
    _components.erase(std::remove_if(_components.begin(), _components.end(), [](Component* c) { return c->IsDestroyed(); }),
                      _components.end());
    _deadComponents = 0;
}

void Runtime::FreeDestroyed() {
    // Delayed destroys that came due.
    if (!_delayedDestroys.empty()) {
        std::vector<Delayed> due;
        // Entries not yet due stay in front, and the stable partition keeps due ones in the order
        // they were requested. The small tolerance absorbs rounding in the sum of frame times.
        auto split = std::stable_partition(_delayedDestroys.begin(), _delayedDestroys.end(),
                                           [&](const Delayed& d) { return d.dueTime > _time.gameTime + 1e-9; });
        due.assign(split, _delayedDestroys.end());
        // Due entries leave the list before any of them runs, because OnDestroy may call
        // DestroyLater and append to it. Such a new entry waits for a later Cleanup, even with no
        // delay.
        _delayedDestroys.erase(split, _delayedDestroys.end());
        for (const Delayed& d : due)
            if (Object* o = Object::FindByInstanceID(d.id)) DestroyNow(o);
    }
    // Must come before the graveyards are cleared: the compaction calls IsDestroyed() on the raw
    // pointers, which would dangle afterwards.
    CompactComponents();
    _componentGraveyard.clear();
    _graveyard.clear();
}

// ---------------------------------------------------------------- hooks and app events

int Runtime::AddHook(Phase phase, Hook hook, int order) {
    HookEntry entry{++_lastHookId, phase, order, std::move(hook)};
    // upper_bound places an entry after those of equal phase and order, so ties run in the order
    // they were added.
    auto pos = std::upper_bound(_hooks.begin(), _hooks.end(), entry, [](const HookEntry& a, const HookEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    _hooks.insert(pos, std::move(entry));
    return _lastHookId;
}

void Runtime::RemoveHook(int id) {
    // Only empties the callback and leaves the entry in place, so that the indexes of a RunHooks
    // loop in progress don't shift.
    for (auto& h : _hooks)
        if (h.id == id) h.hook = nullptr;
}

void Runtime::RunHooks(Phase phase) {
    for (size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].phase != phase || !_hooks[i].hook) continue;
        // The copy also keeps the callable alive if the hook removes itself while running.
        Hook hook = _hooks[i].hook; // the hook may add hooks
        hook();
    }
}

int Runtime::AddApplicationListener(std::function<void(const char*, bool)> listener) {
    _appListeners[++_lastAppListener] = std::move(listener);
    return _lastAppListener;
}
void Runtime::RemoveApplicationListener(int id) { _appListeners.erase(id); }

void Runtime::Pause(bool paused) {
    if (_paused == paused) return;
    // Set before the broadcast, so callbacks see the new IsPaused() and a nested call with the
    // same value returns at once.
    _paused = paused;
    ForEachComponent([&](Component* c) {
        if (c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    });
    // Iterates over a copy because a listener may add or remove listeners. One removed during the
    // broadcast still gets this event.
    auto listeners = _appListeners;
    for (auto& [id, l] : listeners) l("pause", paused);
}

void Runtime::Focus(bool focused) {
    ForEachComponent([&](Component* c) {
        if (c->IsActiveAndEnabled()) c->OnApplicationFocus(focused);
    });
    auto listeners = _appListeners;
    for (auto& [id, l] : listeners) l("focus", focused);
}

void Runtime::Quit() {
    ForEachComponent([&](Component* c) {
        if (c->IsActiveAndEnabled()) c->OnApplicationQuit();
    });
    auto listeners = _appListeners;
    for (auto& [id, l] : listeners) l("quit", true);
    // Set after the notifications. Run checks it between frames, so a frame in progress is
    // completed.
    _quitRequested = true;
}

// ---------------------------------------------------------------- frame

void Runtime::RunStarts() {
    // Also reaches components that a Start() adds during the loop, provided they are already awake
    // and enabled.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c->_started || !c->_awoken || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
}

void Runtime::CallUpdates(int which) {
    // Indexes below n stay valid because the list is compacted only in the Cleanup phase.
    size_t n = _components.size(); // components added now wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        // Bit `which` of _noUpdates switches off one kind of call: bit 0 FixedUpdate, bit 1
        // Update, bit 2 LateUpdate.
        if ((c->_noUpdates & (1u << which)) || !c->_started || !c->IsActiveAndEnabled()) continue;
        switch (which) {
            case 0: c->FixedUpdate(); break;
            case 1: c->Update(); break;
            default: c->LateUpdate(); break;
        }
    }
}

void Runtime::RunFixedStep() {
    _time.inFixedTimeStep = true;
    _time.fixedTime += _time.fixedDeltaTime;
    // Counted before any callback runs. A fixed-update wait begun in FixedUpdate of step 5 is
    // stamped 5, so it resumes in step 6 and not in the same step.
    ++_time.fixedStepCount;
    CallUpdates(0);
    RunRoutines(Wait::Kind::FixedUpdate);
    RunHooks(Phase::PhysicsStep);
    _time.inFixedTimeStep = false;
}

void Runtime::Tick(double realDelta) {
    // A negative duration counts as zero; the frame still runs.
    if (realDelta < 0) realDelta = 0;
    // 1. Time
    ++_time.frameCount;
    _time.unscaledDeltaTime = static_cast<float>(realDelta);
    _time.realTime += realDelta;
    _time.unscaledTime += realDelta;
    // With scale 1, a frame of 0.5 s gives a game step of only 1/3 s, while realTime still
    // advances by 0.5. The accumulator gets the clamped step too, which limits the physics steps
    // after a long stall.
    _time.deltaTime = std::min(static_cast<float>(realDelta) * _time.timeScale, _time.maximumDeltaTime);
    _time.gameTime += _time.deltaTime;
    _time.accumulator += _time.deltaTime;
    // 2. Input
    RunHooks(Phase::Input);
    // 3. Start
    RunStarts();
    // 4. Physics steps
    if (_time.fixedDeltaTime > 0) {
        int guard = 0;
        // An accumulator of 0.05 with steps of 0.02 runs two steps and carries 0.01 into the next
        // frame. The tolerance keeps rounding from delaying a step that is due, and the guard ends
        // the loop after 1000 steps.
        while (_time.accumulator + 1e-9 >= _time.fixedDeltaTime && guard++ < 1000) {
            _time.accumulator -= _time.fixedDeltaTime;
            RunFixedStep();
            // Lets components created during the step start before the next step and before
            // Update.
            RunStarts();
        }
    }
    // 5. Update
    CallUpdates(1);
    // 6. Routines
    RunRoutines(Wait::Kind::NextFrame);
    // 7-8. Tweens, animation
    RunHooks(Phase::Tween);
    RunHooks(Phase::Animation);
    // 9. LateUpdate
    CallUpdates(2);
    // 10. Render
    RunHooks(Phase::Render);
    // 11. End of frame
    RunRoutines(Wait::Kind::EndOfFrame);
    RunHooks(Phase::EndOfFrame);
    // 12. Cleanup
    FreeDestroyed();
}

void Runtime::Run(int frames, double realDelta) {
    for (int i = 0; i < frames && !_quitRequested; ++i) Tick(realDelta);
}

// ---------------------------------------------------------------- routines

std::shared_ptr<RoutineState> Runtime::PrepareRoutine(int ownerId, Routine routine) {
    if (!routine.IsValid()) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->ownerId = ownerId;
    _routines.push_back(state);
    return state;
}

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    auto state = PrepareRoutine(owner ? owner->GetInstanceID() : 0, std::move(routine));
    if (!state) return {};
    // Runs up to the first wait before returning, so the handle may already belong to a finished
    // routine.
    ResumeRoutine(state);
    return RoutineHandle(state);
}

// Runs a routine up to its next suspension and, if it has ended, frees its frame and continues the
// parent. Chains of nested routines unwind through the recursive call at the end.
void Runtime::ResumeRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || state->running) return;
    // Keeps the state alive until this call returns, whatever the resumed code lets go of.
    auto keep = state;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The final suspend point leaves an ended frame in existence, so it is destroyed here.
    // Clearing the handle afterwards keeps ~RoutineState from destroying it again.
    if (state->stopRequested || state->handle.done()) {
        state->finished = true;
        state->handle.destroy();
        state->handle = {};
        if (state->child) StopRoutine(state->child);
        auto parent = state->parent;
        state->parent.reset();
        // The parent goes on only if the child ran to its end, not if it was stopped.
        if (parent && parent->waitingForChild && !state->stopRequested) {
            parent->waitingForChild = false;
            parent->child.reset();
            ResumeRoutine(parent);
        }
    }
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) return;
    state->stopRequested = true;
    if (state->running) return; // ResumeRoutine finishes it when it suspends
    state->finished = true;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    // Parent and child hold each other by shared pointers, so the links are cut here to let both
    // states be freed.
    if (auto child = state->child) {
        state->child.reset();
        StopRoutine(child);
    }
    state->parent.reset();
}

void Runtime::StopRoutinesOf(int ownerId) {
    // A copy, because destroying a frame runs the destructors of its locals, and those may start
    // routines.
    auto routines = _routines;
    for (auto& r : routines)
        if (r->ownerId == ownerId) StopRoutine(r);
}

// Decides whether a waiting routine may go on in the given phase. NextFrame stands for the general
// routine phase, which handles every kind except EndOfFrame and FixedUpdate.
bool Runtime::WaitIsOver(const RoutineState& s, Wait::Kind phase) const {
    const Wait& w = s.wait;
    if (phase == Wait::Kind::EndOfFrame) return w.kind == Wait::Kind::EndOfFrame;
    if (phase == Wait::Kind::FixedUpdate) return w.kind == Wait::Kind::FixedUpdate && _time.fixedStepCount > s.waitStartFixedStep;
    switch (w.kind) {
        case Wait::Kind::NextFrame: return _time.frameCount > s.waitStartFrame;
        // Three frames awaited in frame 10 are over in frame 13; zero or fewer count as one.
        case Wait::Kind::Frames: return _time.frameCount >= s.waitStartFrame + std::max(1, w.frames);
        case Wait::Kind::Seconds:
            // The frame check makes even a wait of 0 seconds last until a later frame.
            return _time.frameCount > s.waitStartFrame && _time.gameTime - s.waitStartGameTime + 1e-7 >= w.seconds;
        case Wait::Kind::RealSeconds:
            return _time.frameCount > s.waitStartFrame && _time.realTime - s.waitStartRealTime + 1e-7 >= w.seconds;
        // Has no frame check, so a condition that already holds can resume the routine in the same
        // frame. An empty predicate ends the wait.
        case Wait::Kind::Until: return !w.predicate || w.predicate();
        case Wait::Kind::While:
        case Wait::Kind::Custom: return !w.predicate || !w.predicate();
        default: return false;
    }
}

void Runtime::RunRoutines(Wait::Kind phase) {
    if (_routines.empty()) return;
    // Routines started during this pass are not in the snapshot and are first checked in a later
    // pass. Finished ones are erased only after the walk.
    auto snapshot = _routines;
    for (auto& r : snapshot) {
        if (r->finished || r->running || r->waitingForChild || !r->handle) continue;
        if (WaitIsOver(*r, phase)) ResumeRoutine(r);
    }
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](const auto& r) { return r->finished; }),
                    _routines.end());
}

} // namespace engine
