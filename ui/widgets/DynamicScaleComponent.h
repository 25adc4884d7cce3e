/*
 * Declares how pointer events become scale tweens. DynamicComponentBase owns the list of
 * ButtonListeners and offers an empty hook for each of their events; DynamicScaleComponent
 * overrides the press and release hooks, and both go through ScaleTo with a different info. An
 * info bundles duration, target and curve, and can come from a shared asset or from the
 * component's own fields.
 */
#pragma once
// Press feedback: a target shrinks while pressed and springs back on release
// (real time, so it works in slow motion).
#include "ui/widgets/ButtonListener.h"

#include "engine/core/Component.h"
#include "engine/data/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/FieldCodecs.h"
#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

// The infos below are built by position, duration first and target second, so reordering these
// fields would break their initialisers.
struct DynamicVectorInfo {
    /// Real seconds (0.1).
    float Duration = 0.1f;
    glm::vec3 TargetVector{1.0f};
    // The straight line from (0, 0) to (1, 1) returns its input, so by default the motion has no
    // easing.
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    static void Reflect(engine::Reflector<DynamicVectorInfo>& r);
};

/// Shared press and release infos ("Settings/ButtonPress").
class VectorDynamicsSettings : public engine::Asset {
    ENGINE_TYPE(VectorDynamicsSettings, engine::Asset)
public:
    // A target of 0.9 on all three axes is 10 percent smaller than a scale of 1. The curve is left
    // out and stays linear.
    DynamicVectorInfo DownDynamicVectorInfo{0.08f, glm::vec3(0.9f)};
    DynamicVectorInfo UpDynamicVectorInfo{0.12f, glm::vec3(1.0f)};
    static void Reflect(engine::Reflector<VectorDynamicsSettings>& r);
};

/// Listens to its button listeners while enabled.
class DynamicComponentBase : public engine::Component {
    ENGINE_TYPE(DynamicComponentBase, engine::Component)
public:
    std::vector<ButtonListener*> _buttonListeners;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPointerUp() {}
    virtual void OnPointerDown() {}
    // The scale component does not override this one: its motion depends on press and release
    // alone.
    virtual void OnPointerClick() {}
    static void Reflect(engine::Reflector<DynamicComponentBase>& r);
};

class DynamicScaleComponent : public DynamicComponentBase {
    ENGINE_TYPE(DynamicScaleComponent, DynamicComponentBase)
public:
    engine::Transform* _targetTransform = nullptr;
    bool _shouldUseScriptableSettings = false;
    std::shared_ptr<VectorDynamicsSettings> _scaleScriptableSettings;
    // Same values as the shared asset's defaults: 0.08 seconds down to 0.9, then 0.12 seconds back
    // to 1.0.
    DynamicVectorInfo _downScaleLocalSettings{0.08f, glm::vec3(0.9f)};
    DynamicVectorInfo _upScaleLocalSettings{0.12f, glm::vec3(1.0f)};

    void Awake() override;
    void OnPointerDown() override { ScaleTo(_down); }
    void OnPointerUp() override { ScaleTo(_up); }
    void OnDestroy() override;
    static void Reflect(engine::Reflector<DynamicScaleComponent>& r);

private:
    void ScaleTo(const DynamicVectorInfo& info);
    // What a press and a release play. Both are default infos, with a target of 1.0, until they
    // are assigned.
    DynamicVectorInfo _down, _up;
    engine::TweenHandle _tweener;
};
