/*
 * Hands a fighter to its health bar and passes set-up and tear-down on to it, doing nothing
 * without a bar.
 */
#include "combat/characters/CharacterInfoController.h"

#include "combat/characters/CharacterBase.h"
#include "ui/markers/CharacterInfoHealth.h"

ENGINE_REGISTER(CharacterInfoController)

void CharacterInfoController::Reflect(engine::Reflector<CharacterInfoController>& r) {
    r.Field("_character", &CharacterInfoController::_character).Field("_characterInfoHealth", &CharacterInfoController::_characterInfoHealth);
}

void CharacterInfoController::Initialize() {
    if (!_characterInfoHealth) return;
    // Set before the bar's Initialize, so that the fighter is already there for it to read.
    _characterInfoHealth->Target = _character;
    _characterInfoHealth->Initialize();
}

void CharacterInfoController::Dispose() {
    if (_characterInfoHealth) _characterInfoHealth->Dispose();
}
