/*
 * Creates scene objects, switches them on and off, and manages their components, while the Runtime
 * owns the objects and destroys them. The Transforms' parent and child links form the tree that
 * searches, layer changes and activation follow. Whether an object is active is its own flag
 * combined with its parent's state; the result is cached in _activeInHierarchy and passed down
 * when it changes. That cached value decides when components are woken or disabled.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject* object = owned.get();
    object->_name = std::move(name);
    auto transform = std::make_unique<Transform>();
    transform->_sceneObject = object;
    object->_transform = transform.get();
    object->_components.push_back(std::move(transform));
    runtime.Adopt(std::move(owned));
    // The object takes over its parent's layer and active state. Under an inactive parent it
    // starts inactive, so components added to it are not woken until it is activated.
    if (parent) {
        object->_transform->_parent = parent;
        parent->_children.push_back(object->_transform);
        object->_layer = parent->GetSceneObject()->_layer;
        object->_activeInHierarchy = parent->GetSceneObject()->_activeInHierarchy;
    } else {
        runtime.AddRoot(object->_transform);
        object->_activeInHierarchy = true;
    }
    return object;
}

SceneObject::~SceneObject() = default;

namespace {
SceneObject* FindIn(Transform* t, std::string_view name) {
    SceneObject* o = t->GetSceneObject();
    // An inactive object hides its whole subtree from the search.
    if (!o->IsActiveInHierarchy() || o->IsDestroyed()) return nullptr;
    if (o->GetName() == name) return o;
    for (Transform* c : t->Children())
        if (SceneObject* found = FindIn(c, name)) return found;
    return nullptr;
}
} // namespace

SceneObject* SceneObject::Find(std::string_view name) {
    if (!Runtime::Exists()) return nullptr;
    for (Transform* root : Runtime::Current().Roots())
        if (SceneObject* found = FindIn(root, name)) return found;
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    Transform* parent = _transform->GetParent();
    // Under an inactive parent only the object's own flag changes: the combined state stays false
    // and no hook runs. The flag takes effect when the parent is activated.
    UpdateActiveInHierarchy(parent ? parent->GetSceneObject()->_activeInHierarchy : true);
}

// Recomputes the cached state and, if it changed, wakes or disables this object's components
// before going down to the children. An unchanged state ends the walk, since nothing below can
// differ because of it.
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    Runtime& runtime = Runtime::Current();
    std::vector<Component*> components;
    // Hooks may add or remove components, so the loop uses a copy. Removed ones stay in memory
    // until the end of the frame, and the destroyed check skips them.
    for (auto& c : _components) components.push_back(c.get());
    for (Component* c : components) {
        if (c->IsDestroyed() || c == _transform) continue;
        if (now) {
            if (runtime.InBatch()) continue; // EndBatch wakes it
            runtime.Wake(c);
        } else {
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
            // Routines are stopped for good here; activating the object again does not restart
            // them.
            runtime.StopRoutinesOf(c->GetInstanceID());
        }
        if (_activeInHierarchy != now) return; // a hook flipped us again; that call finished the job
    }
    std::vector<Transform*> children = _transform->Children();
    for (Transform* child : children)
        if (!child->IsDestroyed()) child->GetSceneObject()->UpdateActiveInHierarchy(_activeInHierarchy);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer out of range (0..31) for '" + _name + "': " + std::to_string(layer));
        return;
    }
    _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : _transform->Children()) child->GetSceneObject()->SetLayerRecursively(layer);
}

// Takes ownership and wakes the component at once if the object is active and no batch is open;
// otherwise EndBatch or a later activation does it. On a destroyed object the component is freed
// on return and the result is null.
Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    if (IsDestroyed()) {
        Log::Error("Can't add a component to the destroyed object '" + _name + "'");
        return nullptr;
    }
    // Must be set before Wake, which reads the object's active state through it.
    c->_sceneObject = this;
    _components.push_back(std::move(component));
    Runtime& runtime = Runtime::Current();
    runtime.RegisterComponent(c);
    if (_activeInHierarchy && !runtime.InBatch()) runtime.Wake(c);
    return c;
}

void SceneObject::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == _components.end()) return;
    // Moved to the graveyard and not freed, because one of the component's own methods may still
    // be on the call stack.
    Runtime::Current()._componentGraveyard.push_back(std::move(*it));
    _components.erase(it);
}

const SceneObject* SceneObject::ParentObject() const {
    Transform* parent = _transform->GetParent();
    return parent ? parent->GetSceneObject() : nullptr;
}

// Visits components depth first, this object's own before its children's, until visit returns
// false, which ends the whole walk. The component lists are read directly and not copied, so visit
// must not add or remove components.
void SceneObject::CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (auto& c : _components)
        if (!c->IsDestroyed() && !visit(c.get())) return;
    std::function<bool(const SceneObject*)> walk = [&](const SceneObject* o) -> bool {
        for (Transform* child : o->_transform->Children()) {
            const SceneObject* co = child->GetSceneObject();
            if (co->IsDestroyed() || (!includeInactive && !co->_activeInHierarchy)) continue;
            for (auto& c : co->_components)
                if (!c->IsDestroyed() && !visit(c.get())) return false;
            if (!walk(co)) return false;
        }
        return true;
    };
    walk(this);
}

// Only queues the object, even with a delay of 0; its hooks run in a frame's Cleanup phase.
// DestroyImmediate runs them before it returns.
void Destroy(Object* object, float delaySeconds) {
    if (object && Runtime::Exists()) Runtime::Current().DestroyLater(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (object && Runtime::Exists()) Runtime::Current().DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
    SceneObject* o = dynamic_cast<SceneObject*>(object);
    if (!o)
        if (auto* c = dynamic_cast<Component*>(object)) o = c->GetSceneObject();
    if (!o) return;
    // UnloadScene looks at the mark on roots only, so it is set on the root and the whole tree
    // survives.
    Transform* root = o->GetTransform()->GetRoot();
    root->GetSceneObject()->_dontDestroyOnLoad = true;
}

} // namespace engine
