#pragma once
// One slice on screen: a coloured wedge with the prize's icon and amount.
#include "meta/wheel/BaseWheelSlice.h"
#include "meta/wheel/FortuneWheelSliceConfiguration.h"

#include "engine/data/Reflect.h"

#include <memory>

namespace engine {
class Sprite;
class Text;
class Transform;
class UiImage;
} // namespace engine

class FortuneWheelSlice : public MonetizationFramework::WheelOfFortune::BaseWheelSlice<FortuneWheelSliceConfiguration> {
    ENGINE_TYPE(FortuneWheelSlice, engine::Component)
public:
    /// A radially filled image: the wedge from the slice's angle on.
    engine::UiImage* _wedge = nullptr;
    /// Turned to the middle of the wedge; holds the icon and the label.
    engine::Transform* _content = nullptr;
    engine::UiImage* _icon = nullptr;
    engine::Text* _label = nullptr;
    std::shared_ptr<engine::Sprite> _coinSprite;
    std::shared_ptr<engine::Sprite> _keySprite;

    void Initialize(const FortuneWheelSliceConfiguration& config, int wheelIndex) override;
    /// Sizes the wedge to `sliceAngle` degrees.
    void Layout(float sliceAngle);
    int Index() const { return _index; }

    static void Reflect(engine::Reflector<FortuneWheelSlice>& r);

private:
    int _index = 0;
};
