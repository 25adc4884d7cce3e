/*
 * Turns template JSON into live scene objects and live objects back into the same JSON.
 * BuildObject and LoadScene open a runtime batch and a ReadContext, let BuildTree create the
 * objects recursively, then run the context's deferred work before closing the batch. Copying a
 * live object goes through WriteObject first, so a copy is a write followed by a read. Bad input
 * is reported through the context, and building goes on with the rest where it can.
 */
#include "engine/data/Template.h"

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

namespace engine {

ENGINE_REGISTER(Template)

std::string Template::RootName() const {
    if (_root.is_object() && _root.contains("name") && _root["name"].is_string()) return _root["name"].get<std::string>();
    return {};
}

namespace {

// Keys BuildTree accepts on an object; another key is reported but doesn't stop the build.
// "comment" is accepted and never read.
const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = {"name",  "active",     "layer",    "position", "rotation",
                                                  "scale", "components", "children", "comment",  "template"};
    return keys;
}

// Where a tree being built stands: the templates it is inside (outermost
// first) and how deep its objects are, counted across nested templates.
// Building recurses once per object, so both are bounded.
struct Nesting {
    std::vector<std::string> templates;
    // Counts child steps from the root, which is 0. Entering a nested template adds none, since
    // its root takes the place of the node naming it.
    int depth = 0;
};
constexpr int kMaxObjectDepth = 128;

std::string Chain(const std::vector<std::string>& templates, const std::string& last) {
    std::string chain;
    for (const auto& t : templates) chain += t + " -> ";
    return chain + last;
}

SceneObject* BuildTree(const nlohmann::json& j, Transform* parent, ReadContext& ctx, const std::string& suffix,
                       Nesting& nesting);

// Adds the listed components in order. A faulty entry is reported and skipped, and the ones after
// it are still built. A ReadScope names the place in the JSON for errors raised while it lives.
void ReadComponents(SceneObject* object, const nlohmann::json& list, ReadContext& ctx) {
    ReadScope scope(ctx, "components");
    if (!list.is_array()) {
        ctx.Error("expected an array of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        ReadScope item(ctx, i);
        const nlohmann::json& c = list[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx.Error("expected {\"type\": \"<component type>\", \"fields\": {...}}");
            continue;
        }
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->IsA(Component::StaticType())) {
            ReadScope t(ctx, "type");
            ctx.Error("unknown component type \"" + typeName + "\"");
            continue;
        }
        if (!type->create) {
            ReadScope t(ctx, "type");
            ctx.Error(typeName + " is abstract");
            continue;
        }
        for (auto it = c.begin(); it != c.end(); ++it)
            if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled" && it.key() != "comment") {
                ReadScope k(ctx, it.key());
                ctx.Error("unknown key of a component");
            }
        std::unique_ptr<Object> created = type->create();
        // The IsA check above is what permits this cast. Ownership passes to the object before the
        // fields are read, and the raw pointer is kept to fill them in.
        auto* component = static_cast<Component*>(created.release());
        object->AddComponent(std::unique_ptr<Component>(component));
        if (c.contains("enabled")) {
            ReadScope e(ctx, "enabled");
            bool enabled = true;
            if (FieldCodec<bool>::Read(c["enabled"], enabled, ctx)) component->SetEnabled(enabled);
        }
        if (c.contains("fields")) {
            ReadScope f(ctx, "fields");
            ReadFields(component, *type, c["fields"], ctx);
        }
    }
}

// Creates one object, then its components, then its children. Null comes back only when the node
// isn't an object, is too deep or names a template that can't be used. Deferred work collects in
// ctx, so the caller must run it once the tree stands.
SceneObject* BuildTree(const nlohmann::json& j, Transform* parent, ReadContext& ctx, const std::string& suffix,
                       Nesting& nesting) {
    if (!j.is_object()) {
        ctx.Error("expected an object {\"name\": ..., \"components\": [...]}");
        return nullptr;
    }
    // With the root at depth 0, an object at depth 127 is built and one at 128 is refused, which
    // allows 128 levels.
    if (nesting.depth >= kMaxObjectDepth) {
        ctx.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels (templates: " +
                  Chain(nesting.templates, ctx.File()) + ")");
        return nullptr;
    }
    // A nested template: {"template": "Templates/Crate", ...overrides of the root's pose and name}.
    if (j.contains("template")) {
        ReadScope scope(ctx, "template");
        if (!j["template"].is_string()) {
            ctx.Error("expected a template path");
            return nullptr;
        }
        auto t = Resources::LoadTemplate(j["template"].get<std::string>());
        if (!t) {
            ctx.Error("can't load the template \"" + j["template"].get<std::string>() + "\"");
            return nullptr;
        }
        // The file being read is not in the list yet, so it is compared separately. If A includes
        // B and B includes A, reading B finds A in the list and reports "A -> B -> A". Without
        // this the recursion could run on, as entering a template doesn't raise the depth.
        if (t->File() == ctx.File() ||
            std::find(nesting.templates.begin(), nesting.templates.end(), t->File()) != nesting.templates.end()) {
            ctx.Error("the template includes itself: " + Chain(nesting.templates, ctx.File()) + " -> " + t->File());
            return nullptr;
        }
        // Root() refers to the loaded template's own JSON, so overrides go into a copy and other
        // uses of the template keep their values. A key replaces the whole value: "position": [0,
        // 2, 0] on the node supplies all three numbers, while an absent "scale" stays the
        // template's.
        nlohmann::json merged = t->Root();
        for (const char* key : {"name", "active", "layer", "position", "rotation", "scale"})
            if (j.contains(key)) merged[key] = j[key];
        // The nested template gets its own context, so errors name its file and its deferred work
        // runs with its own root as templateRoot. That has to happen here, because inner ends with
        // this block.
        ReadContext inner(t->File());
        nesting.templates.push_back(ctx.File());
        SceneObject* o = BuildTree(merged, parent, inner, "", nesting);
        nesting.templates.pop_back();
        if (o) {
            inner.templateRoot = o->GetTransform();
            inner.RunDeferred();
        }
        return o;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(ObjectKeys().begin(), ObjectKeys().end(), it.key()) == ObjectKeys().end()) {
            ReadScope k(ctx, it.key());
            ctx.Error("unknown key of an object");
        }
    std::string name = "Object";
    if (j.contains("name")) {
        ReadScope s(ctx, "name");
        FieldCodec<std::string>::Read(j["name"], name, ctx);
    }
    SceneObject* object = SceneObject::Create(name + suffix, parent);
    if (j.contains("active")) {
        ReadScope s(ctx, "active");
        bool active = true;
        if (FieldCodec<bool>::Read(j["active"], active, ctx)) object->SetActive(active);
    }
    // A number is taken only within 0..31. On a bad name or number the object keeps the layer it
    // was created with.
    if (j.contains("layer")) {
        ReadScope s(ctx, "layer");
        const auto& l = j["layer"];
        if (l.is_string()) {
            int layer = Layers::NameToLayer(l.get<std::string>());
            if (layer < 0) ctx.Error("unknown layer \"" + l.get<std::string>() + "\"");
            else object->SetLayer(layer);
        } else if (l.is_number_integer() && l.get<int>() >= 0 && l.get<int>() < 32) {
            object->SetLayer(l.get<int>());
        } else {
            ctx.Error("expected a layer name or a number 0..31");
        }
    }
    Transform* t = object->GetTransform();
    if (j.contains("position")) {
        ReadScope s(ctx, "position");
        glm::vec3 p(0);
        if (FieldCodec<glm::vec3>::Read(j["position"], p, ctx)) t->SetLocalPosition(p);
    }
    if (j.contains("rotation")) {
        ReadScope s(ctx, "rotation");
        glm::quat q(1, 0, 0, 0);
        if (FieldCodec<glm::quat>::Read(j["rotation"], q, ctx)) t->SetLocalRotation(q);
    }
    if (j.contains("scale")) {
        ReadScope s(ctx, "scale");
        glm::vec3 sc(1);
        if (FieldCodec<glm::vec3>::Read(j["scale"], sc, ctx)) t->SetLocalScale(sc);
    }
    if (j.contains("components")) ReadComponents(object, j["components"], ctx);
    if (j.contains("children")) {
        ReadScope s(ctx, "children");
        if (!j["children"].is_array()) ctx.Error("expected an array of objects");
        else
            for (size_t i = 0; i < j["children"].size(); ++i) {
                ReadScope item(ctx, i);
                // Raised around one child only, so siblings share a level. A child that fails is
                // left out and the next is still built.
                ++nesting.depth;
                BuildTree(j["children"][i], t, ctx, "", nesting);
                --nesting.depth;
            }
    }
    return object;
}

} // namespace

// Deferred work waits until the whole tree exists and templateRoot is set, and still runs before
// the batch closes. EndBatch is reached when the root fails too, so the calls stay paired.
SceneObject* BuildObject(const nlohmann::json& j, Transform* parent, const std::string& file, const std::string& suffix) {
    Runtime& runtime = Runtime::Current();
    ReadContext ctx(file);
    runtime.BeginBatch();
    Nesting nesting;
    SceneObject* root = BuildTree(j, parent, ctx, suffix, nesting);
    if (root) {
        ctx.templateRoot = root->GetTransform();
        ctx.RunDeferred();
    }
    runtime.EndBatch();
    return root;
}

SceneObject* Instantiate(const Template& source, Transform* parent) {
    return BuildObject(source.Root(), parent, source.File(), "(Clone)");
}

// The outer batch stays open across BuildObject's own, so the pose is set before the last
// EndBatch. It replaces the template's position and rotation; the scale stays.
SceneObject* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    runtime.BeginBatch();
    SceneObject* o = BuildObject(source.Root(), parent, source.File(), "(Clone)");
    if (o) o->GetTransform()->SetPositionAndRotation(position, rotation);
    runtime.EndBatch();
    return o;
}

namespace {
// Writes only keys BuildTree reads, children included, so the result can be built again. Nested
// templates come out as plain objects, as no "template" key is written.
nlohmann::json WriteTree(const SceneObject& o, WriteContext& ctx) {
    nlohmann::json j;
    j["name"] = o.GetName();
    if (!o.IsActiveSelf()) j["active"] = false;
    j["layer"] = o.GetLayer();
    Transform* t = o.GetTransform();
    WriteContext none;
    j["position"] = FieldCodec<glm::vec3>::Write(t->GetLocalPosition(), none);
    j["rotation"] = {{"x", t->GetLocalRotation().x}, {"y", t->GetLocalRotation().y}, {"z", t->GetLocalRotation().z},
                     {"w", t->GetLocalRotation().w}};
    j["scale"] = FieldCodec<glm::vec3>::Write(t->GetLocalScale(), none);
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) {
        // The transform is left out because its pose is already in the keys above, and a created
        // object brings its own.
        if (c.get() == t || c->IsDestroyed()) continue;
        const TypeInfo* type = c->GetTypeInfo();
        if (!type || !TypeRegistry::Find(type->name)) {
            Log::Warning("Copy of '" + o.GetName() + "' leaves out an unregistered component");
            continue;
        }
        nlohmann::json cj = {{"type", type->name}, {"fields", WriteFields(c.get(), *type, ctx)}};
        if (!c->IsEnabled()) cj["enabled"] = false;
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (Transform* child : t->Children())
        if (!child->IsDestroyed()) children.push_back(WriteTree(*child->GetSceneObject(), ctx));
    j["children"] = std::move(children);
    return j;
}
} // namespace

nlohmann::json WriteObject(const SceneObject& object) {
    WriteContext ctx;
    ctx.root = object.GetTransform();
    return WriteTree(object, ctx);
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    nlohmann::json j = WriteObject(original);
    // The copy's root keeps the original's name plus "(Clone)".
    std::string name = j["name"].get<std::string>();
    // The label takes the place of a file name in error messages. Copying "Crate(Clone)" gives
    // "Crate(Clone)(Clone)".
    SceneObject* copy = BuildObject(j, parent, "copy of " + name, "(Clone)");
    return copy;
}

// False means nothing was built: the path, the file or its top level was bad. Past that point a
// faulty object is reported and left out, and the result is still true.
bool LoadScene(std::string_view name) {
    auto file = Resources::DataFilePath("Scenes/" + std::string(name) + ".json");
    if (!file) return false;
    auto doc = Resources::ReadJsonFile(*file);
    if (!doc) return false;
    ReadContext ctx(*file);
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        ctx.Error("expected {\"objects\": [...]}");
        return false;
    }
    Runtime& runtime = Runtime::Current();
    runtime.BeginBatch();
    const auto& objects = (*doc)["objects"];
    {
        ReadScope scope(ctx, "objects");
        for (size_t i = 0; i < objects.size(); ++i) {
            ReadScope item(ctx, i);
            // Depth starts afresh for each root object, but one ctx serves them all, so deferred
            // work runs once every built root is in sceneRoots.
            Nesting nesting;
            if (SceneObject* o = BuildTree(objects[i], nullptr, ctx, "", nesting))
                ctx.sceneRoots.push_back(o->GetTransform());
        }
    }
    ctx.RunDeferred();
    runtime.EndBatch();
    return true;
}

} // namespace engine
