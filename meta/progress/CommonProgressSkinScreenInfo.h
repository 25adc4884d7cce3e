#pragma once
// Show data naming the skin being earned (and, for the full screen, what to
// run when it is done).
#include "ui/screens/ScreenBaseShowInfo.h"

#include <functional>

class ISkinReward;

class IUiProgressSkinInfo {
public:
    virtual ~IUiProgressSkinInfo() = default;
    virtual ISkinReward* Reward() const = 0;
    virtual void SetReward(ISkinReward* reward) = 0;
};

class CommonProgressSkinScreenInfo : public ScreenBaseShowInfo, public IUiProgressSkinInfo {
public:
    ISkinReward* Reward() const override { return _reward; }
    void SetReward(ISkinReward* reward) override { _reward = reward; }
    std::function<void()> Callback;

private:
    ISkinReward* _reward = nullptr;
};
