#pragma once
// How a root canvas turns screen pixels into canvas units. With
// ScaleWithScreenSize the layout is designed for `_referenceResolution`
// (a phone portrait screen, 1080x1920) and scaled to the real screen,
// matching its width (0), its height (1) or a blend in between (in log
// space, so a screen twice as wide and half as high keeps scale 1 at 0.5).
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

namespace engine {

template <class T> class Reflector;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
    ENGINE_TYPE(CanvasScaler, Component)
public:
    CanvasScaleMode _uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    /// Pixels per canvas unit with ConstantPixelSize (1; 2 doubles every widget).
    float _scaleFactor = 1;
    /// The screen size, in pixels, the layout was designed for.
    glm::vec2 _referenceResolution{800, 600};
    /// 0: match the width, 1: match the height.
    float _matchWidthOrHeight = 0;
    static void Reflect(Reflector<CanvasScaler>& r);

    /// Pixels per canvas unit on a screen of `screenSize` pixels (> 0).
    float ComputeScaleFactor(glm::vec2 screenSize) const;
};

} // namespace engine

ENGINE_ENUM(engine::CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize)
