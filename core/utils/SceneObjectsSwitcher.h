#pragma once
// Two designer-set groups of scene objects switched in opposition: "on"
// activates enabledSceneObjects and deactivates disabledSceneObjects, "off"
// the reverse. Remembers the last switch so repeated calls cost nothing.
#include "engine/data/Reflect.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
}

struct SceneObjectsSwitcher {
    std::vector<engine::SceneObject*> enabledSceneObjects;
    std::vector<engine::SceneObject*> disabledSceneObjects;

    /// Does nothing when not forced and already in that state; otherwise
    /// switches both groups. Missing or destroyed objects are skipped.
    void SwitchActivity(bool isEnabled, bool isForce = false);
    /// Sets both groups to isEnabled; the remembered state is left alone.
    void SwitchFullActivity(bool isEnabled);
    /// Empty until the first SwitchActivity.
    std::optional<bool> IsActive() const { return _isActive; }

    static void Reflect(engine::Reflector<SceneObjectsSwitcher>& r) {
        r.Field("enabledSceneObjects", &SceneObjectsSwitcher::enabledSceneObjects)
            .Field("disabledSceneObjects", &SceneObjectsSwitcher::disabledSceneObjects);
    }

private:
    std::optional<bool> _isActive;
};
