// The UI reading engine::Input (scripted touches and keys) and marking what it took.
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// What the game's own touch reading would see, frame by frame.
class TouchReader : public Component {
public:
    // A touch is counted once, in the frame its phase is Began, and sorted by the flag it carries
    // at that moment. The UI must therefore have marked the touch before Update runs, or a tap on
    // a button would land in gameTouches.
    int gameTouches = 0, uiTouches = 0;
    void Update() override {
        for (const Touch& t : Input::Touches())
            if (t.phase == TouchPhase::Began) (t.consumedByUi ? uiTouches : gameTouches)++;
    }
};
} // namespace

class InputIntegrationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Input::Reset();
        Input::Attach(*runtime);
        canvas = MakeCanvas();
        button = ImageBox(Root(canvas), "Button", {0, 0}, {200, 100})->GetSceneObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        reader = SceneObject::Create("Reader")->AddComponent<TouchReader>();
    }
    // Input is static and outlives a test, so it is reset here as well as in SetUp. The script
    // lets go first, before UiTest::TearDown.
    void TearDown() override {
        script.Detach();
        Input::Reset();
        UiTest::TearDown();
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    TouchReader* reader = nullptr;
    InputScript script;
    int clicks = 0;
};

TEST_F(InputIntegrationTest, ATapOnAButtonClicksItAndNeverReachesTheGame) {
    script.PointerDown(2, {640, 360}).PointerUp(4, {640, 360});
    script.PointerDown(8, {100, 100}).PointerUp(10, {100, 100}); // empty screen: the game's
    script.Attach(*runtime);
    // Three frames stop between the press at 2 and the release at 4, so the pointer is still held
    // when the next line asks about it.
    Frames(3);
    EXPECT_TRUE(Input::IsPointerConsumedByUi());
    Frames(9);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(reader->uiTouches, 1);
    EXPECT_EQ(reader->gameTouches, 1);
}

TEST_F(InputIntegrationTest, ADragThatStartsOnTheUiStaysTheUis) {
    script.Drag(2, 20, {640, 360}, {100, 100});
    script.Attach(*runtime);
    bool consumedEveryFrame = true;
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        // The first frame comes before the press and is skipped. The results are ANDed, so a
        // single unconsumed frame fails the test; the loop ends before the release at 20.
        if (i >= 1) consumedEveryFrame = consumedEveryFrame && Input::IsPointerConsumedByUi();
    }
    Frames(3);
    EXPECT_TRUE(consumedEveryFrame);
    EXPECT_EQ(reader->gameTouches, 0);
    EXPECT_EQ(clicks, 0); // released away from the button
}

TEST_F(InputIntegrationTest, TextEventsAndBackspaceReachTheFocusedField) {
    RectTransform* box = Box(Root(canvas), "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 40});
    box->GetSceneObject()->AddComponent<UiImage>();
    auto* field = box->GetSceneObject()->AddComponent<InputField>();
    std::vector<std::string> values;
    field->onValueChanged.AddListener([&](const std::string& v) { values.push_back(v); });
    // The box is centred 200 above the middle of the screen, at {640, 560}. This tap focuses it,
    // so it has to come before the text events.
    script.PointerDown(2, {640, 560}).PointerUp(3, {640, 560});
    script.Text(5, "o").Text(6, "k").Text(7, "!");
    script.KeyPress(9, KeyCode::Backspace);
    script.KeyPress(11, KeyCode::Return);
    script.Attach(*runtime);
    Frames(14);
    // Each character and the Backspace report one change; Return adds no fifth entry and only ends
    // the focus.
    EXPECT_EQ(values, (std::vector<std::string>{"o", "ok", "ok!", "ok"}));
    EXPECT_FALSE(field->IsFocused());
}
