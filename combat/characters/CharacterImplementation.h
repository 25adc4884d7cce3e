#pragma once
// Team-specific behaviour of a fighter (player or bot), set up by its hub.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;

class CharacterImplementation : public engine::Component {
    ENGINE_TYPE(CharacterImplementation, engine::Component)
public:
    CharacterBase* _character = nullptr;

    CharacterBase* Character() const { return _character; }

    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void StartMatch() {}

    static void Reflect(engine::Reflector<CharacterImplementation>& r);
};
