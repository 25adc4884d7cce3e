// Input through the scripted back end: what game code reads in each frame.
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Drives Input from a script on a private runtime. A test queues its events by frame number, then
// calls Frame() once per frame and reads Input after each. Script frames count from 1, so the
// first Frame() plays the events given for frame 1. Input is attached before the script, and both
// before the first tick.
struct InputTest : ::testing::Test {
    Runtime runtime;
    InputScript script;
    void SetUp() override {
        Input::Attach(runtime);
        script.Attach(runtime);
    }
    void Frame() { runtime.Tick(1.0 / 60); }
};

// What game code should read after one frame. `phase` is compared only when `touches` is not zero,
// so in rows without a touch its value means nothing.
struct PointerFrame {
    bool held, down, up;
    int touches;
    TouchPhase phase;
};

} // namespace

TEST_F(InputTest, PointerDownAndUpAreSeenInTheirOwnFrameOnly) {
    script.PointerDown(2, {100, 200}).PointerMove(3, {130, 210}).PointerUp(5, {140, 220});
    std::vector<PointerFrame> expected = {
        {false, false, false, 0, TouchPhase::Began},   // frame 1: nothing yet
        {true, true, false, 1, TouchPhase::Began},     // 2: press
        {true, false, false, 1, TouchPhase::Moved},    // 3: drag
        {true, false, false, 1, TouchPhase::Stationary}, // 4: held still
        {false, false, true, 1, TouchPhase::Ended},    // 5: release, the touch shows Ended
        {false, false, false, 0, TouchPhase::Began},   // 6: gone
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        Frame();
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const auto& e = expected[i];
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        ASSERT_EQ(Input::TouchCount(), e.touches);
        if (e.touches) {
            EXPECT_EQ(Input::GetTouch(0).phase, e.phase);
            // The mouse also appears as a touch, marked as such, so code that reads touches works
            // with either.
            EXPECT_TRUE(Input::GetTouch(0).fromMouse);
        }
    }
}

TEST_F(InputTest, TouchTracksPositionDeltaAndStart) {
    // Two moves fall in frame 2. Their steps (5, 2) and (5, 18) add up to a delta of (10, 20),
    // while the position is that of the last move.
    script.PointerDown(1, {10, 10}).PointerMove(2, {15, 12}).PointerMove(2, {20, 30});
    Frame();
    Frame();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.position, glm::vec2(20, 30));
    EXPECT_EQ(t.deltaPosition, glm::vec2(10, 20)); // both moves of the frame
    EXPECT_EQ(t.startPosition, glm::vec2(10, 10));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(20, 30));
    Frame();
    // The delta belongs to one frame: with no new move it goes back to zero although the finger is
    // still down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    // Both events fall in frame 1. The mouse shows Down and Up together and is not held, while the
    // touch is spread over two frames so that code watching phases does not miss the tap.
    script.PointerDown(1, {50, 50}).PointerUp(1, {50, 50});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The touch ends a frame late, but the mouse release was already reported and must not come a
    // second time.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, RealFingersGetOwnIdsAndTheFirstActsAsTheMouse) {
    auto began = static_cast<int>(TouchPhase::Began), moved = static_cast<int>(TouchPhase::Moved),
         ended = static_cast<int>(TouchPhase::Ended), canceled = static_cast<int>(TouchPhase::Canceled);
    // 900 and 901 stand for ids given by the system. Game code sees small ids of Input's own
    // instead, here 1 and 2 in order of arrival.
    script.At(1, InputEvent::TouchEvent(900, began, {100, 100}))
        .At(2, InputEvent::TouchEvent(901, began, {300, 100}))
        .At(3, InputEvent::TouchEvent(900, moved, {110, 105}))
        .At(4, InputEvent::TouchEvent(900, ended, {110, 105}))
        .At(5, InputEvent::TouchEvent(901, canceled, {300, 100}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_FALSE(Input::GetTouch(0).fromMouse);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Frame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(110, 105)); // the primary finger moves the mouse
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Finger 901 is still down at this point, so a takeover would show as the button being held.
    EXPECT_TRUE(Input::GetMouseButton(0) == false); // the second finger does not take over the mouse
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The second finger has moved from index 0's neighbour to index 0 but keeps its id. Code that
    // follows a finger across frames has to go by fingerId, not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, UiConsumedPointerStaysMarkedUntilItsTouchEnds) {
    // A UI hook after Input's own update, as the UI will run.
    bool uiHit = false;
    // Captures `uiHit` by reference, so changing the flag between frames turns the hook's claim on
    // new presses on or off. The claim is made in the frame of the press only.
    runtime.AddHook(Phase::Input, [&] {
        if (uiHit && Input::GetMouseButtonDown(0)) Input::SetPointerConsumedByUi();
    }, 10);
    std::vector<bool> gameSawPress;
    struct Reader : Component {
        std::vector<bool>* out = nullptr;
        void Update() override {
            // True when some touch is free for the game. A frame without touches also gives false,
            // so false alone does not prove that the UI took one.
            bool pressed = false;
            for (const Touch& t : Input::Touches()) pressed |= !t.consumedByUi;
            out->push_back(pressed);
        }
    };
    SceneObject::Create("Reader")->AddComponent<Reader>()->out = &gameSawPress;

    uiHit = true;
    script.PointerDown(1, {5, 5}).PointerMove(2, {50, 5}).PointerUp(3, {50, 5});
    Frame();
    EXPECT_TRUE(Input::IsPointerConsumedByUi());
    Frame();
    EXPECT_FALSE(Input::IsPointerConsumedByUi()); // the frame flag clears...
    EXPECT_TRUE(Input::IsPointerConsumedByUi(0));  // ...the touch stays taken
    Frame();
    uiHit = false;
    // Frame 4 is left empty so that the first touch is gone before the new press. With the hook
    // idle, this press must reach the game.
    script.PointerDown(5, {5, 5});
    Frame();
    Frame();
    // Frames 1 to 3 have the touch taken by the UI, frame 4 has none, and frame 5 has the free
    // press.
    EXPECT_EQ(gameSawPress, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(InputTest, KeysAreHeldBetweenDownAndUp) {
    script.KeyDown(1, KeyCode::Space).KeyDown(2, KeyCode::Space /* repeat: no new Down */).KeyUp(3, KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, FocusLossReleasesEverythingHeld) {
    // The focus event comes while both a key and the pointer are down, with no release scripted
    // for either. Without a forced release they would stay held.
    script.KeyDown(1, KeyCode::W).PointerDown(1, {1, 1}).At(2, InputEvent::Focus());
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::AnyKey());
    ASSERT_EQ(Input::TouchCount(), 1);
    // Canceled instead of Ended lets game code tell a broken-off touch from a finished tap.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, TextArrivesForOneFrame) {
    // Two text events in one frame are joined in order, not replaced by the later one.
    script.Text(1, "he").Text(1, "y");
    Frame();
    EXPECT_EQ(Input::InputString(), "hey");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, ADragScriptPlaysTheSameEveryRun) {
    // Builds its own runtime and script for each run and attaches Input anew, so nothing from the
    // first run can carry over into the second.
    auto run = [] {
        Runtime r;
        Input::Attach(r);
        InputScript s;
        s.Drag(2, 6, {0, 0}, {40, 80});
        s.Attach(r);
        std::vector<glm::vec2> path;
        for (int i = 0; i < 8; ++i) {
            r.Tick(1.0 / 60);
            path.push_back(Input::MousePosition());
        }
        EXPECT_TRUE(s.Finished());
        return path;
    };
    auto a = run();
    EXPECT_EQ(a, run());
    // Entry i is frame i + 1. The drag lasts from frame 2 to frame 6, so a[3] is frame 4, (4 - 2)
    // / (6 - 2) = 1/2 of the way: (20, 40).
    EXPECT_EQ(a[1], glm::vec2(0, 0));
    EXPECT_EQ(a[3], glm::vec2(20, 40));
    EXPECT_EQ(a[5], glm::vec2(40, 80));
}

TEST(KeyNames, RoundTripAndAliases) {
    // Value 0 is left out. Two keys sharing a name would fail here, since the name can lead back
    // to one of them only.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
    // Lower case is accepted, as "f11" shows too; "Enter" is a second name for Return, and an
    // unknown name gives None.
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("Enter"), KeyCode::Return);
    EXPECT_EQ(KeyFromName("f11"), KeyCode::F11);
    EXPECT_EQ(KeyFromName("NoSuchKey"), KeyCode::None);
}
