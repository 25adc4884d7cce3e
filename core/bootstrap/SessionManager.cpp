/*
 * Accumulates real play time in the save store by adding only what has passed since the last
 * write. _lastWroteTime marks how much of this run's clock is already stored; a pause or a request
 * for the total moves it forward.
 */
#include "core/bootstrap/SessionManager.h"

#include "core/save/SavedDataOwners.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/data/Reflect.h"
#include "engine/storage/SaveStore.h"

#include <cmath>
#include <string>

ENGINE_REGISTER(SessionManager)

float SessionManager::SessionTime() const { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

float SessionManager::IngameTimeSecondsStorage() const {
    float seconds = engine::SaveStore::Load(IngameTimeSecondsKey, 0.0f);
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    // Not a number (or below zero) would stay so for ever: every sum with it is one too.
    engine::Log::Warning("SessionManager: \"" + std::string(IngameTimeSecondsKey) + "\" is " + std::to_string(seconds) + " in " +
                         std::string(engine::SaveStore::DefaultFile) + "; counting the in-game time from 0 again");
    // Repairs the stored value as well, so the warning does not return on the next read.
    engine::SaveStore::Save(IngameTimeSecondsKey, 0.0f);
    return 0;
}

void SessionManager::SetIngameTimeSecondsStorage(float seconds) { engine::SaveStore::Save(IngameTimeSecondsKey, seconds); }

void SessionManager::Initialize() {
    SingletonBehaviour<SessionManager>::Initialize();
    // After a wipe the time played before it is not added back.
    SavedDataOwners::Add(this, [this] { _lastWroteTime = SessionTime(); });
}

// The registered callback captures this manager, so it must not outlive it.
void SessionManager::OnDestroy() { SavedDataOwners::Remove(this); }

void SessionManager::RememberIngameTime() {
    float now = SessionTime();
    if (now <= _lastWroteTime) return; // nothing to add
    // With 100 stored, a mark of 20 and a clock of 50, this stores 130; moving the mark to 50 then
    // keeps those 30 seconds from being counted twice.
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
