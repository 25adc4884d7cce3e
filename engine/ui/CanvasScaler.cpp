/*
 * Computes pixels per canvas unit, from a fixed factor or by comparing the screen with the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/data/Reflect.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(CanvasScaler)

void CanvasScaler::Reflect(Reflector<CanvasScaler>& r) {
    r.Field("_uiScaleMode", &CanvasScaler::_uiScaleMode)
        .Field("_scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("_referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("_matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen) const {
    if (_uiScaleMode == CanvasScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1.0f;
    // Sizes of zero or less have no usable logarithm, so the scale stays 1.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screen.x / _referenceResolution.x);
    float logHeight = std::log2(screen.y / _referenceResolution.y);
    // A 2160x1920 screen against 1080x1920 gives logs 1 and 0; at match 0.5 the scale is 2^0.5,
    // about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace engine
