/*
 * Binds the expression table to designer data and finds a face by scanning the entries in order,
 * so a second entry of the same type is never reached.
 */
#include "combat/characters/FaceSettings.h"

#include "engine/render/Material.h"

ENGINE_REGISTER(FaceSettings)

void FaceInfo::Reflect(engine::Reflector<FaceInfo>& r) { r.Field("FaceType", &FaceInfo::FaceType).Field("Face", &FaceInfo::Face); }

void FaceSettings::Reflect(engine::Reflector<FaceSettings>& r) { r.Field("_faceInfos", &FaceSettings::_faceInfos); }

std::shared_ptr<engine::Material> FaceSettings::FaceByType(FaceType type) const {
    for (const FaceInfo& info : _faceInfos)
        if (info.FaceType == type) return info.Face;
    return nullptr;
}
