#pragma once
// A headless engine whose input comes from a script of pointer events, read
// by engine::Input, the UI and the game's touch area in the frame's Input
// phase, as in the window.
#include "../support/EngineFixture.h"

#include "combat/input/CommonInputReader.h"
#include "core/utils/EventKeys.h"
#include "core/utils/EventsManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

#include <memory>
#include <vector>

class InputFixture : public EngineFixture {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        EngineFixture::SetUp();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Input::Attach(Runtime());
    }
    void TearDown() override {
        script.reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        EngineFixture::TearDown();
        engine::Screen::SetSize(1280, 720);
    }

    /// The script, attached on first use.
    engine::InputScript& Script() {
        if (!script) {
            script = std::make_unique<engine::InputScript>();
            script->Attach(Runtime());
        }
        return *script;
    }
    /// Frame number the next Frames(1) will run (scripts are keyed by it).
    long long NextFrame() { return Runtime().Time().frameCount + 1; }
    /// Moves the mouse now (applied at the next frame's Input phase).
    void MoveMouse(glm::vec2 p) { Script().PointerMove(NextFrame(), p); }

    CommonInputReader* MakeReader(const std::string& name = "Reader") {
        return engine::SceneObject::Create(name)->AddComponent<CommonInputReader>();
    }
    static void Press() { EventsManager::Instance()->Send(EventKeys::GameDefaultInputDown); }
    static void Release() { EventsManager::Instance()->Send(EventKeys::GameDefaultInputUp); }

    std::unique_ptr<engine::InputScript> script;
};

/// What a reader reported.
struct ReaderLog {
    std::vector<NewInputInfo> drags;
    std::vector<glm::vec2> downs;
    int ups = 0;
    void Listen(CommonInputReader* reader) {
        reader->OnDrag().Add([this](const NewInputInfo& i) { drags.push_back(i); });
        reader->OnPointerDownEvent().Add([this](glm::vec2 p) { downs.push_back(p); });
        reader->OnPointerUpEvent().Add([this] { ++ups; });
    }
};

inline void ExpectNear2(glm::vec2 a, glm::vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
