#pragma once
// Flies currency icons into one currency's counter: they spring out around
// the spawn point, then one after another fly to targetCurrencyPoint, which
// bounces at each arrival; a sound and a haptic tap mark arrivals, at most
// one per 50 ms. Purely visual: balances change elsewhere.
//
// firstCollideCallback runs at the first arrival, animationCallback at the
// last (both at once, first-arrival one first, for a play of 0 icons; a
// block of the UI is then released at once too). Waits and tweens run on
// real time, so slow motion and a paused game do not stretch the flight.
#include "engine/core/TypeInfo.h"
#include "economy/animation/CurrencyAnimationSettings.h"
#include "economy/animation/CurrencyAnimationSpawnInfo.h"
#include "services/ads/MulticallInfo.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/mobile/HapticImpactType.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CurrencyUiObject;
namespace engine {
class Transform;
}

class CurrencyAnimationController : public engine::Component {
    ENGINE_TYPE(CurrencyAnimationController, engine::Component)
public:
    using Callback = std::function<void()>;

    /// Parent of the flying icons.
    engine::Transform* spawnCurrencyRoot = nullptr;
    /// The counter icon the icons fly to.
    engine::Transform* targetCurrencyPoint = nullptr;
    MulticallInfo collideIteractionMulticallInfo = MulticallInfo::CoinsFinishFlyIteraction();
    /// Sound effect of an arrival ("coin"); empty for none.
    std::string _collideSound;
    engine::HapticImpactType _collideHaptic = engine::HapticImpactType::Light;

    engine::Transform* TargetCurrencyPoint() const { return targetCurrencyPoint; }
    void SetTargetCurrencyPoint(engine::Transform* point) { targetCurrencyPoint = point; }

    void Play(const CurrencyAnimationSpawnInfo& spawnInfo, std::shared_ptr<CurrencyAnimationSettings> settings,
              Callback animationCallback, Callback firstCollideCallback);
    /// Bounces `point` (the target point when null); ignored while a bounce runs.
    void BounceTargetPoint(const CurrencyAnimationSettings& settings, engine::Transform* point = nullptr);
    /// Icons now in flight (all plays).
    int IconsInFlight() const { return _inFlight; }
    /// Ends every flight at once, as if each icon had arrived without the
    /// bounce and the sound: callbacks run and blocks are released. For the
    /// screen that shows them going away mid-flight.
    void LandAll();

    void OnDestroy() override;

    static void Reflect(engine::Reflector<CurrencyAnimationController>& r);

private:
    void SpreadOut(CurrencyUiObject& icon, const CurrencyAnimationSettings& settings);
    void PushToTarget(CurrencyUiObject& icon, std::shared_ptr<CurrencyAnimationSettings> settings);
    void Arrived(CurrencyUiObject& icon, const CurrencyAnimationSettings& settings);

    engine::TweenHandle scaleTargetTween;
    std::vector<engine::ObjectRef<CurrencyUiObject>> _flying;
    std::vector<engine::RoutineHandle> _plays;
    int _inFlight = 0;
    int _heldBlocks = 0;
};
