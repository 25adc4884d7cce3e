#pragma once
// A weak reference to a scene runtime object: it reads as nullptr once the
// object is destroyed, like a destroyed object compares to null in the editor
// world. Use it for references that can outlive their target (a level's
// objects are destroyed when the next level is created).
#include "engine/core/Object.h"

namespace engine {

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object) : _object(object), _id(object ? object->GetInstanceID() : 0) {}

    T* Get() const {
        if (!_object || Object::FindByInstanceID(_id) != _object) return nullptr;
        return _object->IsDestroyed() ? nullptr : _object;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    int _id = 0;
};

} // namespace engine
