#pragma once
// A deep link that grants a reward once per install and can put it to use
// (a skin: wear it).
//   {"type": "ResourceDeepLinkImplementation",
//    "fields": {"_key": "knight_promo", "_reward": "Skins/Knight", "_shouldUse": true}}
//
// The reward and the collected flag ("<key>_deeplink_collected") are written
// in one save, so a kill never leaves the link spent without its reward: a
// skin's keys and the flag go in one batch of the skins' file. The flag's
// key is made from the designer's _key only, never from a link's value.
#include "services/deeplinks/DeepLinkImplementation.h"

#include "engine/data/Reflect.h"

#include <memory>
#include <string>

class RewardSO;

class ResourceDeepLinkImplementation : public DeepLinkImplementation {
    ENGINE_TYPE(ResourceDeepLinkImplementation, DeepLinkImplementation)
public:
    static constexpr const char* CollectedPostfix = "_deeplink_collected";

    std::shared_ptr<RewardSO> _reward;
    bool _shouldUse = true;

    RewardSO* Reward() const { return _reward.get(); }
    /// _key + "_deeplink_collected".
    const std::string& SaveKey();
    /// The file the flag lives in: the one its reward is saved in.
    static std::string SaveFile();
    bool IsResourceCollected();
    void SetIsResourceCollected(bool collected);

    /// Grants (and uses) the reward the first time; later calls do nothing.
    void Apply() override;

    static void Reflect(engine::Reflector<ResourceDeepLinkImplementation>& r) {
        r.Field("_reward", &ResourceDeepLinkImplementation::_reward)
            .Field("_shouldUse", &ResourceDeepLinkImplementation::_shouldUse);
    }

private:
    std::string _saveKey;
};
