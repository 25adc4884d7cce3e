#pragma once
// Opens the meta feature screens. Created at start (it brings the daily
// missions, idle income and privacy managers into being), it does not show the hub
// then: the level's menu stays, and the hub opens from its button.
#include "core/bootstrap/SingletonBehaviour.h"

#include "engine/data/Reflect.h"

namespace Monetization::Example {

class MonetizationController : public SingletonBehaviour<MonetizationController> {
    ENGINE_TYPE(MonetizationController, SingletonBehaviour<MonetizationController>)
public:
    void Initialize() override;
    /// A controller placed in the scene starts itself.
    void Start() override { Instance(); }

    void ShowHub();
    void ShowIdleScreen();
    void ShowWheel();
    /// The missions popup over the hub.
    void ShowDailyMissions();
    /// The chest room popup over the hub, after the key it costs; false (nothing spent) with too few keys.
    bool ShowChestRoom();
    /// Today's daily reward popup; false (nothing shown) when none is due.
    bool ShowDailyRewards();
    void ShowShop();
    void ShowPrivacy();
    /// Back to the level's menu.
    void ShowGameScreen();

    static void Reflect(engine::Reflector<MonetizationController>&) {}
};

} // namespace Monetization::Example
