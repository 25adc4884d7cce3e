#pragma once
// An object template: a JSON tree of scene objects with components that can
// be instantiated any number of times.
//
//   { "name": "Crate", "layer": "Breakable", "active": true,
//     "position": [0, 1, 0], "rotation": [0, 45, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Rigidbody", "fields": { "_mass": 4 } } ],
//     "children": [ { "name": "Lid", ... } ] }
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Asset.h"

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;
class Transform;

class Template final : public Asset {
    ENGINE_TYPE(Template, Asset)
public:
    Template() = default;
    Template(nlohmann::json root, std::string file) : _root(std::move(root)), _file(std::move(file)) {}
    const nlohmann::json& Root() const { return _root; }
    const std::string& File() const { return _file; }
    /// Name of the root object as written in the template.
    std::string RootName() const;

private:
    nlohmann::json _root;
    std::string _file;
};

/// Creates a copy named "<name>(Clone)" under `parent`. Its Awake/OnEnable run
/// after all its fields are read. Errors are logged; nullptr only when nothing
/// could be built.
SceneObject* Instantiate(const Template& source, Transform* parent = nullptr);
SceneObject* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
/// Copies an existing object with its children and components; references
/// inside the copied tree point into the copy, others keep their target.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// Copies the object of `component` and returns the copy's matching component.
template <class T> T* InstantiateComponent(const T& component, Transform* parent = nullptr) {
    SceneObject* copy = Instantiate(*component.GetSceneObject(), parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}

/// Builds the objects of a template JSON (shared by templates and scenes).
/// `nameSuffix` is appended to the root's name ("(Clone)").
SceneObject* BuildObject(const nlohmann::json& object, Transform* parent, const std::string& file,
                         const std::string& nameSuffix);

/// Writes an object tree back to template JSON.
nlohmann::json WriteObject(const SceneObject& object);

} // namespace engine
