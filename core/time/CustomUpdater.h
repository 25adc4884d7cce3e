#pragma once
// Steps ICustomUpdate objects (timers) every frame: one list with game-time
// steps (in Update), one with real-time steps (in a routine, after the
// frame's updates). Register and unregister take effect at the end of the
// frame, so objects may start or stop others, or themselves, from inside
// their steps; a registered object is first stepped on the next frame.
// Registering twice steps the object twice per frame; unregistering removes
// the first occurrence.
//
// Objects are not owned. One that dies while registered must call Forget
// (timers do it in their destructor).
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/time/ICustomUpdate.h"

#include "engine/core/Routine.h"

#include <vector>

class CustomUpdater : public SingletonBehaviour<CustomUpdater> {
    ENGINE_TYPE(CustomUpdater, SingletonBehaviour<CustomUpdater>)
public:
    ~CustomUpdater() override;

    void Register(ICustomUpdate* obj);
    void Unregister(ICustomUpdate* obj);
    void RegisterUnscaled(ICustomUpdate* obj);
    void UnregisterUnscaled(ICustomUpdate* obj);
    /// Drops obj at once from both lists and from the pending changes.
    void Forget(ICustomUpdate* obj);

    /// The live updater, or nullptr once it is destroyed (never creates one).
    static CustomUpdater* Existing() { return s_existing; }

    /// Entries of each list now (an object registered twice counts twice).
    int ScaledCount() const;
    int UnscaledCount() const;

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Change { Register, Unregister, RegisterUnscaled, UnregisterUnscaled };
    struct Pending {
        Change change;
        ICustomUpdate* obj;
    };
    void Schedule(Change change, ICustomUpdate* obj);
    void ApplyPending();
    engine::Routine UnscaledUpdate();

    std::vector<ICustomUpdate*> customUnscaledUpdateObjects;
    std::vector<ICustomUpdate*> customUpdateObjects;
    engine::RoutineHandle updateRoutine;
    double lastUpdateTime = 0; // real seconds since start
    std::vector<Pending> _pending;
    bool _flushScheduled = false;
    static inline CustomUpdater* s_existing = nullptr;
};
