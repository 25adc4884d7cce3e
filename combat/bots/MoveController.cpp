/*
 * Takes the straight-line distance, height included, between the opponent's target point and this
 * fighter's centre point, each frame and whenever Refresh is called.
 */
#include "combat/bots/MoveController.h"

#include "combat/characters/CharacterBase.h"

#include <glm/glm.hpp>

ENGINE_REGISTER(MoveController)

void MoveController::Reflect(engine::Reflector<MoveController>& r) {
    r.Field("_character", &MoveController::_character).Field("_moveTargetInfo", &MoveController::_moveTargetInfo);
}

void MoveController::Update() { Refresh(); }

void MoveController::Refresh() {
    engine::Transform* center = _character ? _character->CenterPoint() : nullptr;
    if (!Target || !Target->Target || !center) {
        // Overwrites the last distance, so losing the target reads as out of range rather than as
        // still close.
        _offsetToTarget = std::numeric_limits<float>::max();
        return;
    }
    _offsetToTarget = glm::distance(Target->Target->GetPosition(), center->GetPosition());
}
