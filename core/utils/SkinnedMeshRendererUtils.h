#pragma once
// Rebinding a skinned renderer to another skeleton: a skin's renderer comes
// with bones of its own model, and takes the fighter's bones of the same names.
#include <map>
#include <string>

namespace engine {
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

class SkinnedMeshRendererUtils {
public:
    /// The target's bones become, in the order of the origin's bones, the
    /// transforms of `allBones` (by name) of the same names; names not found
    /// (and missing origin bones) are left out.
    static void ReplaceBones(engine::SkinnedMeshRenderer* target, const engine::SkinnedMeshRenderer* origin,
                             const std::map<std::string, engine::Transform*>& allBones);
};
