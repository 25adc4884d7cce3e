#pragma once
// The chest room popup. Showing it opens a visit (keys spent); with too few
// keys it closes again at once and nothing is spent. Each tapped chest draws
// and grants a prize; when the openings are used up the player may watch an
// advert for the next attempt or leave.
#include "core/utils/SceneObjectsSwitcher.h"
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class ChestRoomElementBase;
class DelayedShowUiElement;
class KeysRow;
class RewardSO;
namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine

class ChestRoomScreenBase : public PopupBase {
    ENGINE_TYPE(ChestRoomScreenBase, PopupBase)
public:
    engine::UiImage* _bestRewardImage = nullptr;
    engine::Button* _rewardedKeysButton = nullptr;
    engine::Button* _noThanksButton = nullptr;
    engine::Button* _continueButton = nullptr;
    DelayedShowUiElement* _noThanksShowUiElement = nullptr;
    std::vector<ChestRoomElementBase*> _chestRoomElements;
    SceneObjectsSwitcher _hasRewardContinueElementsSwitcher;
    SceneObjectsSwitcher _noRewardContinueElementsSwitcher;
    SceneObjectsSwitcher _canSpendKeysSwitcher;
    engine::Text* _addKeysText = nullptr;
    std::string _addKeysTextFormat = "+{0}";
    KeysRow* _keys = nullptr;

    void Create() override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;
    /// Whether this showing opened a visit.
    bool IsVisitOpen() const { return _visitOpen; }
    ChestRoomElementBase* LastPushedElement() const { return _lastPushedElement; }

    static void Reflect(engine::Reflector<ChestRoomScreenBase>& r);

private:
    void RefreshKeys();
    void ElementOnButtonDown(ChestRoomElementBase* element);
    void ManagerOnOpenSlot(RewardSO* reward);
    void ManagerOnBaseSlotsIsOver();
    void ManagerOnAdditionalSlotsIsOver();
    void ManagerOnAddSlots();
    void Unsubscribe();

    ChestRoomElementBase* _lastPushedElement = nullptr;
    bool _subscribed = false;
    bool _visitOpen = false;
};

