/*
 * Looks up each origin bone's name in the given map and gives the target the transforms found.
 */
#include "core/utils/SkinnedMeshRendererUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

void SkinnedMeshRendererUtils::ReplaceBones(engine::SkinnedMeshRenderer* target, const engine::SkinnedMeshRenderer* origin,
                                            const std::map<std::string, engine::Transform*>& allBones) {
    // Without both renderers the target keeps its present bones.
    if (!target || !origin) return;
    std::vector<engine::Transform*> bones;
    bones.reserve(origin->GetBones().size());
    for (const engine::Transform* bone : origin->GetBones()) {
        if (!bone || bone->IsDestroyed()) continue;
        const auto it = allBones.find(bone->GetSceneObject()->GetName());
        // A name missing from the map adds no entry, so later bones move up one place.
        if (it != allBones.end()) bones.push_back(it->second);
    }
    target->SetBones(std::move(bones));
}
