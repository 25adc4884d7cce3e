#pragma once
// One chest of the room's grid: closed until tapped, then it shows the prize
// it was given (SetRewarded). The prize was granted when it was drawn, so the
// look may take its time: nothing is lost if the room closes meanwhile.
#include "core/utils/Event.h"
#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class ChestRoomElementImplementationBase;
class RewardSO;
class SwitchableUiElementBase;
namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine

class ChestRoomElementBase : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ChestRoomElementBase, engine::Component)
public:
    struct RewardTypeInfo {
        /// One of RewardTypes.
        std::string RewardType;
        /// Clip name played when a prize of that type is shown.
        std::string OpenSound;
        static void Reflect(engine::Reflector<RewardTypeInfo>& r);
    };

    /// Tapped (carries this chest).
    Event<ChestRoomElementBase*> OnButtonDownEvent;

    engine::Button* _button = nullptr;
    /// Shows a coin prize's amount.
    engine::Text* _text = nullptr;
    /// Show the closed picture, then the prize's.
    std::vector<engine::UiImage*> _images;
    SceneObjectsSwitcher _openedElementsSwitcher;
    SceneObjectsSwitcher _currencyRewardSwitcher;
    ChestRoomElementImplementationBase* _implementation = nullptr;
    SwitchableUiElementBase* _openedSwitcherElement = nullptr;
    SwitchableUiElementBase* _currencySwitcherElement = nullptr;
    std::vector<RewardTypeInfo> _rewardTypeInfos;
    std::string _openSound;
    /// Position on the grid (set by the room).
    int Index = 0;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override { SetClosed(); }
    void Hide() override {}
    void OnDestroy() override;

    /// Opened with this prize: the button goes off and the prize is shown.
    void SetRewarded(RewardSO* reward);
    virtual void ApplyRewarded(RewardSO* reward, const RewardTypeInfo* info);
    virtual void SetClosed();
    bool IsOpened() const { return _opened; }
    /// The prize shown (none while closed).
    RewardSO* ShownReward() const { return _shownReward; }

    static void Reflect(engine::Reflector<ChestRoomElementBase>& r);

protected:
    /// The opened look of the prize (its picture, its amount).
    void ShowReward(RewardSO* reward, const RewardTypeInfo* info);

private:
    engine::Signal<>::Token _token = 0;
    bool _opened = false;
    RewardSO* _shownReward = nullptr;
};
