/*
 * Ties a text input to the stored player name between Show and Hide: Show fills the field and
 * listens, and each change goes straight to StatisticsManager.
 */
#include "core/save/PlayerNameSaver.h"

#include "core/bootstrap/GameContainer.h"
#include "core/save/StatisticsManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(PlayerNameSaver)

void PlayerNameSaver::Reflect(engine::Reflector<PlayerNameSaver>& r) {
    r.Field("_inputField", &PlayerNameSaver::_inputField);
}

void PlayerNameSaver::Show() {
    if (!_inputField) _inputField = GetComponent<engine::InputField>();
    if (!_inputField) {
        engine::Log::Error("PlayerNameSaver on " + GetName() + " has no input field");
        return;
    }
    // Show may run twice without a Hide; a second listener would store each change twice.
    if (_subscription) _inputField->onValueChanged.RemoveListener(_subscription);
    _subscription = _inputField->onValueChanged.AddListener([this](const std::string& t) { InputFieldOnValueChanged(t); });
    std::string name = StatisticsManager::Instance()->PlayerName();
    // A player who typed the default name as their own also sees an empty field next time.
    bool isDefault = name == GameContainer::Instance()->GetTextsSettings().PlayerDefaultName;
    // Filling the field is not typing: no store, no event.
    _inputField->SetTextWithoutNotify(isDefault ? std::string() : name);
}

// Token 0 means no listener, so Hide may come before Show or run twice.
void PlayerNameSaver::Hide() {
    if (_inputField && _subscription) _inputField->onValueChanged.RemoveListener(_subscription);
    _subscription = 0;
}

void PlayerNameSaver::InputFieldOnValueChanged(const std::string& text) { StatisticsManager::Instance()->SetPlayerName(text); }
