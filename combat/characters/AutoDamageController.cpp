/*
 * Registers the auto-attack component with its fighter reference and turns a designer's punch into
 * that fighter's own Attack.
 */
#include "combat/characters/AutoDamageController.h"

#include "combat/characters/CharacterBase.h"

ENGINE_REGISTER(AutoDamageController)

void AutoDamageController::Reflect(engine::Reflector<AutoDamageController>& r) {
    r.Field("_character", &AutoDamageController::_character);
}

void AutoDamageController::Punch() {
    if (_character) _character->Attack();
}
