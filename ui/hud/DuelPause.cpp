/*
 * Turns button clicks, the Escape key and focus changes into two transitions, Pause and Resume,
 * which flip _paused, hand the same value to TimeManager and let Refresh bring the widgets in
 * line. Update polls the level as well, so its start or end shows on the HUD without an event from
 * it. _pausedByFocus marks the pauses that returning focus may undo.
 */
#include "ui/hud/DuelPause.h"

#include "core/time/TimeManager.h"
#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/hud/ShownWhilePlaying.h"
#include "ui/widgets/AnimatedSettingsComponent.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(DuelPause)

void DuelPause::Reflect(engine::Reflector<DuelPause>& r) {
    r.Field("_pauseButton", &DuelPause::_pauseButton)
        .Field("_menu", &DuelPause::_menu)
        .Field("_resumeButton", &DuelPause::_resumeButton)
        .Field("_quitButton", &DuelPause::_quitButton)
        .Field("_settings", &DuelPause::_settings);
}

bool DuelPause::CanPause() const {
    CommonLevel* level = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
    return ShownWhilePlaying::IsPlaying(level);
}

void DuelPause::Awake() {
    if (_pauseButton) _pauseToken = _pauseButton->onClick.AddListener([this] { Pause(); });
    if (_resumeButton) _resumeToken = _resumeButton->onClick.AddListener([this] { Resume(); });
    if (_quitButton)
        _quitToken = _quitButton->onClick.AddListener([] {
            if (engine::Runtime::Exists()) engine::Runtime::Current().Quit();
        });
    Refresh();
}

void DuelPause::Pause() {
    if (_paused || !CanPause()) return;
    _paused = true;
    TimeManager::Instance()->SetPaused(true);
    Refresh();
}

void DuelPause::Resume() {
    // Cleared on every route out of a pause, so focus coming back later finds nothing to undo.
    _pausedByFocus = false;
    if (!_paused) return;
    _paused = false;
    TimeManager::Instance()->SetPaused(false);
    Refresh();
}

void DuelPause::Refresh() {
    // Update calls this every frame, so each object is switched only when its state differs from
    // the wanted one.
    if (_menu && _menu->IsActiveSelf() != _paused) _menu->SetActive(_paused);
    // _settingsShown holds the state last given to the panel, so Initialize and Show run once per
    // opening and Hide once per closing.
    if (engine::Object::IsAlive(_settings) && _settingsShown != _paused) {
        _settingsShown = _paused;
        if (_paused) {
            // Create runs for the first opening only; Initialize is repeated for each one.
            if (!_settingsCreated) _settings->Create();
            _settingsCreated = true;
            _settings->Initialize(nullptr);
            _settings->Show();
        } else {
            _settings->Hide();
        }
    }
    bool button = !_paused && CanPause();
    if (_pauseButton && _pauseButton->GetSceneObject()->IsActiveSelf() != button) _pauseButton->GetSceneObject()->SetActive(button);
}

void DuelPause::Update() {
    // A level that ends or goes away while paused (a quit through the menu, a
    // test hook) must not leave the game frozen.
    if (_paused && !CanPause()) Resume();
    // If the check above has just resumed because the level ended, Escape in the same frame
    // reaches Pause, which CanPause turns down.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        if (_paused) Resume();
        else Pause();
    }
    Refresh();
}

void DuelPause::OnApplicationFocus(bool focused) {
    if (!focused) {
        // A pause the player made returns here with _pausedByFocus still false, so the menu stays
        // open when focus comes back.
        if (_paused || !CanPause()) return;
        Pause();
        _pausedByFocus = _paused;
    } else if (_pausedByFocus) {
        Resume();
    }
}

void DuelPause::OnDisable() {
    // The game screen hidden (the level ended) while paused: time runs again.
    Resume();
}

void DuelPause::Unsubscribe() {
    if (_pauseButton && _pauseToken) _pauseButton->onClick.RemoveListener(_pauseToken);
    if (_resumeButton && _resumeToken) _resumeButton->onClick.RemoveListener(_resumeToken);
    if (_quitButton && _quitToken) _quitButton->onClick.RemoveListener(_quitToken);
    // Zero stands for no subscription, so a second call removes nothing.
    _pauseToken = _resumeToken = _quitToken = 0;
}

void DuelPause::OnDestroy() {
    Unsubscribe();
    // Releases time directly, since Resume would also go through Refresh and touch the menu and
    // settings objects during teardown.
    if (_paused && engine::Runtime::Exists()) TimeManager::Instance()->SetPaused(false);
    _paused = false;
}
