#pragma once
// A side element carrying a level-number label, refreshed with the strip.
#include "levels/progress/CommonLocationUiSideElement.h"

class UiLevelNumber;

class CommonLocationUiSideLevelNumber : public CommonLocationUiSideElement {
    ENGINE_TYPE(CommonLocationUiSideLevelNumber, CommonLocationUiSideElement)
public:
    UiLevelNumber* _uiLevelNumber = nullptr;

    void Initialize(CommonLocationInfo* location) override;

    static void Reflect(engine::Reflector<CommonLocationUiSideLevelNumber>& r);
};
