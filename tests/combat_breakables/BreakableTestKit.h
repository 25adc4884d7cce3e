#pragma once
// A headless game with a floor, a sound manager that knows the break sounds,
// and props built in code: a box prop with a child "object" whose fragments
// template holds `pieces` boxes side by side.
#include "../support/EngineFixture.h"

#include "combat/breakables/BreakableObject.h"
#include "media/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <memory>
#include <string>
#include <vector>

class BreakableFixture : public EngineFixture {
protected:
    void SetUp() override;
    /// Another game from scratch inside one test, for tables of cases.
    void FreshGame() {
        engine.reset();
        SetUp();
    }

    /// A static floor at y = 0 on the "Ground" layer.
    engine::SceneObject* Floor();
    /// A 1 m box prop resting on the floor at `position` (its centre).
    BreakableObjects::BreakableObject* Prop(glm::vec3 position = {0, 0.5f, 0}, int pieces = 4, bool withModel = true);
    /// A fragments template of `pieces` 0.2 m boxes in a row, each with a body and a collider.
    static std::shared_ptr<engine::Template> Fragments(int pieces);
    /// The pieces of a broken prop.
    static std::vector<engine::SceneObject*> Pieces(const BreakableObjects::BreakableObject* prop);

    /// Seconds of game time at 60 frames per second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};
