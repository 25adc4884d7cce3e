/*
 * Passes name, transform and activity questions to the owning scene object and routine work to the
 * current Runtime, with fallbacks for the former while no object is attached. It also numbers the
 * slots ComponentCast uses to cache its answers.
 */
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <atomic>

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return _sceneObject ? _sceneObject->GetTransform() : nullptr; }

const std::string& Component::GetName() const {
    // Static because the returned reference must outlive the call.
    static const std::string empty;
    return _sceneObject ? _sceneObject->GetName() : empty;
}

void Component::SetName(std::string name) {
    if (_sceneObject) _sceneObject->SetName(std::move(name));
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _sceneObject && _sceneObject->IsActiveInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || ComponentCast<Transform>(this)) return;
    _enabled = enabled;
    if (!_sceneObject || !_sceneObject->IsActiveInHierarchy() || IsDestroyed()) return;
    if (enabled) {
        if (!Runtime::Current().InBatch()) Runtime::Current().Wake(this);
    } else if (_enabledCalled) {
        // Cleared before the hook, so that if OnDisable enables the component again, the state set
        // by that is not overwritten afterwards.
        _enabledCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_sceneObject || !_sceneObject->IsActiveInHierarchy() || IsDestroyed()) {
        Log::Error("Routine couldn't be started because the object '" + GetName() + "' is inactive");
        return {};
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.State()) Runtime::Current().StopRoutine(handle.State());
}

void Component::StopAllRoutines() { Runtime::Current().StopRoutinesOf(GetInstanceID()); }

} // namespace engine

namespace engine::detail {
// The atomic counter gives types first cast on different threads distinct numbers. It keeps rising
// past the limit: 127 is the last slot handed out, and later types get -1.
int NextCastSlot() {
    static std::atomic<int> next{0};
    int slot = next.fetch_add(1);
    return slot < Component::kCastSlots ? slot : -1;
}
} // namespace engine::detail
