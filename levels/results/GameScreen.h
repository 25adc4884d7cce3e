#pragma once
// The screen of a level waiting to start and being played: play button,
// level number and badges, progress strip, the joystick, and a tutorial hint
// that stays until the player's first touch of the game's touch area.
#include "ui/screens/ScreenBase.h"

#include <glm/glm.hpp>

class CommonInputReader;
namespace engine {
class SceneObject;
}

class GameScreen : public ScreenBase {
    ENGINE_TYPE(GameScreen, ScreenBase)
public:
    /// Tutorial hint, switched on at each show and off at the first press.
    engine::SceneObject* _tutorialRoot = nullptr;
    /// The screen's own reader of the touch area's presses.
    CommonInputReader* _inputReader = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;

    /// True from a show until the first press.
    bool IsWaitingForFirstTouch() const { return _isWaitingForFirstTouch; }

    static void Reflect(engine::Reflector<GameScreen>& r);

private:
    void InputReaderOnOnPointerDownEvent(glm::vec2 sourcePosition);
    void StopListening();
    bool _isReaderInitialized = false;
    bool _isWaitingForFirstTouch = false;
};
