#pragma once
// A popup that shows one reward (icon, text, title) and grants it on its
// main claim button, then closes. The reward comes from a RewardPopupShowInfo;
// any other show info keeps the reward of the last showing.
//
//   auto info = std::make_shared<RewardPopupShowInfo>();
//   info->mainReward = reward;
//   ScreensManager::Instance()->ShowPopup<RewardPopupBase>(info);
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>
#include <vector>

class RewardSO;
namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine

class RewardPopupBase : public PopupBase {
    ENGINE_TYPE(RewardPopupBase, PopupBase)
public:
    engine::Button* mainClaimButton = nullptr;
    engine::UiImage* mainRewardImage = nullptr;
    /// Every one shows the reward text.
    std::vector<engine::Text*> mainRewardTexts;
    engine::Text* headerText = nullptr;
    /// Format of the reward text ("{0}": the reward's text form).
    std::string mainRewardText = "{0}";
    bool shouldFormatMainRewardText = true;

    void Initialize(std::shared_ptr<const ScreenBaseShowInfo> data) override;
    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    /// Closes the popup.
    void RewardClaimed();
    const std::shared_ptr<RewardSO>& MainReward() const { return mainReward; }

    static void Reflect(engine::Reflector<RewardPopupBase>& r);

protected:
    /// The main button's tap: grants the main reward and closes.
    virtual void MainClaimClicked();

    std::shared_ptr<RewardSO> mainReward;

private:
    engine::Signal<>::Token _mainToken = 0;
};
