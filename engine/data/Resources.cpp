/*
 * Finds, reads and caches data files by their path relative to the Resources folder. A load looks
 * in the cache, turns the path into a file name, parses the JSON and either builds an asset
 * through the type registry or keeps the document as a template. The caches hold shared pointers,
 * so unloading only drops the cache's own share, while built assets are also tracked weakly by
 * instance id. The state is one set of unguarded globals, so calls must not overlap between
 * threads.
 */
#include "engine/data/Resources.h"

#include "engine/core/Runtime.h"
#include "engine/data/Reflect.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#ifndef RAGDOLL_DATA_DIR
// Used when the build defines no folder of its own; it is relative to the working directory.
#define RAGDOLL_DATA_DIR "data"
#endif

namespace engine {
namespace {
struct State {
    std::string dataRoot = RAGDOLL_DATA_DIR;
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets;
    std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    // Maps a guid to a resource path.
    std::unordered_map<std::string, std::string> guids;
    // Weak, so being listed here doesn't keep an asset alive.
    std::unordered_map<int, std::weak_ptr<Asset>> inlineAssets;
    // Every level built adds its inline assets: entries of freed ones are
    // dropped when the map has doubled since the last sweep.
    size_t inlineSweepAt = 64;
    // Assets being read right now, outermost first: one that refers back to
    // one of these would otherwise be read again and again.
    std::vector<std::string> loading;
};
// Left alive at exit: cached assets must not be torn down after the services they use.
State& S() {
    static auto* s = new State();
    return *s;
}

// Refuses an empty path, a leading slash, backslashes, null characters and parts that are exactly
// "." or "..". So "a/../b" is refused, while "a..b" passes because the dots are not a whole part.
bool SafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}
} // namespace

// The caches are keyed by relative path, so they are dropped with the old root; otherwise a load
// would still return its files.
void Resources::SetDataRoot(const std::string& path) {
    S().dataRoot = path;
    UnloadAll();
}
const std::string& Resources::DataRoot() { return S().dataRoot; }

// Keeps the path as given, extension included, unlike FilePath, which adds the folder and ".json".
std::optional<std::string> Resources::DataFilePath(std::string_view relative) {
    if (!SafeRelative(relative)) {
        Log::Error("Refused data path \"" + std::string(relative) + "\": it must stay inside the data folder");
        return std::nullopt;
    }
    return S().dataRoot + "/" + std::string(relative);
}

// With the root "data", "Settings/Texts" becomes "data/Resources/Settings/Texts.json".
std::optional<std::string> Resources::FilePath(std::string_view path) {
    if (!SafeRelative(path)) {
        Log::Error("Refused resource path \"" + std::string(path) + "\": it must stay inside Resources");
        return std::nullopt;
    }
    return S().dataRoot + "/Resources/" + std::string(path) + ".json";
}

// A quiet test: a refused path gives false without a log entry, and the error_code overload
// reports file system errors as false instead of throwing.
bool Resources::Exists(std::string_view path) {
    if (!SafeRelative(path)) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(S().dataRoot + "/Resources/" + std::string(path) + ".json", ec);
}

std::optional<nlohmann::json> Resources::ReadJsonFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(file + ": can't open the file");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    JsonReadOptions options;
    options.allowComments = true;
    // The codecs recurse as deep as the document nests, so this limit bounds their recursion as
    // well.
    options.maxDepth = MaxJsonDepth;
    std::string error;
    auto doc = JsonText::Parse(buffer.str(), &error, options);
    if (!doc) Log::Error(file + ": not valid JSON (" + error + ")");
    return doc;
}

// Serves both files and inline assets. With an outer context, errors and references join the file
// being read; without one, a context of its own is used and finished here.
std::shared_ptr<Asset> Resources::BuildAsset(const nlohmann::json& doc, const std::string& file, const TypeInfo* expected,
                                             ReadContext* outer) {
    ReadContext own(file);
    ReadContext& ctx = outer ? *outer : own;
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) {
        ctx.Error("expected {\"type\": \"<asset type>\", \"fields\": {...}}");
        return nullptr;
    }
    std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->IsA(Asset::StaticType())) {
        ReadScope scope(ctx, "type");
        ctx.Error("unknown asset type \"" + typeName + "\"");
        return nullptr;
    }
    // Checked before anything is created, so a wrong type costs no construction.
    if (expected && !type->IsA(*expected)) {
        ReadScope scope(ctx, "type");
        ctx.Error("expected an asset of type " + expected->name + ", found " + typeName);
        return nullptr;
    }
    if (!type->create) {
        ReadScope scope(ctx, "type");
        ctx.Error(typeName + " is abstract");
        return nullptr;
    }
    std::unique_ptr<Object> created = type->create();
    // The static_cast relies on the IsA check against Asset above.
    std::shared_ptr<Asset> asset(static_cast<Asset*>(created.release()));
    if (doc.contains("name") && doc["name"].is_string()) asset->SetName(doc["name"].get<std::string>());
    if (doc.contains("fields")) {
        ReadScope scope(ctx, "fields");
        // The result is not used: a bad field is logged and the asset is still returned, with that
        // field unset or partly read.
        ReadFields(asset.get(), *type, doc["fields"], ctx);
    }
    // Fixups hold a pointer to the context, so those of the local one must run before it goes out
    // of scope. With an outer context its owner runs them, once the other objects exist.
    if (!outer) ctx.RunDeferred();
    auto& inlineAssets = S().inlineAssets;
    if (inlineAssets.size() >= S().inlineSweepAt) {
        ForgetFreedInlineAssets();
        // If 50 entries survive the sweep, the next one comes at 100; if 10 survive, the floor of
        // 64 applies. This keeps the cost of sweeping small per asset built.
        S().inlineSweepAt = std::max<size_t>(64, inlineAssets.size() * 2);
    }
    // Assets loaded from files are listed as well, since they are built by this same function.
    inlineAssets[asset->GetInstanceID()] = asset;
    return asset;
}

void Resources::ForgetFreedInlineAssets() {
    std::erase_if(S().inlineAssets, [](const auto& entry) { return entry.second.expired(); });
}

// Turns a plain pointer back into shared ownership. The result is null if the asset isn't listed
// or its last owner is gone.
std::shared_ptr<Asset> Resources::SharedInline(const Asset* asset) {
    auto it = S().inlineAssets.find(asset->GetInstanceID());
    return it == S().inlineAssets.end() ? nullptr : it->second.lock();
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path, const TypeInfo* expected) {
    if (auto it = S().assets.find(path); it != S().assets.end()) {
        // A cached asset may have been loaded under another expected type, so each request checks
        // again.
        if (expected && !it->second->GetTypeInfo()->IsA(*expected)) {
            Log::Error("Resource \"" + std::string(path) + "\" is a " + it->second->GetTypeInfo()->name + ", not a " +
                       expected->name);
            return nullptr;
        }
        return it->second;
    }
    auto file = FilePath(path);
    if (!file) return nullptr;
    std::error_code ec;
    // A missing file gives null without a log entry, leaving the message to the caller.
    if (!std::filesystem::is_regular_file(*file, ec)) return nullptr;
    // An asset enters the cache only once built, so a cycle shows up here. If A refers to B and B
    // to A, the list holds A and B when A is asked for again, and the message reads "A -> B -> A".
    if (std::find(S().loading.begin(), S().loading.end(), path) != S().loading.end()) {
        std::string chain;
        for (const auto& p : S().loading) chain += p + " -> ";
        Log::Error(*file + ": the asset refers back to itself: " + chain + std::string(path));
        return nullptr;
    }
    auto doc = ReadJsonFile(*file);
    if (!doc) return nullptr;
    // Listed just while its fields are read, as that is when nested loads happen.
    S().loading.emplace_back(path);
    auto asset = BuildAsset(*doc, *file, expected);
    S().loading.pop_back();
    if (!asset) return nullptr;
    asset->_resourcePath = std::string(path);
    // A name in the file wins; otherwise the last part of the path is used, "Texts" for
    // "Settings/Texts".
    if (asset->GetName().empty()) {
        auto slash = path.rfind('/');
        asset->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    // The map runs from guid to path, so the reverse lookup scans it. A guid map set later doesn't
    // update assets that are already loaded.
    for (auto& [guid, p] : S().guids)
        if (p == path) asset->_guid = guid;
    // Only a successful load is cached, so a failed one reads the file again next time.
    S().assets.emplace(std::string(path), asset);
    return asset;
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view path) {
    if (auto it = S().templates.find(path); it != S().templates.end()) return it->second;
    auto file = FilePath(path);
    if (!file) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return nullptr;
    auto doc = ReadJsonFile(*file);
    if (!doc) return nullptr;
    // The "type" key marks an asset file, so its presence means the document is not a template.
    if (!doc->is_object() || doc->contains("type")) {
        Log::Error(*file + ": expected an object template {\"name\": ..., \"components\": [...]}");
        return nullptr;
    }
    // The parsed document is moved into the template and no scene objects are created here.
    auto t = std::make_shared<Template>(std::move(*doc), *file);
    t->_resourcePath = std::string(path);
    auto slash = path.rfind('/');
    // Like any asset, a template is named after its file.
    t->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    S().templates.emplace(std::string(path), t);
    return t;
}

// A guid is just another key: it is resolved to a path, and the load then shares the path's cache
// entry.
std::shared_ptr<Asset> Resources::LoadByGuid(std::string_view guid, const TypeInfo* expected) {
    auto path = PathOfGuid(guid);
    if (!path) return nullptr;
    if (expected && expected->IsA(Template::StaticType())) return LoadTemplate(*path);
    if (auto t = LoadTemplate(*path); t && (!expected || Template::StaticType().IsA(*expected))) return t;
    return LoadAsset(*path, expected);
}

// Replaces the whole map instead of merging into it.
void Resources::SetGuidMap(std::unordered_map<std::string, std::string> map) { S().guids = std::move(map); }

std::optional<std::string> Resources::PathOfGuid(std::string_view guid) {
    auto it = S().guids.find(std::string(guid));
    if (it == S().guids.end()) return std::nullopt;
    return it->second;
}

// Owners elsewhere keep their object. The next load of this path reads the file again and gives a
// separate one.
void Resources::Unload(std::string_view path) {
    if (auto it = S().assets.find(path); it != S().assets.end()) S().assets.erase(it);
    if (auto it = S().templates.find(path); it != S().templates.end()) S().templates.erase(it);
}

// A use count of 1 means that only the cache holds the entry. An asset held by another one that is
// freed later in the same pass stays until the next call.
void Resources::UnloadUnused() {
    for (auto it = S().assets.begin(); it != S().assets.end();)
        it = it->second.use_count() == 1 ? S().assets.erase(it) : std::next(it);
    for (auto it = S().templates.begin(); it != S().templates.end();)
        it = it->second.use_count() == 1 ? S().templates.erase(it) : std::next(it);
    ForgetFreedInlineAssets();
}

// Entries of living inline assets are kept, so references by instance id still resolve. The guid
// map stays as well.
void Resources::UnloadAll() {
    S().assets.clear();
    S().templates.clear();
    ForgetFreedInlineAssets();
}

} // namespace engine
