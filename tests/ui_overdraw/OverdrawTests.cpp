/*
 * Checks which graphics reach the UI draw list, how they are grouped into opaque and blended
 * batches, and the pixel totals reported with them. Each test builds canvases through the fixture,
 * calls UiSystem::BuildDrawList and inspects the list it returns. Colours and sizes changed
 * afterwards show up only in a newly built list, so a test rebuilds it after a change.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"

#include <algorithm>

using namespace engine;

namespace {
// Compares addresses, so it answers for this very graphic and not for one that looks the same.
bool Draws(const UiDrawList& list, const Graphic* g) {
    return std::find(list.graphics.begin(), list.graphics.end(), g) != list.graphics.end();
}
} // namespace

TEST_F(UiTest, OnlyGraphicsThatChangePixelsAreDrawn) {
    // Alpha counts in steps of 1/255. 0.0015 * 255 is about 0.38, which rounds to 0 and is
    // dropped, while 0.01 * 255 is 2.55, which rounds to 3 and must still be drawn.
    struct Case {
        const char* what;
        float colorAlpha, groupAlpha;
        bool drawn;
    } cases[] = {
        {"opaque", 1, 1, true},
        {"transparent colour", 0, 1, false},
        {"group at alpha 0", 1, 0, false},
        {"rounds to alpha 0 (below half a step of 255)", 0.0015f, 1, false},
        {"faint colour still shows", 0.01f, 1, true},
        {"faint group still shows", 1, 0.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* canvas = MakeCanvas();
        RectTransform* holder = Box(Root(canvas), "Group", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        holder->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
        UiImage* image = ImageBox(holder, "Dimmer", {0, 0}, {400, 300});
        image->SetColor(Color(0, 0, 0, c.colorAlpha));
        const UiDrawList& list = UiSystem::BuildDrawList();
        EXPECT_EQ(Draws(list, image), c.drawn);
        // The two totals are added because the opaque case may be counted apart from the blended
        // ones. A dropped image must add nothing to either.
        EXPECT_NEAR(list.blendedPixels + list.opaquePixels, c.drawn ? 400.0 * 300.0 : 0.0, 1.0);
        // The old runtime is destroyed before the new one is built, so two never exist at once and
        // the next case starts without this canvas.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
    }
}

TEST_F(UiTest, LargeOpaquePlainColoursAreDrawnWithoutBlending) {
    Canvas* canvas = MakeCanvas();
    UiImage* panel = ImageBox(Root(canvas), "Panel", {0, 0}, {400, 300});
    panel->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
    UiImage* badge = ImageBox(Root(canvas), "Badge", {0, 0}, {20, 20}); // too small to be worth its own batch
    UiImage* glass = ImageBox(Root(canvas), "Glass", {0, 0}, {400, 300});
    glass->SetColor(Color(1, 1, 1, 0.5f));
    const UiDrawList& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.graphics.size(), 3u);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_FALSE(list.batches[0].blend);
    // A plain rectangle takes 6 indices. The panel fills the opaque batch alone; badge and glass
    // share the blended one, hence 12.
    EXPECT_EQ(list.batches[0].indexCount, 6u);
    EXPECT_TRUE(list.batches[1].blend);
    EXPECT_EQ(list.batches[1].indexCount, 12u);
    EXPECT_NEAR(list.opaquePixels, 400.0 * 300.0, 1.0);
    // The badge covers 20 * 20 = 400 pixels and is counted as blended although nothing made it
    // transparent.
    EXPECT_NEAR(list.blendedPixels, 400.0 * 300.0 + 400.0, 1.0);
    (void)badge;
}

TEST_F(UiTest, AnOpaqueFullScreenRectangleHidesWhatWasDrawnBeneath) {
    Canvas* back = MakeCanvas("Back", 0);
    UiImage* under = ImageBox(Root(back), "Under", {0, 0}, {400, 300});
    Canvas* front = MakeCanvas("Front", 1);
    RectTransform* full = Box(Root(front), "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    UiImage* cover = full->GetSceneObject()->AddComponent<UiImage>();
    UiImage* onTop = ImageBox(Root(front), "OnTop", {0, 0}, {100, 100});
    const UiDrawList& list = UiSystem::BuildDrawList();
    EXPECT_FALSE(Draws(list, under));
    ASSERT_EQ(list.graphics.size(), 2u);
    EXPECT_EQ(list.graphics[0], cover);
    EXPECT_EQ(list.graphics[1], onTop);
    // The covered image must leave no indices at the front of the buffer, so the cover's batch
    // starts at 0.
    EXPECT_EQ(list.batches[0].firstIndex, 0u);
    EXPECT_FALSE(list.batches[0].blend);

    // Not quite opaque, or not quite the whole screen: everything still draws.
    cover->SetColor(Color(1, 1, 1, 0.99f));
    EXPECT_TRUE(Draws(UiSystem::BuildDrawList(), under));
    cover->SetColor(Color::white);
    // The anchors span the whole canvas, so a size delta of -2 makes the cover 2 units narrower
    // and leaves a strip where the lower image can be seen.
    full->SetSizeDelta({-2, 0});
    EXPECT_TRUE(Draws(UiSystem::BuildDrawList(), under));
}
