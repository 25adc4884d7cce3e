// Input fields, toggles and drop-downs: values, events and pointer use.
#include "UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Drives input fields, toggles, toggle groups and drop-downs with taps, keys and text sent
// straight to EventSystem, then checks their values and the events their listeners recorded. The
// widgets are built in code on a 1280x720 canvas, so a box placed at an offset from the canvas
// centre is tapped at kCentre plus that offset, with y growing upwards. Most steps take effect
// within the call; frames are run only where a fade or a removal needs time.
const glm::vec2 kCentre{640, 360};

struct Field {
    InputField* field;
    Text* label;
    UiImage* placeholder;
};

// Builds a 300x40 field with its label and placeholder stretched over it; the size delta of -20,
// -10 leaves them 280x30. The image on the box gives taps something to hit.
Field MakeField(RectTransform* parent, glm::vec2 position = {0, 0}) {
    RectTransform* box = UiTest::Box(parent, "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, position, {300, 40});
    box->GetSceneObject()->AddComponent<UiImage>();
    RectTransform* textRect = UiTest::Box(box, "Text", {0, 0}, {1, 1}, {0, 0}, {-20, -10});
    auto* label = textRect->GetSceneObject()->AddComponent<Text>();
    label->SetFontSize(20);
    // Keeps the text on one line instead of wrapping it, which the scrolling test relies on.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    RectTransform* hintRect = UiTest::Box(box, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {-20, -10});
    auto* hint = hintRect->GetSceneObject()->AddComponent<UiImage>();
    auto* field = box->GetSceneObject()->AddComponent<InputField>();
    field->_textComponent = label;
    field->_placeholder = hint;
    // Comes last, once the label and placeholder are assigned, and raises no event.
    field->SetTextWithoutNotify("");
    return {field, label, hint};
}
} // namespace

TEST_F(UiTest, TypingRaisesValueChangedPerKeystroke) {
    Canvas* canvas = MakeCanvas();
    Field f = MakeField(Root(canvas));
    std::vector<std::string> values;
    f.field->onValueChanged.AddListener([&](const std::string& v) { values.push_back(v); });
    EXPECT_TRUE(f.placeholder->IsEnabled());
    // The field sits at the canvas centre, so this tap focuses it; typed text needs a focused
    // field.
    EventSystem::Tap(kCentre);
    ASSERT_TRUE(f.field->IsFocused());
    EventSystem::TypeText("h");
    EventSystem::TypeText("é"); // two bytes, one keystroke
    EventSystem::TypeText("lo"); // two keystrokes in one text event
    // Each character raises one event with the whole text so far, however the characters were
    // split between TypeText calls.
    EXPECT_EQ(values, (std::vector<std::string>{"h", "hé", "hél", "hélo"}));
    EXPECT_EQ(f.label->GetText(), "hélo");
    EXPECT_FALSE(f.placeholder->IsEnabled());
    EventSystem::PressKey(KeyCode::LeftArrow);
    EventSystem::PressKey(KeyCode::LeftArrow);
    // Two steps left from the end of "hélo" put the caret between é and l, so the new l gives
    // "héllo". The caret moves by characters, not bytes.
    EventSystem::TypeText("l");
    EXPECT_EQ(f.field->GetText(), "héllo");
    // End and Backspace remove the o, Home and Delete remove the h. With four events from typing
    // and one from the inserted l, that makes seven.
    EventSystem::PressKey(KeyCode::End);
    EventSystem::PressKey(KeyCode::Backspace);
    EventSystem::PressKey(KeyCode::Home);
    EventSystem::PressKey(KeyCode::Delete);
    EXPECT_EQ(f.field->GetText(), "éll");
    EXPECT_EQ(values.size(), 7u);
    // Backspace at the start changes nothing and says nothing.
    EventSystem::PressKey(KeyCode::Backspace);
    EXPECT_EQ(values.size(), 7u);
}

TEST_F(UiTest, InputFieldKeepsItsCharacterLimitAndIgnoresControlCharacters) {
    Canvas* canvas = MakeCanvas();
    Field f = MakeField(Root(canvas));
    f.field->SetCharacterLimit(3);
    int changes = 0;
    f.field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    f.field->ActivateInputField();
    // The tab is dropped without using up the limit, and ç counts as one character although it
    // takes two bytes. The rest is refused without an event, hence three changes.
    EventSystem::TypeText("ab\tçdef");
    EXPECT_EQ(f.field->GetText(), "abç");
    EXPECT_EQ(changes, 3);
    // The limit also cuts text set from code, not just typed text.
    f.field->SetText("wxyz");
    EXPECT_EQ(f.field->GetText(), "wxy");
}

TEST_F(UiTest, TextGoesOnlyToTheFocusedFieldAndEditingEnds) {
    Canvas* canvas = MakeCanvas();
    Field a = MakeField(Root(canvas), {0, 100});
    Field b = MakeField(Root(canvas), {0, -100});
    std::vector<std::string> ended;
    a.field->onEndEdit.AddListener([&](const std::string& v) { ended.push_back(v); });
    EventSystem::TypeText("x"); // nothing focused
    EXPECT_EQ(a.field->GetText(), "");
    EventSystem::Tap(kCentre + glm::vec2(0, 100));
    EventSystem::TypeText("one");
    // Focusing b ends the editing of a, which raises a's onEndEdit with "one".
    EventSystem::Tap(kCentre - glm::vec2(0, 100)); // focus moves to b
    EXPECT_FALSE(a.field->IsFocused());
    EXPECT_TRUE(b.field->IsFocused());
    EventSystem::TypeText("two");
    EventSystem::PressKey(KeyCode::Return);
    EXPECT_FALSE(b.field->IsFocused());
    // Return took the focus from b, so this text reaches neither field.
    EventSystem::TypeText("three");
    EXPECT_EQ(a.field->GetText(), "one");
    EXPECT_EQ(b.field->GetText(), "two");
    // Only a has a listener, so b's Return adds nothing here.
    EXPECT_EQ(ended, (std::vector<std::string>{"one"}));
    // A tap on empty screen ends editing too.
    EventSystem::Tap(kCentre + glm::vec2(0, 100));
    EventSystem::Tap({5, 5});
    EXPECT_FALSE(a.field->IsFocused());
}

TEST_F(UiTest, LongTextScrollsToKeepTheCaretInView) {
    Canvas* canvas = MakeCanvas();
    Field f = MakeField(Root(canvas));
    f.field->ActivateInputField();
    std::string typed;
    for (int i = 0; i < 60; ++i) {
        typed += static_cast<char>('a' + i % 26);
        // Sends just the newest letter, so the field has to scroll step by step as a user types.
        EventSystem::TypeText(typed.substr(typed.size() - 1));
    }
    EXPECT_EQ(f.field->GetText(), typed);
    // The label holds only the visible part, while the field keeps all 60 letters.
    const std::string& shown = f.label->GetText();
    EXPECT_LT(shown.size(), typed.size());
    EXPECT_EQ(typed.substr(typed.size() - shown.size()), shown); // the tail, where the caret is
    EXPECT_LE(f.label->GetLayout().width, f.label->GetRectTransform()->GetRect().width + 0.01f);
    Rect caret = f.label->GetCaretRect();
    EXPECT_GT(caret.height, 0);
    // The caret stands after the last letter, so it may reach up to 3 units past the label's edge.
    EXPECT_LE(caret.XMax(), f.label->GetRectTransform()->GetRect().XMax() + 3);
}

TEST_F(UiTest, ToggleFlipsOnClickAndTellsItsListeners) {
    Canvas* canvas = MakeCanvas();
    auto* box = ImageBox(Root(canvas), "Toggle", {0, 0}, {40, 40});
    auto* check = ImageBox(box->GetRectTransform(), "Check", {0, 0}, {30, 30});
    auto* toggle = box->GetSceneObject()->AddComponent<Toggle>();
    // The toggle fades this image in and out; its alpha is how the test sees the drawn state.
    toggle->_graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    EventSystem::Tap(kCentre);
    EventSystem::Tap(kCentre);
    // The second tap has already turned it off.
    toggle->SetIsOn(false); // no change, no event
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle->SetIsOn(true);
    // Ten frames are a sixth of a second, enough for the check mark to finish fading.
    Frames(10);
    EXPECT_FLOAT_EQ(check->GetDrawColor().a, 1);
    toggle->SetIsOnWithoutNotify(false);
    Frames(10);
    EXPECT_FLOAT_EQ(check->GetDrawColor().a, 0);
    // The third event came from SetIsOn(true); the silent change that followed added none.
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    Canvas* canvas = MakeCanvas();
    auto* groupObject = RectTransform::Create("Group", Root(canvas));
    auto* group = groupObject->GetSceneObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        auto* t = ImageBox(groupObject, "T" + std::to_string(i), {-100.0f + 100 * i, 0}, {50, 50})->GetSceneObject()->AddComponent<Toggle>();
        // Set before joining the group and before the listener is added, so the group starts with
        // T0 on and nothing is recorded.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // T2 sits at -100 + 100 * 2 = 100 units right of the centre.
    EventSystem::Tap(kCentre + glm::vec2(100, 0));
    // The toggle going off reports before the one going on, so listeners hear "0-" first.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    heard.clear();
    EventSystem::Tap(kCentre + glm::vec2(100, 0)); // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(heard.empty());
    group->SetAllowSwitchOff(true);
    // The same tap that did nothing before now turns the last toggle off, leaving the group empty.
    EventSystem::Tap(kCentre + glm::vec2(100, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
    group->SetAllowSwitchOff(false);
    // With none on and an empty group no longer allowed, the group is brought back to one active
    // toggle, the first.
    group->EnsureValidState();
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

// Builds a drop-down with a caption, an inactive list template and three options, and records each
// value its event carries. The parts are assigned before the options are added, since the caption
// and the list are filled from them.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        RectTransform* box = Box(Root(canvas), "Dropdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {200, 40});
        box->GetSceneObject()->AddComponent<UiImage>();
        auto* caption = Box(box, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetSceneObject()->AddComponent<Text>();
        // The caption covers the whole box; out of the raycasts, it leaves taps to the box behind
        // it.
        caption->SetRaycastTarget(false);
        // The list: under the box, one 30-unit item high.
        RectTransform* templ = Box(box, "Template", {0, 0}, {1, 0}, {0, 0}, {0, 40}, {0.5f, 1});
        templ->GetSceneObject()->AddComponent<UiImage>();
        // Hangs from the template's top edge, 5 units down and 5 in from each side: 190 wide and
        // 30 high, so the 40-unit list has an equal margin above and below.
        RectTransform* item = Box(templ, "Item", {0, 1}, {1, 1}, {0, -5}, {-10, 30}, {0.5f, 1});
        item->GetSceneObject()->AddComponent<UiImage>();
        auto* itemToggle = item->GetSceneObject()->AddComponent<Toggle>();
        (void)itemToggle;
        auto* itemLabel = Box(item, "Item Label", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetSceneObject()->AddComponent<Text>();
        // Inactive, so the template is neither drawn nor tapped; an open list is reached through
        // GetListObject.
        templ->GetSceneObject()->SetActive(false);
        dropdown = box->GetSceneObject()->AddComponent<Dropdown>();
        dropdown->_template = templ;
        dropdown->_captionText = caption;
        dropdown->_itemText = itemLabel;
        dropdown->AddOptions({"Easy", "Normal", "Hard"});
        // Added after the options, so `values` holds only what a test causes.
        dropdown->onValueChanged.AddListener([this](int v) { values.push_back(v); });
        // Lays the canvas out now, because the tests tap before any frame has run.
        UiSystem::UpdateCanvases();
    }
    // Centre of item `i` of the open list (the box is at y 560 on screen; items 30 high, 5 down).
    glm::vec2 ItemPoint(int i) const { return {640, 560 - 20 - 5 - 15 - 30.0f * i}; }

    Canvas* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<int> values;
};

TEST_F(DropdownTest, ValueIsClampedAndShownInTheCaption) {
    EXPECT_EQ(dropdown->_captionText->GetText(), "Easy");
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    // Clamped to the last index, 2, which is already the value, so no event follows. The -3 below
    // clamps to 0 and does raise one.
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->GetValue(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
    // Updates the caption like SetValue but stays silent, so the count remains two.
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown->_captionText->GetText(), "Normal");
    EXPECT_EQ(values.size(), 2u);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->_captionText->GetText(), "");
}

TEST_F(DropdownTest, TheListOpensOnTopAndAnItemTapChoosesIt) {
    EventSystem::Tap({640, 560});
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = dropdown->GetListObject();
    auto* listCanvas = list->GetComponent<Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    // The list sorts as a canvas of its own, which puts it above the rest of the screen whatever
    // its place in the hierarchy.
    EXPECT_EQ(listCanvas->GetSortingCanvas(), listCanvas);
    EXPECT_EQ(listCanvas->GetSortingOrder(), Dropdown::kListSortingOrder);
    auto texts = list->GetComponentsInChildren<Text>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1]->GetText(), "Normal");
    // Item 1 is centred at 560 - 20 - 5 - 15 - 30 = 490. The front hit is the one a tap would
    // reach.
    auto hits = EventSystem::RaycastAll(ItemPoint(1));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().sortingCanvas, listCanvas);
    EventSystem::Tap(ItemPoint(1));
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->_captionText->GetText(), "Normal");
    Frames(1); // the closed list is gone
    EXPECT_EQ(SceneObject::Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ATapBesideTheListClosesItUnchanged) {
    int otherClicks = 0;
    // Centred at y 360 - 250 = 110, well below the open list, which ends at 540 - 100 = 440.
    auto* other = ImageBox(Root(canvas), "Other", {0, -250}, {200, 100})->GetSceneObject()->AddComponent<Button>();
    other->onClick.AddListener([&] { ++otherClicks; });
    EventSystem::Tap({640, 560});
    ASSERT_TRUE(dropdown->IsExpanded());
    EventSystem::Tap({640, 110}); // over the other button, under the blocker
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(values.empty());
    // The first tap was spent on closing the list; with the blocker gone the same point reaches
    // the button.
    EventSystem::Tap({640, 110});
    EXPECT_EQ(otherClicks, 1);
}
