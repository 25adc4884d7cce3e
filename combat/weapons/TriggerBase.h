#pragma once
// A zone on the "Trigger" layer that reacts to fighters: when one of a
// fighter's body parts enters it, the fighter's collision controller calls
// AnyCharacterTrigger, then the handler of the fighter's team (once per part
// that enters).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;

class TriggerBase : public engine::Component {
    ENGINE_TYPE(TriggerBase, engine::Component)
public:
    virtual void AnyCharacterTrigger(CharacterBase* character) {}
    virtual void PlayerCharacterTrigger(CharacterBase* character) {}
    virtual void EnemyCharacterTrigger(CharacterBase* character) {}

    static void Reflect(engine::Reflector<TriggerBase>& r) {}
};
