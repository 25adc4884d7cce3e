#pragma once
// The floats that animation clips may drive, by component type and property
// name. Each service registers its own components once, from a static object
// in one of its .cpp files, and clips then bind to them by name:
//
//   // one float
//   engine::AnimatableProperties::Register<CanvasGroup>("alpha",
//       [](const CanvasGroup& g) { return g.GetAlpha(); },
//       [](CanvasGroup& g, float v) { g.SetAlpha(v); });
//   // several floats that form one value ("targetRotation.x" ... ".w"):
//   // the animator gathers the ones its curves drive and writes the whole
//   // value once per frame, so a rotation is never seen half-updated
//   engine::AnimatableProperties::RegisterGroup<ConfigurableJoint>("targetRotation", "xyzw",
//       [](const ConfigurableJoint& j) { glm::quat q = j.GetTargetRotation(); return glm::vec4(q.x, q.y, q.z, q.w); },
//       [](ConfigurableJoint& j, const glm::vec4& v) { j.SetTargetRotation(glm::quat(v.w, v.x, v.y, v.z)); });
//
// A clip curve {"type": "ConfigurableJoint", "property": "targetRotation.x"}
// then drives it. The type name is the component's class name; the component
// is found with GetComponent<T>, so a subclass of T is found too. The
// Transform's own properties (localPosition, localRotation, localEulerAngles,
// localScale) are registered by this library.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One registered value of a component type: a single float ("alpha") or a
/// group of up to four floats named by one letter each ("localPosition" with
/// "xyz" gives "localPosition.x", ".y" and ".z").
struct AnimatablePropertyGroup {
    std::string componentType;
    std::string name;
    /// One letter per float of a group; empty for a single float.
    std::string components;
    std::function<Component*(SceneObject&)> find;
    /// The whole value; a single float lives in x.
    std::function<glm::vec4(const Component&)> get;
    std::function<void(Component&, const glm::vec4&)> set;

    int Size() const { return components.empty() ? 1 : static_cast<int>(components.size()); }
};

/// A property name resolved to its group and the float within it.
struct AnimatablePropertyRef {
    const AnimatablePropertyGroup* group = nullptr;
    int component = 0;
    explicit operator bool() const { return group != nullptr; }
};

class AnimatableProperties {
public:
    /// Registers one float. Registering the same type and name again
    /// replaces the earlier accessors (pointers held by animators stay valid).
    template <class T>
    static void Register(std::string name, std::function<float(const T&)> get, std::function<void(T&, float)> set) {
        AnimatablePropertyGroup g;
        g.componentType = ClassName<T>();
        g.name = std::move(name);
        g.find = [](SceneObject& o) -> Component* { return o.GetComponent<T>(); };
        g.get = [get](const Component& c) { return glm::vec4(get(static_cast<const T&>(c)), 0, 0, 0); };
        g.set = [set](Component& c, const glm::vec4& v) { set(static_cast<T&>(c), v.x); };
        Add(std::move(g));
    }

    /// Registers up to four floats written together; `components` names them
    /// in order, one letter each ("xyz", "xyzw", "rgba").
    template <class T>
    static void RegisterGroup(std::string name, std::string components, std::function<glm::vec4(const T&)> get,
                              std::function<void(T&, const glm::vec4&)> set) {
        AnimatablePropertyGroup g;
        g.componentType = ClassName<T>();
        g.name = std::move(name);
        g.components = std::move(components);
        g.find = [](SceneObject& o) -> Component* { return o.GetComponent<T>(); };
        g.get = [get](const Component& c) { return get(static_cast<const T&>(c)); };
        g.set = [set](Component& c, const glm::vec4& v) { set(static_cast<T&>(c), v); };
        Add(std::move(g));
    }

    /// Adds a filled-in group (the templates above build one). A group needs
    /// a type, a name, at most four components and all three functions; a
    /// bad one is refused with an error.
    static void Add(AnimatablePropertyGroup group);

    /// "localPosition.x" on "Transform", or a single float by its whole name.
    static AnimatablePropertyRef Find(std::string_view componentType, std::string_view property);
    /// Every full property name registered for a type ("alpha", "color.r", ...), for error messages and tools.
    static std::vector<std::string> PropertyNames(std::string_view componentType);
};

} // namespace engine
