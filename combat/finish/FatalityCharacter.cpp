/*
 * Makes a finishing-scene figure look like the fighter of its team. It finds that fighter through
 * the level, copies its scale, then matches renderers by object name to share materials, and last
 * puts on the same accessories. Without a source fighter nothing is changed.
 */
#include "combat/finish/FatalityCharacter.h"

#include "combat/characters/CharacterBase.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "meta/skins/CharacterObjectsSkinController.h"
#include "core/bootstrap/BehaviourUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <map>
#include <string>

ENGINE_REGISTER(FatalityCharacter)

void FatalityCharacter::Reflect(engine::Reflector<FatalityCharacter>& r) {
    r.Field("_team", &FatalityCharacter::_team).Field("_objectsSkinController", &FatalityCharacter::_objectsSkinController);
}

CharacterBase* FatalityCharacter::SourceCharacter() const {
    Level* level = GetComponentInParent<Level>();
    // Used when the figure does not stand under a level; a current level of another type casts to
    // null and gives no source.
    if (!level && CommonLevelsManager::HasInstance())
        level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel());
    return level ? level->GetCharacter(_team) : nullptr;
}

int FatalityCharacter::Dress() {
    CharacterBase* source = SourceCharacter();
    if (!source) return 0;
    // A boss is built larger than its figure's template: the figure grows with it.
    GetTransform()->SetLocalScale(source->GetTransform()->GetLocalScale());
    std::map<std::string, engine::Renderer*> looks;
    for (engine::Renderer* r : source->GetComponentsInChildren<engine::Renderer>(true))
        looks.emplace(r->GetSceneObject()->GetName(), r); // the first of a name wins, as a path search would
    int dressed = 0;
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        auto it = looks.find(r->GetSceneObject()->GetName());
        // A part with no namesake on the fighter keeps its own materials and is not counted.
        if (it == looks.end()) continue;
        r->SetSharedMaterials(it->second->GetSharedMaterials());
        ++dressed;
    }
    DressAccessories(*source);
    return dressed;
}

void FatalityCharacter::DressAccessories(const CharacterBase& source) {
    CharacterObjectsSkinController* theirs = source.ObjectsSkinController();
    // With no skin on the fighter, the figure's accessories stay as they are.
    if (!theirs || !source.ObjectsSkinInfo()) return;
    // Built on the first call only; later calls reuse the controller and just set the skin.
    if (!_objectsSkinController) {
        // The figure's parts bear the fighter's part names: hang from those.
        _objectsSkinController = GetSceneObject()->AddComponent<CharacterObjectsSkinController>();
        for (const ObjectSkinContainerInfo& container : theirs->_skinContainers) {
            ObjectSkinContainerInfo mine;
            mine.SkinType = container.SkinType;
            // Empty points and names not found on the figure are dropped, so three points with one
            // unmatched leave two. The container is added even when none match.
            for (engine::Transform* point : container.SkinPoint)
                if (point)
                    if (engine::Transform* own = BehaviourUtils::FindDeepChild(GetTransform(), point->GetSceneObject()->GetName()))
                        mine.SkinPoint.push_back(own);
            _objectsSkinController->_skinContainers.push_back(std::move(mine));
        }
        // Runs after the containers are filled and before the first SetSkin, so the controller
        // starts with its hanging points in place.
        _objectsSkinController->Initialize();
    }
    _objectsSkinController->SetSkin(source.ObjectsSkinInfo());
}
