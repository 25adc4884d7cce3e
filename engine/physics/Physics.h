#pragma once
// Static queries and switches of the current runtime's physics world (see
// PhysicsWorld). Layer masks have bit i set for layer i (Layers::GetMask).
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <vector>

namespace engine {

class Collider;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // Physics::GetQueriesHitTriggers()
    Ignore,
    Collide,
};

class Physics {
public:
    /// Every layer except "Ignore Raycast" (layer 2).
    static constexpr unsigned DefaultRaycastLayers = ~(1u << 2);
    static constexpr unsigned AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Nearest hit along the ray (direction need not be unit); rays starting
    /// inside a collider do not hit it. Distances in m.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        unsigned layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                        unsigned layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every hit, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                                              unsigned layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Colliders overlapping the sphere or the box, in creation order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0), unsigned layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Stops (or restores) collisions and trigger events between two colliders.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    /// Stops (or restores) collisions between every collider of two layers (0..31).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    /// m/s^2; default (0, -9.81, 0).
    static glm::vec3 GetGravity();
    static void SetGravity(const glm::vec3& gravity);
    static bool GetQueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Pushes moved transforms to the simulation now (queries do it themselves).
    static void SyncTransforms();
};

} // namespace engine
