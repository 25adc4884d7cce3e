#pragma once
// How a burst of currency icons springs out and flies into the counter
// (designer data, "Economy/CoinsFly"). Times are real seconds; distances are
// in the canvas's units (reference pixels).
#include "engine/core/TypeInfo.h"
#include "engine/data/Asset.h"
#include "engine/data/Template.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/FieldCodecs.h"

#include <glm/glm.hpp>

#include <memory>

class CurrencyAnimationSettings : public engine::Asset {
    ENGINE_TYPE(CurrencyAnimationSettings, engine::Asset)
public:
    /// The icon (a template with a CurrencyUiObject), taken from its pool.
    std::shared_ptr<engine::Template> CurrencyTemplate;
    /// Gap between two icons' flights (0.03..0.08 s).
    float DelayBetweenPushObjects = 0.05f;
    /// Icons per play (about 10).
    int CurrencyObjectsCount = 10;
    glm::vec3 StartScale{1.0f};
    /// Largest random turn while spreading out, degrees.
    float SpreadOutRotation = 30;
    /// Largest spread distance (about 120).
    float SpreadOutRadius = 120;
    /// Spread time, also the turn time of the flight (0.3 s).
    float SpreadOutDuration = 0.3f;
    engine::AnimationCurve SpreadOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Wait between the spread and the first flight.
    float DelayBeforePush = 0.15f;
    /// Flight time (0.5 s).
    float PushDuration = 0.5f;
    /// Turn added during the flight, degrees.
    float PushObjectRotation = 90;
    engine::AnimationCurve XTransformCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve YTransformCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Easing of the shrink to 0 during the flight.
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// The counter's bounce: scale factor (1.2), time (0.15 s) and curve (0 -> 1 -> 0 brings it back).
    float TargetInteractScale = 1.2f;
    float TargetInteractDuration = 0.15f;
    engine::AnimationCurve TargetInteractCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Reflect(engine::Reflector<CurrencyAnimationSettings>& r);
};
