#pragma once
// The daily reward popup: the page of 9 days with today's marked, and the
// claim button, which claims the day's reward and closes the popup.
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Template;
class Transform;
} // namespace engine
class DailyRewardScreenElement;

class BaseDailyRewardScreen : public PopupBase {
    ENGINE_TYPE(BaseDailyRewardScreen, PopupBase)
public:
    std::shared_ptr<engine::Template> rewardElementTemplate;
    engine::Transform* rewardElementsRoot = nullptr;
    engine::Button* claimButton = nullptr;

    /// Builds the day elements of a DailyRewardScreenInfo's page.
    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Show() override;
    /// Always animated, whatever `data` says.
    bool Hide(const ScreenBaseHideInfo* data) override;

    const std::vector<DailyRewardScreenElement*>& Elements() const { return _elements; }
    void ClaimButtonClicked();

    static void Reflect(engine::Reflector<BaseDailyRewardScreen>& r);

private:
    void ClearElements();
    std::vector<DailyRewardScreenElement*> _elements;
    engine::Signal<>::Token _claimToken = 0;
};

/// The game's daily reward popup (its template "Screens/DailyRewardScreen").
class DailyRewardScreen : public BaseDailyRewardScreen {
    ENGINE_TYPE(DailyRewardScreen, BaseDailyRewardScreen)
};
