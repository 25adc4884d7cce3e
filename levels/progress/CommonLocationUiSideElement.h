#pragma once
// An element at one end of the progress strip, standing for a location.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CommonLocationInfo;
namespace engine {
class RectTransform;
}

class CommonLocationUiSideElement : public engine::Component {
    ENGINE_TYPE(CommonLocationUiSideElement, engine::Component)
public:
    /// Its rectangle; the one on this object when not set.
    engine::RectTransform* _rect = nullptr;

    engine::RectTransform* Rect();
    virtual void Initialize(CommonLocationInfo* location) {}

    static void Reflect(engine::Reflector<CommonLocationUiSideElement>& r);
};
