#pragma once
// The strip under a shop button's picture: an info text, or a price with the
// currency's icon (coin, premium, advert), on a button that is live only
// when there is something to do.
#include "meta/shop/TextPanelTypes.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Sprite;
class Text;
class UiImage;
class RectTransform;
} // namespace engine

class ShopButtonInfoPanelBase : public engine::Component {
    ENGINE_TYPE(ShopButtonInfoPanelBase, engine::Component)
public:
    engine::Text* _textInfo = nullptr;
    engine::Text* _textPrice = nullptr;
    engine::UiImage* _imagePrice = nullptr;
    engine::Button* _button = nullptr;
    engine::UiImage* _buttonImage = nullptr;
    std::shared_ptr<engine::Sprite> _adsSprite;
    std::shared_ptr<engine::Sprite> _mainCurrencySprite;
    std::shared_ptr<engine::Sprite> _premiumCurrencySprite;

    void SetTextPanel(TextPanelTypes type, const std::string& text);
    void SetTextInfo(const std::string& text);
    void SetTextPrice(const std::string& text, std::shared_ptr<engine::Sprite> sprite);
    engine::RectTransform* RectTransform() const;
    TextPanelTypes PanelType() const { return _type; }
    /// The text shown now (info or price).
    const std::string& ShownText() const { return _shown; }

    static void Reflect(engine::Reflector<ShopButtonInfoPanelBase>& r);

private:
    void SwitchButton(bool on);
    TextPanelTypes _type = TextPanelTypes::Info;
    std::string _shown;
};
