/*
 * Flies pooled currency icons from a spawn point to a target and reports the first and last
 * landing. Play spawns the icons, SpreadOut scatters them, and a routine then sends them off one
 * by one through PushToTarget. The end of an icon's scale tween leads to Arrived, which returns it
 * to the pool through DestroyObject; that call fires the listeners Play attached. The controller
 * counts the UI blocks it holds and tracks flying icons and running routines, so that LandAll can
 * end flights early and OnDestroy can give the blocks back.
 */
#include "economy/animation/CurrencyAnimationController.h"
#include "economy/animation/CurrencyAnimationSettings.h"
#include "economy/animation/CurrencyUiObject.h"

#include "core/pools/PoolManager.h"
#include "media/sound/SoundManager.h"
#include "services/ads/MulticallLockerUtils.h"
#include "ui/screens/ScreensManager.h"
#include "ui/widgets/RectPlacement.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/mobile/Haptics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

ENGINE_REGISTER(CurrencyAnimationSettings)
ENGINE_REGISTER(CurrencyUiObject)
ENGINE_REGISTER(CurrencyAnimationController)

void CurrencyAnimationSettings::Reflect(engine::Reflector<CurrencyAnimationSettings>& r) {
    using S = CurrencyAnimationSettings;
    r.Field("CurrencyTemplate", &S::CurrencyTemplate)
        .Field("DelayBetweenPushObjects", &S::DelayBetweenPushObjects)
        .Field("CurrencyObjectsCount", &S::CurrencyObjectsCount)
        .Field("StartScale", &S::StartScale)
        .Field("SpreadOutRotation", &S::SpreadOutRotation)
        .Field("SpreadOutRadius", &S::SpreadOutRadius)
        .Field("SpreadOutDuration", &S::SpreadOutDuration)
        .Field("SpreadOutCurve", &S::SpreadOutCurve)
        .Field("DelayBeforePush", &S::DelayBeforePush)
        .Field("PushDuration", &S::PushDuration)
        .Field("PushObjectRotation", &S::PushObjectRotation)
        .Field("XTransformCurve", &S::XTransformCurve)
        .Field("YTransformCurve", &S::YTransformCurve)
        .Field("ScaleCurve", &S::ScaleCurve)
        .Field("TargetInteractScale", &S::TargetInteractScale)
        .Field("TargetInteractDuration", &S::TargetInteractDuration)
        .Field("TargetInteractCurve", &S::TargetInteractCurve);
}

// ---------------------------------------------------------------- CurrencyUiObject

void CurrencyUiObject::StopTweener() {
    // The list is detached before killing, so code that touches CurrentTweeners meanwhile cannot
    // disturb this loop.
    std::vector<engine::TweenHandle> tweens = std::move(CurrentTweeners);
    CurrentTweeners.clear();
    for (engine::TweenHandle& t : tweens)
        if (t.IsActive()) t.Kill();
}

// The order matters: tweens stop first so they cannot move the object once the pool has it, and
// listeners run while the icon is still out of the pool. They are then cleared, or the icon's next
// flight would call the listeners of this one.
void CurrencyUiObject::DestroyObject() {
    StopTweener();
    OnCurrencyObjectDestroyed.InvokeOnce();
    OnCurrencyObjectDestroyed.Clear();
    if (PoolManager::HasInstance()) PoolManager::Instance()->ReturnToPool(GetSceneObject());
    else GetSceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- CurrencyAnimationController

void CurrencyAnimationController::Reflect(engine::Reflector<CurrencyAnimationController>& r) {
    r.Field("spawnCurrencyRoot", &CurrencyAnimationController::spawnCurrencyRoot)
        .Field("targetCurrencyPoint", &CurrencyAnimationController::targetCurrencyPoint)
        .Field("_collideSound", &CurrencyAnimationController::_collideSound)
        .Field("_collideHaptic", &CurrencyAnimationController::_collideHaptic);
}

namespace {
float ZAngle(const engine::Transform& t) { return t.GetLocalEulerAngles().z; }
// Reads all three angles and replaces only z, so a tilt around x or y survives.
void SetZAngle(engine::Transform& t, float degrees) {
    glm::vec3 e = t.GetLocalEulerAngles();
    e.z = degrees;
    t.SetLocalEulerAngles(e);
}
} // namespace

// Both callbacks are optional. They run inside this call when no icon can fly, otherwise when the
// first and the last spawned icon are destroyed, whether by arrival or by LandAll.
void CurrencyAnimationController::Play(const CurrencyAnimationSpawnInfo& spawnInfo,
                                       std::shared_ptr<CurrencyAnimationSettings> settings, Callback animationCallback,
                                       Callback firstCollideCallback) {
    int count = 0;
    // An override of 3 beats a settings count of 10; missing settings leave the count at 0, which
    // ends in the early return below.
    if (settings) count = spawnInfo.ShouldOverrideSpawnCount ? spawnInfo.OverridenSpawnCount : settings->CurrencyObjectsCount;
    if (settings && !settings->CurrencyTemplate) {
        engine::Log::Error(GetSceneObject()->GetName() + ": the fly settings " + settings->GetResourcePath() +
                           " have no CurrencyTemplate; no icons fly");
        count = 0;
    }
    if (count <= 0) {
        // Nothing will arrive to call them: report the arrival at once and never hold the UI.
        if (firstCollideCallback) firstCollideCallback();
        if (animationCallback) animationCallback();
        return;
    }
    // One block is taken for the whole play, not one per icon, and counted in _heldBlocks so that
    // it can be released exactly once.
    const bool block = spawnInfo.ShouldBlockUi;
    if (block) {
        ScreensManager::Instance()->BlockUi();
        ++_heldBlocks;
    }

    // References instead of raw pointers, because the routine uses them after waits during which
    // an icon may be destroyed.
    std::vector<engine::ObjectRef<CurrencyUiObject>> icons;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* o = PoolManager::Instance()->GetFromPool(*settings->CurrencyTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                                      spawnCurrencyRoot ? spawnCurrencyRoot : GetTransform());
        CurrencyUiObject* icon = o ? o->GetComponent<CurrencyUiObject>() : nullptr;
        if (!icon) {
            engine::Log::Error("The currency icon template " + settings->CurrencyTemplate->GetName() + " has no CurrencyUiObject");
            // An object without the component goes straight back to the pool and is skipped, so
            // fewer icons than count may fly.
            if (o) PoolManager::Instance()->ReturnToPool(o);
            continue;
        }
        engine::Transform* t = icon->GetTransform();
        // A pooled object still carries the pose of its last flight, such as the zero scale it
        // shrank to, so position, rotation and scale are all reset before it is placed.
        if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(glm::vec2(0));
        t->SetLocalPosition(glm::vec3(0));
        t->SetLocalRotation(glm::quat(1, 0, 0, 0));
        t->SetLocalScale(settings->StartScale);
        // An anchored spawn position uses only x and y and needs a RectTransform; without one the
        // icon stays at the root's origin.
        if (spawnInfo.IsAnchoredPosition) {
            if (auto* rect = o->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(glm::vec2(spawnInfo.SpawnPosition));
        } else {
            RectPlacement::SetWorldPosition(*t, spawnInfo.SpawnPosition);
        }
        // Flattens the icon into its parent's plane. This has to follow the placement above, which
        // may have set a z of its own.
        if (!spawnInfo.ShouldUseSpawnZPosition) {
            glm::vec3 p = t->GetLocalPosition();
            p.z = 0;
            t->SetLocalPosition(p);
        }
        // Each increment is paired with a decrement in Arrived or LandAll, wherever the icon ends.
        ++_inFlight;
        SpreadOut(*icon, *settings);
        icons.emplace_back(icon);
        _flying.emplace_back(icon);
    }
    // Every spawn failed, so no listener will ever fire: the block is returned and both callbacks
    // are called here instead.
    if (icons.empty()) {
        if (block) {
            --_heldBlocks;
            ScreensManager::Instance()->UnBlockUi();
        }
        if (firstCollideCallback) firstCollideCallback();
        if (animationCallback) animationCallback();
        return;
    }
    // With a single icon, front and back are the same object, and both listeners sit on its one
    // event, this one added first.
    if (firstCollideCallback) icons.front()->OnCurrencyObjectDestroyed.Add(firstCollideCallback);
    // The last icon in spawn order is also the last one pushed, so its end closes the play. The
    // count check keeps a block that was already given back from being released twice.
    icons.back()->OnCurrencyObjectDestroyed.Add([this, block, animationCallback] {
        if (block && _heldBlocks > 0) {
            --_heldBlocks;
            if (ScreensManager::HasInstance()) ScreensManager::Instance()->UnBlockUi();
        }
        if (animationCallback) animationCallback();
    });

    // Finished routines are dropped here, so the list does not grow with every play.
    std::erase_if(_plays, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
    // coroutine's frame, whereas captures would live in the temporary lambda, which is gone once
    // this statement ends while the routine is still waiting.
    _plays.push_back(StartRoutine([](CurrencyAnimationController* self, std::vector<engine::ObjectRef<CurrencyUiObject>> icons,
                    std::shared_ptr<CurrencyAnimationSettings> settings) -> engine::Routine {
        // With a delay before of 0.5 s and one between of 0.1 s, three icons leave at about 0.5,
        // 0.6 and 0.7 s.
        co_await engine::WaitForSecondsRealtime(settings->DelayBeforePush);
        for (auto& ref : icons) {
            // A vanished icon is skipped but its delay is still waited out, so the others keep
            // their rhythm.
            if (CurrencyUiObject* icon = ref.Get()) self->PushToTarget(*icon, settings);
            co_await engine::WaitForSecondsRealtime(settings->DelayBetweenPushObjects);
        }
    }(this, std::move(icons), settings)));
}

// Moves the icon a random distance in a random direction and turns it at the same time. The tweens
// go into CurrentTweeners, so PushToTarget can cut them off if the push comes before they finish.
void CurrencyAnimationController::SpreadOut(CurrencyUiObject& icon, const CurrencyAnimationSettings& settings) {
    engine::Random& random = engine::Random::Default();
    glm::vec2 dir = random.InsideUnitCircle();
    // A vector close to zero has no usable direction and normalizing it would divide by almost
    // nothing, so straight up is taken. The length is discarded either way, as the distance is
    // drawn separately.
    dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : glm::vec2(0, 1);
    const float distance = random.Range(0.0f, settings.SpreadOutRadius);
    const float turn = random.Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);
    icon.StopTweener();
    engine::Transform* t = icon.GetTransform();
    // Captured once, so both ends of the turn are fixed numbers: a start of 10 and a turn of 25
    // run from 10 to 35.
    const float startAngle = ZAngle(*t);
    icon.CurrentTweeners.push_back(engine::Tween::To([startAngle] { return startAngle; },
                                                     [t](float a) { SetZAngle(*t, a); }, startAngle + turn,
                                                     settings.SpreadOutDuration)
                                       .SetUpdate(true)
                                       .SetTarget(&icon));
    // In the root's plane: the canvas is the x-y plane of its root.
    const glm::vec3 offset = t->GetParent() ? t->GetParent()->TransformVector(glm::vec3(dir * distance, 0)) : glm::vec3(dir * distance, 0);
    // The end point is fixed now from the current world position, so the icon must already be
    // placed when SpreadOut is called.
    icon.CurrentTweeners.push_back(engine::Tween::To([t] { return t->GetPosition(); }, [t](glm::vec3 p) { RectPlacement::SetWorldPosition(*t, p); },
                                                     t->GetPosition() + offset, settings.SpreadOutDuration)
                                       .SetEase(settings.SpreadOutCurve)
                                       .SetUpdate(true)
                                       .SetTarget(&icon));
}

// Starts the flight from wherever the icon is now. The old tweens are stopped first, or the spread
// would fight the flight over the same position and angle.
void CurrencyAnimationController::PushToTarget(CurrencyUiObject& icon, std::shared_ptr<CurrencyAnimationSettings> settings) {
    icon.StopTweener();
    engine::Transform* t = icon.GetTransform();
    // Read once, so a target that moves later is not followed. Without a target point the icon
    // shrinks where it is and still counts as arrived.
    const glm::vec3 target = targetCurrencyPoint ? targetCurrencyPoint->GetPosition() : t->GetPosition();
    const float d = settings->PushDuration;
    // The x and y tweens are tracked too, so an icon back in its pool is never pulled by them.
    icon.CurrentTweeners.push_back(engine::Tween::To([t] { return t->GetPosition().x; },
                                                     [t](float x) { glm::vec3 p = t->GetPosition(); p.x = x; RectPlacement::SetWorldPosition(*t, p); },
                                                     target.x, d)
                                       .SetEase(settings->XTransformCurve)
                                       .SetUpdate(true)
                                       .SetTarget(&icon));
    // x and y run as separate tweens so that different curves can bend the path. Each setter reads
    // the current position and replaces only its own component, so neither undoes the other, and z
    // is not steered towards the target.
    icon.CurrentTweeners.push_back(engine::Tween::To([t] { return t->GetPosition().y; },
                                                     [t](float y) { glm::vec3 p = t->GetPosition(); p.y = y; RectPlacement::SetWorldPosition(*t, p); },
                                                     target.y, d)
                                       .SetEase(settings->YTransformCurve)
                                       .SetUpdate(true)
                                       .SetTarget(&icon));
    const float startAngle = ZAngle(*t);
    icon.CurrentTweeners.push_back(engine::Tween::To([startAngle] { return startAngle; }, [t](float a) { SetZAngle(*t, a); },
                                                     startAngle + settings->PushObjectRotation, settings->SpreadOutDuration)
                                       .SetUpdate(true)
                                       .SetTarget(&icon));
    engine::ObjectRef<CurrencyUiObject> ref(&icon);
    // Only this tween carries the completion handler, so a flight reports one arrival. It lasts as
    // long as the x and y tweens, and the handler's shared pointer keeps the settings alive until
    // then.
    icon.CurrentTweeners.push_back(engine::Tween::To([t] { return t->GetLocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); },
                                                     glm::vec3(0), d)
                                       .SetEase(settings->ScaleCurve)
                                       .SetUpdate(true)
                                       .SetTarget(&icon)
                                       .OnComplete([this, ref, settings] {
                                           // The reference is empty if the icon was destroyed in
                                           // the meantime, and then nothing is reported.
                                           if (CurrencyUiObject* arrived = ref.Get()) Arrived(*arrived, *settings);
                                       }));
}

// Does the bookkeeping before DestroyObject, because that call runs the play's callbacks, which
// may come back into this controller.
void CurrencyAnimationController::Arrived(CurrencyUiObject& icon, const CurrencyAnimationSettings& settings) {
    BounceTargetPoint(settings);
    if (_inFlight > 0) --_inFlight;
    // Removed before the icon is destroyed, so a callback that calls LandAll does not land it a
    // second time. References to icons that no longer exist are swept out as well.
    std::erase_if(_flying, [&icon](const engine::ObjectRef<CurrencyUiObject>& r) { return r.Get() == &icon || !r; });
    icon.DestroyObject();
    // Sound and haptic share one action, so TryPlay's decision applies to both. An empty sound
    // name skips only the sound.
    MulticallLockerUtils::TryPlay(collideIteractionMulticallInfo, [this] {
        if (!_collideSound.empty()) SoundManager::Instance()->PlaySfx(_collideSound);
        engine::Haptics::Play(_collideHaptic);
    });
}

void CurrencyAnimationController::BounceTargetPoint(const CurrencyAnimationSettings& settings, engine::Transform* point) {
    if (!point) point = targetCurrencyPoint;
    // A bounce still running is left to finish: a second one would take the half-scaled size as
    // its start.
    if (!point || scaleTargetTween.IsActive()) return;
    const glm::vec3 start = point->GetLocalScale();
    const glm::vec3 end = glm::vec3(1.0f) * settings.TargetInteractScale;
    // Tweens a factor k instead of the scale itself: from 1 towards 1.2, k = 0.5 gives 1.1 and k =
    // 0 gives the start scale. The controller is the tween's target, which lets OnDestroy kill it.
    scaleTargetTween = engine::Tween::To([] { return 0.0f; },
                                         [point, start, end](float k) { point->SetLocalScale(start + (end - start) * k); }, 1.0f,
                                         settings.TargetInteractDuration)
                           .SetEase(settings.TargetInteractCurve)
                           .SetUpdate(true)
                           .SetTarget(this);
}

// Ends every flight at once. DestroyObject still fires the listeners, so callbacks run and UI
// blocks are released as on a normal landing, but without bounce, sound or haptic.
void CurrencyAnimationController::LandAll() {
    // Routines stop first, so none can push an icon that has already gone back to the pool.
    for (const engine::RoutineHandle& h : _plays) StopRoutine(h);
    _plays.clear();
    // The list is moved out because a listener may start a new play, which adds to _flying while
    // this loop runs.
    std::vector<engine::ObjectRef<CurrencyUiObject>> flying = std::move(_flying);
    _flying.clear();
    for (auto& ref : flying) {
        if (CurrencyUiObject* icon = ref.Get()) {
            if (_inFlight > 0) --_inFlight;
            icon->DestroyObject();
        }
    }
}

void CurrencyAnimationController::OnDestroy() {
    // Ends a bounce in progress, whose setter would otherwise go on scaling the target point.
    engine::Tween::Kill(this);
    // Flights cut short must not leave the UI blocked for good.
    while (_heldBlocks > 0) {
        // One release for each block held: two unfinished blocking plays mean two UnBlockUi calls.
        --_heldBlocks;
        if (ScreensManager::HasInstance()) ScreensManager::Instance()->UnBlockUi();
    }
}
