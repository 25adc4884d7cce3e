#pragma once
// How fog thickens with the distance d from the camera; the share of the
// surface colour left is
//   Linear:             (end - d) / (end - start), clamped to 0..1
//   Exponential:        exp(-density * d)
//   ExponentialSquared: exp(-(density * d)^2)
#include "engine/data/Reflect.h"

namespace engine {
enum class FogMode { Linear, Exponential, ExponentialSquared };
}

ENGINE_ENUM(engine::FogMode, Linear, Exponential, ExponentialSquared)
