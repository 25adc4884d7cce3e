#pragma once
// The physics world of one Runtime. It is created by the first physics
// component (or by Install), steps once per physics step in the PhysicsStep
// phase with exactly one simulation step of Time::FixedDeltaTime (read every
// step, so the time scale changes it), then delivers collision and trigger
// events, and drops itself when its runtime is reset.
//
// One step, in order:
//   1. pending changes: bodies, colliders and joints built or rebuilt in
//      creation order; transforms moved by game code teleport their bodies;
//   2. one simulation step (forces of the step, gravity, contacts, joints);
//   3. transforms of dynamic bodies written (parents first);
//   4. events: collision enter/stay/exit, then trigger enter/stay/exit, each
//      ordered by the instance ids of the two colliders, delivered to the
//      enabled components of each collider's object and of its body's object.
// Same inputs, same build: bit-identical results.
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Joint;
class Rigidbody;

class PhysicsWorld {
public:
    /// The world of the current runtime, created with the default settings
    /// when there is none yet.
    static PhysicsWorld& Current();
    /// The current runtime's world, or nullptr.
    static PhysicsWorld* Find();
    /// Creates (or re-creates, if it has no bodies yet) the current runtime's world.
    static PhysicsWorld& Install(const PhysicsSettings& settings);
    /// Settings the next lazily created world starts with (e.g. from LoadPhysicsSettings).
    static void SetDefaultSettings(const PhysicsSettings& settings);
    static const PhysicsSettings& DefaultSettings();

    /// Order of the step within Phase::PhysicsStep: before other hooks of that phase.
    static constexpr int HookOrder = -1000;

    explicit PhysicsWorld(const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One step of `seconds` and its events (the runtime's hook calls it).
    void Step(float seconds);
    /// Builds what changed and pushes moved transforms to the simulation.
    void Sync();
    /// Steps taken so far.
    long long StepCount() const;

    const PhysicsSettings& Settings() const;
    glm::vec3 GetGravity() const;
    void SetGravity(const glm::vec3& gravity);
    bool GetQueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       unsigned layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                      unsigned layerMask, QueryTriggerInteraction triggers);

    /// Appends the debug view as coloured segments.
    void CollectDebugLines(std::vector<DebugLine>& out, PhysicsDebugDraw what = PhysicsDebugDraw::All);

    /// Counts for the debug overlay and tests.
    int BodyCount() const;
    int JointCount() const;
    int ContactPairCount() const;

    /// The Bullet world (benchmarks, tests).
    btDiscreteDynamicsWorld* GetBulletWorld() const;

    // Called by the components.
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void BodyChanged(Rigidbody* body);
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderChanged(Collider* collider);
    void AddJoint(Joint* joint);
    void RemoveJoint(Joint* joint);
    void JointChanged(Joint* joint);
    /// Collider of a Bullet collision object (child index for compounds).
    Collider* ColliderOf(const void* collisionObject, int childIndex) const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
