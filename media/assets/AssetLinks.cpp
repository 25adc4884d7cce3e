/*
 * Turns an asset's guid into its project path, short name and resource path, and from these loads,
 * instantiates and releases the asset. The first lookup fills one guid-to-path map shared by all
 * links, from line text or from JSON depending on whether a content folder is set. Each link then
 * caches the strings it derives from that map. Load returns nothing, so the getters ask IsLoaded
 * afterwards to tell success from failure.
 */
#include "core/bootstrap/BehaviourUtils.h"
#include "core/time/DelayManager.h"
#include "media/assets/AssetLink.h"
#include "media/assets/GuidMapper.h"
#include "media/assets/PathUtils.h"

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/data/Reflect.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// ---------------------------------------------------------------- PathUtils

std::string PathUtils::RemovePathExtension(std::string_view str) {
    // The size check keeps size() - 2 from wrapping around. Searching from there ignores a dot in
    // the last position, and a dot at index 0 is refused too. "UI/Shop.asset" gives "UI/Shop",
    // while a text without a usable dot gives an empty string, not the text itself.
    if (str.size() > 1) {
        auto dot = str.rfind(CHAR_DOT, str.size() - 2);
        if (dot != std::string_view::npos && dot > 0) return std::string(str.substr(0, dot));
    }
    return {};
}

// ---------------------------------------------------------------- GuidMapper

namespace {
struct MapState {
    std::unordered_map<std::string, std::string> map;
    bool parsed = false;
};
// The map lives in a function-local static, so it exists before its first use whatever the
// start-up order. The first call also registers a listener that empties it on a runtime reset;
// hooked keeps that to one registration.
MapState& Map() {
    static MapState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetListener([] { Map() = MapState{}; });
    }
    return state;
}
} // namespace

namespace {
std::string& ContentFolder() {
    static std::string folder;
    return folder;
}

// Upper-case hex digits are refused, because lookups compare guids as exact text.
bool IsGuid(const std::string& text) {
    if (text.size() != static_cast<size_t>(GuidMapper::GuidLength)) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

std::string GuidMapper::GuidsPath() {
    if (!ContentFolder().empty()) return (std::filesystem::path(ContentFolder()) / "guids.json").string();
    return (std::filesystem::path(engine::Application::StreamingAssetsPath()) / "guids").string();
}

void GuidMapper::UseContentFolder(const std::string& folder) {
    ContentFolder() = folder;
    // Without the reset the parsed flag would keep serving the map of the previous folder.
    Reset();
}

std::unordered_map<std::string, std::string> GuidMapper::ParseJsonText(std::string_view text, std::string_view file) {
    std::unordered_map<std::string, std::string> map;
    nlohmann::json doc;
    try {
        // With exceptions turned off a syntax error yields a discarded value; the catch brings
        // anything still thrown to the same state, so one check below handles both.
        doc = nlohmann::json::parse(text, nullptr, false);
    } catch (const std::exception&) {
        doc = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("GuidMapper.Error " + std::string(file) + ": expected a JSON object of \"<project path>\": \"<guid>\"");
        return map;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string() || !IsGuid(it.value().get<std::string>())) {
            engine::Log::Error("GuidMapper.Error " + std::string(file) + ": " + it.key() + ": expected a 32-hex-digit guid");
            continue;
        }
        std::string guid = it.value().get<std::string>();
        // The document maps path to guid and the result maps guid to path. Since emplace doesn't
        // overwrite, the first path met keeps a repeated guid.
        if (!map.emplace(guid, it.key()).second)
            engine::Log::Error("GuidMapper.Error " + std::string(file) + ": " + it.key() + ": repeated guid " + guid);
    }
    return map;
}

std::unordered_map<std::string, std::string> GuidMapper::ParseText(std::string_view text, std::string_view file) {
    std::unordered_map<std::string, std::string> map;
    size_t start = 0;
    int lineNumber = 0;
    // The <= lets an empty last line through after a final newline; it is skipped below like any
    // other empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            // A line of exactly 32 characters is a guid with no path, so it is refused as well. A
            // line of 46 characters splits into a 32-character guid and a 14-character path.
            if (line.size() <= static_cast<size_t>(GuidLength)) {
                engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                   ": line too short for a guid and a path");
            } else {
                std::string guid = line.substr(0, GuidLength);
                if (map.count(guid))
                    engine::Log::Error("GuidMapper.Error " + std::string(file) + ":" + std::to_string(lineNumber) +
                                       ": repeated guid " + guid);
                else
                    map.emplace(guid, line.substr(GuidLength));
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return map;
}

void GuidMapper::Parse() {
    MapState& state = Map();
    if (state.parsed) return;
    // Set before the file is opened, so that a failed read also counts as done until the next
    // reset.
    state.parsed = true;
    std::string path = GuidsPath();
    // The packaged file is read straight from disk; a phone build unpacks it first.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("GuidMapper.Error can't find file : " + path);
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The reader is picked by the same test that GuidsPath uses to pick the file, so format and
    // file always agree.
    state.map = ContentFolder().empty() ? ParseText(buffer.str(), path) : ParseJsonText(buffer.str(), path);
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    Parse();
    auto it = Map().map.find(std::string(guid));
    return it == Map().map.end() ? std::string() : it->second;
}

const std::unordered_map<std::string, std::string>& GuidMapper::GuidMap() {
    Parse();
    return Map().map;
}

void GuidMapper::Reset() { Map() = MapState{}; }

// ---------------------------------------------------------------- AssetLink

void AssetLink::Reflect(engine::Reflector<AssetLink>& r) { r.Field("AssetGuid", &AssetLink::AssetGuid); }

// An empty cache means not resolved yet, so an unknown guid is looked up again on each call. Once
// a path is found it stays, even if the map is reset; assigning another link clears it, but
// writing AssetGuid directly doesn't.
const std::string& AssetLink::FullPath() const {
    if (_fullPath.empty()) _fullPath = GuidMapper::GuidToAssetPath(AssetGuid);
    return _fullPath;
}

const std::string& AssetLink::Name() const {
    if (_name.empty()) {
        std::string noExtension = PathUtils::RemovePathExtension(FullPath());
        auto slash = noExtension.rfind('/');
        _name = slash == std::string::npos ? noExtension : noExtension.substr(slash + 1);
    }
    return _name;
}

// "Assets/Resources/UI/Shop.asset" gives "UI/Shop": everything up to the first "Resources/" is
// cut, then the extension. A path outside such a folder leaves the result empty, which is how
// IsResource answers false.
const std::string& AssetLink::ResourcePath() const {
    if (_resourcePath.empty()) {
        const std::string& full = FullPath();
        auto at = full.find(ResourceFolder);
        if (at != std::string::npos) _resourcePath = PathUtils::RemovePathExtension(full.substr(at + std::string(ResourceFolder).size()));
    }
    return _resourcePath;
}

AssetLinkType AssetLink::AssetType() const {
    if (_assetType == AssetLinkType::Unknown && IsResource()) {
        // Templates and settings assets share the file extension; the file says which it is.
        auto file = engine::Resources::FilePath(ResourcePath());
        std::optional<nlohmann::json> doc;
        std::error_code ec;
        if (file && std::filesystem::is_regular_file(*file, ec)) doc = engine::Resources::ReadJsonFile(*file);
        // A JSON object without a "type" key is a template; any other readable document is
        // generic. When the file can't be found or read the type stays Unknown and the next call
        // tries again.
        if (doc) _assetType = doc->is_object() && !doc->contains("type") ? AssetLinkType::Template : AssetLinkType::Generic;
    }
    return _assetType;
}

// Holding an asset isn't enough: its original name must also match the link's name, so a link
// whose name has changed counts as not loaded.
bool AssetLink::IsLoaded() const {
    return _loadedAsset && BehaviourUtils::OriginalName(_loadedAsset.get()) == Name();
}

void AssetLink::Load() {
    if (IsLoaded() || !IsResource()) return;
    // Unknown goes the same way as Generic, through LoadAsset.
    if (AssetType() == AssetLinkType::Template) _loadedAsset = engine::Resources::LoadTemplate(ResourcePath());
    else _loadedAsset = engine::Resources::LoadAsset(ResourcePath(), nullptr);
}

void AssetLink::LoadAsync(std::function<void()> callback) {
    if (IsLoaded()) {
        if (callback) callback();
        return;
    }
    // For a link outside the resources the callback is never called, so callers can't count on it
    // for every link.
    if (!IsResource()) return;
    // Loads are quick and synchronous here; the callback still comes as a load's completion would.
    Load();
    // Called even when the load failed, and before LoadAsync returns; the receiver has to check
    // the result itself.
    if (callback) callback();
}

void AssetLink::Unload() {
    if (!IsLoaded() || !IsResource()) return;
    bool isTemplate = AssetType() == AssetLinkType::Template;
    std::string path = ResourcePath();
    // The link gives up its own reference first, otherwise the template would still be in use when
    // the delayed release runs.
    _loadedAsset.reset();
    if (isTemplate) {
        // Released once nothing holds it any more, a frame later.
        DelayManager::Instance()->ExecuteInOneFrame([] { engine::Resources::UnloadUnused(); });
    } else {
        engine::Resources::Unload(path);
    }
}

std::shared_ptr<engine::Asset> AssetLink::GetAsset() {
    Load();
    return IsLoaded() ? _loadedAsset : nullptr;
}

void AssetLink::GetAssetAsync(std::function<void(std::shared_ptr<engine::Asset>)> callback) {
    LoadAsync([this, callback] {
        if (callback) callback(IsLoaded() ? _loadedAsset : nullptr);
    });
}

engine::SceneObject* AssetLink::GetInstance() {
    auto asset = GetAsset();
    // The cast gives null both for a failed load and for an asset that isn't a template. The local
    // pointer keeps the template alive while it is being instantiated.
    auto* t = dynamic_cast<engine::Template*>(asset.get());
    return t ? engine::Instantiate(*t) : nullptr;
}

void AssetLink::GetInstanceAsync(std::function<void(engine::SceneObject*)> callback) {
    GetAssetAsync([callback](std::shared_ptr<engine::Asset> asset) {
        auto* t = dynamic_cast<engine::Template*>(asset.get());
        // Null is passed on as well, so the receiver must accept it.
        if (callback) callback(t ? engine::Instantiate(*t) : nullptr);
    });
}
