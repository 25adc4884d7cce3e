#pragma once
// A side element showing the location's picture.
#include "levels/progress/CommonLocationUiSideElement.h"

namespace engine {
class UiImage;
}

class CommonLocationImageUiElement : public CommonLocationUiSideElement {
    ENGINE_TYPE(CommonLocationImageUiElement, CommonLocationUiSideElement)
public:
    engine::UiImage* _locationImage = nullptr;

    /// Shows the location's LocationSprite (a data path; ".png" is assumed
    /// without an extension). No location, or no picture, keeps the template's.
    void Initialize(CommonLocationInfo* location) override;

    static void Reflect(engine::Reflector<CommonLocationImageUiElement>& r);
};
