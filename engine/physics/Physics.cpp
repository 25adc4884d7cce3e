/*
 * Forwards the static queries and switches to the world that PhysicsWorld::Current() returns for
 * the current runtime; no state is kept here. Current() installs a world with the default settings
 * when the runtime has none, so even a getter called through this class can create the world along
 * with its step and render hooks. Arguments pass through unchanged, and the world does the syncing
 * and filtering.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// The world takes the hit last and by pointer. On a miss `hit` keeps its old contents, so read it
// only after a true result.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    // The null pointer asks for the yes or no alone; the same ray is cast.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                           unsigned layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}
// The order of a and b does not matter, as the world stores the pair with the lower instance id
// first.
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) { PhysicsWorld::Current().IgnoreCollision(a, b, ignore); }
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return PhysicsWorld::Current().GetIgnoreCollision(a, b); }
void Physics::IgnoreLayerCollision(int l1, int l2, bool ignore) { PhysicsWorld::Current().IgnoreLayerCollision(l1, l2, ignore); }
bool Physics::GetIgnoreLayerCollision(int l1, int l2) { return PhysicsWorld::Current().GetIgnoreLayerCollision(l1, l2); }
glm::vec3 Physics::GetGravity() { return PhysicsWorld::Current().GetGravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
bool Physics::GetQueriesHitTriggers() { return PhysicsWorld::Current().GetQueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }
// Runs the full Sync, with layer checks and rebuilds as well as moved transforms.
void Physics::SyncTransforms() { PhysicsWorld::Current().Sync(); }

} // namespace engine
