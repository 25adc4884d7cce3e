// Real pointer input (mouse and fingers through engine::Input) turned into
// the game's press and release events, minus what the UI takes.
#include "InputFixture.h"

#include "combat/input/CommonInputTouchArea.h"

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

using engine::InputEvent;
using engine::TouchPhase;

// Reader events go to log and button clicks to clicks, so a test can tell which side took a press.
// The screen is 1280 x 720, so the button covers x 540 to 740 and y 310 to 410: {640, 360} hits
// it, {200, 150} and {100, 100} miss it.
class TouchAreaFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        reader = MakeReader();
        // The listeners keep a pointer to log, so it has to be a member that outlives the test
        // body, not a local of SetUp.
        log.Listen(reader);
        reader->Initialize();
        // A button in the middle of the screen, 200 x 100.
        auto* rt = engine::RectTransform::Create("Canvas");
        rt->GetSceneObject()->AddComponent<engine::Canvas>();
        rt->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
        auto* box = engine::RectTransform::Create("Button", rt);
        box->SetSizeDelta({200, 100});
        box->GetSceneObject()->AddComponent<engine::UiImage>();
        button = box->GetSceneObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        engine::UiSystem::UpdateCanvases();
    }
    static InputEvent Finger(int id, TouchPhase phase, glm::vec2 p) {
        return InputEvent::TouchEvent(id, static_cast<int>(phase), p);
    }

    CommonInputReader* reader = nullptr;
    ReaderLog log;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(TouchAreaFixture, AMousePressOnTheOpenScreenDragsFromTheSameFrame) {
    Script().PointerDown(2, {200, 150}).PointerMove(3, {260, 150}).PointerUp(6, {260, 150});
    Frames(1);
    EXPECT_FALSE(reader->IsDrag());
    Frames(1); // frame 2: the press
    EXPECT_TRUE(reader->IsDrag());
    ASSERT_EQ(log.downs.size(), 1u);
    ExpectNear2(log.downs[0], {200, 150});
    // Runs frames 3 to 5. The move at frame 3 puts the pointer 260 - 200 = 60 pixels from the
    // press, which is the Magnitude expected below.
    Frames(3);
    ASSERT_FALSE(log.drags.empty());
    ExpectNear2(log.drags.back().MousePosition, {260, 150});
    EXPECT_FLOAT_EQ(log.drags.back().Magnitude, 60);
    Frames(1); // frame 6: released
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(log.ups, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchAreaFixture, APressOnAButtonStaysTheButtons) {
    Script().PointerDown(2, {640, 360}).PointerUp(3, {640, 360});  // a click
    // Where the press lands decides for the whole drag: the reader stays silent even once the
    // pointer is over open screen, and letting go off the button adds no second click.
    Script().Drag(5, 20, {640, 360}, {100, 100});                  // dragged off the button
    Frames(25);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.downs.empty());
    EXPECT_EQ(log.ups, 0);
    EXPECT_TRUE(log.drags.empty());
}

// Press and release share frame 2, yet neither may be lost. The release is checked one frame
// later, so it may be reported in frame 2 or 3.
TEST_F(TouchAreaFixture, AQuickTapStillPressesAndReleases) {
    Script().PointerDown(2, {100, 100}).PointerUp(2, {100, 100});
    Frames(2);
    EXPECT_EQ(log.downs.size(), 1u);
    Frames(1);
    EXPECT_EQ(log.ups, 1);
    EXPECT_FALSE(reader->IsDrag());
}

TEST_F(TouchAreaFixture, TheFirstFingerSteersAndOtherFingersDoNotDisturbIt) {
    Script().At(2, Finger(11, TouchPhase::Began, {300, 200}));
    Script().At(4, Finger(12, TouchPhase::Began, {900, 500}));   // a second finger
    Script().At(5, Finger(11, TouchPhase::Moved, {340, 200}));
    Script().At(6, Finger(12, TouchPhase::Ended, {900, 500}));
    Script().At(9, Finger(11, TouchPhase::Ended, {340, 200}));
    Frames(2);
    EXPECT_TRUE(reader->IsDrag());
    // Ends at frame 8, after finger 12 has come and gone. The last drag must still show finger
    // 11's move to {340, 200}, not {900, 500}.
    Frames(6);
    EXPECT_TRUE(reader->IsDrag());
    EXPECT_EQ(log.downs.size(), 1u);
    EXPECT_EQ(log.ups, 0);
    ExpectNear2(log.drags.back().MousePosition, {340, 200});
    Frames(1);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(log.ups, 1);
}

TEST_F(TouchAreaFixture, AFingerThatLandsOnTheUiLeavesTheGameAlone) {
    Script().At(2, Finger(11, TouchPhase::Began, {640, 360}));
    Script().At(3, Finger(11, TouchPhase::Moved, {100, 100}));
    Script().At(5, Finger(11, TouchPhase::Ended, {100, 100}));
    // Runs past the lift at frame 5, so a release reported late would be caught too.
    Frames(8);
    EXPECT_TRUE(log.downs.empty());
    EXPECT_EQ(log.ups, 0);
}

// The script holds no PointerUp, so the one release counted can come only from the event at frame
// 4. A finger id of -1 means that none is held.
TEST_F(TouchAreaFixture, LosingFocusMidPressReleases) {
    Script().PointerDown(2, {100, 100});
    Script().At(4, InputEvent::Focus());
    Frames(3);
    EXPECT_TRUE(reader->IsDrag());
    Frames(2);
    EXPECT_FALSE(reader->IsDrag());
    EXPECT_EQ(log.ups, 1);
    EXPECT_EQ(CommonInputTouchArea::Instance()->PressedFingerId(), -1);
}
