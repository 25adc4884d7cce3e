/*
 * Registers the skins types with the engine and defines two functions declared in the headers: a
 * skin reward's id lookup and the example family's field list.
 */
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/ExampleSkinReward.h"
#include "meta/skins/ISkinReward.h"
#include "meta/skins/SkinsManager.h"
#include "meta/skins/SkinsResourcesHandlerConnector.h"

ENGINE_REGISTER(ExampleSkinResourceHandler)
ENGINE_REGISTER(ExampleSkinReward)
ENGINE_REGISTER(SkinsManager)
ENGINE_REGISTER(SkinsResourcesHandlerConnector)

std::string ISkinReward::SkinId() const {
    // For a SkinRewardSO this is the object itself, so the id is its _skin.SkinId.
    const RewardSO* reward = Reward();
    return reward ? reward->Id() : std::string();
}

void ExampleSkinResourceHandler::Reflect(engine::Reflector<ExampleSkinResourceHandler>& r) {
    // Designer data only; owned, worn and progress state comes from the save in LoadData.
    r.Field("_defaultSkins", &ExampleSkinResourceHandler::_defaultSkins)
        .Field("_availableSkins", &ExampleSkinResourceHandler::_availableSkins)
        .Field("_availableProgressSkins", &ExampleSkinResourceHandler::_availableProgressSkins)
        .Field("_mainConnector", &ExampleSkinResourceHandler::_mainConnector)
        .Field("_incompatibleConnectors", &ExampleSkinResourceHandler::_incompatibleConnectors);
}
