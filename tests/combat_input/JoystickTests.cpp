// The joysticks of data/Resources/Input on a scaled screen canvas, driven by
// the reader as a screen would drive them (Create, Initialize, Show, Hide).
#include "InputFixture.h"

#include "combat/input/CommonInputUiControllerFixed.h"
#include "combat/input/CommonInputUiControllerFloating.h"
#include "combat/input/CommonInputUiElement.h"

#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <nlohmann/json.hpp>

// Most tests send the press and release events directly through Press and Release, past the touch
// area, and use the script only to move the pointer. MakeJoystick leaves Show to the test, because
// one of them has to press before the joystick is shown.
class JoystickFixture : public InputFixture {
protected:
    /// A screen-sized canvas designed for 1280 x 720 holding the joystick template.
    template <class T> T* MakeJoystick(const std::string& templatePath, glm::ivec2 screen = {1280, 720}) {
        // Set before the canvas is built, so the scaler works from this size. TearDown puts 1280 x
        // 720 back.
        engine::Screen::SetSize(screen.x, screen.y);
        engine::LogCapture capture;
        nlohmann::json canvas = {
            {"name", "Screen"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "Canvas"}},
              {{"type", "CanvasScaler"},
               {"fields", {{"_uiScaleMode", "ScaleWithScreenSize"}, {"_referenceResolution", {1280, 720}}, {"_matchWidthOrHeight", 0.5}}}},
              {{"type", "GraphicRaycaster"}}}},
            {"children", {{{"template", templatePath}}}},
        };
        engine::SceneObject* root = engine::BuildObject(canvas, nullptr, "test screen", "");
        // Building reports trouble through the log, so an error in the template fails the test
        // here and not later as an odd position.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        engine::UiSystem::UpdateCanvases();
        T* controller = root->GetComponentInChildren<T>();
        EXPECT_NE(controller, nullptr);
        if (!controller) return nullptr;
        element = controller->_inputUiElement;
        controller->Create();
        controller->Initialize(nullptr);
        return controller;
    }
    glm::vec2 PadOnScreen() const { return glm::vec2(element->GetTransform()->GetPosition()); }
    // Measured in screen pixels, canvas scale included, while KnobLocal is in the units of the
    // knob's parent. At twice the design size a knob at the rim is 220 pixels out here but 110
    // there.
    glm::vec2 KnobOffsetOnScreen() const {
        return glm::vec2(element->_stick->GetPosition() - element->GetTransform()->GetPosition());
    }
    glm::vec2 KnobLocal() const { return glm::vec2(element->_stick->GetLocalPosition()); }
    bool PadShown() const { return element->GetSceneObject()->IsActiveInHierarchy(); }
    /// Puts the pointer at p and presses there.
    void PressAt(glm::vec2 p) {
        // The move is only queued and takes effect in the next frame's Input phase. Without that
        // frame the press would be handled at the old pointer position. Press itself acts at once,
        // so tests can check the pad right after it.
        MoveMouse(p);
        Frames(1);
        Press();
    }
    void DragTo(glm::vec2 p) {
        MoveMouse(p);
        // The first frame applies the queued move; the others leave time for the reader and the
        // knob to follow.
        Frames(3);
    }

    CommonInputUiElement* element = nullptr;
};

TEST_F(JoystickFixture, TheFloatingPadAppearsUnderTheFingerAndHidesOnRelease) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFloating>("Input/FloatingJoystick");
    joystick->Show();
    EXPECT_FALSE(PadShown());
    EXPECT_FALSE(joystick->IsInputPressed());

    PressAt({400, 300});
    EXPECT_TRUE(PadShown());
    EXPECT_TRUE(joystick->IsInputPressed());
    ExpectNear2(PadOnScreen(), {400, 300}, 0.01f);
    ExpectNear2(KnobLocal(), {0, 0});

    // {30, 40} from the press is 50 pixels, inside the reach of 110, so the knob matches the
    // finger exactly.
    DragTo({430, 340});
    ExpectNear2(KnobOffsetOnScreen(), {30, 40}, 0.01f);
    Release();
    EXPECT_FALSE(PadShown());

    PressAt({900, 100}); // a new press moves the pad
    ExpectNear2(PadOnScreen(), {900, 100}, 0.01f);
    joystick->Hide();
}

TEST_F(JoystickFixture, AFloatingPadThatNeedNotHideStaysVisible) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFloating>("Input/FloatingJoystick");
    // Set before Show, which would otherwise hide the pad until a press.
    joystick->_shouldHide = false;
    joystick->Show();
    EXPECT_TRUE(PadShown());
    PressAt({400, 300});
    Release();
    EXPECT_TRUE(PadShown());
}

TEST_F(JoystickFixture, TheFixedPadStaysAndItsKnobStopsAtTheRim) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFixed>("Input/FixedJoystick");
    joystick->Show();
    EXPECT_TRUE(PadShown());
    ExpectNear2(joystick->ControllerPosition(), {220, 200}, 0.01f);

    // A fixed pad measures from its own centre, not from the touch-down point: {250, 240} minus
    // {220, 200} moves the knob by {30, 40} on the press alone.
    PressAt({250, 240});
    ExpectNear2(KnobOffsetOnScreen(), {30, 40}, 0.01f);
    DragTo({2000, 200}); // far outside the pad
    float reach = element->Reach();
    EXPECT_FLOAT_EQ(reach, 110);
    // The finger is 2000 - 220 = 1780 pixels to the right, so the knob keeps the direction and its
    // length is cut to the reach.
    ExpectNear2(KnobLocal(), {reach, 0}, 0.01f);
    ExpectNear2(PadOnScreen(), {220, 200}, 0.01f);
    Release();
    ExpectNear2(KnobLocal(), {0, 0});
    EXPECT_TRUE(PadShown());
}

class JoystickScale : public JoystickFixture, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(JoystickScale, TheKnobFollowsTheFingerOneToOneOnAnyScreen) {
    glm::ivec2 screen = GetParam();
    // Both screens are 16:9, so the width and height ratios agree and the height alone gives the
    // canvas scale: 1 for 720, 2 for 1440. A screen of another shape would need the scaler's own
    // formula.
    float scale = screen.y / 720.0f;
    auto* joystick = MakeJoystick<CommonInputUiControllerFloating>("Input/FloatingJoystick", screen);
    joystick->Show();
    glm::vec2 down = glm::vec2(screen) * 0.5f;
    PressAt(down);
    ExpectNear2(PadOnScreen(), down, 0.01f);
    DragTo(down + glm::vec2(-36, 48)); // 60 pixels
    ExpectNear2(KnobOffsetOnScreen(), {-36, 48}, 0.01f);
    DragTo(down + glm::vec2(0, 1000)); // the rim: half the pad, in pixels of this screen
    // 1000 pixels is beyond the rim on both screens: the knob stops at 110 pixels on the first and
    // 220 on the second.
    EXPECT_NEAR(glm::length(KnobOffsetOnScreen()), 110 * scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, JoystickScale, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2560, 1440)));

TEST_F(JoystickFixture, ShownDuringAPressThePadIsAlreadyUnderTheFinger) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFloating>("Input/FloatingJoystick");
    CommonInputReader* reader = joystick->_inputReader;
    // Makes the reader listen before Show, or the press below would go unheard.
    reader->Initialize(); // the player's steering started first
    PressAt({500, 250});
    DragTo({540, 250});
    joystick->Show();
    EXPECT_TRUE(PadShown());
    // The pad missed the down event, so it has to take the touch-down point kept from the press,
    // not the finger's present {540, 250}. The 40 pixels between them become the knob's offset.
    ExpectNear2(PadOnScreen(), {500, 250}, 0.01f);
    Frames(2);
    ExpectNear2(KnobOffsetOnScreen(), {40, 0}, 0.01f);
}

TEST_F(JoystickFixture, HidingTheScreenEndsTheDragAndTheFeedback) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFloating>("Input/FloatingJoystick");
    joystick->Show();
    PressAt({500, 250});
    // No Release is sent, so Hide alone has to end the drag and take the pad away.
    joystick->Hide();
    EXPECT_FALSE(joystick->_inputReader->IsDrag());
    EXPECT_FALSE(PadShown());
    Press(); // no longer listening
    EXPECT_FALSE(joystick->_inputReader->IsDrag());
    EXPECT_FALSE(PadShown());
    joystick->Show(); // and back
    Press();
    EXPECT_TRUE(PadShown());
}

// Uses a scripted pointer instead of Press, so the press passes the canvas's raycaster and the
// touch area. A pad graphic that caught pointers would keep it from the reader.
TEST_F(JoystickFixture, ThePadTakesNoPointerSoAPressOnItStillSteers) {
    auto* joystick = MakeJoystick<CommonInputUiControllerFixed>("Input/FixedJoystick");
    joystick->Show();
    // Scripts are keyed by absolute frame number, so the events are placed relative to the next
    // frame.
    long long frame = NextFrame();
    Script().PointerDown(frame, {220, 200}).PointerMove(frame + 1, {240, 200});
    Frames(4);
    EXPECT_TRUE(joystick->_inputReader->IsDrag());
    EXPECT_TRUE(joystick->IsInputPressed());
    ExpectNear2(KnobOffsetOnScreen(), {20, 0}, 0.01f);
}
