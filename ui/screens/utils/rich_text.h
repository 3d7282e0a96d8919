#pragma once
// RichText: markup for labels, as text. Colours are written RRGGBBAA in
// upper case.
//
//     label.SetText(RichText::GetRightIconedValue(RichText::GetCurrencyString(money, true), "CoinIcon", 0.1f));

#include <string>
#include <string_view>

#include "engine/maths/maths.h"

namespace BriskTools::Menus::Utils {

struct RichText {
    enum class TimeFormats { FourDigits = 0, ThreeDigits = 1 };
    enum class TextAligns { Left = 0, Center = 1, Right = 2, BackToDefault = 3 };

    static constexpr const char* K_FORMAT = "{0}.{1} K";
    static constexpr int TEN_K_INT = 10000, K_INT = 1000, C_INT = 100;

    /// Whole seconds, rounded up: "01:05" in four digits, "1:05" in three.
    static std::string GetTimeString(float time, TimeFormats format);
    /// Whole units, rounded down; from 10000 on with compression "12.3 K".
    static std::string GetCurrencyString(float value, bool compressAtTenK);

    static std::string Align(TextAligns alignment);
    static std::string Color(const Engine::Color& color);
    static std::string Color(std::string_view text, const Engine::Color& color);
    static std::string BackToDefaultColor() { return "</color>"; }
    static std::string Italic(std::string_view text);
    static std::string Bold(std::string_view text);
    static std::string Strikethrough(std::string_view text);
    static std::string Underline(std::string_view text);
    static std::string Font(std::string_view text, std::string_view fontAssetName);
    static std::string Mark(std::string_view text, const Engine::Color& markColor);
    static std::string Subscript(std::string_view text);
    static std::string Superscript(std::string_view text);
    static std::string FontSize(int size);
    /// A share: 1.5 is 150%.
    static std::string FontSize(float percentSize);
    /// In ems, with two decimals.
    static std::string VerticalOffset(float offset);
    static std::string EndVerticalOffset() { return "</voffset>"; }
    static std::string GetTextIcon(std::string_view name);
    static std::string GetTextIcon(int index);

    /// A large icon, then the value raised by the offset (left open to the
    /// end of the text).
    static std::string GetLeftIconedValue(std::string_view value, int iconIndex, float verticalOffset);
    static std::string GetLeftIconedValue(int value, int iconIndex, float verticalOffset);
    static std::string GetLeftIconedValue(std::string_view value, std::string_view iconName, float verticalOffset);
    static std::string GetLeftIconedValue(int value, std::string_view iconName, float verticalOffset);
    /// The value raised by the offset, then a large icon.
    static std::string GetRightIconedValue(std::string_view value, int iconIndex, float verticalOffset);
    static std::string GetRightIconedValue(int value, int iconIndex, float verticalOffset);
    static std::string GetRightIconedValue(std::string_view value, std::string_view iconName, float verticalOffset);
    static std::string GetRightIconedValue(int value, std::string_view iconName, float verticalOffset);
};

}  // namespace BriskTools::Menus::Utils
