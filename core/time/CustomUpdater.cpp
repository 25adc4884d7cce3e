/*
 * Steps two lists of raw ICustomUpdate pointers and keeps their order and length fixed while they
 * are walked. Register and unregister calls only queue a change; the first one queued in a frame
 * books an end-of-frame callback through DelayManager, and ApplyPending then replays the queue.
 * Forget is the exception: it acts at once by nulling entries, so both walks test each pointer and
 * ApplyPending compacts the lists later.
 */
#include "core/time/CustomUpdater.h"

#include "core/time/DelayManager.h"

#include "engine/core/Time.h"
#include "engine/data/Reflect.h"

#include <algorithm>

ENGINE_REGISTER(CustomUpdater)

namespace {
// An object that is not in the list is left alone, so an unmatched unregister changes nothing.
void RemoveFirst(std::vector<ICustomUpdate*>& list, ICustomUpdate* obj) {
    auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end()) list.erase(it);
}
// Skips the nulls that Forget leaves behind until the next ApplyPending.
int CountLive(const std::vector<ICustomUpdate*>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](ICustomUpdate* o) { return o != nullptr; }));
}
} // namespace

CustomUpdater::~CustomUpdater() {
    // Compared first, so that destroying another instance does not clear the pointer to the
    // current one.
    if (s_existing == this) s_existing = nullptr;
}

void CustomUpdater::Initialize() { s_existing = this; }

void CustomUpdater::OnDestroy() {
    if (s_existing == this) s_existing = nullptr;
}

void CustomUpdater::OnEnable() {
    // A second routine would step the unscaled list twice per frame.
    if (!updateRoutine.IsRunning()) updateRoutine = StartRoutine(UnscaledUpdate());
}

void CustomUpdater::OnDisable() {
    StopRoutine(updateRoutine);
    updateRoutine = {};
}

void CustomUpdater::Register(ICustomUpdate* obj) { Schedule(Change::Register, obj); }
void CustomUpdater::Unregister(ICustomUpdate* obj) { Schedule(Change::Unregister, obj); }
void CustomUpdater::RegisterUnscaled(ICustomUpdate* obj) { Schedule(Change::RegisterUnscaled, obj); }
void CustomUpdater::UnregisterUnscaled(ICustomUpdate* obj) { Schedule(Change::UnregisterUnscaled, obj); }

void CustomUpdater::Schedule(Change change, ICustomUpdate* obj) {
    if (!obj) return;
    _pending.push_back({change, obj});
    if (_flushScheduled) return;
    _flushScheduled = true;
    // One end-of-frame flush applies every change of the frame in call order.
    auto flush = DelayManager::Instance()->ExecuteInEndOnFrame([] {
        // Looked up again instead of capturing this, since the updater may be destroyed before the
        // end of the frame.
        if (CustomUpdater* updater = Existing()) updater->ApplyPending();
    });
    if (!flush) _flushScheduled = false; // not scheduled (logged): the next change tries again
}

void CustomUpdater::ApplyPending() {
    _flushScheduled = false;
    auto pending = std::move(_pending);
    _pending.clear();
    // Entries forgotten during the walks are nulls; drop them now.
    std::erase(customUpdateObjects, nullptr);
    std::erase(customUnscaledUpdateObjects, nullptr);
    // Replay order matters: Register then Unregister of a new object leaves nothing, while
    // Unregister then Register moves an object that was listed once to the end.
    for (const Pending& p : pending) {
        switch (p.change) {
            case Change::Register: customUpdateObjects.push_back(p.obj); break;
            case Change::Unregister: RemoveFirst(customUpdateObjects, p.obj); break;
            case Change::RegisterUnscaled: customUnscaledUpdateObjects.push_back(p.obj); break;
            case Change::UnregisterUnscaled: RemoveFirst(customUnscaledUpdateObjects, p.obj); break;
        }
    }
}

void CustomUpdater::Forget(ICustomUpdate* obj) {
    if (!obj) return;
    // Nulled rather than erased: a walk over the list may be in progress.
    std::replace(customUpdateObjects.begin(), customUpdateObjects.end(), obj, static_cast<ICustomUpdate*>(nullptr));
    std::replace(customUnscaledUpdateObjects.begin(), customUnscaledUpdateObjects.end(), obj,
                 static_cast<ICustomUpdate*>(nullptr));
    // Without this, a queued registration would put the dead pointer back into a list at the
    // flush.
    std::erase_if(_pending, [obj](const Pending& p) { return p.obj == obj; });
}

int CustomUpdater::ScaledCount() const { return CountLive(customUpdateObjects); }
int CustomUpdater::UnscaledCount() const { return CountLive(customUnscaledUpdateObjects); }

void CustomUpdater::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    // By index: the list only changes at the end of the frame, but Forget may null entries.
    for (size_t i = 0; i < customUpdateObjects.size(); ++i)
        if (ICustomUpdate* obj = customUpdateObjects[i]) obj->CustomUpdate(deltaTime);
}

// Reading the clock at each start keeps time spent disabled out of the first step.
engine::Routine CustomUpdater::UnscaledUpdate() {
    // Steps are the real time between two runs of this routine.
    lastUpdateTime = engine::Time::RealtimeSinceStartup();
    for (;;) {
        co_await engine::NextFrame();
        for (size_t i = 0; i < customUnscaledUpdateObjects.size(); ++i) {
            const double now = engine::Time::RealtimeSinceStartup();
            if (ICustomUpdate* obj = customUnscaledUpdateObjects[i])
                obj->CustomUpdate(static_cast<float>(now - lastUpdateTime));
        }
        lastUpdateTime = engine::Time::RealtimeSinceStartup();
    }
}
