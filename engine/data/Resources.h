#pragma once
// Built-in resources: JSON files under the data root's "Resources" folder,
// loaded by path without the extension ("Templates/GameManager" reads
// data/Resources/Templates/GameManager.json). Paths are confined to that
// folder: absolute paths and ".." are refused. Loaded assets are cached.
#include "engine/data/Asset.h"
#include "engine/data/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Resources {
public:
    /// The data folder (holding "Resources", "Scenes", ...); default: the
    /// source tree's data/ folder.
    static void SetDataRoot(const std::string& path);
    static const std::string& DataRoot();

    /// Loads a settings asset of type T; nullptr (quietly) when the file does
    /// not exist, nullptr with an error when it exists but is broken or of
    /// another type.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, &T::StaticType()));
    }
    static std::shared_ptr<Asset> LoadAsset(std::string_view path, const TypeInfo* expected);
    /// Loads an object template; nullptr when absent (quietly) or broken (with an error).
    static std::shared_ptr<Template> LoadTemplate(std::string_view path);
    /// Loads an asset by the guid of the asset-link map (see SetGuidMap).
    static std::shared_ptr<Asset> LoadByGuid(std::string_view guid, const TypeInfo* expected);

    static bool Exists(std::string_view path);
    /// The file behind a resource path, or nullopt (with an error) when the path is unsafe.
    static std::optional<std::string> FilePath(std::string_view path);
    /// A safe path relative to the data root (for scenes, fonts, sounds), or nullopt with an error.
    static std::optional<std::string> DataFilePath(std::string_view relative);

    /// Guid -> resource path, used for {"guid": ...} references.
    static void SetGuidMap(std::unordered_map<std::string, std::string> map);
    static std::optional<std::string> PathOfGuid(std::string_view guid);

    /// Drops cached assets (tests, level changes).
    static void Unload(std::string_view path);
    static void UnloadAll();
    /// Drops cached assets and templates that nothing else holds.
    static void UnloadUnused();

    /// The shared owner of an inline asset that is still alive (copies share it).
    static std::shared_ptr<Asset> SharedInline(const Asset* asset);
    /// Drops what is kept of inline assets that are gone (the unload calls do it too).
    static void ForgetFreedInlineAssets();

    /// Deepest nesting of arrays and objects a data file may have (ours reach ~20).
    static constexpr int MaxJsonDepth = 256;
    /// Parses a JSON file (comments allowed) with an error naming the file and
    /// the place in it; nullopt on bad syntax, out-of-range numbers or nesting
    /// past MaxJsonDepth.
    static std::optional<nlohmann::json> ReadJsonFile(const std::string& file);
    /// Builds an asset from {"type": ..., "fields": ...}.
    static std::shared_ptr<Asset> BuildAsset(const nlohmann::json& document, const std::string& file,
                                             const TypeInfo* expected, ReadContext* outer = nullptr);
};

/// Loads a scene file (data/Scenes/<name>.json: {"objects": [...]}) into
/// the running scene. False when the file is missing or unreadable.
bool LoadScene(std::string_view name);

} // namespace engine
