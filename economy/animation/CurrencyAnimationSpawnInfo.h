#pragma once
// Where and how one flight of currency icons starts.
#include <glm/glm.hpp>

struct CurrencyAnimationSpawnInfo {
    /// Where the icons appear: a world position, or an anchored UI position (x, y).
    glm::vec3 SpawnPosition{0};
    bool IsAnchoredPosition = false;
    /// Use OverridenSpawnCount instead of the settings' CurrencyObjectsCount.
    bool ShouldOverrideSpawnCount = false;
    int OverridenSpawnCount = 0;
    /// Block the UI (counted) until the last icon has arrived.
    bool ShouldBlockUi = false;
    /// Keep SpawnPosition's depth; otherwise the icons' local depth is 0.
    bool ShouldUseSpawnZPosition = false;
};
