// Nested canvases: which canvas is whose parent, root and sorting canvas when
// some of them are disabled.
#include "UiFixture.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

using namespace engine;

namespace {

struct CanvasTree {
    Canvas* top;
    Canvas* middle;
    Canvas* inner;
    UiImage* innerImage;
};

CanvasTree MakeTree(UiTest& test) {
    CanvasTree t{};
    t.top = test.MakeCanvas("Top");
    auto* middle = UiTest::Box(UiTest::Root(t.top), "Middle", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    t.middle = middle->GetSceneObject()->AddComponent<Canvas>();
    auto* inner = UiTest::Box(middle, "Inner", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0});
    t.inner = inner->GetSceneObject()->AddComponent<Canvas>();
    t.innerImage = UiTest::ImageBox(inner, "Image", {0, 0}, {10, 10});
    UiSystem::UpdateCanvases();
    return t;
}

bool Drawn(const Canvas* sorting, const Graphic* g) {
    const auto& list = sorting->SortedGraphics();
    return std::find(list.begin(), list.end(), g) != list.end();
}

} // namespace

TEST_F(UiTest, TheParentCanvasIsTheNearestEnabledOneAndTheTreeKeepsItsRoot) {
    CanvasTree t = MakeTree(*this);
    EXPECT_EQ(t.inner->GetParentCanvas(), t.middle);
    EXPECT_EQ(t.middle->GetParentCanvas(), t.top);
    EXPECT_EQ(t.top->GetParentCanvas(), nullptr);
    EXPECT_TRUE(Drawn(t.top, t.innerImage));

    t.middle->SetEnabled(false);
    UiSystem::UpdateCanvases();
    // The disabled canvas is passed over...
    EXPECT_EQ(t.inner->GetParentCanvas(), t.top);
    // ...but it still belongs to the tree: not a root of its own (which would
    // size it to the screen), hidden with everything under it.
    EXPECT_FALSE(t.inner->IsRootCanvas());
    EXPECT_EQ(t.inner->GetRootCanvas(), t.top);
    EXPECT_EQ(t.inner->GetSortingCanvas(), t.top);
    EXPECT_FALSE(t.inner->IsVisible());
    EXPECT_FALSE(Drawn(t.top, t.innerImage));
    ExpectRect(UiTest::Root(t.inner)->GetWorldRect(), 320, 180, 640, 360, 0.5f);

    t.top->SetEnabled(false);
    EXPECT_EQ(t.inner->GetParentCanvas(), nullptr);
    EXPECT_FALSE(t.inner->IsRootCanvas());

    t.top->SetEnabled(true);
    t.middle->SetEnabled(true);
    UiSystem::UpdateCanvases();
    EXPECT_EQ(t.inner->GetParentCanvas(), t.middle);
    EXPECT_TRUE(t.inner->IsVisible());
    EXPECT_TRUE(Drawn(t.top, t.innerImage));
}
