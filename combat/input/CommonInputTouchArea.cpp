#include "combat/input/CommonInputTouchArea.h"

#include "core/utils/EventsManager.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

ENGINE_REGISTER(CommonInputTouchArea)

void CommonInputTouchArea::Reflect(engine::Reflector<CommonInputTouchArea>& r) {
    r.Field("_downEventKey", &CommonInputTouchArea::_downEventKey).Field("_upEventKey", &CommonInputTouchArea::_upEventKey);
}

void CommonInputTouchArea::OnEnable() {
    if (_hook || !engine::Runtime::Exists()) return;
    _hook = engine::Runtime::Current().AddHook(engine::Phase::Input, [this] { ReadPointer(); }, kInputHookOrder);
}

void CommonInputTouchArea::OnDisable() {
    if (_hook && engine::Runtime::Exists()) engine::Runtime::Current().RemoveHook(_hook);
    _hook = 0;
    // No release is sent from here: this also runs while the scene is torn
    // down, when the readers' listeners may be gone already.
    _fingerId = -1;
}

namespace {

// The mouse, or the real finger that moves the mouse: the one pointer whose
// position the readers see.
bool IsPrimary(const engine::Touch& touch) {
    return touch.fromMouse || (engine::Input::GetMouseButton(0) && touch.position == engine::Input::MousePosition());
}

} // namespace

void CommonInputTouchArea::ReadPointer() {
    if (_fingerId >= 0) {
        const engine::Touch* pressed = nullptr;
        for (const engine::Touch& t : engine::Input::Touches())
            if (t.fingerId == _fingerId) pressed = &t;
        if (!pressed || pressed->phase == engine::TouchPhase::Ended || pressed->phase == engine::TouchPhase::Canceled)
            Release();
    }
    if (_fingerId >= 0) return;
    for (const engine::Touch& t : engine::Input::Touches()) {
        if (t.phase != engine::TouchPhase::Began || t.consumedByUi || !IsPrimary(t)) continue;
        _fingerId = t.fingerId;
        EventsManager::Instance()->Send(_downEventKey);
        return;
    }
}

void CommonInputTouchArea::Release() {
    _fingerId = -1;
    EventsManager::Instance()->Send(_upEventKey);
}
