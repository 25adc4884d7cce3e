#pragma once
// Shared designer curves ("CurvesStorage" at the resources root), reached
// as CurvesStorage::Instance().
#include "engine/core/Component.h" // before the data headers, which need complete scene types
#include "core/bootstrap/ScriptableSingleton.h"

#include "engine/data/Asset.h"
#include "engine/math/AnimationCurve.h"

class CurvesStorage : public engine::Asset, public ScriptableSingleton<CurvesStorage> {
    ENGINE_TYPE(CurvesStorage, engine::Asset)
public:
    /// Out and back over time 0..1: 0 -> 1 at 0.5 -> 0 (pulses, bounces).
    engine::AnimationCurve PingPong = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

    static void Reflect(engine::Reflector<CurvesStorage>& r);
};
