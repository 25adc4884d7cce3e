#pragma once
// Icons by reward type (designer data, "Economy/RewardUiSettings"):
//   {"type": "RewardUiSettings", "fields": {"rewardUiInfos": [{"RewardType": "Main", "RewardSprite": "Sprites/coin.png"}]}}
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class RewardUiSettings : public engine::Asset {
    ENGINE_TYPE(RewardUiSettings, engine::Asset)
public:
    struct RewardUiInfo {
        /// One of RewardTypes.
        std::string RewardType;
        std::shared_ptr<engine::Sprite> RewardSprite;
        static void Reflect(engine::Reflector<RewardUiInfo>& r);
    };
    std::vector<RewardUiInfo> rewardUiInfos;

    /// The icon of the first entry of that type; none when no entry has it.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& currencyType) const;

    static void Reflect(engine::Reflector<RewardUiSettings>& r);
};
