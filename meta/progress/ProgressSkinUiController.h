#pragma once
// A bar and a percentage for the skin being earned step by step. With
// automatic control each show adds one step (the win screen: one per won
// level), animated a moment after the show; otherwise an advert adds one.
// Full, it offers the skin for an advert; a full bar not taken is lost when
// the element hides (unless a full screen takes over).
//
// Adverts and the delayed fill keep the skin they started for, and hiding
// cancels what is pending, so a late answer never works on a cleared reward.
// A skin whose percent requirement is 0 is refused with an error.
#include "meta/progress/ProgressSkinSettings.h"

#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>

class CommonProgressSkinScreen;
class ISkinReward;
namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine

class ProgressSkinUiController : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ProgressSkinUiController, engine::Component)
public:
    engine::UiImage* _progressImage = nullptr;
    engine::UiImage* _rewardImage = nullptr;
    engine::Text* _progressText = nullptr;
    SceneObjectsSwitcher _completedProgressSwitcher;
    SceneObjectsSwitcher _emptyRewardSwitcher;
    engine::Button* _addProgressButton = nullptr;
    engine::Button* _addSkinButton = nullptr;
    bool _isAutomaticControl = false;
    /// Without show data naming a skin, show the skins family's progress skin.
    bool _useFamilyProgressSkin = false;
    /// Real seconds before the bar starts filling, and of the fill.
    float _animationDelayToFill = 1;
    float _animationFillTime = 1;
    CommonProgressSkinScreen* _progressSkinScreen = nullptr;
    std::shared_ptr<ProgressSkinSettings> _skinSettings;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override;
    void Show() override;
    void Hide() override;
    void Refresh();
    void AddProgress();
    void ShowProgressScreen(std::function<void()> callback);
    void AddProgressButtonClicked();
    void AddSkinButtonClicked();

    bool IsCompleted() const { return _isCompleted; }
    ISkinReward* Reward() const { return _reward; }
    /// The bar's fill now (0..1) and the shown text.
    float ShownFill() const;
    /// The fill is still to come (delay or tween running).
    bool IsAnimating() const { return _fillDelay.IsRunning() || _fillTween.IsActive(); }
    void OnDestroy() override;

    static void Reflect(engine::Reflector<ProgressSkinUiController>& r);

private:
    int Required() const;
    int Current() const;
    void SetShown(float fill, int percent);
    void CancelPending();
    const ProgressSkinSettings& Settings() const;
    /// A rewarded advert for the skin shown now; `onWatched` runs once it was watched,
    /// told whether this element still shows that skin (it may be hidden or gone by then).
    void ShowAdvertForReward(const std::string& placement, std::function<void(ISkinReward& reward, bool stillShown)> onWatched);

    ISkinReward* _reward = nullptr;
    bool _isCompleted = false;
    bool _shown = false;
    engine::RoutineHandle _fillDelay;
    engine::TweenHandle _fillTween;
    engine::Signal<>::Token _addProgressToken = 0;
    engine::Signal<>::Token _addSkinToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    /// Bumped by every hide: callbacks of an earlier show see it changed.
    std::shared_ptr<int> _showNumber = std::make_shared<int>(0);
};
