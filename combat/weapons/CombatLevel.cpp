/*
 * Finds the level for a component, and answers the finished and spawn root questions from that one
 * lookup in Of.
 */
#include "combat/weapons/CombatLevel.h"

#include "levels/lifecycle/CommonLevel.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/core/Component.h"

CommonLevel* CombatLevel::Of(const engine::Component* component) {
    if (component)
        if (CommonLevel* above = component->GetComponentInParent<CommonLevel>()) return above;
    // With no manager instance the result is null, which IsFinished reads as not finished and
    // SpawnRoot as no root.
    return CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CurrentLevel() : nullptr;
}

bool CombatLevel::IsFinished(const engine::Component* component) {
    CommonLevel* level = Of(component);
    return level && level->IsLevelFinished();
}

engine::Transform* CombatLevel::SpawnRoot(const engine::Component* component) {
    CommonLevel* level = Of(component);
    if (!level) return nullptr;
    return level->SpawnObjectsRoot() ? level->SpawnObjectsRoot() : level->GetTransform();
}
