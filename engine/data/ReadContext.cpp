/*
 * Tracks the position inside a JSON document for error messages, runs postponed fixups, and
 * converts between object references and scene objects. Each Push needs a matching Pop, or later
 * errors name the wrong place. PathTo writes the relative paths that ResolveObject reads back
 * against a template root.
 */
#include "engine/data/ReadContext.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

void ReadContext::Push(std::string_view key) {
    // Separators are stored with the parts, so keys "items" and "name" around index 2 join to
    // "items[2].name".
    _path.push_back(_path.empty() ? std::string(key) : "." + std::string(key));
}
void ReadContext::Push(size_t index) { _path.push_back("[" + std::to_string(index) + "]"); }
void ReadContext::Pop() {
    if (!_path.empty()) _path.pop_back();
}

std::string ReadContext::Path() const {
    std::string p;
    for (auto& part : _path) p += part;
    return p;
}

void ReadContext::Error(std::string_view what) {
    ++_errors;
    std::string where = Path();
    Log::Error(_file + ": " + (where.empty() ? "" : where + ": ") + std::string(what));
}

void ReadContext::RunDeferred() {
    // A fixup may queue more (nested references); run until none is left.
    while (!_fixups.empty()) {
        // The batch is moved out first, since a fixup that queues another would otherwise grow the
        // vector being iterated.
        auto fixups = std::move(_fixups);
        _fixups.clear();
        for (auto& f : fixups) f();
    }
}

namespace {
Transform* FindPath(Transform* from, std::string_view path) {
    if (path.empty() || path == ".") return from;
    return from->Find(path);
}
} // namespace

SceneObject* ReadContext::ResolveObject(const nlohmann::json& ref) {
    // An instance ID takes precedence over a path when both are present.
    if (ref.contains("instance")) {
        if (!ref["instance"].is_number_integer()) return nullptr;
        return dynamic_cast<SceneObject*>(Object::FindByInstanceID(ref["instance"].get<int>()));
    }
    if (!ref.contains("ref") || !ref["ref"].is_string()) return nullptr;
    std::string path = ref["ref"].get<std::string>();
    bool absolute = !path.empty() && path[0] == '/';
    if (absolute) path.erase(0, 1);
    // A relative path is looked up only below the template root; a miss doesn't fall back to the
    // scene.
    if (templateRoot && !absolute) {
        Transform* t = FindPath(templateRoot, path);
        return t ? t->GetSceneObject() : nullptr;
    }
    // From the roots: the first segment names a root object.
    auto slash = path.find('/');
    // "Canvas/Panel/Text" splits into "Canvas" and "Panel/Text"; without a slash the rest is empty
    // and the root itself is the result.
    std::string first = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    auto search = [&](const std::vector<Transform*>& roots) -> SceneObject* {
        for (Transform* root : roots)
            if (!root->IsDestroyed() && root->GetSceneObject()->GetName() == first) {
                Transform* t = FindPath(root, rest);
                // On a miss the loop goes on, as another root may share the name.
                if (t) return t->GetSceneObject();
            }
        return nullptr;
    };
    // The context's own roots win over the runtime's when both have a match.
    if (SceneObject* o = search(sceneRoots)) return o;
    return Runtime::Exists() ? search(Runtime::Current().Roots()) : nullptr;
}

bool WriteContext::PathTo(const Transform* target, std::string& path) const {
    if (!root || !target || !target->IsChildOf(root)) return false;
    std::string p;
    // Builds the path from the target upwards and leaves out the root's name: "Hand", then
    // "Arm/Hand". The root itself becomes ".".
    for (const Transform* t = target; t != root; t = t->GetParent())
        p = t->GetSceneObject()->GetName() + (p.empty() ? "" : "/" + p);
    path = p.empty() ? "." : p;
    return true;
}

} // namespace engine
