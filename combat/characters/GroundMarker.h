#pragma once
// A flat mark on the floor under a fighter (the player's: which one is you at
// a glance). It follows the target's position over the ground every frame,
// lies flat whatever the body does, and hides while the target is off the
// floor's height (fallen from the arena).
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

namespace engine {
class Transform;
}

class GroundMarker : public engine::Component {
    ENGINE_TYPE(GroundMarker, engine::Component)
public:
    /// What the mark stays under (the fighter's torso).
    engine::Transform* _target = nullptr;
    /// The floor's top (metres) and how far above it the mark lies (a few mm,
    /// so it does not flicker with the floor).
    float _floorHeight = 0;
    float _lift = 0.012f;
    /// Below this target height (metres) the mark hides.
    float _hideBelow = -0.4f;
    /// What is shown and hidden (this object's first child).
    engine::Transform* _mark = nullptr;

    void LateUpdate() override;

    static void Reflect(engine::Reflector<GroundMarker>& r);
};
