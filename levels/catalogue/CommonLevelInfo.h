#pragma once
// One level of a location: a link to its template.
#include "media/assets/AssetLink.h"

#include "engine/core/ObjectRef.h"

#include <string>

class CommonLevel;

class CommonLevelInfo {
public:
    std::string Type;
    AssetLink LevelTemplateAsset;

    /// The template's level component, loaded and cached; nullptr when the
    /// asset is missing or holds no CommonLevel.
    CommonLevel* LevelTemplate();
    /// Drops the cache and releases the loaded template.
    void Dispose();
    /// Copies the template's level type when the link changed (or when forced).
    void Refresh(bool isForce);

    static void Reflect(engine::Reflector<CommonLevelInfo>& r);

private:
    std::string _lastGuid;
    engine::ObjectRef<CommonLevel> _levelTemplate;
    engine::SceneObject* _templateHolder = nullptr;
};
