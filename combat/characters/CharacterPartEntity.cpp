/*
 * Relays a body part's physics contacts to listeners, adding the part itself to each event. Awake
 * fills in references left empty and finds the owning fighter, which CanCollide then uses to sift
 * out self-hits.
 */
#include "combat/characters/CharacterPartEntity.h"

#include "combat/characters/CharacterBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(CharacterPartEntity)

void CharacterPartEntity::Reflect(engine::Reflector<CharacterPartEntity>& r) {
    r.Field("_partType", &CharacterPartEntity::_partType)
        .Field("_rigidbody", &CharacterPartEntity::_rigidbody)
        .Field("_configurableJoint", &CharacterPartEntity::_configurableJoint)
        .Field("_sceneObject", &CharacterPartEntity::_sceneObject)
        .Field("_canSendCollide", &CharacterPartEntity::_canSendCollide)
        .Field("_colliders", &CharacterPartEntity::_colliders);
}

void CharacterPartEntity::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_configurableJoint) _configurableJoint = GetComponent<engine::ConfigurableJoint>();
    if (!_sceneObject) _sceneObject = GetSceneObject();
    if (_colliders.empty()) _colliders = GetSceneObject()->GetComponents<engine::Collider>();
    // Looked up once, so a part moved under another fighter later keeps its first owner.
    _owner = GetComponentInParent<CharacterBase>();
}

bool CharacterPartEntity::CanCollide(const engine::Transform* target) const {
    if (!target || !_owner) return target != nullptr;
    // Climbs from the target to its topmost parent: the fighter's own hand reaches the owner and
    // is refused, while an opponent's never does. Without an owner, whatever target exists passes.
    for (const engine::Transform* t = target; t; t = t->GetParent())
        if (t == _owner->GetTransform()) return false;
    return true;
}

void CharacterPartEntity::OnCollisionEnter(const engine::Collision& collision) {
    if (CanSendCollisions && CanCollide(collision.transform)) _onCollision.Invoke(collision, this);
}

void CharacterPartEntity::OnTriggerEnter(engine::Collider& other) {
    // Triggers obey the designer's flag instead of the attack's and skip CanCollide, so listeners
    // may receive the fighter's own colliders.
    if (_canSendCollide) _onCollide.Invoke(&other, this);
}
