#pragma once
// A prop that shatters: crates, vases, bottles. Its intact model is a child
// named "object"; breaking replaces it by the `fragments` template (whose
// child "fragments" holds the pieces, each with a rigid body and a
// collider), flings the pieces apart, plays a burst, a sound and a
// vibration, then takes the pieces' collisions away, freezes them, and
// destroys it all (waits on game time).
//
// It breaks on a collision faster than `durability` (m/s of relative
// velocity), on a collider entering it when its own collider is a trigger,
// on triggerBreak() (projectiles call it), and, with mouseClickDestroy, on
// the player's press. The prop object carries one collider and one rigid
// body, and sits on the "Breakable" layer.
#include "combat/breakables/PhysicsLayerMask.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Template.h"
#include "engine/mobile/HapticImpactType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace BreakableObjects {

class BreakableObject : public engine::Component {
    ENGINE_TYPE(BreakableObject, engine::Component)
public:
    static constexpr const char* ObjectChildName = "object";
    static constexpr const char* FragmentsChildName = "fragments";

    /// The broken version; must hold a child "fragments" whose children are the pieces.
    std::shared_ptr<engine::Template> fragments;
    /// Seconds after the break until the pieces stop colliding; 0 or less: never.
    float waitForRemoveCollider = 1;
    /// Seconds after the break until the pieces freeze (kinematic); 0 or less,
    /// or equal to waitForDestroy: never.
    float waitForRemoveRigid = 10;
    /// Seconds after the break until the pieces and the prop are destroyed;
    /// 0 or less: the pieces stay in the level.
    float waitForDestroy = 2;
    /// Bound of each random force (N, over one physics step) and torque (N*m)
    /// component on each piece; 350 sends a 0.5 kg plank a few metres.
    float explosiveForce = 350;
    /// Relative speed of a collision above which the prop breaks, m/s. A
    /// crate 5, a vase 2.5.
    float durability = 5;
    /// Particle burst played where the prop was; may be empty.
    std::shared_ptr<engine::Template> breakParticles;
    /// A press on the prop breaks it.
    bool mouseClickDestroy = false;
    /// One of these sound effects plays on breaking, picked at random.
    std::vector<std::string> breakSounds;
    engine::HapticImpactType breakImpact = engine::HapticImpactType::None;
    /// Objects on these layers never break the prop by colliding with it.
    PhysicsLayerMask ignoredCollisionLayers;
    /// Colliders on these layers never break the prop by entering its trigger.
    PhysicsLayerMask ignoredTriggerLayers;

    /// Breaks the prop now. A prop without a child "object" cannot break;
    /// a prop breaks once.
    void triggerBreak();

    bool IsBroken() const { return broken; }
    /// The broken version once created, else nullptr.
    engine::Transform* Fragmentd() const { return fragmentd; }
    /// Its child "fragments", the parent of the pieces.
    engine::Transform* Frags() const { return frags; }
    engine::Collider* BreakableCollider() const { return breakableCollider; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Reflector<BreakableObject>& r);

private:
    engine::Routine BreakRoutine();
    engine::Routine RemoveCollidersRoutine();
    engine::Routine RemoveRigidbodiesRoutine();
    bool PressedOnThis() const;

    engine::Transform* fragmentd = nullptr;
    bool broken = false;
    engine::Transform* frags = nullptr;
    engine::Collider* breakableCollider = nullptr;
};

} // namespace BreakableObjects
