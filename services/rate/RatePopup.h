#pragma once
// The rate-us popup: five stars, a rate button shown once a star is chosen,
// a not-now button that fades in a second panel, and the close button.
#include "services/rate/RateStarUiElement.h"
#include "ui/screens/ScreenBase.h"

#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Template;
class Transform;
} // namespace engine

class RatePopup : public PopupBase {
    ENGINE_TYPE(RatePopup, PopupBase)
public:
    engine::Button* _rateButton = nullptr;
    engine::Button* _notRateButton = nullptr;
    std::shared_ptr<engine::Template> _starTemplate;
    engine::Transform* _starRoot = nullptr;
    int _starsCount = 5;
    /// Marks from this up open the store page; lower ones only mark the game rated.
    int _minStarsCountToCompleteRate = 5;
    /// Shows the rate button once a star is chosen.
    SceneObjectsSwitcher _rateSwitcher;
    engine::CanvasGroup* _notRatedCanvasGroup = nullptr;
    /// Real seconds of the not-now panel's fade-in, ~0.3.
    float _timeToShowNotRated = 0.3f;

    bool IsRated() const { return _isRated; }
    void SetIsRated(bool rated);
    /// The chosen star, 0-based (-1 before a choice).
    int CurrentRate() const { return _currentRate; }
    const std::vector<RateStarUiElement*>& Stars() const { return _starUiElements; }

    void Create() override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void CloseButtonClicked() override;

    void OnStarClicked(RateStarUiElement* star);
    void OnRateClicked();
    void OnNotRateClicked();

    static void Reflect(engine::Reflector<RatePopup>& r);

private:
    bool _isRated = false;
    int _currentRate = -1;
    engine::TweenHandle _showNotRatedTweener;
    std::vector<RateStarUiElement*> _starUiElements;
    engine::Signal<>::Token _rateToken = 0;
    engine::Signal<>::Token _notRateToken = 0;
};
