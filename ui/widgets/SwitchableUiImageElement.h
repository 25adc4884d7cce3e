/*
 * Holds an enabled and a disabled look for one image behind the common on/off interface, so a
 * group or a button can drive it without knowing that an image is involved.
 */
#pragma once
// Switches an image's colour and/or sprite (the _type bits: Color = 1, Sprite = 2).
#include "engine/core/TypeInfo.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/math/Color.h"

#include <memory>

namespace engine {
class Sprite;
class UiImage;
} // namespace engine

class SwitchableUiImageElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiImageElement, SwitchableUiElementBase)
public:
    // The bits combine: 3 selects both colour and sprite, 0 selects neither.
    static constexpr int None = 0, ColorBit = 1, SpriteBit = 2;

    engine::UiImage* _image = nullptr;
    // Starts as colour only; the sprite pair needs SpriteBit as well.
    int _type = ColorBit;
    engine::Color _enableColor{1, 1, 1, 1};
    engine::Color _disableColor{0.5f, 0.5f, 0.5f, 1};
    std::shared_ptr<engine::Sprite> _enableSprite;
    std::shared_ptr<engine::Sprite> _disableSprite;

    int Type() const { return _type; }
    engine::UiImage* Image() const { return _image; }
    void SwitchActivity(bool isActive) override;
    void SetupCustomSprites(std::shared_ptr<engine::Sprite> enable, std::shared_ptr<engine::Sprite> disable);

    static void Reflect(engine::Reflector<SwitchableUiImageElement>& r);
};
