#include "core/bootstrap/SessionManager.h"

#include "core/save/SavedDataOwners.h"

#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/storage/SaveStore.h"

ENGINE_REGISTER(SessionManager)

float SessionManager::SessionTime() const { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

float SessionManager::IngameTimeSecondsStorage() const { return engine::SaveStore::Load(IngameTimeSecondsKey, 0.0f); }

void SessionManager::SetIngameTimeSecondsStorage(float seconds) { engine::SaveStore::Save(IngameTimeSecondsKey, seconds); }

void SessionManager::Initialize() {
    SingletonBehaviour<SessionManager>::Initialize();
    // After a wipe the time played before it is not added back.
    SavedDataOwners::Add(this, [this] { _lastWroteTime = SessionTime(); });
}

void SessionManager::OnDestroy() { SavedDataOwners::Remove(this); }

void SessionManager::RememberIngameTime() {
    float now = SessionTime();
    if (now <= _lastWroteTime) return; // nothing to add
    SetIngameTimeSecondsStorage(IngameTimeSecondsStorage() + (now - _lastWroteTime));
    _lastWroteTime = now;
}

float SessionManager::IngameTimeSeconds() {
    RememberIngameTime();
    return IngameTimeSecondsStorage();
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) RememberIngameTime();
}
