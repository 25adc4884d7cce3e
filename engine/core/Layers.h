#pragma once
// The 32 named layers of scene objects. Names come from designer data
// (data/Layers.json); unnamed layers have an empty name.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    /// -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// Bit mask of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    /// Back to the built-in names ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI").
    static void ResetToDefaults();
};

} // namespace engine
