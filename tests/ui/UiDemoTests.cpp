// The demo screen template: it loads cleanly, lays out inside the safe area,
// and answers scripted pointer and keyboard input through engine::Input.
#include "UiFixture.h"
#include "UiDemoWiring.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"

using namespace engine;

// Loads the shipped UiDemo template into a headless runtime, wires it through UiDemoWiring and
// plays scripted pointer and key events against it. SetUp has to go in order: input is attached,
// insets are set, the template is instantiated and wired, then one frame lays it out so that
// CentreOf returns real screen positions. Script steps are keyed by frame number and happen only
// as Frames advances the runtime, so the tests run past a step before checking its effect.
class UiDemoTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Input::Reset();
        Input::Attach(*runtime);
        // On the 1280x720 screen these insets (left, right, top, bottom) leave a safe area 1180
        // wide and 640 high.
        SafeArea::SetInsets(60, 40, 50, 30);
        auto templ = Resources::LoadTemplate("Screens/UiDemo");
        ASSERT_NE(templ, nullptr);
        root = Instantiate(*templ);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(demo.Wire(root));
        Frames(1);
    }
    void TearDown() override {
        // The script and the input are let go while the runtime they were attached to still
        // exists; the base TearDown destroys it.
        script.Detach();
        Input::Reset();
        UiTest::TearDown();
    }
    glm::vec2 CentreOf(Component* c) { return c->GetComponent<RectTransform>()->GetWorldRect().Center(); }

    LogCapture log; // before the template loads, so its errors are caught
    SceneObject* root = nullptr;
    UiDemoWiring demo;
    InputScript script;
};

TEST_F(UiDemoTest, LoadsWithoutErrorsAndKeepsInsideTheSafeArea) {
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    Rect safe = SafeArea::Get();
    for (RectTransform* rt : root->GetComponentsInChildren<RectTransform>()) {
        // The root carries the canvas, which covers the whole screen and so reaches outside the
        // safe area by design.
        if (rt->GetSceneObject() == root) continue;
        Rect r = rt->GetWorldRect();
        EXPECT_TRUE(r.x >= safe.x - 0.5f && r.XMax() <= safe.XMax() + 0.5f && r.y >= safe.y - 0.5f && r.YMax() <= safe.YMax() + 0.5f)
            << rt->GetName() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    Rect corner = demo.cornerButton->GetComponent<RectTransform>()->GetWorldRect();
    float scale = root->GetComponent<Canvas>()->GetScaleFactor();
    // The 20-unit margin is in canvas units, so it is scaled. At scale 1 the right edge is 1240 -
    // 20 = 1220 and the bottom edge 30 + 20 = 50.
    EXPECT_NEAR(corner.XMax(), safe.XMax() - 20 * scale, 0.5f);
    EXPECT_NEAR(corner.y, safe.y + 20 * scale, 0.5f);
    EXPECT_EQ(demo.difficulty->_captionText->GetText(), "Normal");
}

TEST_F(UiDemoTest, ScriptedTapsAndTypingWorkEveryWidget) {
    glm::vec2 button = CentreOf(demo.clickButton), toggle = CentreOf(demo.soundLabel), field = CentreOf(demo.name),
              dropdown = CentreOf(demo.difficulty);
    script.PointerDown(2, button).PointerUp(3, button);
    script.PointerDown(5, button).PointerUp(6, button);
    script.PointerDown(8, toggle).PointerUp(9, toggle);
    script.PointerDown(11, field).PointerUp(12, field);
    script.Text(14, "A").Text(15, "d").Text(16, "a").Text(17, "x");
    // Takes the x off "Adax", leaving "Ada" for the greeting.
    script.KeyPress(18, KeyCode::Backspace);
    script.KeyPress(20, KeyCode::Return);
    script.PointerDown(22, dropdown).PointerUp(23, dropdown);
    script.Attach(*runtime);
    Frames(25);
    EXPECT_EQ(demo.clicks, 2);
    EXPECT_EQ(demo.clickCount->GetText(), "Clicks: 2");
    EXPECT_FLOAT_EQ(demo.bar->GetFillAmount(), 0.2f);
    EXPECT_FALSE(demo.sound->IsOn());
    EXPECT_EQ(demo.soundLabel->GetText(), "Sound off");
    EXPECT_EQ(demo.name->GetText(), "Ada");
    EXPECT_EQ(demo.greeting->GetText(), "Hello, Ada!");
    ASSERT_TRUE(demo.difficulty->IsExpanded());
    // The list's third item is "Hard"; items are stacked under the box.
    Transform* hard = demo.difficulty->GetListObject()->GetTransform()->Find("Item 2: Hard");
    ASSERT_NE(hard, nullptr);
    glm::vec2 item = hard->GetSceneObject()->GetComponent<RectTransform>()->GetWorldRect().Center();
    // Aimed only now, since the list item has no rectangle until the drop-down is open; both
    // frames are still ahead of those already run.
    script.PointerDown(28, item).PointerUp(29, item);
    Frames(6);
    EXPECT_EQ(demo.chosen, "Hard");
    EXPECT_FALSE(demo.difficulty->IsExpanded());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UiDemoTest, TapsOnTheBackdropAreLeftToTheGame) {
    // Between the columns the backdrop is no raycast target: the game gets the touch.
    glm::vec2 gap(640, 120);
    glm::vec2 corner = CentreOf(demo.cornerButton);
    script.PointerDown(2, gap).PointerUp(3, gap);
    script.PointerDown(5, corner).PointerUp(6, corner);
    script.Attach(*runtime);
    // SetUp used frame 1, so this is frame 2, the press on the gap. Three more reach frame 5, the
    // press on the corner button, and the last brings its release and the click.
    Frames(1);
    EXPECT_FALSE(Input::IsPointerConsumedByUi());
    Frames(3);
    EXPECT_TRUE(Input::IsPointerConsumedByUi());
    Frames(1);
    EXPECT_EQ(demo.cornerClicks, 1);
}
