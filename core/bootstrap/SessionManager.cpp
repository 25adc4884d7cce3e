#include "core/bootstrap/SessionManager.h"

#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/storage/SaveStore.h"

ENGINE_REGISTER(SessionManager)

float SessionManager::SessionTime() const { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

float SessionManager::IngameTimeSecondsStorage() const { return engine::SaveStore::Load(IngameTimeSecondsKey, 0.0f); }

void SessionManager::SetIngameTimeSecondsStorage(float seconds) { engine::SaveStore::Save(IngameTimeSecondsKey, seconds); }

void SessionManager::RememberIngameTime() {
    float now = SessionTime();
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
