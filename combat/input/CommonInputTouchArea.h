#pragma once
// The game's touch area: the whole screen, less what the UI takes. It reads
// the primary pointer (the left mouse button, or the first finger) from
// engine::Input and sends _downEventKey when it goes down somewhere the UI
// did not take, and _upEventKey when that press ends (lifted, cancelled or
// focus lost). A press that began on a button stays the button's for its
// whole life and never reaches the game.
//
// It runs in the Input phase after the UI's own step, so a press is known
// before the physics steps of the same frame. Readers bring it into being
// when they start listening (CommonInputReader::Initialize).
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/utils/EventKeys.h"

#include "engine/data/Reflect.h"

#include <string>

class CommonInputTouchArea : public SingletonBehaviour<CommonInputTouchArea> {
    ENGINE_TYPE(CommonInputTouchArea, SingletonBehaviour<CommonInputTouchArea>)
public:
    /// Input-phase order: after Input::Update (0) and the UI's step (100).
    static constexpr int kInputHookOrder = 200;

    std::string _downEventKey = EventKeys::GameDefaultInputDown;
    std::string _upEventKey = EventKeys::GameDefaultInputUp;

    /// The finger of the press being followed; -1 while none.
    int PressedFingerId() const { return _fingerId; }

    /// One input step (the hook calls it every frame).
    void ReadPointer();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Reflector<CommonInputTouchArea>& r);

private:
    void Release();

    int _fingerId = -1;
    int _hook = 0;
};
