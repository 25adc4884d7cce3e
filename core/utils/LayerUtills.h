#pragma once
// Layer names, indices and masks (32 layers, named in data/Layers.json).
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class LayerUtills {
public:
    /// Index of a named layer; -1 for an unknown name.
    static int GetLayer(std::string_view name);
    /// Name of a layer index; empty for an unnamed or invalid index.
    static std::string GetLayer(int index);
    /// Mask with the bit of the named layer; 0 for an unknown name.
    static unsigned GetLayerMask(std::string_view name);
    /// Mask of all the named layers; unknown names add nothing.
    static unsigned GetLayerMask(const std::vector<std::string>& names);
    /// The object and all its descendants, inactive ones included. An invalid
    /// layer (outside 0..31) is refused with an error.
    static void SetLayerRecursively(engine::SceneObject* object, int layer);
    /// True when the layer's bit is set in the mask; false for layers outside 0..31.
    static bool Contains(unsigned mask, int layer);
    /// Stands the transform on the ground below `point`: a ray from 1 m above
    /// it, straight down for at most 100 m against the layers of `mask`; on a
    /// hit the transform goes to (point.x, hit height + 0.1 m, point.z), else
    /// it stays where it is. True on a hit.
    static bool LocateToNearestLayer(engine::Transform* transform, const glm::vec3& point, unsigned mask);
};
