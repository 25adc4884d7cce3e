#pragma once
// A component attached to a scene object. The runtime calls the lifecycle
// hooks below in the frame's fixed phase order (see Runtime.h):
//   Awake      once, when the component first exists on an active object
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first FixedUpdate or Update
//   FixedUpdate every physics step, Update every frame, LateUpdate after all Updates
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when it or its object is destroyed (after OnDisable)
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject* GetSceneObject() const { return _sceneObject; }
    Transform* GetTransform() const;

    /// Enabled flag of the component itself (Transform is always enabled).
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy: the state in which it updates.
    bool IsActiveAndEnabled() const;

    const std::string& GetName() const;
    void SetName(std::string name) override;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Runs the routine at once up to its first wait; it is stopped when this
    /// component is destroyed or its object deactivated (disabling the
    /// component alone does not stop it).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle hooks (public so services such as physics can deliver events).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults only note that the type has no such update, so the runtime
    // skips the component in that phase from then on: an override must not
    // call them.
    virtual void FixedUpdate() { _noUpdates |= 1u; }
    virtual void Update() { _noUpdates |= 2u; }
    virtual void LateUpdate() { _noUpdates |= 4u; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

    const TypeInfo* GetTypeInfo() const override { return &StaticType(); }
    static const TypeInfo& StaticType();

    /// Types a component can answer ComponentCast for from its own bits.
    static constexpr int kCastSlots = 128;

private:
    friend class SceneObject;
    friend class Runtime;
    template <class T> friend T* ComponentCast(Component* c);
    // Per cast slot (ComponentCast.h): asked yet, and the answer.
    uint64_t _castsKnown[kCastSlots / 64] = {};
    uint64_t _castsMatched[kCastSlots / 64] = {};
    SceneObject* _sceneObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran without a matching OnDisable
    uint8_t _noUpdates = 0;      // bit 0 FixedUpdate, 1 Update, 2 LateUpdate: not overridden
};

} // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return _sceneObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _sceneObject->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentsInChildren<T>(includeInactive);
}
} // namespace engine
