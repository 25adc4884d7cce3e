#pragma once
// Gathers a fighter's body parts and passes on what they touch: the live
// striking parts' collisions (with another fighter's part they become
// OnCharacterCollide, which the attack controller turns into a hit) and the
// trigger zones the parts enter (pick-ups, death zones), whose handlers it
// calls for this fighter.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <vector>

class CharacterBase;
class CharacterPartEntity;
namespace engine {
class Collider;
class Transform;
struct Collision;
}

class CharacterCollisionController : public engine::Component {
    ENGINE_TYPE(CharacterCollisionController, engine::Component)
public:
    CharacterBase* _character = nullptr;

    /// A collider entered one of this fighter's parts (collider, own part).
    EventSource<engine::Collider*, CharacterPartEntity*>& OnCollide() { return _onCollide; }
    /// A live part touched something that is not this fighter (collision, own part).
    EventSource<const engine::Collision&, CharacterPartEntity*>& OnCollision() { return _onCollision; }
    /// A live part touched another fighter's part (collision, the other fighter's part).
    EventSource<const engine::Collision&, CharacterPartEntity*>& OnCharacterCollide() { return _onCharacterCollide; }

    CharacterBase* Character() const { return _character; }
    const std::vector<CharacterPartEntity*>& CharacterCollisions() const { return _characterCollisions; }

    /// Collects the parts on this object and its active descendants and listens to them.
    virtual void Initialize();
    virtual void Dispose();
    /// False for the transform of one of this fighter's own parts.
    bool CanCollide(const engine::Transform* targetTransform) const;

    static void Reflect(engine::Reflector<CharacterCollisionController>& r);

private:
    void PartOnOnCollision(const engine::Collision& collision, CharacterPartEntity* part);
    void PartOnOnCollide(engine::Collider* collider, CharacterPartEntity* part);

    Event<engine::Collider*, CharacterPartEntity*> _onCollide;
    Event<const engine::Collision&, CharacterPartEntity*> _onCollision;
    Event<const engine::Collision&, CharacterPartEntity*> _onCharacterCollide;
    std::vector<CharacterPartEntity*> _characterCollisions;
};
