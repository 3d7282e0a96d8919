/*
 * Builds rich text strings for labels, plus time and currency figures. Functions that take a text
 * and a style close the tag they open through Wrap, while FontSize, VerticalOffset and Color with
 * a color alone return just the opening tag, so the caller has to end their effect. The iconed
 * values combine such tags by hand, drawing the icon at 150% and then setting the size to 100%.
 * Texts are inserted as they stand, so tags inside them still take effect.
 */
#include "ui/screens/utils/rich_text.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>

#include "engine/maths/color_text.h"

namespace BriskTools::Menus::Utils {

namespace {
std::string Wrap(std::string_view open, std::string_view text, std::string_view close) {
    return std::string(open) + std::string(text) + std::string(close);
}
}  // namespace

std::string RichText::GetTimeString(float time, TimeFormats format) {
    // Rounds up, so a countdown reads zero only once no time is left: 59.2 becomes 60 and shows as
    // 1:00.
    const int32_t t = Engine::Maths::SaturateToInt(std::ceil(time));
    const int32_t minutes = t / 60, seconds = t % 60;
    // 90 seconds read 01:30 here and 1:30 below. Minutes are not split into hours, so 3600 seconds
    // read 60:00.
    if (format == TimeFormats::FourDigits) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{}:{:02}", minutes, seconds);
}

std::string RichText::GetCurrencyString(float value, bool compressAtTenK) {
    // Rounds down, so an amount of 99.9 reads 99 and not a unit more than there is.
    const int32_t v = Engine::Maths::SaturateToInt(std::floor(value));
    if (v < TEN_K_INT || !compressAtTenK) return std::to_string(v);
    // The decimal is cut, not rounded, by integer division of the remainder: with K_INT at 1000
    // and C_INT at 100, 12990 reads "12.9 K".
    return fmt::format("{0}.{1} K", v / K_INT, (v % K_INT) / C_INT);
}

std::string RichText::Align(TextAligns alignment) {
    switch (alignment) {
        case TextAligns::Left: return "<align=\"left\">";
        case TextAligns::Center: return "<align=\"center\">";
        case TextAligns::Right: return "<align=\"right\">";
        // Any value besides the three above yields the closing tag, which ends an earlier
        // alignment.
        default: return "</align>";
    }
}

std::string RichText::Color(const Engine::Color& color) {
    return "<color=#" + Engine::Colors::ToHexRGBA(color) + ">";
}
std::string RichText::Color(std::string_view text, const Engine::Color& color) {
    return Wrap(Color(color), text, "</color>");
}
std::string RichText::Italic(std::string_view text) {
    return Wrap("<i>", text, "</i>");
}
std::string RichText::Bold(std::string_view text) {
    return Wrap("<b>", text, "</b>");
}
std::string RichText::Strikethrough(std::string_view text) {
    return Wrap("<s>", text, "</s>");
}
std::string RichText::Underline(std::string_view text) {
    return Wrap("<u>", text, "</u>");
}
std::string RichText::Font(std::string_view text, std::string_view fontAssetName) {
    return Wrap("<font=\"" + std::string(fontAssetName) + "\">", text, "</font>");
}
std::string RichText::Mark(std::string_view text, const Engine::Color& markColor) {
    return Wrap("<mark=#" + Engine::Colors::ToHexRGBA(markColor) + ">", text, "</mark>");
}
std::string RichText::Subscript(std::string_view text) {
    return Wrap("<sub>", text, "</sub>");
}
std::string RichText::Superscript(std::string_view text) {
    return Wrap("<sup>", text, "</sup>");
}
std::string RichText::FontSize(int size) {
    return fmt::format("<size={0}%>", size);
}
std::string RichText::FontSize(float percentSize) {
    // Takes a fraction despite the parameter's name: 1.5 becomes 150 and gives a size of 150%.
    return FontSize(Engine::Maths::RoundToInt(percentSize * 100));
}
std::string RichText::VerticalOffset(float offset) {
    // Whole hundredths keep the output at two decimals: 0.5 becomes 50 and reads 0.50em.
    const int32_t hundredths = Engine::Maths::RoundToInt(offset * 100);
    // The sign is written on its own, since -25 / 100 is 0 and would lose it. An offset of -0.25
    // has magnitude 25 and reads -0.25em.
    const int32_t magnitude = std::abs(hundredths);
    return fmt::format("<voffset={0}{1}.{2:02}em>", hundredths < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}
std::string RichText::GetTextIcon(std::string_view name) {
    return "<sprite name=\"" + std::string(name) + "\">";
}
std::string RichText::GetTextIcon(int index) {
    return fmt::format("<sprite index=\"{0}\">", index);
}

std::string RichText::GetLeftIconedValue(std::string_view value, int iconIndex, float verticalOffset) {
    // The offset tag follows the icon, so it shifts the value and leaves the icon in place. It is
    // still in force at the end of the string.
    return fmt::format("<size=150%><sprite index=\"{0}\"><size=100%>{1} {2}", iconIndex, VerticalOffset(verticalOffset),
                       value);
}
std::string RichText::GetLeftIconedValue(int value, int iconIndex, float verticalOffset) {
    return GetLeftIconedValue(std::to_string(value), iconIndex, verticalOffset);
}
std::string RichText::GetLeftIconedValue(std::string_view value, std::string_view iconName, float verticalOffset) {
    // Same layout as the index version, with the sprite picked by name.
    return fmt::format("<size=150%><sprite name=\"{0}\"><size=100%>{1} {2}", iconName, VerticalOffset(verticalOffset),
                       value);
}
std::string RichText::GetLeftIconedValue(int value, std::string_view iconName, float verticalOffset) {
    return GetLeftIconedValue(std::to_string(value), iconName, verticalOffset);
}
std::string RichText::GetRightIconedValue(std::string_view value, int iconIndex, float verticalOffset) {
    // The offset is closed before the icon, so it moves the value alone. The last tag sets the
    // size to 100% for whatever is appended.
    return fmt::format("{0}{1}{2} <size=150%><sprite index=\"{3}\"><size=100%>", VerticalOffset(verticalOffset), value,
                       EndVerticalOffset(), iconIndex);
}
std::string RichText::GetRightIconedValue(int value, int iconIndex, float verticalOffset) {
    return GetRightIconedValue(std::to_string(value), iconIndex, verticalOffset);
}
std::string RichText::GetRightIconedValue(std::string_view value, std::string_view iconName, float verticalOffset) {
    return fmt::format("{0}{1}{2} <size=150%><sprite name=\"{3}\"><size=100%>", VerticalOffset(verticalOffset), value,
                       EndVerticalOffset(), iconName);
}
std::string RichText::GetRightIconedValue(int value, std::string_view iconName, float verticalOffset) {
    // The number becomes plain digits, without the K shortening of GetCurrencyString.
    return GetRightIconedValue(std::to_string(value), iconName, verticalOffset);
}

}  // namespace BriskTools::Menus::Utils
