#pragma once
// The hub of the meta features: one button per feature, and a close button
// back to the level's menu. Its buttons are bound once, at creation; a
// button the designer left out (or a feature not in this build) is skipped.
// The feature screens it opens as popups (missions, the daily reward, the
// chest room) stay
// above it, so closing them returns to it.
#include "ui/screens/ScreenBase.h"

#include "engine/data/Reflect.h"

namespace engine {
class Button;
}

namespace Monetization::Example {

class MonetizationUiScreen : public ScreenBase {
    ENGINE_TYPE(MonetizationUiScreen, ScreenBase)
public:
    engine::Button* idleButton = nullptr;
    engine::Button* dailyMissionsButton = nullptr;
    /// Usable while the keys cover the chest room.
    engine::Button* chestRoomButton = nullptr;
    engine::Button* chooseRewardButton = nullptr;
    engine::Button* progressButton = nullptr;
    engine::Button* rewardsButton = nullptr;
    engine::Button* policyButton = nullptr;
    engine::Button* wheelButton = nullptr;
    /// Usable while today's daily reward waits.
    engine::Button* dailyRewardsButton = nullptr;
    engine::Button* shopButton = nullptr;
    /// Back to the level's menu.
    engine::Button* closeButton = nullptr;

    void Create() override;
    /// Also makes the buttons of features with nothing to offer now unusable.
    bool Show() override;
    void Refresh();
    void OnDestroy() override;

    static void Reflect(engine::Reflector<MonetizationUiScreen>& r);
};

} // namespace Monetization::Example
