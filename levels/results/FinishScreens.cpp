#include "levels/results/FinishScreens.h"

#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(FinishWinScreen)
ENGINE_REGISTER(FinishLoseScreen)
ENGINE_REGISTER(CreateLevelButton)

void CreateLevelButton::Reflect(engine::Reflector<CreateLevelButton>& r) { r.Field("_button", &CreateLevelButton::_button); }

void CreateLevelButton::Show() {
    if (!_button) _button = GetComponent<engine::Button>();
    if (!_button) return;
    if (_subscription) _button->onClick.RemoveListener(_subscription);
    _subscription = _button->onClick.AddListener([] { CommonLevelsManager::Instance()->CreateLevel(); });
}

void CreateLevelButton::Hide() {
    if (_button && _subscription) _button->onClick.RemoveListener(_subscription);
    _subscription = 0;
}
