#pragma once
// A named object of the scene: it owns a Transform and further components,
// has its own active flag and a layer (0..31, see Layers.h).
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Transform;

class SceneObject final : public Object {
public:
    /// Creates an active object under `parent` (a root when nullptr).
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    /// The first active object in hierarchy order whose name equals `name`.
    static SceneObject* Find(std::string_view name);

    ~SceneObject() override;

    Transform* GetTransform() const { return _transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    void SetLayer(int layer);
    /// Sets the layer of this object and all its descendants.
    void SetLayerRecursively(int layer);

    bool IsDontDestroyOnLoad() const { return _dontDestroyOnLoad; }

    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(std::make_unique<T>())); }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// Depth-first, this object first; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Component;
    friend void DontDestroyOnLoad(Object* object);
    SceneObject() = default;
    void CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    /// The object of the transform's parent; out of line because Transform is not complete here.
    const SceneObject* ParentObject() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void RemoveComponent(Component* component);

    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dontDestroyOnLoad = false;
    int _layer = 0;
};

/// Destroys the object (a SceneObject with its children, or one component) at
/// the end of the frame, or after `delaySeconds` of game time.
void Destroy(Object* object, float delaySeconds = 0);
/// Destroys now: hooks run and the object leaves the hierarchy at once.
void DestroyImmediate(Object* object);
/// Keeps a root object (or the root of a component's object) across scene changes.
void DontDestroyOnLoad(Object* object);

} // namespace engine

#include <functional>
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T> T* SceneObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}
template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> result;
    for (auto& c : _components)
        if (!c->IsDestroyed())
            if (auto* t = ComponentCast<T>(c.get())) result.push_back(t);
    return result;
}
template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectInChildren(includeInactive, [&](Component* c) {
        found = ComponentCast<T>(c);
        return found == nullptr;
    });
    return found;
}
template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    CollectInChildren(includeInactive, [&](Component* c) {
        if (auto* t = ComponentCast<T>(c)) result.push_back(t);
        return true;
    });
    return result;
}
template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o;) {
        if (o->_activeInHierarchy)
            if (T* t = o->GetComponent<T>()) return t;
        o = o->ParentObject();
    }
    return nullptr;
}

} // namespace engine
