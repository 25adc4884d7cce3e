#pragma once
// Keeps a piece of the duel's HUD (the fighters' health bars) on screen only
// while the level it belongs to (the one above it) is being fought: not over the menu before the
// start, not over the result screens or a finishing sequence after it.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

class CommonLevel;
namespace engine {
class SceneObject;
}

class ShownWhilePlaying : public engine::Component {
    ENGINE_TYPE(ShownWhilePlaying, engine::Component)
public:
    /// What is switched on and off (this object's first child when empty).
    engine::SceneObject* _target = nullptr;

    /// The level has started and is not over.
    static bool IsPlaying(const CommonLevel* level);

    void LateUpdate() override;

    static void Reflect(engine::Reflector<ShownWhilePlaying>& r);
};
