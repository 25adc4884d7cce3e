// A font only measured (layout in a headless run) holds no 4 MB atlas; the
// first glyph drawn makes it, white texel and all.
#include "engine/data/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Reads the file and builds a new font for each call. A shared font might already have its atlas
// from earlier drawing, and the check that measuring makes none would fail. Gives null when the
// font file is not found.
std::shared_ptr<engine::Font> FreshGameFont() {
    engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
    auto path = engine::Resources::DataFilePath("Fonts/DejaVuSans.ttf");
    if (!path) return nullptr;
    std::ifstream in(*path, std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Font::FromMemory(std::move(bytes), "Fonts/DejaVuSans.ttf"); // not the shared cached one
}

TEST(FontAtlas, MeasuringMakesNoAtlasAndTheFirstGlyphMakesAWhiteCorneredOne) {
    auto font = FreshGameFont();
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Advance('W', 20), font->Advance('i', 20));
    EXPECT_GT(font->LineHeight(20), 0);
    EXPECT_TRUE(font->HasGlyph('A'));
    // Flushing with no glyph drawn must not create the atlas either.
    font->FlushAtlas();
    EXPECT_FALSE(font->HasAtlas());
    EXPECT_FALSE(engine::Font::IsAtlas(nullptr));

    const engine::Font::Glyph& glyph = font->GetGlyph('A', 32);
    EXPECT_TRUE(glyph.visible);
    ASSERT_TRUE(font->HasAtlas());
    const auto& texture = font->AtlasTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(engine::Font::IsAtlas(texture.get()));
    const engine::Image& image = texture->GetImage();
    ASSERT_EQ(image.width, 1024);
    // A pixel takes four bytes, so byte 3 is the alpha of the top left texel.
    EXPECT_EQ(image.pixels[3], 255);                                         // the white corner
    // Alpha of texel (600, 600): (1024 * 600 + 600) * 4 + 3 = 2460003. One glyph of size 32 does
    // not reach that far.
    EXPECT_EQ(image.pixels[(static_cast<size_t>(image.width) * 600 + 600) * 4 + 3], 0); // nothing drawn there
}

TEST(FontAtlas, AskingForTheTextureMakesItForDrawingCode) {
    auto font = FreshGameFont();
    ASSERT_NE(font, nullptr);
    // No glyph is requested first; asking for the texture has to be enough.
    ASSERT_NE(font->AtlasTexture(), nullptr);
    EXPECT_TRUE(font->HasAtlas());
    EXPECT_EQ(font->AtlasTexture()->GetImage().pixels[3], 255);
}

} // namespace
