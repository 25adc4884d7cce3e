#pragma once
// What Component::OnCollisionEnter/Stay/Exit receive. The names follow the
// usual engine API: `collider`, `rigidbody` and `transform` are those of the
// OTHER object, the one this object touched.
#include "engine/physics/ContactPoint.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct Collision {
    Collider* collider = nullptr;       // the other collider
    Rigidbody* rigidbody = nullptr;     // the other collider's body; nullptr for static geometry
    Transform* transform = nullptr;     // the other collider's object
    SceneObject* sceneObject = nullptr; // the other collider's object
    Collider* thisCollider = nullptr;   // ours
    Rigidbody* thisRigidbody = nullptr; // ours, may be nullptr (a static collider hit by a body)
    /// Every contact point of the pair this step (empty in OnCollisionExit).
    std::vector<ContactPoint> contacts;
    /// Sum of the normal impulses on this side in the last step, N*s, pointing
    /// into this object. A 2 kg forearm stopped from 5 m/s takes about 10 N*s.
    glm::vec3 impulse{0.0f};
    /// Velocity of the other surface minus ours at the contact, m/s, measured
    /// before the solver ran: the speed of the impact, not what is left after it.
    glm::vec3 relativeVelocity{0.0f};

    int GetContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

} // namespace engine
