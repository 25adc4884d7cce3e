#pragma once

/// Skin-type texts of the skin families (a family's reward reports its own).
struct SkinTypes {
    static constexpr const char* Default = "Default";
};
