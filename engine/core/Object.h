#pragma once
// Base of everything that lives in the scene runtime: scene objects,
// components and settings assets. Identity is an instance id that is never
// reused within a run, so a stale reference can be detected (see ObjectRef).
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

struct TypeInfo;

class Object {
public:
    /// The registered type of this object; the root "Object" type unless the
    /// class registers itself (ENGINE_TYPE).
    virtual const TypeInfo* GetTypeInfo() const { return &StaticType(); }
    static const TypeInfo& StaticType();

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    /// True once Destroy or DestroyImmediate ran on it; the memory stays valid
    /// until the end of the frame so callers in the middle of a walk are safe.
    bool IsDestroyed() const { return _destroyed; }

    /// Looks an object up by instance id; nullptr when it was destroyed.
    static Object* FindByInstanceID(int id);
    /// True when the pointer is non-null and the object is alive.
    static bool IsAlive(const Object* object) { return object && !object->_destroyed; }

protected:
    std::string _name;

private:
    friend class Runtime;
    friend class SceneObject;
    int _instanceId;
    bool _destroyed = false;
};

/// The simple (unqualified) class name of T: "GameManager" for ::GameManager,
/// "Timer" for CustomUpdate::Timer. Singletons and templates are found by it.
std::string DemangledSimpleName(const char* mangled);
template <class T>
const std::string& ClassName() {
    static const std::string name = DemangledSimpleName(typeid(T).name());
    return name;
}

} // namespace engine
