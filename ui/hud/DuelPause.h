#pragma once
// The duel's pause, as a phone game has it: the pause button or Escape (the
// phone's back) opens the pause menu (resume, quit) and holds game time
// still; losing the window's focus (a call, another app) pauses the same way
// and getting it back resumes. Only while a level is being fought: on the
// menu, the result screens or during a finishing sequence nothing pauses.
//
// Time is held through TimeManager::SetPaused, so slow motion easing back in
// the meantime does not restart the game, and comes back as it was.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

class AnimatedSettingsComponent;

class DuelPause : public engine::Component {
    ENGINE_TYPE(DuelPause, engine::Component)
public:
    /// Shown while the level is fought and not paused.
    engine::Button* _pauseButton = nullptr;
    /// The pause menu (its own canvas above the game, blocking touches).
    engine::SceneObject* _menu = nullptr;
    engine::Button* _resumeButton = nullptr;
    /// Ends the game (every manager saves on the way out).
    engine::Button* _quitButton = nullptr;
    /// The settings panel in the menu (music, sounds, vibration); shown
    /// with the menu (the screen does not drive it: the menu is off when
    /// the screen is made).
    AnimatedSettingsComponent* _settings = nullptr;

    bool IsPaused() const { return _paused; }
    /// The pause came with a lost focus (and goes with its return).
    bool IsPausedByFocus() const { return _pausedByFocus; }

    /// Opens the menu and holds time, when a level is being fought.
    void Pause();
    /// Closes the menu and lets time run again.
    void Resume();

    /// A level is being fought, so pausing makes sense.
    virtual bool CanPause() const;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<DuelPause>& r);

private:
    void Refresh();
    void Unsubscribe();

    bool _paused = false;
    bool _pausedByFocus = false;
    bool _settingsShown = false;
    bool _settingsCreated = false;
    engine::Signal<>::Token _pauseToken = 0, _resumeToken = 0, _quitToken = 0;
};
