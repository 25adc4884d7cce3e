/*
 * Joins the events of many body parts into one set of events per fighter. Initialize gathers the
 * parts and listens to each; a collision then passes the own-part filter before it goes out, while
 * a trigger entry goes out first and is then offered to the zone's handlers. The gathered list
 * serves both for unsubscribing and as the filter, so parts added later are unknown until
 * Initialize runs again.
 */
#include "combat/attack/CharacterCollisionController.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/weapons/TriggerBase.h"
#include "core/utils/LayerUtills.h"
#include "core/utils/LayersNames.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>

ENGINE_REGISTER(CharacterCollisionController)

void CharacterCollisionController::Reflect(engine::Reflector<CharacterCollisionController>& r) {
    r.Field("_character", &CharacterCollisionController::_character);
}

void CharacterCollisionController::Initialize() {
    // Lets go of the previously gathered parts before the list is replaced; otherwise a part found
    // again would report each touch twice.
    Dispose();
    _characterCollisions = GetComponentsInChildren<CharacterPartEntity>();
    for (CharacterPartEntity* part : _characterCollisions) {
        part->OnCollision().Add(this, &CharacterCollisionController::PartOnOnCollision);
        part->OnCollide().Add(this, &CharacterCollisionController::PartOnOnCollide);
    }
}

void CharacterCollisionController::Dispose() {
    for (CharacterPartEntity* part : _characterCollisions) {
        part->OnCollision().Remove(this, &CharacterCollisionController::PartOnOnCollision);
        part->OnCollide().Remove(this, &CharacterCollisionController::PartOnOnCollide);
    }
}

// Compares transform addresses one by one. Before Initialize the list is empty, so every transform
// counts as foreign.
bool CharacterCollisionController::CanCollide(const engine::Transform* targetTransform) const {
    return std::none_of(_characterCollisions.begin(), _characterCollisions.end(),
                        [targetTransform](const CharacterPartEntity* part) { return part->GetTransform() == targetTransform; });
}

void CharacterCollisionController::PartOnOnCollision(const engine::Collision& collision, CharacterPartEntity* part) {
    // The part filters by its own fighter already; this filter also covers
    // parts that were added to the fighter after the part woke.
    if (!CanCollide(collision.transform)) return;
    _onCollision.Invoke(collision, part);
    // Both the Ragdoll layer and a CharacterPartEntity are needed; floors, walls and props stop
    // here, having raised only OnCollision.
    if (!collision.sceneObject || collision.sceneObject->GetLayer() != LayerUtills::GetLayer(LayersNames::Ragdoll)) return;
    if (auto* other = collision.sceneObject->GetComponent<CharacterPartEntity>()) _onCharacterCollide.Invoke(collision, other);
}

void CharacterCollisionController::PartOnOnCollide(engine::Collider* collider, CharacterPartEntity* part) {
    _onCollide.Invoke(collider, part);
    if (!collider || !_character) return;
    engine::SceneObject* zone = collider->GetSceneObject();
    if (zone->GetLayer() != LayerUtills::GetLayer(LayersNames::Trigger)) return;
    auto* trigger = zone->GetComponent<TriggerBase>();
    if (!trigger) return;
    // The handlers may kill the fighter (death zone); the team was read before.
    CharacterTeam team = _character->CharacterTeam();
    // A local copy, so all the calls below get the same fighter even if a handler changes
    // _character. An enemy entering a zone gets AnyCharacterTrigger first, then
    // EnemyCharacterTrigger.
    CharacterBase* character = _character;
    trigger->AnyCharacterTrigger(character);
    if (team == CharacterTeam::Enemy) trigger->EnemyCharacterTrigger(character);
    if (team == CharacterTeam::Player) trigger->PlayerCharacterTrigger(character);
}
