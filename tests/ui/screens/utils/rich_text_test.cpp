// Rich-text markup as the labels receive it.
#include <gtest/gtest.h>

#include "ui/screens/utils/rich_text.h"

using BriskTools::Menus::Utils::RichText;

// The seconds are rounded up before they are split, so 59.2 becomes 60 and shows as one minute,
// not as 0:60. FourDigits pads the minutes to two digits and ThreeDigits does not.
TEST(RichText, TimesRoundUpToWholeSeconds) {
    using F = RichText::TimeFormats;
    EXPECT_EQ(RichText::GetTimeString(59.2f, F::FourDigits), "01:00");
    EXPECT_EQ(RichText::GetTimeString(59.2f, F::ThreeDigits), "1:00");
    EXPECT_EQ(RichText::GetTimeString(5, F::ThreeDigits), "0:05");
    EXPECT_EQ(RichText::GetTimeString(600, F::ThreeDigits), "10:00");
    // Minutes never roll over into hours: 6000 seconds are 100 minutes, and the field simply grows
    // wider.
    EXPECT_EQ(RichText::GetTimeString(6000, F::FourDigits), "100:00");
}

// 9999.9 is cut to 9999 and stays below the limit, while 10000 itself is already compressed. 12345
// gives 12.345 thousand, cut to one decimal.
TEST(RichText, CurrencyRoundsDownAndCompressesFromTenThousand) {
    EXPECT_EQ(RichText::GetCurrencyString(9999.9f, true), "9999");
    EXPECT_EQ(RichText::GetCurrencyString(12345, true), "12.3 K");
    EXPECT_EQ(RichText::GetCurrencyString(12345, false), "12345");
    EXPECT_EQ(RichText::GetCurrencyString(10000, true), "10.0 K");
}

TEST(RichText, TagsAndIconedValues) {
    const Engine::Color orange{1, 0.5f, 0, 1};
    // Colours are written as red, green, blue and alpha in hex. The 0.5 green is 127.5 of 255 and
    // rounds up to 128, which is 80.
    EXPECT_EQ(RichText::Color("hot", orange), "<color=#FF8000FF>hot</color>");
    EXPECT_EQ(RichText::Mark("x", {0, 0, 0, 0}), "<mark=#00000000>x</mark>");
    EXPECT_EQ(RichText::Align(RichText::TextAligns::Center), "<align=\"center\">");
    EXPECT_EQ(RichText::Align(RichText::TextAligns::BackToDefault), "</align>");
    EXPECT_EQ(RichText::Align(static_cast<RichText::TextAligns>(8)), "</align>");
    EXPECT_EQ(RichText::Bold(RichText::Italic("a")), "<b><i>a</i></b>");
    EXPECT_EQ(RichText::Font("a", "Round"), "<font=\"Round\">a</font>");
    // A small number is taken as a ratio and a large one as a percentage, so 1.5 and 80 give 150%
    // and 80%.
    EXPECT_EQ(RichText::FontSize(1.5f), "<size=150%>");
    EXPECT_EQ(RichText::FontSize(80), "<size=80%>");
    EXPECT_EQ(RichText::VerticalOffset(0.05f), "<voffset=0.05em>");
    EXPECT_EQ(RichText::VerticalOffset(1), "<voffset=1.00em>");
    EXPECT_EQ(RichText::VerticalOffset(-0.25f), "<voffset=-0.25em>");
    EXPECT_EQ(RichText::GetTextIcon(3), "<sprite index=\"3\">");
    // The left form leaves its voffset open, so text appended after it stays raised. The right
    // form closes the tag before its icon.
    EXPECT_EQ(RichText::GetLeftIconedValue(120, "CoinIcon", 0.1f),
              "<size=150%><sprite name=\"CoinIcon\"><size=100%><voffset=0.10em> 120");
    EXPECT_EQ(RichText::GetRightIconedValue("12.3 K", 0, 0.1f),
              "<voffset=0.10em>12.3 K</voffset> <size=150%><sprite index=\"0\"><size=100%>");
}
