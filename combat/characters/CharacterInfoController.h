#pragma once
// Links a fighter to its health bar: the bar gets the fighter as its target,
// then sets itself up, and goes with the fighter's tear-down.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;
class CharacterInfoHealth;

class CharacterInfoController : public engine::Component {
    ENGINE_TYPE(CharacterInfoController, engine::Component)
public:
    CharacterBase* _character = nullptr;
    /// The bar; may be empty (no bar shown).
    CharacterInfoHealth* _characterInfoHealth = nullptr;

    void Initialize();
    void Dispose();

    static void Reflect(engine::Reflector<CharacterInfoController>& r);
};
