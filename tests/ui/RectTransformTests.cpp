// Anchor arithmetic, canvas scaling and rectangle notifications.
#include "UiFixture.h"

#include "engine/core/Transform.h"

using namespace engine;

// Checks where rectangles end up on screen for given anchors, pivots and canvas scales, and when
// size changes are noticed. A rectangle's size is the parent's size times the anchor span plus
// sizeDelta; its pivot point sits at the matching point between the anchors, moved by the
// position. Two parameterised suites take their cases from tables such as this one, and the
// remaining tests change a small hierarchy step by step. Edits to a RectTransform show at once,
// while screen, scaler and parent changes are read after UpdateCanvases or a frame.
struct AnchorCase {
    const char* name;
    // Cases are filled in by position and all five are vec2, so swapped values still compile. The
    // pivot comes third here but is the last argument of Box.
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected; // screen pixels on a 1280x720 root
};

class AnchorArithmetic : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorArithmetic, PlacesTheRectangleInScreenPixels) {
    const AnchorCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box(Root(canvas), c.name, c.anchorMin, c.anchorMax, c.position, c.sizeDelta, c.pivot);
    ExpectRect(rt->GetWorldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// In the centred case the pivot point is (650, 380), and half the size is taken off to give (600,
// 355). In the right half case the anchors span 640 pixels and the pivot is the right edge at 1280
// - 5 = 1275, so x is 635.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorArithmetic,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {600, 355, 100, 50}},
        AnchorCase{"stretched_with_margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
        AnchorCase{"top_left_corner", {0, 1}, {0, 1}, {0, 1}, {30, -40}, {200, 100}, {30, 580, 200, 100}},
        AnchorCase{"bottom_bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 80}, {50, 10, 1180, 80}},
        AnchorCase{"right_half_offset_pivot", {0.5f, 0}, {1, 1}, {1, 0}, {-5, 0}, {0, 0}, {635, 0, 640, 720}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedRectanglesFollowTheirParent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Box(Root(canvas), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* corner = Box(panel, "Corner", {1, 1}, {1, 1}, {0, 0}, {50, 50}, {1, 1});
    // The panel covers 440 to 840 by 260 to 460, and the corner hangs inward from its upper right.
    ExpectRect(corner->GetWorldRect(), 790, 410, 50, 50);
    panel->SetAnchoredPosition({-100, 0});
    ExpectRect(corner->GetWorldRect(), 690, 410, 50, 50);
    panel->SetSizeDelta({300, 100});
    // The panel is now centred on x 540 with its right edge at 690 and top at 410, so the corner
    // starts at (640, 360).
    ExpectRect(corner->GetWorldRect(), 640, 360, 50, 50);
}

TEST_F(UiTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box(Root(canvas), "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* child = Box(parent, "Child", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    // The anchors span the full 400, so a width of 300 is stored as a difference of -100.
    EXPECT_FLOAT_EQ(child->GetSizeDelta().x, -100);
    EXPECT_FLOAT_EQ(child->GetRect().width, 300);
    // Still stretched: the parent growing by 100 grows the child by 100.
    parent->SetSizeDelta({500, 200});
    EXPECT_FLOAT_EQ(child->GetRect().width, 400);
    child->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    EXPECT_FLOAT_EQ(child->GetRect().height, 50);
}

TEST_F(UiTest, InsetFromParentEdgeAnchorsToThatEdge) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box(Root(canvas), "Parent", {0, 0}, {0, 0}, {0, 0}, {400, 200}, {0, 0});
    RectTransform* child = Box(parent, "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 50);
    // Each call sets one axis and leaves the other alone, so the top inset survives this one.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Right, 30, 100);
    // x is 400 - 30 - 100 = 270 and y is 200 - 20 - 50 = 130.
    ExpectRect(child->GetWorldRect(), 270, 130, 100, 50);
}

TEST_F(UiTest, RectChangedFiresOnSizeChangesOnly) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box(Root(canvas), "Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* child = Box(parent, "Child", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    int changes = 0;
    child->onRectChanged.AddListener([&] { ++changes; });
    parent->SetAnchoredPosition({50, 50}); // moves, same size
    EXPECT_EQ(changes, 0);
    // The child is stretched, so its parent's new width becomes its own and fires the event once,
    // without a frame.
    parent->SetSizeDelta({300, 200});
    EXPECT_EQ(changes, 1);
    Screen::SetSize(1920, 1080); // the child is anchored to a fixed-size parent
    UiSystem::UpdateCanvases();
    EXPECT_EQ(changes, 1);
}

TEST_F(UiTest, ReparentingIsPickedUpByTheNextUpdate) {
    Canvas* canvas = MakeCanvas();
    RectTransform* a = Box(Root(canvas), "A", {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0});
    RectTransform* b = Box(Root(canvas), "B", {1, 1}, {1, 1}, {0, 0}, {100, 100}, {1, 1});
    RectTransform* child = Box(a, "Child", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    child->GetTransform()->SetParent(b->GetTransform(), false);
    UiSystem::UpdateCanvases();
    // The child keeps its stretched anchors and so fills B, which sits in the screen's upper right
    // corner: 1280 - 100 and 720 - 100.
    ExpectRect(child->GetWorldRect(), 1180, 620, 100, 100);
}

struct ScaleCase {
    const char* name;
    glm::ivec2 screen;
    glm::vec2 reference;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float expectedScale;
};

class CanvasScaling : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScaleWithScreenSizeMatchesWidthHeightOrBoth) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.screen.x, c.screen.y);
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
    scaler->_uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->_referenceResolution = c.reference;
    scaler->_matchWidthOrHeight = c.match;
    // The scaler's fields are written directly, so the new scale is worked out only in this call.
    UiSystem::UpdateCanvases();
    EXPECT_NEAR(canvas->GetScaleFactor(), c.expectedScale, 1e-4f);
    // The root covers the screen in canvas units, and a box of 300 units is 300 x scale pixels.
    EXPECT_NEAR(Root(canvas)->GetRect().width * c.expectedScale, c.screen.x, 0.01f);
    RectTransform* box = Box(Root(canvas), "Box", {0, 0}, {0, 0}, {0, 0}, {300, 100}, {0, 0});
    ExpectRect(box->GetWorldRect(), 0, 0, 300 * c.expectedScale, 100 * c.expectedScale);
}

// In the blend case the ratios are 1280 / 640 = 2 and 720 / 720 = 1. Halfway in log space is the
// square root of 2, about 1.414, where a plain average would give 1.5. The wide phone has a width
// ratio of 1.25, which matching the height ignores.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling,
                         ::testing::Values(ScaleCase{"match_width", {1280, 720}, {1920, 1080}, 0, 1280.0f / 1920},
                                           ScaleCase{"match_height_portrait", {720, 1280}, {1080, 1920}, 1, 1280.0f / 1920},
                                           ScaleCase{"blend_in_log_space", {1280, 720}, {640, 720}, 0.5f, 1.41421356f},
                                           ScaleCase{"wide_phone_matching_height", {2400, 1080}, {1920, 1080}, 1, 1}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, RootCanvasFollowsScreenResizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = Box(Root(canvas), "Bar", {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
    Screen::SetSize(800, 600);
    Frames(1);
    // The bar stretches to the new width and hangs from the new top edge: 600 - 100 = 500.
    ExpectRect(bar->GetWorldRect(), 0, 500, 800, 100);
}
