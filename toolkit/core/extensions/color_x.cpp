/*
 * Converts colours between RGB, hue-saturation-value and hexadecimal text, and makes single-colour
 * textures. Hue is stored as a fraction of a full turn, which both HSV conversions split into six
 * sectors.
 */
#include "toolkit/core/extensions/color_x.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace BriskTools::Core::Extensions {

ColorX::HSVColor::HSVColor(const Engine::Color& c) : A(c.a) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    V = max;
    S = max > 0 ? delta / max : 0;
    if (delta <= 0) {
        H = 0;
        return;
    }
    // Each branch measures from the strongest channel's sector: red 0, green 2, blue 4. For (1, 0,
    // 0.5) this gives -0.5, which becomes -0.083 and wraps to 0.917.
    float h = c.r == max ? (c.g - c.b) / delta : c.g == max ? 2 + (c.b - c.r) / delta : 4 + (c.r - c.g) / delta;
    h /= 6;
    H = h < 0 ? h + 1 : h;
}

Engine::Color ColorX::HSVColor::ToRGB() const {
    if (S == 0) return {V, V, V, A};
    const float h6 = H * 6;
    const float sector = std::floor(h6);
    const float f = h6 - sector;
    const float p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
    // The double modulo also wraps hues outside 0..1: H = -0.25 gives sector -2, which becomes 4.
    switch (((static_cast<int>(sector) % 6) + 6) % 6) {
        case 0: return {V, t, p, A};
        case 1: return {q, V, p, A};
        case 2: return {p, V, t, A};
        case 3: return {p, q, V, A};
        case 4: return {t, p, V, A};
        default: return {V, p, q, A};
    }
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Engine::Color ColorX::HexToColor(std::string_view s) {
    // Only the first six characters are read, and this check keeps the pair indexing below in
    // bounds.
    if (s.size() < 6) throw FormatError("Not a hexadecimal colour: \"" + std::string(s) + "\"");
    float channel[3];
    for (int k = 0; k < 3; ++k) {
        const int hi = HexDigit(s[static_cast<size_t>(2 * k)]);
        const int lo = HexDigit(s[static_cast<size_t>(2 * k + 1)]);
        if (hi < 0 || lo < 0) throw FormatError("Not a hexadecimal colour: \"" + std::string(s) + "\"");
        // The pair "80" is 8 * 16 + 0 = 128, giving about 0.502.
        channel[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], 1};
}

Engine::Texture& ColorX::ToTexture2D(const Engine::Color& color, int width, int height) {
    Engine::Texture& texture = Engine::Texture::Create(width, height, color);
    texture.Apply();
    return texture;
}

}  // namespace BriskTools::Core::Extensions
