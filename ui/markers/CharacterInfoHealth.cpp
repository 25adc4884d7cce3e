/*
 * Listens to one HealthComponent and turns each change into a jump of one fill bar and a delayed
 * tween of the other. Target must be set before Initialize, which drops an earlier subscription,
 * takes the full value and subscribes. RefreshHealth does the drawing and first cancels the
 * animation before it, using the handles kept in _delayedCall and _startedTweeners.
 */
#include "ui/markers/CharacterInfoHealth.h"

#include "ui/markers/WorldObjectConnectorUiElement.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/HealthComponent.h"
#include "core/time/DelayManager.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(CharacterInfoHealth)

void CharacterInfoHealth::Reflect(engine::Reflector<CharacterInfoHealth>& r) {
    r.Field("_currentHealthBar", &CharacterInfoHealth::_currentHealthBar)
        .Field("_fallingHealthBar", &CharacterInfoHealth::_fallingHealthBar)
        .Field("_changeFillTime", &CharacterInfoHealth::_changeFillTime)
        .Field("_changeFillDelay", &CharacterInfoHealth::_changeFillDelay)
        .Field("_marker", &CharacterInfoHealth::_marker)
        .Field("_targetOffset", &CharacterInfoHealth::_targetOffset);
}

void CharacterInfoHealth::Initialize() {
    // Setting the bar up again must not leave it listening to the former fighter. If the new
    // target has no health, the bar stays unsubscribed.
    Unsubscribe();
    CharacterBase* target = Target.Get();
    HealthComponent* health = target ? target->HealthComponent() : nullptr;
    if (!engine::Object::IsAlive(health)) {
        engine::Log::Error("CharacterInfoHealth on " + GetName() + ": its target " +
                           (target ? target->GetName() : std::string("(none)")) + " has no HealthComponent");
        return;
    }
    _health = health;
    _healthId = health->GetInstanceID();
    // The current start health wins when it is positive; otherwise the component's general start
    // health is the full value.
    StartHealth = health->CurrentStartHealth() > 0 ? health->CurrentStartHealth() : health->StartHealth();
    health->OnHealthChanged().Add(this, &CharacterInfoHealth::HealthComponentOnOnHealthChanged);
    RefreshHealth(StartHealth, false);
    if (engine::Object::IsAlive(_marker)) _marker->Initialize(this);
}

void CharacterInfoHealth::Dispose() {
    Unsubscribe();
    StopAll();
    if (engine::Object::IsAlive(_marker)) _marker->Dispose();
}

void CharacterInfoHealth::OnDestroy() {
    Unsubscribe();
    StopAll();
}

// _health is a raw pointer that may dangle, so it is compared with what its instance id finds
// before it is dereferenced; the order of the tests matters.
void CharacterInfoHealth::Unsubscribe() {
    // The fighter may be gone already when its level is torn down.
    if (_health && engine::Object::FindByInstanceID(_healthId) == _health && !_health->IsDestroyed())
        _health->OnHealthChanged().Remove(this, &CharacterInfoHealth::HealthComponentOnOnHealthChanged);
    _health = nullptr;
    _healthId = 0;
}

void CharacterInfoHealth::HealthComponentOnOnHealthChanged(float value) { RefreshHealth(value, true); }

float CharacterInfoHealth::FillOf(float value) const {
    // The negated test catches a NaN start health too, and a non-finite value is caught here
    // because clamp would let NaN through. With StartHealth 120, a value of 30 gives 0.25 and 150
    // gives 1.
    if (!(StartHealth > 0) || !std::isfinite(value)) return 0;
    return std::clamp(value / StartHealth, 0.0f, 1.0f);
}

glm::vec3 CharacterInfoHealth::WorldObjectPosition() const {
    CharacterBase* target = Target.Get();
    engine::Transform* center = target ? target->CenterPoint() : nullptr;
    // Without a fighter or centre point the bar's own position is used, so the marker still gets a
    // valid place.
    return (center ? center->GetPosition() : GetTransform()->GetPosition()) + _targetOffset;
}

void CharacterInfoHealth::StopAll() {
    if (DelayManager::HasInstance()) DelayManager::Instance()->StopExecuter(_delayedCall);
    _delayedCall = {};
    for (engine::TweenHandle& t : _startedTweeners) t.Kill();
    _startedTweeners.clear();
}

void CharacterInfoHealth::RefreshHealth(float newValue, bool isAnimate, std::function<void()> callback) {
    StopAll();
    if (!engine::Object::IsAlive(_currentHealthBar) || !engine::Object::IsAlive(_fallingHealthBar)) {
        // The callback runs even with nothing to draw, so a caller waiting for it is not left
        // hanging.
        if (callback) callback();
        return;
    }
    const float newFill = FillOf(newValue);
    // Direction is judged from the current bar, which has already dropped after damage. Going from
    // 1 to 0.6 and then to 0.3 within the delay, the current bar jumps twice while the falling bar
    // stays at 1, then slides straight to 0.3.
    const float oldFill = _currentHealthBar->GetFillAmount();
    // A heal shows at once on the falling bar and the current bar catches up; damage the other way round.
    engine::UiImage* jumping = newFill > oldFill ? _fallingHealthBar : _currentHealthBar;
    engine::UiImage* animated = newFill > oldFill ? _currentHealthBar : _fallingHealthBar;
    jumping->SetFillAmount(newFill);
    if (!isAnimate) {
        animated->SetFillAmount(newFill);
        if (callback) callback();
        return;
    }
    // The widget or the bar may be destroyed during the delay, so the lambda holds weak references
    // instead of this.
    engine::ObjectRef<CharacterInfoHealth> self(this);
    engine::ObjectRef<engine::UiImage> bar(animated);
    _delayedCall = DelayManager::Instance()->ExecuteInTimeUnscaled(_changeFillDelay, [self, bar, newFill, callback] {
        CharacterInfoHealth* me = self.Get();
        engine::UiImage* image = bar.Get();
        // If either is gone the animation is dropped, and the callback with it.
        if (!me || !image) return;
        // The delay has fired, so its handle is cleared; from here StopAll has the tween to kill.
        me->_delayedCall = {};
        engine::TweenHandle tween =
            engine::Tween::To([bar] { return bar ? bar->GetFillAmount() : 0.0f; },
                              [bar](float v) {
                                  // Looked up at each step, since the bar can also go away while
                                  // the tween runs.
                                  if (engine::UiImage* i = bar.Get()) i->SetFillAmount(v);
                              },
                              newFill, me->_changeFillTime)
                .SetUpdate(true)
                .SetTarget(me);
        if (callback) tween.OnComplete(callback);
        me->_startedTweeners.push_back(tween);
    });
}
