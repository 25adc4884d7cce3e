/*
 * Keeps the registry of types by name and describes Object and Component, the bases other
 * descriptions can chain to. The registry stores plain pointers, so a registered TypeInfo must
 * outlive its use.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Component.h"

#include <map>

namespace engine {
namespace {
// Created on first call, so registrations made during static initialization find a constructed
// map.
std::map<std::string, const TypeInfo*>& Types() {
    static std::map<std::string, const TypeInfo*> types;
    return types;
}
} // namespace

// Searches the type's own fields before its base's, so a derived field hides a base field of the
// same name.
const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

// A second type with the same name replaces the first.
void TypeRegistry::Add(const TypeInfo* type) { Types()[type->name] = type; }

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, t] : Types()) all.push_back(t);
    return all;
}

const TypeInfo& Object::StaticType() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = "Object";
        t.cast = [](Object* o) -> void* { return o; };
        return t;
    }();
    return info;
}

const TypeInfo& Component::StaticType() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = "Component";
        t.base = &Object::StaticType();
        t.cast = [](Object* o) -> void* { return dynamic_cast<Component*>(o); };
        return t;
    }();
    return info;
}

} // namespace engine
