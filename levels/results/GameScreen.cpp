/*
 * Switches a hint object on at each successful show and off at the first press reported by the
 * input reader. Show initializes the reader and subscribes, the press handler unsubscribes itself,
 * and Hide and OnDestroy both go through StopListening, which undoes whatever is still in place.
 */
#include "levels/results/GameScreen.h"

#include "combat/input/CommonInputReader.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"

ENGINE_REGISTER(GameScreen)

void GameScreen::Reflect(engine::Reflector<GameScreen>& r) {
    r.Field("_tutorialRoot", &GameScreen::_tutorialRoot).Field("_inputReader", &GameScreen::_inputReader);
}

bool GameScreen::Show() {
    if (!ScreenBase::Show()) return false;
    if (engine::Object::IsAlive(_inputReader)) {
        // The flag pairs each Initialize with one Dispose, so a second show without a hide between
        // them doesn't initialize the reader again.
        if (!_isReaderInitialized) {
            _inputReader->Initialize();
            _isReaderInitialized = true;
        }
        // Removing first keeps a single subscription when the previous showing never got its
        // press.
        _inputReader->OnPointerDownEvent().Remove(this, &GameScreen::InputReaderOnOnPointerDownEvent);
        _inputReader->OnPointerDownEvent().Add(this, &GameScreen::InputReaderOnOnPointerDownEvent);
        _isWaitingForFirstTouch = true;
    } else {
        engine::Log::Error("GameScreen: the field _inputReader is not set (template Screens/GameScreen)");
    }
    if (engine::Object::IsAlive(_tutorialRoot)) _tutorialRoot->SetActive(true);
    return true;
}

bool GameScreen::Hide(const ScreenBaseHideInfo* data) {
    if (!ScreenBase::Hide(data)) return false;
    StopListening();
    return true;
}

// A screen destroyed while shown must not leave the reader holding a handler bound to it.
void GameScreen::OnDestroy() { StopListening(); }

void GameScreen::InputReaderOnOnPointerDownEvent(glm::vec2) {
    // Only the first touch of a showing counts.
    if (engine::Object::IsAlive(_inputReader))
        _inputReader->OnPointerDownEvent().Remove(this, &GameScreen::InputReaderOnOnPointerDownEvent);
    _isWaitingForFirstTouch = false;
    if (engine::Object::IsAlive(_tutorialRoot)) _tutorialRoot->SetActive(false);
}

void GameScreen::StopListening() {
    _isWaitingForFirstTouch = false;
    if (!engine::Object::IsAlive(_inputReader)) return;
    _inputReader->OnPointerDownEvent().Remove(this, &GameScreen::InputReaderOnOnPointerDownEvent);
    if (_isReaderInitialized) {
        _inputReader->Dispose();
        _isReaderInitialized = false;
    }
}
