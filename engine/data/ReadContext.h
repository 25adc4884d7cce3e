#pragma once
// State of one data-file read: the file name and the JSON path for errors,
// and the references that are resolved once every object of the file exists.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Transform;
struct TypeInfo;

class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}

    const std::string& File() const { return _file; }
    void Push(std::string_view key);
    void Push(size_t index);
    void Pop();
    /// The JSON path being read, e.g. "components[1].fields._speed".
    std::string Path() const;

    /// Logs "<file>: <path>: <what>" as an error.
    void Error(std::string_view what);
    int ErrorCount() const { return _errors; }

    /// Runs after every object of the file is created (references).
    void Defer(std::function<void()> fixup) { _fixups.push_back(std::move(fixup)); }
    void RunDeferred();

    /// Resolves {"ref": "A/B"} (relative to the template root, or from the
    /// scene's roots) and {"instance": id} (objects of a running scene).
    SceneObject* ResolveObject(const nlohmann::json& ref);

    /// Root of the template being read; references are relative to it.
    Transform* templateRoot = nullptr;
    /// Roots created by a scene file (references start with a root's name).
    std::vector<Transform*> sceneRoots;

private:
    std::string _file;
    std::vector<std::string> _path;
    std::vector<std::function<void()>> _fixups;
    int _errors = 0;
};

/// State of writing objects back to JSON (used to copy objects).
class WriteContext {
public:
    /// Root of the tree being written; references inside it become paths.
    Transform* root = nullptr;
    /// A path from `root` to `target`, or an empty optional when outside the tree.
    bool PathTo(const Transform* target, std::string& path) const;
};

/// Scoped push of a JSON path element.
class ReadScope {
public:
    ReadScope(ReadContext& ctx, std::string_view key) : _ctx(ctx) { ctx.Push(key); }
    ReadScope(ReadContext& ctx, size_t index) : _ctx(ctx) { ctx.Push(index); }
    ~ReadScope() { _ctx.Pop(); }

private:
    ReadContext& _ctx;
};

} // namespace engine
