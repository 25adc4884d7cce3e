/*
 * Makes a DeathTrigger force-kill the fighter that enters it, whatever its team; a null character
 * or one without a health component is ignored.
 */
#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "combat/weapons/DeathTrigger.h"

ENGINE_REGISTER(TriggerBase)
ENGINE_REGISTER(DeathTrigger)

void DeathTrigger::AnyCharacterTrigger(CharacterBase* character) {
    TriggerBase::AnyCharacterTrigger(character);
    if (character && character->HealthComponent()) character->HealthComponent()->ForceKill();
}
