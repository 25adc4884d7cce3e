#pragma once
// Keeps an image's aspect ratio along one side: with Width the height
// follows the width, with Height the width follows the height. An image
// without a sprite, or a zero size, is left as it is.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class RectTransform;
class UiImage;
} // namespace engine

enum class ScaleType { Width = 0, Height = 1 };

class ImageScaler : public engine::Component {
    ENGINE_TYPE(ImageScaler, engine::Component)
public:
    engine::UiImage* image = nullptr;
    ScaleType scaleType = ScaleType::Width;
    engine::RectTransform* rectTransform = nullptr;

    void RefreshImage();
    void Awake() override;
    void OnDestroy() override;
    static void Reflect(engine::Reflector<ImageScaler>& r);

private:
    engine::Signal<>::Token _rectToken = 0;
};
