#pragma once
// The joystick graphic: a pad (the background image) and a knob that shows
// the finger's offset, never further out than the pad's rim.
#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/Reflect.h"

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
class Transform;
class UiImage;
} // namespace engine

class CommonInputUiElement : public engine::Component {
    ENGINE_TYPE(CommonInputUiElement, engine::Component)
public:
    /// The element's rectangle (the one on this object when empty).
    engine::RectTransform* _rectTransform = nullptr;
    /// The knob, a child of the pad centred on it.
    engine::Transform* _stick = nullptr;
    /// The pad; half its width is the knob's reach.
    engine::UiImage* _backgroundImage = nullptr;

    engine::RectTransform* RectTransform() const;

    /// Puts the knob at direction x magnitude from the pad's centre, depth 0;
    /// magnitude (canvas units) is clamped to 0..half the pad's width.
    void SetDirection(glm::vec2 direction, float magnitude);
    /// Shows or hides the element's object.
    void SetActive(bool isActive);
    /// Moves the element so its pivot sits at a world point (kept by its rectangle).
    void SetWorldPosition(const glm::vec3& world);
    /// Half the pad's width, canvas units (0 without a pad).
    float Reach() const;

    static void Reflect(engine::Reflector<CommonInputUiElement>& r);
};
