#pragma once
// One mission on the missions screen: its text, progress bar and "3/5", its
// reward, and either the skip button (a rewarded advert completes it) or,
// once complete, the claim button.
#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine
class DailyMissionBase;
class RewardUIElement;

class DailyMissionExampleUiElement : public engine::Component {
    ENGINE_TYPE(DailyMissionExampleUiElement, engine::Component)
public:
    static constexpr const char* SkipPlacement = "daily_mission_skip";

    /// Shown exactly when the mission is complete (they hold the claim button).
    SceneObjectsSwitcher _completeSwitcher;
    /// A filled image: its fill is current / target.
    engine::UiImage* _progressBar = nullptr;
    engine::Text* _progressText = nullptr;
    engine::Text* _titleText = nullptr;
    /// Shows the kind's reward (its icon and amount).
    RewardUIElement* _rewardElement = nullptr;
    engine::Button* _claimButton = nullptr;
    engine::Button* _skipButton = nullptr;

    /// Raised after the claim, with this element.
    Event<DailyMissionExampleUiElement*> OnClaimed;

    void SetUp(DailyMissionBase* mission);
    void Refresh();
    DailyMissionBase* Mission() const { return _mission; }
    void ClaimButtonClicked();
    void SkipButtonClicked();
    void OnDestroy() override;

    static void Reflect(engine::Reflector<DailyMissionExampleUiElement>& r);

private:
    void Unsubscribe();
    DailyMissionBase* _mission = nullptr;
    engine::Signal<>::Token _claimToken = 0;
    engine::Signal<>::Token _skipToken = 0;
};
