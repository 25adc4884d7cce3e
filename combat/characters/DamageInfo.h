#pragma once
// One hit, copied by value. Attack, knife and bullet settings carry it as a
// template (force, damage, multiplier) and fill in the direction, the point
// and the struck body at the moment of the hit.
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

namespace engine {
class Rigidbody;
}

struct DamageInfo {
    /// Impulse of the hit, N*s before the multiplier. A punch is 20..60.
    float Force = 0;
    /// Health points taken away (a fighter has 10 by default).
    float Damage = 0;
    /// Factor on Force for the impulse and for the strong-hit test.
    float ForceMultiplier = 0;
    /// Direction of the impulse; need not be unit length.
    glm::vec3 ForceDirection{0.0f};
    /// World position of the hit, m.
    glm::vec3 HitPoint{0.0f};
    /// The struck part's body; none for a kill without a blow (death zones).
    engine::Rigidbody* DamagedRigidbody = nullptr;

    /// Force x ForceMultiplier: what the level's MinForce is compared with.
    float Strength() const { return Force * ForceMultiplier; }

    static void Reflect(engine::Reflector<DamageInfo>& r) {
        r.Field("Force", &DamageInfo::Force)
            .Field("Damage", &DamageInfo::Damage)
            .Field("ForceMultiplier", &DamageInfo::ForceMultiplier)
            .Field("ForceDirection", &DamageInfo::ForceDirection)
            .Field("HitPoint", &DamageInfo::HitPoint);
    }
};
