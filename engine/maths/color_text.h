#pragma once
// Colours as text and in hue, saturation and value.

#include <string>
#include <string_view>

#include "engine/maths/maths.h"

namespace Engine::Colors {

/// "RRGGBBAA" in upper case; channels are clamped, then rounded half to even.
std::string ToHexRGBA(const Color& c);
/// "RRGGBB" in upper case.
std::string ToHexRGB(const Color& c);
/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "grey",
/// "orange"...). On failure out is left as it was and false is returned.
bool TryParseHtml(std::string_view text, Color& out);

/// Hue, saturation and value, each from 0 to 1 (the hue wraps).
struct HSV {
    float h = 0, s = 0, v = 0;
};
HSV RGBToHSV(const Color& c);
/// Alpha 1. The value is not clamped, so a value above 1 gives channels
/// above 1.
Color HSVToRGB(float h, float s, float v);

}  // namespace Engine::Colors
