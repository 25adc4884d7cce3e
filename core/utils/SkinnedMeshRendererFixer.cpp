/*
 * Collects a skeleton's active transforms by name, once, and hands that map to ReplaceBones to
 * rebind the target renderer.
 */
#include "core/utils/SkinnedMeshRendererFixer.h"

#include "core/utils/SkinnedMeshRendererUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

ENGINE_REGISTER(SkinnedMeshRendererFixer)

const std::map<std::string, engine::Transform*>& SkinnedMeshRendererFixer::AllBones() {
    if (_allBones) return *_allBones;
    // The map exists from here on, so a missing root leaves an empty map cached, and later
    // hierarchy changes are not picked up.
    _allBones.emplace();
    if (!_skeletonRoot || _skeletonRoot->IsDestroyed()) return *_allBones;
    std::vector<engine::Transform*> pending{_skeletonRoot};
    while (!pending.empty()) {
        engine::Transform* t = pending.back();
        pending.pop_back();
        // An inactive transform drops its whole subtree, as its children are never pushed.
        if (t->IsDestroyed() || !t->GetSceneObject()->IsActiveInHierarchy()) continue;
        // Pushed in reverse so the first child is popped first; the earliest bone in hierarchy
        // order thus keeps a repeated name. Children go in before the ignore check, so those of an
        // ignored bone still count.
        for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) pending.push_back(*it);
        if (std::find(_ignoredBones.begin(), _ignoredBones.end(), t) != _ignoredBones.end()) continue;
        const std::string& name = t->GetSceneObject()->GetName();
        if (!_allBones->emplace(name, t).second)
            engine::Log::Error("SkinnedMeshRendererFixer on '" + GetSceneObject()->GetName() + "': two bones are named '" +
                               name + "' under '" + _skeletonRoot->GetSceneObject()->GetName() + "'");
    }
    return *_allBones;
}

void SkinnedMeshRendererFixer::Fix() { SkinnedMeshRendererUtils::ReplaceBones(_targetRenderer, _originRenderer, AllBones()); }
