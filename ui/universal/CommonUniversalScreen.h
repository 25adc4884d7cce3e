#pragma once
// The overlay with the player's coins and keys, above the screens that list
// it (the game screen, the result screens). While shown it follows both
// balances and counts its numbers to each new one; a change while it is
// counting restarts the count from the number shown, so it always ends on
// the last balance. It subscribes only when its show acted, and a hide takes
// every subscription back.
//
// FlyReward plays the flying icons of a grant that was already paid: the
// counter holds the granted amount back until the first icon arrives, then
// counts up to the balance. A hide lands every flight at once (its callbacks
// run, its blocks of the UI go), so no flight outlives the screens it flew over.
#include "engine/core/TypeInfo.h"
#include "ui/screens/ScreenBase.h"
#include "ui/universal/CustomCurrencyAnimateInfo.h"

#include "core/states/GameState.h"
#include "core/utils/Event.h"
#include "economy/animation/CurrencyAnimationSpawnInfo.h"

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class KeysRow;
namespace engine {
class Text;
class Transform;
} // namespace engine

class CommonUniversalScreen : public ScreenBase {
    ENGINE_TYPE(CommonUniversalScreen, ScreenBase)
public:
    using Callback = std::function<void()>;

    /// Real seconds of a counter's count (0.5).
    float durationOfAccrual = 0.5f;
    std::vector<CustomCurrencyAnimateInfo> currencyAnimateInfos;
    /// Key slots; optional (without it keys are a number).
    KeysRow* keysRow = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    /// A place for subclasses; nothing here.
    virtual void GameStateChanged(GameState newState) {}

    void RefreshMainCurrencyCount(bool isAnimate);
    void RefreshKeysCurrencyCount(bool isAnimate);
    void RefreshCurrencyCount(const std::string& type, int newCount, bool isAnimate);
    void RefreshKeysCount(int newCount, bool isAnimate);
    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo, Callback animationCallback,
                               Callback firstCollideCallback);
    void PlayCurrencyAnimation(const std::string& type, const CurrencyAnimationSpawnInfo& spawnInfo,
                               std::shared_ptr<CurrencyAnimationSettings> settings, Callback animationCallback,
                               Callback firstCollideCallback);
    void BounceCurrency(const std::string& type, engine::Transform* point = nullptr);
    void SwitchPanelActivity(const std::string& type, bool isActive);

    /// Flies `amount` of `type` (already granted) from `worldPosition` into its
    /// counter after `delay` real seconds, one icon per `amountPerIcon` (at least
    /// one, at most the settings' count). The counter holds the amount back until
    /// the first icon arrives; `done` runs when the last has. The UI stays usable:
    /// leaving the screen mid-flight lands the flight.
    void FlyReward(const std::string& type, int amount, const glm::vec3& worldPosition, float delay = 0, Callback done = nullptr,
                   int amountPerIcon = 5);
    /// The same from where `from` is at take-off (a screen's layout and show
    /// animation have settled by then).
    void FlyReward(const std::string& type, int amount, engine::Transform* from, float delay = 0, Callback done = nullptr,
                   int amountPerIcon = 5);
    /// A flight is waiting to take off or has icons in the air.
    bool IsFlying() const;
    /// The number a counter shows now (-1 when the type has no counter text).
    int ShownCount(const std::string& type) const;
    /// Amount of `type` held back from its counter until a flight arrives.
    int HeldBack(const std::string& type) const;

    static void Reflect(engine::Reflector<CommonUniversalScreen>& r);

private:
    const CustomCurrencyAnimateInfo* Find(const std::string& type) const;
    int Balance(const std::string& type) const;
    void WriteCount(engine::Text* text, int value);
    void Subscribe();
    void Unsubscribe();
    void StopCounting();

    std::map<engine::Text*, int> _currentCurrenciesCount;
    std::map<engine::Text*, engine::TweenHandle> _countTweens;
    std::map<std::string, int> _heldBack;
    struct PendingFlight {
        engine::RoutineHandle routine;
        Callback release, finished;
    };
    std::vector<std::shared_ptr<PendingFlight>> _pendingFlights;
    void LandFlights();
    void StartFlight(const std::string& type, int amount, std::function<glm::vec3()> from, float delay, Callback done, int amountPerIcon);
    bool _subscribed = false;
    EventToken _coinsToken, _keysToken;
    engine::Signal<GameState>::Token _stateToken = 0;
};
