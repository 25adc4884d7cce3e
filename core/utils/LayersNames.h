#pragma once
// Names of the physics layers the game code refers to (set in data/Layers.json).
struct LayersNames {
    static constexpr const char* Default = "Default";
    static constexpr const char* Ragdoll = "Ragdoll";
    static constexpr const char* Trigger = "Trigger";
    static constexpr const char* Breakable = "Breakable";
};
