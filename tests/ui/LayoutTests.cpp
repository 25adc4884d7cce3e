// Layout groups, the content size fitter and when rebuilds happen.
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using namespace engine;

// Checks how layout groups and the content size fitter turn the sizes children ask for into
// rectangles, and when that work is done. Tests add a group to a 500x100 container, add children
// with fixed size requests, then either call Rebuild for an immediate pass or run frames to
// exercise the queued one. Results are read as world rectangles, which equal positions in the
// container only while it sits at the screen's origin at scale 1. Its pivot is its lower-left
// corner, so a test may resize it without moving that corner.
class LayoutTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        // A container with its lower-left corner at the screen's origin, so
        // world rectangles read as positions inside it.
        container = Box(Root(canvas), "Container", {0, 0}, {0, 0}, {0, 0}, {500, 100}, {0, 0});
    }
    /// A child with a LayoutElement giving min and preferred sizes (flexible 0).
    RectTransform* Child(glm::vec2 min, glm::vec2 preferred, glm::vec2 flexible = {-1, -1}) {
        // The name takes the current count, so children are called Child0, Child1 and so on.
        auto* rt = RectTransform::Create("Child" + std::to_string(children.size()), container);
        auto* e = rt->GetSceneObject()->AddComponent<LayoutElement>();
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        // Kept in creation order, which the tests use as the expected layout order. Ignored and
        // inactive children are listed too, but boxes made directly with Box are not.
        children.push_back(rt);
        return rt;
    }
    void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(container); }
    /// Positions from the container's top-left corner (x right, y down), as layouts count.
    glm::vec2 TopLeft(RectTransform* rt) const {
        // World y runs upward, so the distance from the top is the container's height less the
        // child's upper edge. In a container 100 high, a child spanning y 65 to 95 gives 5.
        Rect r = rt->GetWorldRect();
        return {r.x, container->GetRect().height - r.YMax()};
    }

    Canvas* canvas = nullptr;
    RectTransform* container = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, HorizontalGroupPlacesPreferredWidthsWithPaddingAndSpacing) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    group->SetChildForceExpand(false, false);
    Child({0, 0}, {100, 30});
    Child({0, 0}, {50, 30});
    Child({0, 0}, {100, 30});
    Rebuild();
    // Each x is the previous one plus that child's width and the spacing: 10, then 10 + 100 + 10 =
    // 120, then 120 + 50 + 10 = 180. The surplus on the right stays empty because nothing expands.
    float xs[] = {10, 120, 180}, ws[] = {100, 50, 100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(TopLeft(children[i]).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(children[i]->GetRect().width, ws[i]) << i;
        EXPECT_FLOAT_EQ(TopLeft(children[i]).y, 5) << i;
        EXPECT_FLOAT_EQ(children[i]->GetRect().height, 30) << i;
    }
    // What the group asks of its own parent.
    EXPECT_FLOAT_EQ(group->GetPreferredWidth(), 10 + 100 + 10 + 50 + 10 + 100 + 10);
    // Across the row, the tallest child counts rather than the sum: 5 + 30 + 5.
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 40);
}

TEST_F(LayoutTest, ChildAlignmentMovesTheRowInsideTheSurplus) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAnchor::LowerRight);
    Child({0, 0}, {100, 30});
    Child({0, 0}, {50, 30});
    Rebuild();
    // 500 - (20 + 160) = 320 to spare, all of it on the left; rows sit on the bottom padding.
    EXPECT_FLOAT_EQ(TopLeft(children[0]).x, 330);
    // The second child follows the first at 330 + 100 + 10 and ends at 490, leaving the right
    // padding of 10.
    EXPECT_FLOAT_EQ(TopLeft(children[1]).x, 440);
    EXPECT_FLOAT_EQ(TopLeft(children[0]).y, 100 - 5 - 30);
}

TEST_F(LayoutTest, ForceExpandSharesTheSurplusAndFillsTheHeight) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    group->SetChildForceExpand(true, true);
    Child({0, 0}, {100, 30});
    Child({0, 0}, {50, 30});
    Child({0, 0}, {100, 30});
    Rebuild();
    // 500 - 290 = 210 spare, 70 each.
    float xs[] = {10, 190, 320}, ws[] = {170, 120, 170};
    for (int i = 0; i < 3; ++i) {
        // With the extra 70 in each width, the second child starts at 10 + 170 + 10 = 190 and the
        // third at 190 + 120 + 10 = 320. The last one ends at 490, so the whole row is used.
        EXPECT_FLOAT_EQ(TopLeft(children[i]).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(children[i]->GetRect().width, ws[i]) << i;
        // Expanding in height ignores the preferred 30 and fills what the padding leaves: 100 - 5
        // - 5.
        EXPECT_FLOAT_EQ(children[i]->GetRect().height, 90) << i;
    }
}

TEST_F(LayoutTest, FlexibleSizesShareBySize) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    Child({0, 0}, {100, 10}, {1, -1});
    Child({0, 0}, {100, 10}, {3, -1});
    Rebuild();
    // Preferred widths take 200 of the 500, and the 300 left is split by weight, 1 to 3. That
    // gives 175 and 325; force expand is off, so only the weights hand out space.
    EXPECT_FLOAT_EQ(children[0]->GetRect().width, 100 + 300 * 0.25f);
    EXPECT_FLOAT_EQ(children[1]->GetRect().width, 100 + 300 * 0.75f);
}

TEST_F(LayoutTest, WithoutChildControlChildrenKeepTheirSizeAndOnlyMove) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControl(false, false);
    group->SetChildForceExpand(false, false);
    group->SetSpacing(5);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    // These use Box because the group must read the size from the rectangle itself, not from a
    // LayoutElement.
    RectTransform* a = Box(container, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20});
    RectTransform* b = Box(container, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    Rebuild();
    // MiddleLeft centres each child by its own height: (100 - 20) / 2 = 40 here and (100 - 60) / 2
    // = 20 for B. B starts at 40 + 5 = 45.
    ExpectRect(a->GetWorldRect(), 0, 40, 40, 20);
    ExpectRect(b->GetWorldRect(), 45, 20, 60, 60);
}

TEST_F(LayoutTest, VerticalGroupShrinksFromPreferredTowardMin) {
    container->SetSizeDelta({100, 120});
    auto* group = container->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpand(true, false);
    for (int i = 0; i < 3; ++i) Child({10, 20}, {10, 60});
    Rebuild();
    // Min 60, preferred 180, space 120: halfway, 40 each.
    for (int i = 0; i < 3; ++i) {
        // The space above the minimum is (120 - 60) / (180 - 60) = 0.5 of what the children want,
        // so each gets 20 + 0.5 * (60 - 20) = 40.
        EXPECT_FLOAT_EQ(children[i]->GetRect().height, 40) << i;
        EXPECT_FLOAT_EQ(TopLeft(children[i]).y, 40.0f * i) << i;
        EXPECT_FLOAT_EQ(children[i]->GetRect().width, 100) << i; // force-expanded across
    }
}

TEST_F(LayoutTest, LayoutIgnorersAndInactiveChildrenAreLeftOut) {
    auto* group = container->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    Child({0, 0}, {100, 10});
    RectTransform* ignored = Child({0, 0}, {100, 10});
    ignored->GetSceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* hidden = Child({0, 0}, {100, 10});
    // Hidden after its LayoutElement is set up, so it still asks for 100 and only its inactive
    // state can keep it out.
    hidden->GetSceneObject()->SetActive(false);
    RectTransform* last = Child({0, 0}, {100, 10});
    Rebuild();
    // Only the first child's 100 comes before it. Counting either the ignored or the hidden one
    // would push it to 200.
    EXPECT_FLOAT_EQ(TopLeft(last).x, 100);
}

struct GridCase {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    GridAxis axis;
    std::vector<glm::vec2> expected; // top-left of each cell, from the container's top-left
};

// Takes the container and helpers from LayoutTest and adds the parameter, so each GridCase runs
// with a fresh fixture.
class GridLayout : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, FillsCells) {
    const GridCase& c = GetParam();
    // Three columns need 3 * 100 + 2 * 10 = 320 and fit in 330; a fourth would need 430. The
    // flexible case depends on this width.
    container->SetSizeDelta({330, 200});
    auto* grid = container->GetSceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(c.constraint, c.count);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    // The children ask for no size at all, so the width of 100 checked below can come only from
    // the cell size.
    for (int i = 0; i < 5; ++i) Child({0, 0}, {0, 0});
    Rebuild();
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_FLOAT_EQ(TopLeft(children[i]).x, c.expected[i].x) << i;
        EXPECT_FLOAT_EQ(TopLeft(children[i]).y, c.expected[i].y) << i;
        EXPECT_FLOAT_EQ(children[i]->GetRect().width, 100) << i;
    }
}

// Cells step by 110 across and 60 down, the cell size plus spacing. The flexible case passes a
// count of 2 yet expects three columns, so the count has no effect there. From the upper right,
// filling starts at x 110, not 230: the block of two columns stays at the container's left and
// only the order inside it is mirrored. Case names become part of the test names, so they must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        GridCase{"flexible_three_columns", GridConstraint::Flexible, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
                 {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
        GridCase{"two_fixed_columns", GridConstraint::FixedColumnCount, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
                 {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
        GridCase{"from_upper_right", GridConstraint::FixedColumnCount, 2, GridCorner::UpperRight, GridAxis::Horizontal,
                 {{110, 0}, {0, 0}, {110, 60}, {0, 60}, {110, 120}}},
        GridCase{"columns_first", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft, GridAxis::Vertical,
                 {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, FitterSizesAGroupToItsChildren) {
    auto* group = container->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({4, 4, 6, 6});
    group->SetSpacing(2);
    group->SetChildForceExpand(false, false);
    auto* fitter = container->GetSceneObject()->AddComponent<ContentSizeFitter>();
    // The two axes use different modes on purpose, so mixing up minimum and preferred sizes, or
    // the axes, would show in the results.
    fitter->SetVerticalFit(FitMode::PreferredSize);
    fitter->SetHorizontalFit(FitMode::MinSize);
    Child({80, 10}, {120, 30});
    Child({60, 10}, {90, 40});
    Rebuild();
    EXPECT_FLOAT_EQ(container->GetRect().height, 6 + 30 + 2 + 40 + 6);
    // A vertical group takes the widest minimum, 80 rather than 80 + 60, and adds the side
    // padding.
    EXPECT_FLOAT_EQ(container->GetRect().width, 4 + 80 + 4);
}

TEST_F(LayoutTest, MarkedRebuildsWaitForTheFramesUiPass) {
    auto* group = container->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    auto* fitter = container->GetSceneObject()->AddComponent<ContentSizeFitter>();
    // The fitter makes the container's height follow its content, so a finished rebuild shows up
    // as a changed height.
    fitter->SetVerticalFit(FitMode::PreferredSize);
    Child({0, 0}, {50, 30});
    Frames(1);
    EXPECT_FLOAT_EQ(container->GetRect().height, 30);
    // A new child marks the layout; nothing moves until the frame's UI pass.
    Child({0, 0}, {50, 20});
    EXPECT_FLOAT_EQ(container->GetRect().height, 30);
    Frames(1);
    EXPECT_FLOAT_EQ(container->GetRect().height, 50);
    // A preferred size change deep down is marked from the element itself.
    children[1]->GetSceneObject()->GetComponent<LayoutElement>()->SetPreferredHeight(70);
    // The setter alone must have queued a rebuild, as no frame has run since; the height then
    // becomes 30 + 70.
    EXPECT_GT(LayoutRebuilder::PendingCount(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(container->GetRect().height, 100);
}

TEST_F(LayoutTest, NestedGroupsRebuildFromTheOutermostGroup) {
    auto* outer = container->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    outer->SetChildForceExpand(false, false);
    auto* fitter = container->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    RectTransform* row = RectTransform::Create("Row", container);
    auto* inner = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    inner->SetChildForceExpand(false, false);
    RectTransform* cell = RectTransform::Create("Cell", row);
    auto* e = cell->GetSceneObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(10);
    e->SetPreferredHeight(25);
    Frames(1);
    EXPECT_FLOAT_EQ(container->GetRect().height, 25);
    // The change is made two levels below the fitter. Rebuilding only the row would leave the
    // container at 25, so the pass has to take in the outer group and its fitter as well.
    e->SetPreferredHeight(45);
    Frames(1);
    EXPECT_FLOAT_EQ(row->GetRect().height, 45);
    EXPECT_FLOAT_EQ(container->GetRect().height, 45);
}

TEST_F(LayoutTest, FitterFollowsTextPreferredSize) {
    auto* label = RectTransform::Create("Label", Root(canvas));
    auto* text = label->GetSceneObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Hi");
    auto* fitter = label->GetSceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    Frames(1);
    float shortWidth = label->GetRect().width;
    EXPECT_GT(shortWidth, 10);
    text->SetText("Hi there, a longer label");
    Frames(1);
    // The new text has 24 characters against 2. Asking for only four times the width leaves room
    // for glyphs of different widths.
    EXPECT_GT(label->GetRect().width, shortWidth * 4);
    // Glyph widths depend on the font, so the result is compared with the text's own preferred
    // width instead of a fixed number.
    EXPECT_NEAR(label->GetRect().width, text->GetPreferredWidth(), 0.01f);
}
