#pragma once
// A fighter's health bar: two fill bars. On damage the current bar drops at
// once and the falling bar follows after a short delay; on a heal the
// falling bar rises at once and the current bar follows. The bar is set up
// by the fighter's info controller (Target, then Initialize) and follows the
// fighter on screen through its marker, a little above the fighter's centre.
#include "ui/markers/IWorldObjectConnectorTarget.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflect.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <vector>

class CharacterBase;
class HealthComponent;
class WorldObjectConnectorUiElement;
namespace engine {
class UiImage;
}

class CharacterInfoHealth : public engine::Component, public IWorldObjectConnectorTarget {
    ENGINE_TYPE(CharacterInfoHealth, engine::Component)
public:
    /// Fill images (Filled, 0..1).
    engine::UiImage* _currentHealthBar = nullptr;
    engine::UiImage* _fallingHealthBar = nullptr;
    /// Real seconds the following bar takes to reach the new value (0.3 reads well).
    float _changeFillTime = 0.3f;
    /// Real seconds before the following bar starts to move (about 0.4).
    float _changeFillDelay = 0.4f;
    /// Keeps the bar over the fighter on screen (optional).
    WorldObjectConnectorUiElement* _marker = nullptr;
    /// Metres from the fighter's centre point (its hips) to where the bar is drawn; world axes.
    glm::vec3 _targetOffset{0, 1.1f, 0};

    /// Held weakly: the fighter goes away with its level while the bar stays.
    engine::ObjectRef<CharacterBase> Target;
    /// Full health the fills are measured against; 0 or less draws empty bars.
    float StartHealth = 0;

    /// After Target is set: listens to the target's health and shows it full, without animation.
    void Initialize();
    void Dispose();
    void RefreshHealth(float newValue, bool isAnimate, std::function<void()> callback = {});
    /// Cancels the pending delay and kills the started tweens.
    void StopAll();

    /// The fill for a health value: value / StartHealth in 0..1 (0 without a start health).
    float FillOf(float value) const;
    glm::vec3 WorldObjectPosition() const override;

    void OnDestroy() override;

    static void Reflect(engine::Reflector<CharacterInfoHealth>& r);

private:
    void HealthComponentOnOnHealthChanged(float value);
    void Unsubscribe();

    HealthComponent* _health = nullptr;
    int _healthId = 0;
    engine::RoutineHandle _delayedCall;
    std::vector<engine::TweenHandle> _startedTweeners;
};
