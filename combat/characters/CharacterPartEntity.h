#pragma once
// One physical body part of a fighter: its type, body, joint and colliders,
// and the relay of its collisions. Physical collisions are reported only
// while CanSendCollisions is on (the striking parts during an attack) and
// only with things that are not this fighter's own parts.
#include "combat/characters/CharacterPartType.h"
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <vector>

class CharacterBase;
namespace engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
struct Collision;
}

class CharacterPartEntity : public engine::Component {
    ENGINE_TYPE(CharacterPartEntity, engine::Component)
public:
    CharacterPartType _partType = CharacterPartType::None;
    /// Empty ones are taken from this object when it wakes.
    engine::Rigidbody* _rigidbody = nullptr;
    engine::ConfigurableJoint* _configurableJoint = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    bool _canSendCollide = true;
    /// Empty: the colliders on this object.
    std::vector<engine::Collider*> _colliders;
    /// Switched on for the striking parts during an attack.
    bool CanSendCollisions = false;

    EventSource<const engine::Collision&, CharacterPartEntity*>& OnCollision() { return _onCollision; }
    EventSource<engine::Collider*, CharacterPartEntity*>& OnCollide() { return _onCollide; }

    CharacterPartType PartType() const { return _partType; }
    engine::Rigidbody* Rigidbody() const { return _rigidbody; }
    engine::ConfigurableJoint* ConfigurableJoint() const { return _configurableJoint; }
    engine::SceneObject* SceneObject() const { return _sceneObject; }
    const std::vector<engine::Collider*>& Colliders() const { return _colliders; }
    /// The fighter this part belongs to (found in the parents).
    CharacterBase* Owner() const { return _owner; }
    /// False for the fighter's own parts: a fighter does not hit itself.
    bool CanCollide(const engine::Transform* target) const;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Reflector<CharacterPartEntity>& r);

private:
    Event<const engine::Collision&, CharacterPartEntity*> _onCollision;
    Event<engine::Collider*, CharacterPartEntity*> _onCollide;
    CharacterBase* _owner = nullptr;
};
