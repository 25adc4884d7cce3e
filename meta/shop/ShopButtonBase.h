#pragma once
// One skin in the shop: its picture, a panel with its state or price, and
// what a tap does (put it on, buy it, watch one more advert, play). Works on
// any skins family through ISkinReward.
#include "meta/shop/ShopButtonInfoPanelBase.h"
#include "meta/skins/ISkinReward.h"

#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"
#include "economy/resources/RewardSO.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"
#include "engine/mobile/HapticImpactType.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class UiImage;
} // namespace engine
class SwitchableUiElementBase;

/// The highlight a random search flashes over a button.
struct ShopFindAnimationInfo {
    /// Real seconds of the flash (0.1..0.3).
    float Duration = 0.15f;
    /// Opacity it reaches (0..1).
    float Value = 1.0f;

    static void Reflect(engine::Reflector<ShopFindAnimationInfo>& r) {
        r.Field("Duration", &ShopFindAnimationInfo::Duration).Field("Value", &ShopFindAnimationInfo::Value);
    }
};

class ShopButtonBase : public engine::Component {
    ENGINE_TYPE(ShopButtonBase, engine::Component)
public:
    /// Placement of the rewarded advert that adds one view to an advert skin.
    static constexpr const char* AdsPlacement = "ad_skin_increase_progress";

    Event<ShopButtonBase*> OnPlayButtonClicked;
    Event<ShopButtonBase*> OnButtonSelected;
    /// The button, the haptic impact and the clip to play: the section puts the skin on.
    Event<ShopButtonBase*, engine::HapticImpactType, std::string> OnUnlockSkin;

    engine::RectTransform* _rootTransform = nullptr;
    engine::UiImage* _skinImage = nullptr;
    SwitchableUiElementBase* _switchableUiBackground = nullptr;
    engine::Button* _selectButton = nullptr;
    engine::Button* _actionButton = nullptr;
    ShopButtonInfoPanelBase* _infoPanel = nullptr;
    engine::SceneObject* _buttomRoot = nullptr;
    ShopFindAnimationInfo _findAnimationInfo;
    engine::CanvasGroup* _findCanvasGroup = nullptr;
    glm::vec3 _selectionOffset{0, 8, 0};
    SceneObjectsSwitcher _selectionSwither;
    engine::HapticImpactType _selectImpact = engine::HapticImpactType::Medium;
    std::string _selectSound;
    engine::HapticImpactType _openImpact = engine::HapticImpactType::None;
    std::string _openSound;

    void Initialize(std::shared_ptr<RewardSO> skin);
    void Show();
    void Hide();
    void RefreshButton();
    void PlayFindAnimation();
    bool IsActive() const { return _isActive; }
    ISkinReward* Skin() const { return dynamic_cast<ISkinReward*>(_skin.get()); }
    const std::shared_ptr<RewardSO>& SkinReward() const { return _skin; }
    ShopButtonInfoPanelBase* InfoPanel() const { return _infoPanel; }
    /// Waiting for an advert's answer.
    bool IsWaitingForAdvert() const { return _waitingForAdvert; }

    virtual bool CanSelect() const { return true; }
    virtual void SwitchSelectionState(bool isSelected);
    virtual void SelectButton(bool isManualSelect);
    virtual void UpdateButton();
    virtual void MakeActionWithButton();
    virtual void UpdateButtonLocked();
    virtual void UpdateButtonUnlocked(bool isOverride);
    virtual void UpdateButtonUsed(bool isOverride);

    void OnSelectButtonClicked();
    void OnActionButtonClicked() { MakeActionWithButton(); }
    void OnDestroy() override;

    static void Reflect(engine::Reflector<ShopButtonBase>& r);

protected:
    void RaiseUnlock() { OnUnlockSkin.Invoke(this, _openImpact, _openSound); }

private:
    void WatchAdvertForProgress();

    std::shared_ptr<RewardSO> _skin;
    bool _isActive = false;
    bool _waitingForAdvert = false;
    engine::Signal<>::Token _selectToken = 0;
    engine::Signal<>::Token _actionToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::TweenHandle _findTweener;
};

/// Selecting an owned skin puts it on at once.
class HorizontalShopButton : public ShopButtonBase {
    ENGINE_TYPE(HorizontalShopButton, ShopButtonBase)
public:
    bool CanSelect() const override;
    void SelectButton(bool isManualSelect) override;
    static void Reflect(engine::Reflector<HorizontalShopButton>&) {}
};

/// The game's shop button, for the fighters' skins.
class ExampleSkinShopButton : public HorizontalShopButton {
    ENGINE_TYPE(ExampleSkinShopButton, HorizontalShopButton)
public:
    static void Reflect(engine::Reflector<ExampleSkinShopButton>&) {}
};
