#pragma once
// "Get money" for a rewarded advert: its caption shows the coins, its
// switchable look is off without a network, a watched advert grants them.
#include "ui/widgets/ButtonBase.h"

#include <memory>
#include <string>

class MainCurrencyRewardSO;
class SwitchableUiElementBase;
namespace engine {
class Text;
}

class ButtonGetAdMoney : public ButtonBase {
    ENGINE_TYPE(ButtonGetAdMoney, ButtonBase)
public:
    std::shared_ptr<MainCurrencyRewardSO> _adReward;
    engine::Text* _adMoneyText = nullptr;
    std::string _adPlacement = "get_money";
    SwitchableUiElementBase* _switchable = nullptr;

    void Show() override;
    void Click() override;
    void Refresh();
    void OnDestroy() override;

    static void Reflect(engine::Reflector<ButtonGetAdMoney>& r);

private:
    bool _advertPending = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
