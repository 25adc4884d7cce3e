#pragma once
// Arms a fighter's automatic attack from set-up to tear-down. The per-frame
// test that fires it (an attack is ready and the opponent is within its
// distance) needs the attack and move controllers and comes with them.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CharacterBase;

class AutoDamageController : public engine::Component {
    ENGINE_TYPE(AutoDamageController, engine::Component)
public:
    CharacterBase* _character = nullptr;

    bool IsActive() const { return _isActive; }
    void Initialize() { _isActive = true; }
    void Dispose() { _isActive = false; }
    /// Fires an attack whatever the reach (for designer events).
    void Punch();

    static void Reflect(engine::Reflector<AutoDamageController>& r);

private:
    bool _isActive = false;
};
