#pragma once
// Binds a skin's renderer to the skeleton it is worn on: the target renderer
// takes, bone by bone of the origin renderer, the skeleton's bone of the same name.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}

class SkinnedMeshRendererFixer : public engine::Component {
    ENGINE_TYPE(SkinnedMeshRendererFixer, engine::Component)
public:
    engine::Transform* _skeletonRoot = nullptr;
    engine::SkinnedMeshRenderer* _targetRenderer = nullptr;
    engine::SkinnedMeshRenderer* _originRenderer = nullptr;
    /// Left out of AllBones (helpers that share a bone's name).
    std::vector<engine::Transform*> _ignoredBones;

    /// Every active transform under the skeleton root (the root included)
    /// but the ignored ones, by name; built on first use. Names must be
    /// unique: a repeated one is an error and the first keeps the name.
    const std::map<std::string, engine::Transform*>& AllBones();
    void Fix();

    static void Reflect(engine::Reflector<SkinnedMeshRendererFixer>& r) {
        r.Field("_skeletonRoot", &SkinnedMeshRendererFixer::_skeletonRoot)
            .Field("_targetRenderer", &SkinnedMeshRendererFixer::_targetRenderer)
            .Field("_originRenderer", &SkinnedMeshRendererFixer::_originRenderer)
            .Field("_ignoredBones", &SkinnedMeshRendererFixer::_ignoredBones);
    }

private:
    std::optional<std::map<std::string, engine::Transform*>> _allBones;
};
