#include "combat/finish/FatalityCharacter.h"

#include "combat/characters/CharacterBase.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

#include <map>
#include <string>

ENGINE_REGISTER(FatalityCharacter)

void FatalityCharacter::Reflect(engine::Reflector<FatalityCharacter>& r) { r.Field("_team", &FatalityCharacter::_team); }

CharacterBase* FatalityCharacter::SourceCharacter() const {
    Level* level = GetComponentInParent<Level>();
    if (!level && CommonLevelsManager::HasInstance())
        level = dynamic_cast<Level*>(CommonLevelsManager::Instance()->CurrentLevel());
    return level ? level->GetCharacter(_team) : nullptr;
}

int FatalityCharacter::Dress() {
    CharacterBase* source = SourceCharacter();
    if (!source) return 0;
    std::map<std::string, engine::Renderer*> looks;
    for (engine::Renderer* r : source->GetComponentsInChildren<engine::Renderer>(true))
        looks.emplace(r->GetSceneObject()->GetName(), r); // the first of a name wins, as a path search would
    int dressed = 0;
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        auto it = looks.find(r->GetSceneObject()->GetName());
        if (it == looks.end()) continue;
        r->SetSharedMaterials(it->second->GetSharedMaterials());
        ++dressed;
    }
    return dressed;
}
