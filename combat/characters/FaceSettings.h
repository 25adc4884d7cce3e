#pragma once
// Which face material each expression shows (designer data).
#include "combat/characters/FaceType.h"

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

struct FaceInfo {
    ::FaceType FaceType = ::FaceType::None;
    std::shared_ptr<engine::Material> Face;

    static void Reflect(engine::Reflector<FaceInfo>& r);
};

class FaceSettings : public engine::Asset {
    ENGINE_TYPE(FaceSettings, engine::Asset)
public:
    std::vector<FaceInfo> _faceInfos;

    /// The material of the first entry of that type; nullptr when none matches.
    std::shared_ptr<engine::Material> FaceByType(FaceType type) const;

    static void Reflect(engine::Reflector<FaceSettings>& r);
};
