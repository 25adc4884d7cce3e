#pragma once
// A location: the environment of its levels and their order.
#include "core/utils/FogConfiguration.h"
#include "levels/catalogue/CommonLevelInfo.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

class CommonLocationInfo {
public:
    std::string LocationName;
    /// Picture of the location in the progress strip (sprite path).
    std::string LocationSprite;
    engine::Color EnvironmentColor{0.4f, 0.4f, 0.45f, 1};
    std::shared_ptr<engine::Material> SkyboxMaterial;
    ::FogConfiguration FogConfiguration;
    std::vector<CommonLevelInfo> LevelInfos;
    engine::Color CameraColor{0, 0, 0, 1};

    /// Entry CurrentLocationLevelIndex of the levels (wrapping).
    CommonLevelInfo* CurrentLevel();
    CommonLevel* CurrentLevelTemplate();
    /// Entry |index| modulo the number of levels; nullptr when there are none.
    CommonLevelInfo* LevelByIndex(int index);
    void Refresh(bool isForce);

    static void Reflect(engine::Reflector<CommonLocationInfo>& r);
};
