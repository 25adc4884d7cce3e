#pragma once
// The menu's chest room button: shown only while the player holds enough
// keys to open the room, and it opens it.
#include "ui/screens/IScreenComponent.h"

#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine
class ChestRoomScreenBase;

class OpenChestRoomButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(OpenChestRoomButton, engine::Component)
public:
    engine::Button* _button = nullptr;
    /// Switched on exactly while the room can open; without it the button is only made non-interactable.
    engine::SceneObject* _root = nullptr;
    /// Shows the key balance (optional).
    engine::Text* _keysText = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void OnDestroy() override { Hide(); }
    /// Shows the room; none when too few keys.
    static ChestRoomScreenBase* OpenChestRoom();

    static void Reflect(engine::Reflector<OpenChestRoomButton>& r);

private:
    void Refresh();
    engine::Signal<>::Token _token = 0;
    EventToken _balanceToken;
    bool _shown = false;
};
