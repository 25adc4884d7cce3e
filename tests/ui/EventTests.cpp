// Raycast order, canvas groups, click listeners, drags and hover.
#include "UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Records the pointer events its object receives.
class EventLog : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Event names in the order they arrived, so a test can compare the whole sequence, including
    // events that must not occur.
    std::vector<std::string> events;
    glm::vec2 dragged{0};
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& d) override {
        events.push_back("drag");
        // Sums the steps, so the total shows how much of the pointer's movement was reported as
        // dragging.
        dragged += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Both anchors are the parent's centre, so position is an offset from there and size is the real
// size in canvas units. The listener added here comes before those a test adds itself, and it
// counts through a raw pointer that must stay valid while the button can be clicked.
Button* MakeButton(RectTransform* parent, const std::string& name, glm::vec2 position, glm::vec2 size, int* clicks) {
    auto* image = UiTest::Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size)->GetSceneObject()->AddComponent<UiImage>();
    auto* button = image->GetSceneObject()->AddComponent<Button>();
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
}

// The middle of the 1280x720 test screen, where a button at offset (0, 0) lies.
const glm::vec2 kCentre{640, 360};
} // namespace

TEST_F(UiTest, TheCanvasWithTheHigherSortingOrderTakesTheClick) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0;
    MakeButton(Root(low), "LowButton", {0, 0}, {200, 100}, &lowClicks);
    MakeButton(Root(high), "HighButton", {0, 0}, {200, 100}, &highClicks);
    EXPECT_TRUE(EventSystem::Tap(kCentre));
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // With -1 against the other canvas's 0 the order flips, and the next tap must already follow
    // it without an explicit canvas update in the test.
    high->SetSortingOrder(-1);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(lowClicks, 1);
    EXPECT_EQ(highClicks, 1);
    // A hidden canvas catches nothing.
    low->SetEnabled(false);
    // The lower button is now the sole one left under the pointer, so its count goes from 1 to 2.
    EventSystem::Tap(kCentre);
    EXPECT_EQ(highClicks, 2);
}

TEST_F(UiTest, WithinACanvasTheGraphicDrawnLastIsOnTop) {
    Canvas* canvas = MakeCanvas();
    int first = 0, second = 0;
    Button* a = MakeButton(Root(canvas), "A", {0, 0}, {200, 100}, &first);
    // A spans x 540 to 740 and B, shifted by 50, spans 590 to 790. The centre at 640 is in both,
    // while 640 - 80 = 560 is in A alone.
    MakeButton(Root(canvas), "B", {50, 0}, {200, 100}, &second);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(second, 1);
    EventSystem::Tap(kCentre - glm::vec2(80, 0)); // only A is there
    EXPECT_EQ(first, 1);
    // Sibling order is draw order, so moving A to the end puts it over B and gives it the next tap
    // at the shared point.
    a->GetTransform()->SetAsLastSibling();
    EventSystem::Tap(kCentre);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    // Hits come front to back, and the covered button is listed as well: A first after the
    // reorder, then B.
    auto hits = EventSystem::RaycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->GetName(), "A");
}

TEST_F(UiTest, APanelOverAButtonBlocksItUnlessItsGroupLetsRaysThrough) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(Root(canvas), "Button", {0, 0}, {200, 100}, &clicks);
    // The overlay has no event handler, yet it swallows the tap: the topmost graphic decides where
    // the event goes, and the button is its sibling, not its parent.
    UiImage* overlay = ImageBox(Root(canvas), "Overlay", {0, 0}, {400, 300});
    auto* group = overlay->GetSceneObject()->AddComponent<CanvasGroup>();
    EventSystem::Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    group->SetBlocksRaycasts(false);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // A graphic that is no raycast target lets the click through as well.
    group->SetBlocksRaycasts(true);
    // Blocking was switched back on first, so the tap that follows gets through because of the
    // graphic's own flag and not because of the group.
    overlay->SetRaycastTarget(false);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AGroupThatIsNotInteractableMutesItsButtons) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    RectTransform* panel = Box(Root(canvas), "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    Button* button = MakeButton(panel, "Button", {0, 0}, {200, 100}, &clicks);
    // The group sits on the parent panel, so this checks that the setting is inherited. It must
    // hold both for taps and for Click() called directly, which reports the refusal by returning
    // false.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EventSystem::Tap(kCentre);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);
    // A nested group that ignores its parents decides for itself.
    auto* inner = button->GetSceneObject()->AddComponent<CanvasGroup>();
    // The inner group is interactable by default. Once it ignores its parents, the panel's group
    // no longer counts and the next tap raises the one click expected.
    inner->SetIgnoreParentGroups(true);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ClickListenersAreRemovedByTheirToken) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(Root(canvas), "Button", {0, 0}, {200, 100}, &clicks);
    std::vector<std::string> heard;
    // The lambdas capture heard by reference. Listeners run in the order they were added, which
    // the comparison after the first tap relies on.
    auto first = button->onClick.AddListener([&] { heard.push_back("first"); });
    auto second = button->onClick.AddListener([&] { heard.push_back("second"); });
    EventSystem::Tap(kCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(button->onClick.RemoveListener(first));
    // A token is good for one removal; using it again finds nothing and returns false.
    EXPECT_FALSE(button->onClick.RemoveListener(first));
    heard.clear();
    EventSystem::Tap(kCentre);
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
    // A listener that removes itself while the click is raised runs once.
    int once = 0;
    // Declared before the lambda so that it can be captured by reference: the token is known when
    // AddListener returns, and by the time of the tap the listener reads the real value.
    Signal<>::Token self = 0;
    self = button->onClick.AddListener([&] {
        ++once;
        // Removing a listener from inside its own call must neither upset the raise in progress
        // nor let the second tap reach it again.
        button->onClick.RemoveListener(self);
    });
    EventSystem::Tap(kCentre);
    EventSystem::Tap(kCentre);
    EXPECT_EQ(once, 1);
    button->onClick.RemoveListener(second);
    // The listener from MakeButton was never removed, so it has counted each of the four taps.
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiTest, AClickNeedsTheReleaseOverThePressedButton) {
    Canvas* canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(Root(canvas), "A", {-200, 0}, {100, 100}, &a);
    MakeButton(Root(canvas), "B", {200, 0}, {100, 100}, &b);
    // The press is at x = 440, inside A (390 to 490), and the release at x = 840, inside B (790 to
    // 890). Neither button saw both halves, so neither may count a click.
    EventSystem::PointerDown(kCentre - glm::vec2(200, 0));
    EventSystem::PointerUp(kCentre + glm::vec2(200, 0));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(UiTest, EventsGoToTheNearestHandlerAboveTheHit) {
    Canvas* canvas = MakeCanvas();
    RectTransform* card = Box(Root(canvas), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto* log = card->GetSceneObject()->AddComponent<EventLog>();
    ImageBox(card, "Picture", {0, 0}, {100, 100}); // a child graphic without handlers
    // Moving the mouse in first raises the enter, so the tap adds no second one. The exit comes
    // from the move to the corner, not from the release.
    EventSystem::PointerMove(kCentre);
    EventSystem::Tap(kCentre);
    EventSystem::PointerMove({10, 10});
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UiTest, DraggingPastTheThresholdCancelsTheClick) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = Box(Root(canvas), "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
    list->GetSceneObject()->AddComponent<UiImage>();
    auto* log = list->GetSceneObject()->AddComponent<EventLog>();
    int clicks = 0;
    // The button lies on the list and takes the press, so the list logs no down or up. Drag events
    // pass on to the list, the nearest handler above that wants them.
    MakeButton(list, "Item", {0, 0}, {200, 100}, &clicks);
    EventSystem::PointerDown(kCentre);
    EventSystem::PointerMove(kCentre + glm::vec2(0, 4)); // under the threshold
    // This move crosses the threshold and raises both begin and the first drag. The next move adds
    // the second drag.
    EventSystem::PointerMove(kCentre + glm::vec2(0, 30));
    EventSystem::PointerMove(kCentre + glm::vec2(0, 50));
    EventSystem::PointerUp(kCentre + glm::vec2(0, 50));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "begin", "drag", "drag", "end"}));
    // The 4 pixels moved before the drag began are not handed on: the two drag steps are 30 - 4 =
    // 26 and 50 - 30 = 20, together 46.
    EXPECT_FLOAT_EQ(log->dragged.y, 50 - 4);
    // A short wobble is still a click.
    EventSystem::PointerDown(kCentre);
    // A move of (3, 3) is about 4.2 pixels long, still short of a drag.
    EventSystem::PointerMove(kCentre + glm::vec2(3, 3));
    EventSystem::PointerUp(kCentre + glm::vec2(3, 3));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FingersLeaveOnReleaseTheMouseStays) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = Box(Root(canvas), "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    box->GetSceneObject()->AddComponent<UiImage>();
    auto* log = box->GetSceneObject()->AddComponent<EventLog>();
    // Pointer 0 is the mouse: it still hovers after the release, so click is the last event and no
    // exit follows.
    EventSystem::Tap(kCentre, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    EXPECT_EQ(log->events.back(), "click");
    log->events.clear();
    // Other ids are fingers. Lifting one ends its hover, so the same tap ends with an exit and the
    // pointer no longer counts as over the UI.
    EventSystem::Tap(kCentre, 3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUi(3));
}

TEST_F(UiTest, ButtonTintFollowsHoverPressAndDisabled) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* button = MakeButton(Root(canvas), "Button", {0, 0}, {200, 100}, &clicks);
    // The three states get colours that differ from each other and from white, so a tint left over
    // from an earlier state would fail the comparison.
    button->_colors.highlightedColor = Color(1, 1, 0, 1);
    button->_colors.pressedColor = Color(1, 0, 0, 1);
    button->_colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    auto* graphic = button->GetTargetGraphic();
    ASSERT_NE(graphic, nullptr);
    EventSystem::PointerMove(kCentre);
    Frames(12); // longer than the 0.1 s fade
    EXPECT_EQ(graphic->GetTint(), Color(1, 1, 0, 1));
    // The pointer still hovers while it is down, so this also checks that pressed wins over
    // highlighted.
    EventSystem::PointerDown(kCentre);
    Frames(12);
    EXPECT_EQ(graphic->GetTint(), Color(1, 0, 0, 1));
    EventSystem::PointerUp(kCentre);
    // The pointer is still over the button here, so disabled has to win over the highlight too.
    button->SetInteractable(false);
    Frames(12);
    EXPECT_EQ(graphic->GetTint(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(button->GetState(), SelectionState::Disabled);
}

TEST_F(UiTest, DisabledRaycasterMakesACanvasDeaf) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(Root(canvas), "Button", {0, 0}, {200, 100}, &clicks);
    // Just the raycaster is switched off, not the canvas: Tap returns false because nothing was
    // hit, while the draw list still holds the button's image.
    canvas->GetSceneObject()->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::Tap(kCentre));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UiSystem::BuildDrawList().graphics.empty()); // still drawn
}
