#pragma once
// A change of one number over time: the camera's field of view or
// orthographic size.
#include "engine/data/Reflect.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/FieldCodecs.h"

struct TweenInfo {
    /// Seconds (game time).
    float Duration = 0;
    /// The end value: degrees of vertical field of view (40..70), or half
    /// the view's height in metres when orthographic.
    float Value = 0;
    /// Easing over time 0..1; a curve without keys counts as linear.
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Reflect(engine::Reflector<TweenInfo>& r);
};
