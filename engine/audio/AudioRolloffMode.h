#pragma once
// How a spatial source fades with distance from the listener.
#include "engine/data/Reflect.h"

namespace engine {

enum class AudioRolloffMode {
    Logarithmic, // gain = minDistance / distance: halves with each doubling of distance
    Linear,      // gain falls in a straight line from 1 at minDistance to 0 at maxDistance
};

} // namespace engine

ENGINE_ENUM(engine::AudioRolloffMode, Logarithmic, Linear)
