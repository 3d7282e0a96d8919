// Colours to and from text, and hue, saturation and value.
#include <gtest/gtest.h>

#include "engine/maths/color_text.h"

using namespace Engine;

TEST(ColorText, HexRoundTripsAndHtmlParsingKeepsTheColourOnFailure) {
    // Channels are rounded to bytes: 0.5 gives 127.5, which becomes 128 or 80 in hex, and 0.25
    // gives 63.75, which becomes 64 or 40.
    EXPECT_EQ(Colors::ToHexRGBA({1, 0.5f, 0, 0.25f}), "FF800040");
    EXPECT_EQ(Colors::ToHexRGB({2, -1, 0.2f, 1}), "FF0033") << "clamped";

    struct Case {
        const char* text;
        Color color;
    };
    // In the short forms each digit is doubled, so the final 8 of #F008 reads as 88, which is 136.
    // Without alpha digits the colour is opaque.
    const Case good[] = {
        {"#FF804040", {1, 128 / 255.0f, 64 / 255.0f, 64 / 255.0f}},
        {"#ff8040", {1, 128 / 255.0f, 64 / 255.0f, 1}},
        {"#F00", {1, 0, 0, 1}},
        {"#F008", {1, 0, 0, 136 / 255.0f}},
        {"Orange", {1, 165 / 255.0f, 0, 1}},
    };
    for (const Case& c : good) {
        Color out;
        EXPECT_TRUE(Colors::TryParseHtml(c.text, out)) << c.text;
        EXPECT_EQ(out, c.color) << c.text;
    }
    // In turn: no text, no digits, a wrong digit count, digits that are not hex, a missing # and
    // an unknown name. The odd starting colour would reveal an output that was reset or half
    // written.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "reddish"}) {
        Color out{0.1f, 0.2f, 0.3f, 0.4f};
        EXPECT_FALSE(Colors::TryParseHtml(bad, out)) << bad;
        EXPECT_EQ(out, (Color{0.1f, 0.2f, 0.3f, 0.4f})) << bad;
    }
}

TEST(ColorText, HsvConvertsBothWaysAndLeavesBrightValuesUnclamped) {
    // The last colour is a grey, which has no hue of its own. It must still come back unchanged
    // through a saturation of zero.
    const Color colours[] = {{1, 0, 0, 1}, {0.2f, 0.6f, 0.4f, 1}, {0.5f, 0.25f, 0.75f, 1}, {0.3f, 0.3f, 0.3f, 1}};
    for (const Color& c : colours) {
        Colors::HSV hsv = Colors::RGBToHSV(c);
        Color back = Colors::HSVToRGB(hsv.h, hsv.s, hsv.v);
        EXPECT_NEAR(back.r, c.r, 1e-5);
        EXPECT_NEAR(back.g, c.g, 1e-5);
        EXPECT_NEAR(back.b, c.b, 1e-5);
    }
    Colors::HSV green = Colors::RGBToHSV({0, 1, 0, 1});
    // Hue is counted in whole turns from 0 to 1, so green lies at a third.
    EXPECT_NEAR(green.h, 1 / 3.0f, 1e-6);
    // The value is the largest channel, 2, and the smallest is 2 * (1 - 0.5) = 1.
    Color bright = Colors::HSVToRGB(0, 0.5f, 2);
    EXPECT_EQ(bright.r, 2) << "a value above 1 is kept";
    EXPECT_EQ(bright.g, 1);
    EXPECT_EQ(Colors::HSVToRGB(1.25f, 1, 1), Colors::HSVToRGB(0.25f, 1, 1)) << "the hue wraps";
}
