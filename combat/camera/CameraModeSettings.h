#pragma once
// A camera mode kept as a settings asset ("Camera/Game"), so every level's
// rig shares the same tuning instead of a copy in each level template.
// Its fields are those of CameraInfo.
#include "combat/camera/CameraInfo.h"

#include "engine/data/Asset.h"

class CameraModeSettings : public engine::Asset, public CameraInfo {
    ENGINE_TYPE(CameraModeSettings, engine::Asset)
public:
    static void Reflect(engine::Reflector<CameraModeSettings>& r) { CameraInfo::ReflectFields(r); }
};
