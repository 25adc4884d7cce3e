/*
 * Swaps an intact prop for a set of loose fragments and cleans up after them. A hard enough
 * collision, a trigger contact or a press on the prop leads to triggerBreak, which takes the
 * intact model, collider and body out of play and starts BreakRoutine. That routine spawns the
 * effects and fragments, then starts two timed routines that calm the pieces down while it waits
 * to destroy the whole object. The routines share frags, the parent of the pieces, which stays
 * null when there are none; the broken flag lets the break happen only once.
 */
#include "combat/breakables/BreakableObject.h"

#include "media/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/mobile/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <glm/geometric.hpp>

namespace BreakableObjects {

ENGINE_REGISTER(BreakableObject)

void BreakableObject::Reflect(engine::Reflector<BreakableObject>& r) {
    r.Field("fragments", &BreakableObject::fragments)
        .Field("waitForRemoveCollider", &BreakableObject::waitForRemoveCollider)
        .Field("waitForRemoveRigid", &BreakableObject::waitForRemoveRigid)
        .Field("waitForDestroy", &BreakableObject::waitForDestroy)
        .Field("explosiveForce", &BreakableObject::explosiveForce)
        .Field("durability", &BreakableObject::durability)
        .Field("breakParticles", &BreakableObject::breakParticles)
        .Field("mouseClickDestroy", &BreakableObject::mouseClickDestroy)
        .Field("breakSounds", &BreakableObject::breakSounds)
        .Field("breakImpact", &BreakableObject::breakImpact)
        .Field("ignoredCollisionLayers", &BreakableObject::ignoredCollisionLayers)
        .Field("ignoredTriggerLayers", &BreakableObject::ignoredTriggerLayers);
}

// May be null. Then trigger contacts and presses cannot break the prop, but collisions still can,
// as they do not use this field.
void BreakableObject::Awake() { breakableCollider = GetComponent<engine::Collider>(); }

// ---------------------------------------------------------------- what breaks it

void BreakableObject::OnCollisionEnter(const engine::Collision& collision) {
    // A collision that carries no scene object has no layer to check and goes on to the speed
    // test.
    if (collision.sceneObject && ignoredCollisionLayers.Contains(collision.sceneObject->GetLayer())) return;
    // Compares impact speed, not force, so the other body's mass plays no part. With a durability
    // of 5, a relative speed of 5 holds and 5.1 breaks.
    if (glm::length(collision.relativeVelocity) > durability) triggerBreak();
}

void BreakableObject::OnTriggerEnter(engine::Collider& other) {
    if (ignoredTriggerLayers.Contains(other.GetSceneObject()->GetLayer())) return;
    // Only a prop whose own collider is a trigger breaks this way, and at any speed, since
    // durability is not consulted. A solid prop touched by some other trigger stays whole.
    if (breakableCollider && !breakableCollider->IsDestroyed() && breakableCollider->IsTrigger()) triggerBreak();
}

void BreakableObject::Update() {
    if (mouseClickDestroy && !broken && PressedOnThis()) triggerBreak();
}

// True when a touch that began this frame, and that the UI did not take, hits this prop's collider
// first; an object in front blocks the press. Triggers are included in the ray test so that a prop
// with a trigger collider can be pressed too.
bool BreakableObject::PressedOnThis() const {
    if (!breakableCollider || breakableCollider->IsDestroyed()) return false;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began || touch.consumedByUi) continue;
        engine::RaycastHit hit;
        const engine::Ray ray = camera->ScreenPointToRay(touch.position);
        if (engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Physics::Infinity,
                                     engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide) &&
            hit.collider == breakableCollider)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- the break

void BreakableObject::triggerBreak() {
    engine::Transform* model = GetTransform()->Find(ObjectChildName);
    // The child named by ObjectChildName is required: without it nothing breaks, and the collider
    // and body stay as they are.
    if (!model) return;
    // Destruction waits for the end of the frame; the intact prop leaves the
    // simulation now, so the pieces created inside it are not thrown out by it.
    model->GetSceneObject()->SetActive(false);
    engine::Destroy(model->GetSceneObject());
    if (breakableCollider && !breakableCollider->IsDestroyed()) {
        breakableCollider->SetEnabled(false);
        engine::Destroy(breakableCollider);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetEnabled(false);
        engine::Destroy(body);
    }
    StartRoutine(BreakRoutine());
}

engine::Routine BreakableObject::BreakRoutine() {
    // triggerBreak can run more than once, for example on two contacts in one frame. Later runs
    // stop here, so fragments, sound and haptics come once.
    if (broken) co_return;
    broken = true;
    engine::Transform* self = GetTransform();

    if (breakParticles) {
        if (engine::SceneObject* burst = engine::Instantiate(*breakParticles, self->GetPosition(), self->GetRotation())) {
            auto* particles = burst->GetComponentInChildren<engine::ParticleSystem>();
            // The burst lives for one particle duration; without a particle system in it, the
            // delay is 0.
            engine::Destroy(burst, particles ? particles->Settings()._duration : 0.0f);
        }
    }

    if (!fragments) {
        // Only a warning: the particles, sound, haptics and timed destruction do not depend on
        // fragments.
        engine::Log::Warning("BreakableObject " + GetName() + ": no fragments template");
    } else if (engine::SceneObject* broken = engine::Instantiate(*fragments, self)) {
        fragmentd = broken->GetTransform();
        frags = fragmentd->Find(FragmentsChildName);
        if (!frags)
            engine::Log::Warning("BreakableObject " + GetName() + ": the fragments template " + fragments->RootName() +
                                 " has no child named \"fragments\"");
    }
    if (frags) {
        engine::Random& random = engine::Random::Default();
        const float f = explosiveForce;
        for (engine::Transform* piece : frags->Children()) {
            auto* body = piece->GetSceneObject()->GetComponent<engine::Rigidbody>();
            if (!body) continue;
            // Each axis is drawn on its own from -f to f, so pieces scatter at random rather than
            // outward from the centre. With f = 100, one piece may get (-40, 75, 10). A force of 0
            // leaves them to fall apart on their own.
            const float fx = random.Range(-f, f), fy = random.Range(-f, f), fz = random.Range(-f, f);
            const float tx = random.Range(-f, f), ty = random.Range(-f, f), tz = random.Range(-f, f);
            body->AddForce({fx, fy, fz}, engine::ForceMode::Force);
            body->AddTorque({tx, ty, tz}, engine::ForceMode::Force);
        }
    }

    if (const std::string* sound = engine::Random::Default().Pick(breakSounds))
        SoundManager::Instance()->PlaySfx(*sound);
    engine::Haptics::Play(breakImpact);

    // Started before the wait below, so all three delays count from the moment of the break. With
    // 2, 3 and 5 seconds, colliders go off at 2, bodies freeze at 3 and everything is destroyed at
    // 5.
    StartRoutine(RemoveCollidersRoutine());
    StartRoutine(RemoveRigidbodiesRoutine());

    // Zero or less means the fragments and this object are never destroyed from here.
    if (waitForDestroy > 0) {
        co_await engine::WaitForSeconds(waitForDestroy);
        if (fragmentd) engine::Destroy(fragmentd->GetSceneObject());
        engine::Destroy(GetSceneObject());
    } else {
        co_await engine::WaitForSeconds(1);
    }
}

engine::Routine BreakableObject::RemoveCollidersRoutine() {
    // Zero or less keeps the pieces solid for as long as they exist.
    if (waitForRemoveCollider <= 0) co_return;
    co_await engine::WaitForSeconds(waitForRemoveCollider);
    // Null when no fragments were spawned or the template lacks the expected child.
    if (!frags) co_return;
    for (engine::Transform* piece : frags->Children())
        for (auto* collider : piece->GetSceneObject()->GetComponents<engine::Collider>()) collider->SetEnabled(false);
}

engine::Routine BreakableObject::RemoveRigidbodiesRoutine() {
    // With a delay equal to waitForDestroy the pieces are destroyed at that same moment, so
    // freezing them would be wasted work.
    if (waitForRemoveRigid <= 0 || waitForRemoveRigid == waitForDestroy) co_return;
    co_await engine::WaitForSeconds(waitForRemoveRigid);
    if (!frags) co_return;
    // Kinematic bodies ignore forces and gravity, so the pieces stop where they are but remain
    // visible until they are destroyed.
    for (engine::Transform* piece : frags->Children())
        if (auto* body = piece->GetSceneObject()->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

} // namespace BreakableObjects
