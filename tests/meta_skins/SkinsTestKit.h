#pragma once
// A skins family built in the test: skins made in code, the handler's lists
// set before it initialises, restarts on the same save folder.
#include "../support/EngineFixture.h"

#include "meta/skins/ExampleSkinResourceHandler.h"
#include "meta/skins/ExampleSkinReward.h"

#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"

#include <memory>
#include <string>
#include <vector>

class SkinsFixture : public EngineFixture {
protected:
    static std::shared_ptr<ExampleSkinReward> Skin(const std::string& id, std::vector<SkinProgressInfo> needs = {{SkinGetType::None, 0}}) {
        auto skin = std::make_shared<ExampleSkinReward>();
        skin->_skin = SkinValue(id);
        skin->_skinName = id;
        skin->_skinGetInfos = std::move(needs);
        return skin;
    }
    /// The family with these lists, created as the game would (a scene object
    /// named like the class is found before the template).
    ExampleSkinResourceHandler* Family(std::vector<std::shared_ptr<RewardSO>> defaults,
                                       std::vector<std::shared_ptr<RewardSO>> available,
                                       std::vector<std::shared_ptr<RewardSO>> progress = {}) {
        auto* object = engine::SceneObject::Create("ExampleSkinResourceHandler");
        auto* handler = object->AddComponent<ExampleSkinResourceHandler>();
        handler->_defaultSkins = std::move(defaults);
        handler->_availableSkins = std::move(available);
        handler->_availableProgressSkins = std::move(progress);
        ExampleSkinResourceHandler* found = ExampleSkinResourceHandler::Instance();
        EXPECT_EQ(found, handler);
        return found;
    }
    /// What is on disk now, read by a fresh load.
    std::vector<std::string> StoredOwned() const {
        return engine::SaveStore::Load("example_purchased_skins_key", engine::StringList{},
                                       ExampleSkinResourceHandler::SaveFilePath);
    }
    std::string StoredUsed() const {
        return engine::SaveStore::Load("example_used_skins_key", std::string(), ExampleSkinResourceHandler::SaveFilePath);
    }
};
