#pragma once
// One star of the rate-us popup: a button that reports its clicks and shows
// the lit or the unlit sprite.
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <memory>

namespace engine {
class Button;
class Sprite;
} // namespace engine

class RateStarUiElement : public engine::Component {
    ENGINE_TYPE(RateStarUiElement, engine::Component)
public:
    Event<RateStarUiElement*> OnStarClicked;

    engine::Button* _startButton = nullptr;
    std::shared_ptr<engine::Sprite> _enableStarSprite;
    std::shared_ptr<engine::Sprite> _disableStarSprite;

    /// Its place among the popup's stars, 0-based.
    int Index = 0;

    void Subscribe();
    void Unsubscribe();
    void Refresh(bool isActive);
    bool IsLit() const { return _lit; }

    void OnDestroy() override { Unsubscribe(); }
    static void Reflect(engine::Reflector<RateStarUiElement>& r);

private:
    engine::Signal<>::Token _token = 0;
    bool _lit = false;
};
