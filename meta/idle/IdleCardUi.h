#pragma once
// One card on the idle screen: header, level, price (or "Max", "Free"),
// and its pictures, dimmed while it cannot be bought. A tap asks to buy it
// unless it is locked.
#include "core/utils/SceneObjectsSwitcher.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

#include <string>

namespace engine {
class Button;
class Text;
class UiImage;
} // namespace engine
class IdleCard;

class IdleCardUi : public engine::Component {
    ENGINE_TYPE(IdleCardUi, engine::Component)
public:
    engine::Button* button = nullptr;
    /// May be absent.
    engine::Text* headerText = nullptr;
    engine::Text* levelInfoText = nullptr;
    engine::Text* priceText = nullptr;
    /// What the card's level gives now (may be absent).
    engine::Text* effectText = nullptr;
    engine::UiImage* backgroundImage = nullptr;
    engine::UiImage* iconImage = nullptr;
    /// On: the coin price shows; off: the advert offer shows.
    SceneObjectsSwitcher coinPriceSwitcher;

    /// Binds the widget to a card (nullptr hides it).
    void Initialize(IdleCard* card);
    /// Shows the card's state with the level text format of the settings and what its level gives.
    void UpdateCard(const std::string& levelFormat, const std::string& effect = {});
    IdleCard* CardData() const { return cardData; }
    void OnDestroy() override;

    static void Reflect(engine::Reflector<IdleCardUi>& r);

private:
    void OnClick();
    IdleCard* cardData = nullptr;
    engine::Signal<>::Token _token = 0;
};
