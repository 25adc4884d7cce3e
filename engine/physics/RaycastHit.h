#pragma once
// Result of a ray cast.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};  // world, m
    glm::vec3 normal{0.0f}; // unit surface normal at the hit, facing the ray
    float distance = 0;     // m from the ray origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the collider's body, nullptr for static geometry
    Transform* transform = nullptr; // the collider's object
    int triangleIndex = -1;         // mesh colliders only
};

} // namespace engine
