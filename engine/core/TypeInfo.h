#pragma once
// Run-time description of a registered type: its name, base, how to create
// it and its serialized fields. Components and settings assets register
// themselves once with ENGINE_TYPE / ENGINE_REGISTER (see Reflect.h).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
template <class T> class Reflector; // engine/data/Reflect.h
class ReadContext;
class WriteContext;

struct FieldInfo {
    std::string name;
    /// Reads the JSON value into the field of `object`; false after logging an error.
    std::function<bool(void* object, const nlohmann::json& value, ReadContext& ctx)> read;
    std::function<nlohmann::json(const void* object, WriteContext& ctx)> write;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    /// Creates a default instance; empty for abstract types.
    std::function<std::unique_ptr<Object>()> create;
    /// Casts an Object* of this type to the address its field accessors expect.
    std::function<void*(Object*)> cast;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }
    const FieldInfo* FindField(const std::string& fieldName) const;
};

class TypeRegistry {
public:
    static void Add(const TypeInfo* type);
    /// nullptr when no type of that name is registered.
    static const TypeInfo* Find(const std::string& name);
    static std::vector<const TypeInfo*> All();
};

} // namespace engine

/// Inside a class body: declares the type's registration (define it with
/// ENGINE_REGISTER in the .cpp). `Base` is the direct base class.
#define ENGINE_TYPE(Type, Base)                                                   \
public:                                                                           \
    using Super = Base;                                                           \
    static const ::engine::TypeInfo& StaticType();                                \
    const ::engine::TypeInfo* GetTypeInfo() const override { return &StaticType(); } \
                                                                                  \
private:
