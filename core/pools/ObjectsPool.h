#pragma once
// The inactive copies of one template. Handing out takes the first free
// slot; giving back fills the first hole; the list never shrinks.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Template;
} // namespace engine

class ObjectsPool : public engine::Component {
    ENGINE_TYPE(ObjectsPool, engine::Component)
public:
    /// Keeps an inactive copy of `targetObject` as the pool's own original.
    void Initialize(const engine::SceneObject& targetObject);
    void Initialize(const engine::Template& targetTemplate);

    /// An active object: a free one, or a new copy when none is free.
    engine::SceneObject* AvailableObject();
    /// Back into the pool, inactive; an object already in the pool is left alone.
    void ReturnObject(engine::SceneObject* obj);
    /// Pre-creates `count` objects; with `whenEmpty`, only when the list has no slots yet.
    void Initialize(int count, bool whenEmpty);

    const std::string& Key() const { return _key; }
    int SlotCount() const { return static_cast<int>(_availableObjects.size()); }
    int FreeCount() const;
    engine::SceneObject* TargetObject() const { return _targetObject; }

private:
    engine::SceneObject* CreateObject(bool shouldAddInAvailable);
    void SwitchActivity(bool active, engine::SceneObject* obj);

    engine::SceneObject* _targetObject = nullptr;
    std::vector<engine::SceneObject*> _availableObjects;
    std::string _key;
};
