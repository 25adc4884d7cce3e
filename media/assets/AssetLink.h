#pragma once
// A reference to a project asset by its guid, resolved through the guid map:
// from the guid come the asset's project path, its short name (a screen's
// key) and its path inside the built-in resources, from which it is loaded.
#include "media/assets/Asset.h"

#include "engine/core/TypeInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Asset;
class SceneObject;
} // namespace engine

enum class AssetLinkType { Unknown, Template, Generic };

class AssetLink : public Asset {
public:
    static constexpr const char* ResourceFolder = "Resources/";

    AssetLink() = default;
    explicit AssetLink(std::string guid) : AssetGuid(std::move(guid)) {}
    AssetLink(const AssetLink& other) : Asset(), AssetGuid(other.AssetGuid) {}
    AssetLink& operator=(const AssetLink& other) {
        if (this != &other) {
            AssetGuid = other.AssetGuid;
            ClearCaches();
            _loadedAsset.reset();
        }
        return *this;
    }

    std::string AssetGuid;

    const std::string& FullPath() const;
    const std::string& Name() const;
    const std::string& ResourcePath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    AssetLinkType AssetType() const;

    bool IsLoaded() const override;
    void Load() override;
    void LoadAsync(std::function<void()> callback) override;
    void Unload() override;
    virtual void SetAsset(std::shared_ptr<engine::Asset> asset) {}

    /// Load(), then the loaded asset or nullptr.
    std::shared_ptr<engine::Asset> GetAsset();
    void GetAssetAsync(std::function<void(std::shared_ptr<engine::Asset>)> callback);
    /// A new instance of a loaded object template, or nullptr when it can't load.
    engine::SceneObject* GetInstance();
    void GetInstanceAsync(std::function<void(engine::SceneObject*)> callback);

    static void Reflect(engine::Reflector<AssetLink>& r);

private:
    void ClearCaches() {
        _fullPath.clear();
        _resourcePath.clear();
        _name.clear();
        _assetType = AssetLinkType::Unknown;
    }
    mutable std::string _fullPath;
    mutable std::string _resourcePath;
    mutable std::string _name;
    mutable AssetLinkType _assetType = AssetLinkType::Unknown;
    std::shared_ptr<engine::Asset> _loadedAsset;
};
