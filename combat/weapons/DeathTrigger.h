#pragma once
// Kills any fighter that touches it at once: a hit of its whole remaining
// health with no blow (pits, the arena's edges).
#include "combat/weapons/TriggerBase.h"

class DeathTrigger : public TriggerBase {
    ENGINE_TYPE(DeathTrigger, TriggerBase)
public:
    void AnyCharacterTrigger(CharacterBase* character) override;

    static void Reflect(engine::Reflector<DeathTrigger>& r) {}
};
