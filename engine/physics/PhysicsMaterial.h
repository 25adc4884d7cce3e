#pragma once
// Surface settings shared by colliders: how much they grip and bounce.
// Resource JSON: {"type": "PhysicsMaterial", "fields": {"dynamicFriction": 0.4,
// "bounciness": 0.2, "bounceCombine": "Maximum"}}.
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

namespace engine {

/// How the values of two touching materials are merged. When the two modes
/// differ, the later one in this list wins (Maximum over Multiply over ...).
enum class PhysicsMaterialCombine { Average, Minimum, Multiply, Maximum };

} // namespace engine

ENGINE_ENUM(engine::PhysicsMaterialCombine, Average, Minimum, Multiply, Maximum)

namespace engine {

class PhysicsMaterial : public Asset {
    ENGINE_TYPE(PhysicsMaterial, Asset)
public:
    /// Friction while sliding, 0 (ice) .. 1 (rubber); 0.6 is wood on wood.
    /// The solver uses one friction value, so this one serves for resting
    /// contacts as well.
    float dynamicFriction = 0.6f;
    /// Friction at rest. Kept for designers' data; the solver uses dynamicFriction.
    float staticFriction = 0.6f;
    /// Share of the approach speed kept after a bounce, 0 (clay) .. 1 (superball).
    float bounciness = 0.0f;
    PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
    PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;

    /// Merges two values by the stronger of two combine modes.
    static float Combine(float a, PhysicsMaterialCombine modeA, float b, PhysicsMaterialCombine modeB);

    static void Reflect(Reflector<PhysicsMaterial>& r) {
        r.Field("dynamicFriction", &PhysicsMaterial::dynamicFriction, {0.0, 100.0})
            .Field("staticFriction", &PhysicsMaterial::staticFriction, {0.0, 100.0})
            .Field("bounciness", &PhysicsMaterial::bounciness, {0.0, 1.0})
            .Field("frictionCombine", &PhysicsMaterial::frictionCombine)
            .Field("bounceCombine", &PhysicsMaterial::bounceCombine);
    }
};

} // namespace engine
