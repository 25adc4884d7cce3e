#pragma once
// Small searches of the scene hierarchy.
#include <string>
#include <string_view>

namespace engine {
class Object;
class Transform;
} // namespace engine

class BehaviourUtils {
public:
    /// Breadth-first below and including `parent`: the parent first, then its
    /// children level by level in child order; the shallowest match wins.
    static engine::Transform* FindDeepChild(engine::Transform* parent, std::string_view name);
    /// The name with every "(Clone)" removed and the ends trimmed: the template name.
    static std::string OriginalName(const engine::Object* object);
    static std::string OriginalName(std::string_view name);
    /// Depth-first from `transform` itself over active objects: the first whose name contains `subString`.
    static engine::Transform* FindChildRecursively(engine::Transform* transform, std::string_view subString);
};
