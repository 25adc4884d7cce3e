/*
 * Checks the conversion of colours to and from hex text, and their blending. Parsing reports
 * success through its return value, writes the colour only on success and fills an error string if
 * given one.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(Color, FromHexAcceptsDesignerForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // The # is optional and letter case is ignored. A fourth pair sets alpha: hex 80 is 128, hence
    // 128/255.
    const Case cases[] = {
        {"#FF0000", Color::red},
        {"#00ff00", Color::green},
        {"0000FF", Color::blue},
        {"#FFFFFF80", Color(1.0f, 1.0f, 1.0f, 128.0f / 255.0f)},
        {"#00000000", Color::clear},
    };
    for (const Case& c : cases) {
        Color out;
        std::string error;
        ASSERT_TRUE(Color::FromHex(c.text, out, &error)) << c.text << ": " << error;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(Color, FromHexRejectsBadTextAndLeavesOutputAlone) {
    const char* bad[] = {"", "#", "#FFF", "#FFFFF", "#GGGGGG", "#FF00FF0", "#FF00FF00FF", "red"};
    for (const char* text : bad) {
        // Magenta marks the output, so a partial write would show.
        Color out = Color::magenta;
        std::string error;
        EXPECT_FALSE(Color::FromHex(text, out, &error)) << text;
        EXPECT_EQ(out, Color::magenta) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    Color out;
    EXPECT_FALSE(Color::FromHex("#12345Z", out));  // no error sink is fine too
}

TEST(Color, HexRoundTripAndLerp) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#1A2B3C4D", c));
    EXPECT_EQ(c.ToHex(), "#1A2B3C4D");
    // Channels are clamped, then rounded: 2 becomes FF, -1 becomes 00, and 0.5 * 255 = 127.5
    // becomes 128, or 80.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHex(), "#FF0080FF");

    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, -3.0f), Color::black);
    // Unclamped, t = 2 goes twice the way from black to gray: 0 + 2 * 0.5 = 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::gray, 2.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Color::red.WithAlpha(0.25f).a, 0.25f);
}
