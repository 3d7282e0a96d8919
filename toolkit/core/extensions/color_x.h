#pragma once
// Colour functions: hue-saturation-value colours and hexadecimal colour texts.
#include <stdexcept>
#include <string_view>

#include "engine/maths/maths.h"
#include "engine/render/texture.h"

namespace BriskTools::Core::Extensions {

/// Raised by HexToColor on text that is not hexadecimal.
struct FormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct ColorX {
    /// Hue, saturation, value and alpha, normally 0..1. Nothing is clamped:
    /// a value above 1 gives an over-bright colour, as glows need.
    struct HSVColor {
        float H = 0, S = 0, V = 0, A = 1;

        HSVColor() = default;
        HSVColor(float h, float s, float v, float a) : H(h), S(s), V(v), A(a) {}
        explicit HSVColor(const Engine::Color& color);
        Engine::Color ToRGB() const;
    };

    /// "FF8000" (no hash sign): red, green and blue from the pairs at 0, 2 and
    /// 4, fully opaque. Throws FormatError on anything else.
    static Engine::Color HexToColor(std::string_view s);
    /// colorB's red, green and blue with colorA's alpha.
    static Engine::Color WithColor(const Engine::Color& colorA, const Engine::Color& colorB) {
        return {colorB.r, colorB.g, colorB.b, colorA.a};
    }
    static Engine::Color WithAlpha(const Engine::Color& color, float alpha) {
        return {color.r, color.g, color.b, alpha};
    }
    /// A new width x height texture all of that colour, its pixels applied.
    static Engine::Texture& ToTexture2D(const Engine::Color& color, int width, int height);
};

}  // namespace BriskTools::Core::Extensions
