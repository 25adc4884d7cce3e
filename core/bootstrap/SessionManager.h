#pragma once
// Keeps the total in-game (real) time across runs, in the default save file.
#include "core/bootstrap/SingletonBehaviour.h"

class SessionManager : public SingletonBehaviour<SessionManager> {
    ENGINE_TYPE(SessionManager, SingletonBehaviour<SessionManager>)
public:
    static constexpr const char* IngameTimeSecondsKey = "IngameTimeSeconds";

    /// Real seconds since the application started.
    float SessionTime() const;
    /// The stored total after bringing it up to date.
    float IngameTimeSeconds();
    float IngameTimeMinutes() { return IngameTimeSeconds() / 60.0f; }
    float IngameTimeSecondsStorage() const;
    void SetIngameTimeSecondsStorage(float seconds);

    /// Adds the real time since the last call (or the start) to the stored total.
    void RememberIngameTime();

    void Initialize() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    float _lastWroteTime = 0;
};
