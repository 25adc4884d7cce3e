#pragma once
// A complete fog setting: on or off, and when on its colour, falloff and distances.
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/render/FogMode.h"

struct FogConfiguration {
    bool IsFog = false;
    engine::Color Color{0.5f, 0.5f, 0.5f, 1};
    engine::FogMode Mode = engine::FogMode::Linear;
    float Density = 0.01f;
    float Start = 0;
    float End = 300;

    static void Reflect(engine::Reflector<FogConfiguration>& r);
};
