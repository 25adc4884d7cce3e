/*
 * Drives two object groups to opposite states behind a remembered flag, or both to one state
 * without it.
 */
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/SceneObject.h"

namespace {
void SetAll(const std::vector<engine::SceneObject*>& objects, bool active) {
    for (engine::SceneObject* o : objects)
        if (engine::Object::IsAlive(o)) o->SetActive(active);
}
} // namespace

void SceneObjectsSwitcher::SwitchActivity(bool isEnabled, bool isForce) {
    if (!isForce && _isActive == isEnabled) return;
    _isActive = isEnabled;
    SetAll(enabledSceneObjects, isEnabled);
    SetAll(disabledSceneObjects, !isEnabled);
}

// After this call an unforced SwitchActivity with the remembered value still returns early;
// isForce restores the opposition.
void SceneObjectsSwitcher::SwitchFullActivity(bool isEnabled) {
    SetAll(enabledSceneObjects, isEnabled);
    SetAll(disabledSceneObjects, isEnabled);
}
