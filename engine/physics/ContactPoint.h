#pragma once
// One point of contact between two colliders, as seen from one of them.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct ContactPoint {
    glm::vec3 point{0.0f};  // world position, m (midway between the two surfaces)
    glm::vec3 normal{0.0f}; // unit, pointing from the other collider towards this one
    float separation = 0;   // m; negative while the shapes overlap
    float impulse = 0;      // N*s the solver pushed along the normal in the last step
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

} // namespace engine
