#pragma once
// One day of the daily reward popup: a background by state, the reward's
// icon, the day number above and the amount (or the reward's text) below.
#include "meta/daily/DailyRewardInfoStruct.h"
#include "meta/daily/DailyRewardStates.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

namespace engine {
class Sprite;
class Text;
class UiImage;
} // namespace engine

class DailyRewardScreenElement : public engine::Component {
    ENGINE_TYPE(DailyRewardScreenElement, engine::Component)
public:
    std::shared_ptr<engine::Sprite> receivedBackgroundSprite;
    std::shared_ptr<engine::Sprite> currentReceiveBackgroundSprite;
    std::shared_ptr<engine::Sprite> notReceivedBackgroundSprite;
    engine::UiImage* backgroundImage = nullptr;
    engine::UiImage* rewardImage = nullptr;
    engine::Text* topText = nullptr;
    engine::Text* bottomText = nullptr;

    void Initialize(const DailyRewardInfoStruct& info, DailyRewardStates state);
    DailyRewardStates State() const { return _state; }
    int32_t DayIndex() const { return _dayIndex; }

    static void Reflect(engine::Reflector<DailyRewardScreenElement>& r);

private:
    DailyRewardStates _state = DailyRewardStates::NotReceived;
    int32_t _dayIndex = 0;
};
