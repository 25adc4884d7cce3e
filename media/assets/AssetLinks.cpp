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
    if (str.size() > 1) {
        auto dot = str.rfind(CHAR_DOT, str.size() - 2);
        if (dot != std::string_view::npos && dot > 0) return std::string(str.substr(0, dot));
    }
    return {};
}

// ---------------------------------------------------------------- AssetLink

void AssetLink::Reflect(engine::Reflector<AssetLink>& r) { r.Field("AssetGuid", &AssetLink::AssetGuid); }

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
        if (doc) _assetType = doc->is_object() && !doc->contains("type") ? AssetLinkType::Template : AssetLinkType::Generic;
    }
    return _assetType;
}

bool AssetLink::IsLoaded() const {
    return _loadedAsset && BehaviourUtils::OriginalName(_loadedAsset.get()) == Name();
}

void AssetLink::Load() {
    if (IsLoaded() || !IsResource()) return;
    if (AssetType() == AssetLinkType::Template) _loadedAsset = engine::Resources::LoadTemplate(ResourcePath());
    else _loadedAsset = engine::Resources::LoadAsset(ResourcePath(), nullptr);
}

void AssetLink::LoadAsync(std::function<void()> callback) {
    if (IsLoaded()) {
        if (callback) callback();
        return;
    }
    if (!IsResource()) return;
    // Loads are quick and synchronous here; the callback still comes as a load's completion would.
    Load();
    if (callback) callback();
}

void AssetLink::Unload() {
    if (!IsLoaded() || !IsResource()) return;
    bool isTemplate = AssetType() == AssetLinkType::Template;
    std::string path = ResourcePath();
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
    auto* t = dynamic_cast<engine::Template*>(asset.get());
    return t ? engine::Instantiate(*t) : nullptr;
}

void AssetLink::GetInstanceAsync(std::function<void(engine::SceneObject*)> callback) {
    GetAssetAsync([callback](std::shared_ptr<engine::Asset> asset) {
        auto* t = dynamic_cast<engine::Template*>(asset.get());
        if (callback) callback(t ? engine::Instantiate(*t) : nullptr);
    });
}
