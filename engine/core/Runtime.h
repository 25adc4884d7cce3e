#pragma once
// The scene runtime: owns every scene object, runs the frame loop and the
// routine scheduler, and keeps the time values. One runtime is current per
// process (tests create and drop their own).
//
// Phase order of one frame (Tick):
//   1. Time       game/real time advance; deltaTime = min(real dt x timeScale, maximumDeltaTime)
//   2. Input      Phase::Input hooks (window events, pointer, keyboard)
//   3. Start      Start() of components that have not started yet
//   4. Physics    as many steps as the accumulator holds, each:
//                   FixedUpdate() of components, fixed-update waits,
//                   Phase::PhysicsStep hooks (world step, then collision and trigger callbacks)
//   5. Update     Update() of components
//   6. Routines   routines waiting for a frame, seconds, frames or a condition
//   7. Tweens     Phase::Tween hooks
//   8. Animation  Phase::Animation hooks (animators, animation events)
//   9. LateUpdate LateUpdate() of components (camera follow)
//  10. Render     Phase::Render hooks (UI layout, drawing, audio listener)
//  11. EndOfFrame end-of-frame routines, then Phase::EndOfFrame hooks
//  12. Cleanup    destroyed objects are freed; delayed destroys that came due are run
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class Transform;

enum class Phase { Input, PhysicsStep, Tween, Animation, Render, EndOfFrame };

/// Time values of the runtime, read through the static Time façade.
struct TimeState {
    double gameTime = 0;          // seconds, scaled
    double unscaledTime = 0;      // seconds of frame time, unscaled, clamped like deltaTime
    double realTime = 0;          // seconds since start, never clamped
    double fixedTime = 0;         // game time of the last physics step
    float deltaTime = 0;          // this frame's game step
    float unscaledDeltaTime = 0;  // this frame's real step
    float timeScale = 1;
    float fixedDeltaTime = 0.02f; // physics step, game seconds (50 per second)
    float maximumDeltaTime = 1.0f / 3.0f; // longest game step a frame may take
    long long frameCount = 0;
    int fixedStepCount = 0;
    bool inFixedTimeStep = false;
    double accumulator = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime(); // destroys every object (OnDisable/OnDestroy run)
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime; a fatal misuse to call without one.
    static Runtime& Current();
    static bool Exists();

    /// Runs one frame whose real duration was `realDeltaSeconds`.
    void Tick(double realDeltaSeconds);
    /// Runs `frames` frames of `realDeltaSeconds` each (tests, headless runs).
    void Run(int frames, double realDeltaSeconds = 1.0 / 60.0);

    TimeState& Time() { return _time; }
    const TimeState& Time() const { return _time; }

    using Hook = std::function<void()>;
    /// Adds a callback to a phase; lower `order` runs first. Returns an id for RemoveHook.
    int AddHook(Phase phase, Hook hook, int order = 0);
    void RemoveHook(int id);

    /// Application notifications, broadcast to every component and to listeners.
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool IsPaused() const { return _paused; }
    bool IsQuitting() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    int AddApplicationListener(std::function<void(const char* event, bool value)> listener);
    void RemoveApplicationListener(int id);

    /// Destroys every root object that is not marked to survive scene changes.
    void UnloadScene();

    const std::vector<Transform*>& Roots() const { return _roots; }
    /// Every live object in creation order (for walks by services).
    void ForEachComponent(const std::function<void(Component*)>& visit);

    /// Called when the runtime is reset; services that cache state per runtime
    /// (singletons, pools) register here to forget it.
    static void AddResetListener(std::function<void()> listener);

    /// During a batch (template instantiation) Awake/OnEnable are held back
    /// until the outermost EndBatch, so every field is set before hooks run.
    void BeginBatch();
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    // Routine scheduler.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const std::shared_ptr<RoutineState>& state);
    void StopRoutinesOf(int ownerId);
    void ResumeRoutine(const std::shared_ptr<RoutineState>& state);
    void ForEachRoutine(const std::function<void(const std::shared_ptr<RoutineState>&)>& visit) const {
        for (auto& r : _routines) visit(r);
    }

    // Used by SceneObject/Component; not for game code.
    void AddRoot(Transform* t, int index = -1);
    void RemoveRoot(Transform* t);
    void RegisterComponent(Component* c);
    void Wake(Component* c);
    void Adopt(std::unique_ptr<SceneObject> object);
    void DestroyLater(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    std::shared_ptr<RoutineState> PrepareRoutine(int ownerId, Routine routine);

private:
    void RunHooks(Phase phase);
    void RunStarts();
    void RunFixedStep();
    void RunRoutines(Wait::Kind phaseKind);
    bool WaitIsOver(const RoutineState& s, Wait::Kind phaseKind) const;
    void CallUpdates(int which);
    void FreeDestroyed();
    void CompactComponents();
    void DestroyObjectTree(SceneObject* object);
    void DestroyComponent(Component* component);

    TimeState _time;
    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _owned;
    std::vector<Transform*> _roots;
    std::vector<Component*> _components; // creation order; nulls compacted lazily
    size_t _deadComponents = 0;
    std::vector<Component*> _pendingAwake;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    struct Delayed { int id; double dueTime; };
    std::vector<Delayed> _delayedDestroys;
    struct HookEntry { int id; Phase phase; int order; Hook hook; };
    std::vector<HookEntry> _hooks;
    int _lastHookId = 0;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::map<int, std::function<void(const char*, bool)>> _appListeners;
    int _lastAppListener = 0;
    int _batchDepth = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _tearingDown = false;
    Runtime* _previous = nullptr;
    friend class SceneObject;
    friend class Component;
};

} // namespace engine
