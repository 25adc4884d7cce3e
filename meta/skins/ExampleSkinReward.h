#pragma once
// A fighter skin ({"type": "ExampleSkinReward", ...} under Skins/): the
// SkinRewardSO fields and a FighterSkinInfo as its look.
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/FighterSkinInfo.h"
#include "meta/skins/SkinRewardSOBase.h"
#include "meta/skins/SkinTypes.h"

#include "engine/data/Reflect.h"

class ExampleSkinReward : public SkinRewardSOBase<ExampleSkinResourceHandler, FighterSkinInfo> {
    ENGINE_TYPE(ExampleSkinReward, RewardSO)
public:
    ExampleSkinResourceHandler* Handler() const override { return ExampleSkinResourceHandler::Instance(); }
    std::string SkinType() const override { return SkinTypes::Default; }

    static void Reflect(engine::Reflector<ExampleSkinReward>& r) { ReflectSkinBase(r); }
};
