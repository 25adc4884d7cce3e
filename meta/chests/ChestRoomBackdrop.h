#pragma once
// The room behind the 3D chests: a world object (from `_template`) placed in
// front of the main camera while the chest room is shown, so that the chests
// stand in a room of their own rather than in the arena. UI draws over every
// 3D object, so the screen beneath the room is switched off meanwhile.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <memory>

namespace engine {
class SceneObject;
class Template;
} // namespace engine

class ChestRoomBackdrop : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ChestRoomBackdrop, engine::Component)
public:
    std::shared_ptr<engine::Template> _template;
    /// Metres in front of the camera.
    float _distance = 6;
    /// Switch the current screen off while the room is shown (its buttons would cover the chests).
    bool _hideScreenBelow = true;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void LateUpdate() override;
    void OnDestroy() override;
    engine::SceneObject* Backdrop() const { return _backdrop; }

    static void Reflect(engine::Reflector<ChestRoomBackdrop>& r);

private:
    void Place();
    engine::SceneObject* _backdrop = nullptr;
    class ScreenBase* _hiddenScreen = nullptr;
    bool _shown = false;
};
