/*
 * Fills objects from JSON fields and writes them back, driven by the field lists that TypeInfo
 * holds. Both read entry points share one loop, which finds a field by name, works out the address
 * its reader expects and lets that reader convert the value. Asset fields arrive here from the
 * codecs in the header: a path, guid, instance id or inline object becomes a shared asset, and
 * WriteAssetRef produces forms that the same loader reads back. Problems go through the
 * ReadContext, so they carry the file and JSON path.
 */
#include "engine/data/Reflect.h"

#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/log/Log.h"

#include <cctype>

namespace engine {

namespace {
// Plain structs pass their own address for every field; objects cast to the
// class that declares the field (a component may carry several bases).
bool ReadFieldsImpl(void* raw, Object* object, const TypeInfo& type, const nlohmann::json& fields, ReadContext& ctx) {
    // Null counts as an empty set of fields, so the object keeps the values it was constructed
    // with.
    if (fields.is_null()) return true;
    if (!fields.is_object()) {
        ctx.Error("expected an object of fields");
        return false;
    }
    bool ok = true;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        ReadScope scope(ctx, it.key());
        const FieldInfo* field = nullptr;
        const TypeInfo* owner = nullptr;
        // The search goes from the most derived type up to its bases, so a name listed again in a
        // derived class hides the base's field.
        for (const TypeInfo* t = &type; t && !field; t = t->base)
            for (const FieldInfo& f : t->fields)
                if (f.name == it.key()) {
                    field = &f;
                    owner = t;
                    break;
                }
        if (!field) {
            ctx.Error("unknown field of " + type.name);
            ok = false;
            continue;
        }
        // Field readers static_cast this void pointer to the class that lists the field, so it
        // must already point at that class; with several bases the address can differ from that of
        // the Object.
        void* target = object ? (owner->cast ? owner->cast(object) : object) : raw;
        if (!target) {
            ctx.Error("object is not a " + owner->name);
            ok = false;
            continue;
        }
        // The read stands before && so that it still runs after an earlier failure, and one pass
        // reports the errors of the remaining fields too.
        ok = field->read(target, it.value(), ctx) && ok;
    }
    return ok;
}
} // namespace

bool ReadFieldsRaw(void* object, const TypeInfo& type, const nlohmann::json& fields, ReadContext& ctx) {
    return ReadFieldsImpl(object, nullptr, type, fields, ctx);
}

bool ReadFields(Object* object, const TypeInfo& type, const nlohmann::json& fields, ReadContext& ctx) {
    return ReadFieldsImpl(nullptr, object, type, fields, ctx);
}

// Covers the fields of this one type and doesn't walk the base chain, unlike WriteFields.
nlohmann::json WriteFieldsRaw(const void* object, const TypeInfo& type, WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : type.fields) out[f.name] = f.write(object, ctx);
    return out;
}

nlohmann::json WriteFields(const Object* object, const TypeInfo& type, WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.push_back(t);
    // Bases write first, so if two classes list the same name the derived value replaces the
    // base's, in line with the lookup in ReadFieldsImpl.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const TypeInfo* t = *it;
        if (t->fields.empty()) continue;
        void* target = t->cast ? t->cast(const_cast<Object*>(object)) : const_cast<Object*>(object);
        if (!target) continue;
        for (const FieldInfo& f : t->fields) out[f.name] = f.write(target, ctx);
    }
    return out;
}

namespace detail {

std::string DescribeRange(const FieldRange& r) {
    // Dumping through JSON gives short number text: a range from 0 to 1.5 prints as "0.0 .. 1.5".
    auto number = [](double x) { return nlohmann::json(x).dump(); };
    return number(r.min) + " .. " + number(r.max);
}

std::shared_ptr<Asset> LoadAssetForField(const nlohmann::json& v, const TypeInfo& want, ReadContext& ctx) {
    std::shared_ptr<Asset> asset;
    if (v.is_string()) {
        std::string path = v.get<std::string>();
        // For a plain string the wanted type decides which loader gets the path: text file,
        // template or JSON asset.
        if (want.IsA(TextAsset::StaticType())) {
            asset = TextAsset::Load(path);
            if (!asset) ctx.Error("can't read the text file \"" + path + "\"");
            return asset;
        }
        if (want.IsA(Template::StaticType())) asset = Resources::LoadTemplate(path);
        else asset = Resources::LoadAsset(path, &want);
        if (!asset) ctx.Error("can't load " + want.name + " \"" + path + "\"");
        return asset;
    }
    if (v.is_object() && v.contains("guid")) {
        if (!v["guid"].is_string()) { ctx.Error("expected a guid string"); return nullptr; }
        asset = Resources::LoadByGuid(v["guid"].get<std::string>(), &want);
        if (!asset) ctx.Error("can't load " + want.name + " of guid " + v["guid"].get<std::string>());
        return asset;
    }
    if (v.is_object() && v.contains("instance")) {
        if (v["instance"].is_number_integer())
            if (Object* o = Object::FindByInstanceID(v["instance"].get<int>()))
                if (auto* a = dynamic_cast<Asset*>(o)) {
                    // Inline assets are kept alive by their owners; find the shared owner.
                    asset = Resources::SharedInline(a);
                }
        if (!asset) ctx.Error("the referenced asset no longer exists");
        return asset;
    }
    // Passing the context on makes the inline asset part of the current file: its errors extend
    // the current path, and its references wait for the outer RunDeferred.
    if (v.is_object() && v.contains("type")) {
        asset = Resources::BuildAsset(v, ctx.File(), &want, &ctx);
        if (!asset) ctx.Error("can't build the inline " + want.name);
        return asset;
    }
    ctx.Error("expected an asset path, {\"guid\": ...} or an inline {\"type\": ..., \"fields\": ...}");
    return nullptr;
}

nlohmann::json WriteAssetRef(const Asset* asset, WriteContext& ctx) {
    if (!asset) return nullptr;
    // An asset with a resource path is written as that path; others are written by id, which
    // resolves only while the object is alive in this process.
    if (!asset->GetResourcePath().empty()) return asset->GetResourcePath();
    return {{"instance", asset->GetInstanceID()}};
}

// Counts as C++ does for an enum: "Idle, Run = 0x10, Jump" gives Idle 0, Run 16 and Jump 17. Base
// 0 in stoll accepts the hex form; an explicit value has to be an integer literal.
std::vector<std::pair<std::string, long long>> SequentialNames(const char* text) {
    std::vector<std::pair<std::string, long long>> out;
    std::string s(text);
    long long next = 0;
    size_t start = 0;
    while (start <= s.size()) {
        size_t comma = s.find(',', start);
        std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto trim = [](std::string x) {
            while (!x.empty() && std::isspace(static_cast<unsigned char>(x.front()))) x.erase(0, 1);
            while (!x.empty() && std::isspace(static_cast<unsigned char>(x.back()))) x.pop_back();
            return x;
        };
        auto eq = item.find('=');
        std::string name = trim(item.substr(0, eq));
        if (eq != std::string::npos) next = std::stoll(trim(item.substr(eq + 1)), nullptr, 0);
        // An empty item, as after a trailing comma, adds no entry and uses up no number.
        if (!name.empty()) out.emplace_back(name, next++);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

} // namespace detail

// Written by hand rather than with ENGINE_REGISTER, and sets no create function. The
// function-local static is built on first use, so derived types can ask for it during static
// initialisation.
const TypeInfo& Asset::StaticType() {
    static TypeInfo info = [] {
        TypeInfo t;
        t.name = "Asset";
        t.base = &Object::StaticType();
        t.cast = [](Object* o) -> void* { return dynamic_cast<Asset*>(o); };
        return t;
    }();
    return info;
}

} // namespace engine
