#pragma once
// Where the SDK places a banner on the screen.
#include "engine/data/Reflect.h"

namespace engine {

enum class MediationBannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

} // namespace engine

ENGINE_ENUM(engine::MediationBannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
            BottomCenter, BottomRight)
