#pragma once
// The player-name input: shows the stored name (empty while it is still the
// default) and stores every keystroke.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Signal.h"
#include "engine/ui/InputField.h"

#include <string>

class PlayerNameSaver : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(PlayerNameSaver, engine::Component)
public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;

    engine::InputField* _inputField = nullptr;
    static void Reflect(engine::Reflector<PlayerNameSaver>& r);

private:
    void InputFieldOnValueChanged(const std::string& text);
    engine::Signal<const std::string&>::Token _subscription = 0;
};
