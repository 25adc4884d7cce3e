#pragma once
// A reward popup with a second button that closes it without granting.
#include "economy/popups/RewardPopupBase.h"

class RewardPopupTwoButtons : public RewardPopupBase {
    ENGINE_TYPE(RewardPopupTwoButtons, RewardPopupBase)
public:
    /// Optional.
    engine::Button* additionalButton = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;

    static void Reflect(engine::Reflector<RewardPopupTwoButtons>& r);

private:
    engine::Signal<>::Token _additionalToken = 0;
};
