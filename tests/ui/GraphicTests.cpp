// Text layout, image fills and sizes, and what the draw list holds.
#include "UiFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;

namespace {
// Centres a text box of the given size in the parent. The anchors coincide, so size is the box
// that wrapping, alignment and best fit work against.
Text* MakeText(RectTransform* parent, glm::vec2 size, const std::string& s, int fontSize = 20) {
    auto* rt = UiTest::Box(parent, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* text = rt->GetSceneObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(s);
    return text;
}

// Area covered by a mesh's triangles.
float MeshArea(const UiMesh& mesh) {
    float area = 0;
    // The i + 2 test keeps an empty or incomplete index list from being read past its end;
    // subtracting from the unsigned size would wrap round at zero.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        glm::vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant, so
        // clockwise and anticlockwise fills measure alike, but overlapping triangles would be
        // counted twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Rect MeshBounds(const UiMesh& mesh) {
    // The start values are inside out so that the first vertex replaces both. A mesh without
    // vertices would keep them and give a meaningless rectangle, so emptiness is checked with
    // Empty() instead.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return Rect::MinMax(lo, hi);
}
} // namespace

TEST_F(UiTest, TheGameFontLoadsAndHasLatinAndAccentedGlyphs) {
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasGlyph('A'));
    EXPECT_TRUE(font->HasGlyph(0x00E9)); // é
    // The widths must differ, which shows that advances are per glyph. The next check shows that
    // they grow in proportion to the font size.
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20));
    EXPECT_NEAR(font->Advance('W', 40), 2 * font->Advance('W', 20), 0.05f);
    const Font::Glyph& glyph = font->GetGlyph('A', 32);
    EXPECT_TRUE(glyph.visible);
    EXPECT_GT(glyph.size.y, 15);
}

TEST_F(UiTest, TextWrapsAtTheRectangleAndOverflowKeepsOneLine) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeText(Root(canvas), {120, 200}, "one two three four");
    EXPECT_GE(text->GetLineCount(), 2);
    // The small slack allows for rounding in the summed advances.
    for (const auto& line : text->GetLayout().lines) EXPECT_LE(line.width, 120.01f);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->GetLineCount(), 1);
    EXPECT_GT(text->GetLayout().width, 120);
    // A word longer than the line breaks between letters.
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetText("Supercalifragilistic");
    EXPECT_GE(text->GetLineCount(), 2);
    // Lines below the rectangle are dropped unless vertical overflow is on.
    text->GetRectTransform()->SetSizeDelta({120, 30});
    text->SetText("one two three four five six");
    EXPECT_EQ(text->GetLineCount(), 1);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_GE(text->GetLineCount(), 3);
}

TEST_F(UiTest, AlignmentPlacesLinesInTheRectangle) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeText(Root(canvas), {400, 100}, "Hi");
    Rect rect = text->GetRectTransform()->GetRect();
    text->SetAlignment(TextAnchor::UpperLeft);
    // This is a copy, so the upper-left values can still be compared after the alignment changes
    // and the text is laid out again.
    auto line = text->GetLayout().lines.at(0);
    EXPECT_FLOAT_EQ(line.x, rect.x);
    float topBaseline = line.baseline;
    text->SetAlignment(TextAnchor::MiddleCenter);
    line = text->GetLayout().lines.at(0);
    EXPECT_NEAR(line.x + line.width / 2, rect.Center().x, 0.01f);
    // The y axis points up, so a lower line has a smaller baseline.
    EXPECT_LT(line.baseline, topBaseline);
    text->SetAlignment(TextAnchor::LowerRight);
    line = text->GetLayout().lines.at(0);
    EXPECT_NEAR(line.x + line.width, rect.XMax(), 0.01f);
    EXPECT_GT(line.baseline, rect.y); // above the bottom, with the descent below it
    // The descent is negative: added to the baseline it reaches the bottom of the line, which
    // should lie about on the rectangle's lower edge.
    EXPECT_NEAR(line.baseline + text->GetLayout().descent, rect.y, 3);
}

TEST_F(UiTest, BestFitPicksTheLargestSizeThatFits) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeText(Root(canvas), {300, 60}, "Short");
    // The range runs from 10 to 60. The short word should end up well above the font size of 20
    // that MakeText set.
    text->SetBestFit(true, 10, 60);
    int shortSize = text->GetAppliedFontSize();
    EXPECT_GT(shortSize, 30);
    EXPECT_TRUE(text->GetLayout().fits);
    text->SetText("A much longer sentence that has to shrink to fit in the box");
    int longSize = text->GetAppliedFontSize();
    EXPECT_LT(longSize, shortSize);
    EXPECT_TRUE(text->GetLayout().fits);
    // One point bigger no longer fits.
    text->SetBestFit(true, longSize + 1, 60);
    EXPECT_FALSE(text->GetLayout().fits);
}

TEST_F(UiTest, TextMeshHasOneQuadPerVisibleCharacterInUtf8) {
    Canvas* canvas = MakeCanvas();
    // The two accented letters take two bytes each in UTF-8, so a mesh built per byte would have
    // 12 quads instead of 10.
    Text* text = MakeText(Root(canvas), {400, 100}, "Héllo wörld");
    const UiDrawList& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.graphics.size(), 1u);
    EXPECT_EQ(list.TriangleCount(), 10u * 2); // 10 letters, the space draws nothing
    EXPECT_EQ(list.batches.at(0).texture, text->GetFont()->AtlasTexture());
    // The atlas holds coverage for the glyphs drawn.
    const Image& atlas = text->GetFont()->AtlasTexture()->GetImage();
    int covered = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 reads the coverage
    // alone.
    for (size_t i = 3; i < atlas.pixels.size(); i += 4) covered += atlas.pixels[i] > 128;
    EXPECT_GT(covered, 200);
}

TEST_F(UiTest, HorizontalAndVerticalFillsShowThatPartFromTheirOrigin) {
    Canvas* canvas = MakeCanvas();
    UiImage* image = ImageBox(Root(canvas), "Bar", {0, 0}, {200, 40});
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    // The bar spans x -100 to 100 and y -20 to 20 around its own centre. A quarter of 200 is 50,
    // measured from the left edge.
    ExpectRect(MeshBounds(image->GetMesh()), -100, -20, 50, 40);
    // Origin 1 is the far end: the right edge for a horizontal fill and the top for a vertical
    // one. It stays set below, so the vertical half covers y 0 to 20.
    image->SetFillOrigin(1);
    ExpectRect(MeshBounds(image->GetMesh()), 50, -20, 50, 40);
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillAmount(0.5f);
    ExpectRect(MeshBounds(image->GetMesh()), -100, 0, 200, 20);
    image->SetFillAmount(7); // clamped
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
    image->SetFillAmount(0);
    // A fill of nothing must give no geometry at all, not quads of zero width.
    EXPECT_TRUE(image->GetMesh().Empty());
}

TEST_F(UiTest, RadialFillCoversItsShareOfTheRectangle) {
    Canvas* canvas = MakeCanvas();
    UiImage* image = ImageBox(Root(canvas), "Clock", {0, 0}, {100, 60});
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    // The rectangle's area is 100 * 60 = 6000. A fill of 0.25 must cover 1500 exactly, while 0.8
    // may lie anywhere between 4200 and 5400.
    for (float fill : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        image->SetFillAmount(fill);
        // Quarter turns cover whole quadrants; other shares of a non-square
        // rectangle differ, so check the exact quadrant cases and bounds.
        float area = MeshArea(image->GetMesh());
        if (fill == 0.25f || fill == 0.5f || fill == 1.0f) EXPECT_NEAR(area, 6000 * fill, 0.5f) << fill;
        else EXPECT_TRUE(area > 6000 * (fill - 0.1f) && area < 6000 * (fill + 0.1f)) << fill;
    }
    // Clockwise from the bottom, a quarter turn covers the lower-left quadrant.
    image->SetFillAmount(0.25f);
    ExpectRect(MeshBounds(image->GetMesh()), -50, -30, 50, 30);
    // Turning the other way from the same bottom start gives the mirror image, the lower-right
    // quadrant.
    image->SetFillClockwise(false);
    ExpectRect(MeshBounds(image->GetMesh()), 0, -30, 50, 30);
}

TEST_F(UiTest, NativeSizeAndPreserveAspectFollowTheSpritesPixels) {
    Canvas* canvas = MakeCanvas();
    Image pixels(40, 20);
    auto sprite = Sprite::Create(std::make_shared<Texture>(std::move(pixels), "test"), Rect(0, 0, 40, 20));
    UiImage* image = ImageBox(Root(canvas), "Icon", {0, 0}, {100, 100});
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    // The sprite is 2:1, so in a 100x100 rectangle it keeps the full width and gets half the
    // height, centred at y -25 to 25. The rectangle itself is unchanged until SetNativeSize
    // resizes it to 40x20.
    ExpectRect(MeshBounds(image->GetMesh()), -50, -25, 100, 50);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), glm::vec2(40, 20));
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 40);
}

TEST_F(UiTest, SlicedImagesKeepTheirBorders) {
    Canvas* canvas = MakeCanvas();
    auto sprite = Sprite::Load("Sprites/button.png", {12, 12, 12, 12});
    ASSERT_NE(sprite, nullptr);
    UiImage* image = ImageBox(Root(canvas), "Panel", {0, 0}, {300, 100});
    image->SetSprite(sprite);
    image->SetType(ImageType::Sliced);
    const UiMesh& mesh = image->GetMesh();
    // The borders cut the image into a 3x3 grid, and each of the nine pieces is two triangles, or
    // six indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // The lower-left corner piece is 12x12 whatever the image's size.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(-150, -50));
    // Vertex 2 is the corner of the first piece opposite vertex 0, so it lies one border further
    // in: -150 + 12 and -50 + 12.
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(-138, -38));
}

TEST_F(UiTest, DrawListIsInHierarchyOrderAndCarriesGroupAlpha) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    // The front canvas is filled first on purpose, so that the order found in the list comes from
    // the sorting order and not from the order of creation.
    UiImage* top = ImageBox(Root(front), "Top", {0, 0}, {10, 10});
    UiImage* a = ImageBox(Root(back), "A", {0, 0}, {10, 10});
    UiImage* b = ImageBox(Root(back), "B", {0, 0}, {10, 10});
    b->SetColor(Color(1, 0, 0, 1));
    auto* group = b->GetSceneObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    const UiDrawList& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.graphics.size(), 3u);
    EXPECT_EQ(list.graphics[0], a);
    EXPECT_EQ(list.graphics[1], b);
    EXPECT_EQ(list.graphics[2], top);
    // A plain image adds four vertices, so B's start at index 4. Its red is untouched, and the
    // group's alpha of 0.5 is folded into the vertex colour: 0.5 * 255 rounds to 128.
    EXPECT_EQ(list.vertices[4].color[0], 255);
    EXPECT_EQ(list.vertices[4].color[1], 0);
    EXPECT_EQ(list.vertices[4].color[3], 128);
    // Vertices are in screen pixels for overlay canvases.
    EXPECT_EQ(list.vertices[0].position, glm::vec3(635, 355, 0));
    // A graphic that is fully transparent is left out of the list, and so is everything on the
    // disabled canvas, which leaves A alone.
    group->SetAlpha(0);
    front->SetEnabled(false);
    EXPECT_EQ(UiSystem::BuildDrawList().graphics.size(), 1u);
}

TEST_F(UiTest, NestedCanvasesDrawInTheirParentUnlessTheyOverrideSorting) {
    Canvas* root = MakeCanvas("Root", 0);
    RectTransform* popupRect = Box(Root(root), "Popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* popup = popupRect->GetSceneObject()->AddComponent<Canvas>();
    UiImage* inPopup = ImageBox(popupRect, "InPopup", {0, 0}, {10, 10});
    UiImage* after = ImageBox(Root(root), "After", {0, 0}, {10, 10});
    auto order = UiSystem::BuildDrawList().graphics;
    ASSERT_EQ(order.size(), 2u);
    // Without its own sorting the nested canvas draws at its place in the hierarchy, before its
    // later sibling.
    EXPECT_EQ(order[0], inPopup);
    popup->SetOverrideSorting(true);
    // The order of 10 counts once sorting is overridden. It beats the root's 0, so the popup moves
    // from first to last.
    popup->SetSortingOrder(10);
    order = UiSystem::BuildDrawList().graphics;
    EXPECT_EQ(order.back(), inPopup);
    EXPECT_EQ(order.front(), after);
    // Hiding the parent hides the nested canvas too.
    root->SetEnabled(false);
    EXPECT_TRUE(UiSystem::BuildDrawList().graphics.empty());
}

TEST_F(UiTest, PlainColourQuadsJoinTheTextBatchAroundThem) {
    Canvas* canvas = MakeCanvas();
    MakeText(Root(canvas), {200, 40}, "Label");
    // The bar stands between two texts. With a texture of its own it would split them and make
    // three batches.
    UiImage* plain = ImageBox(Root(canvas), "Bar", {0, -60}, {200, 10});
    MakeText(Root(canvas), {200, 40}, "Value");
    const UiDrawList& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    // The bar samples the atlas's white texel, so it still draws its own colour.
    const Image& atlas = list.batches[0].texture->GetImage();
    // WhiteUv is a fraction of the atlas, so it is scaled by the atlas size to get the pixel.
    Rgba8 texel = atlas.At(static_cast<int>(Font::WhiteUv().x * atlas.width), static_cast<int>(Font::WhiteUv().y * atlas.height));
    EXPECT_EQ(texel.a, 255);
    size_t barStart = 0;
    // Vertices lie in the list in the order of the graphics, so the bar's first one follows the
    // sum of those before it. GetMesh is not const, hence the cast.
    for (size_t i = 0; i < list.graphics.size(); ++i)
        if (list.graphics[i] == plain) break;
        else barStart += const_cast<Graphic*>(list.graphics[i])->GetMesh().vertices.size();
    EXPECT_EQ(list.vertices[barStart].uv, Font::WhiteUv());
    // Next to a sprite there is no atlas to share: a plain quad takes the white texture.
    ImageBox(Root(MakeCanvas("Other", 3)), "Lone", {0, 0}, {10, 10});
    // The new canvas has the highest sorting order, so its quad is in the last batch.
    EXPECT_EQ(UiSystem::BuildDrawList().batches.back().texture, Texture::White());
}
