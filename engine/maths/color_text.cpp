/*
 * Converts colours to and from hex text, reads colour names, and converts between RGB and HSV.
 * Channels are floats with 1 as full strength, and text holds them as bytes from 0 to 255. Hue is
 * measured in turns, so 0 and 1 are both red.
 */
#include "engine/maths/color_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Colors {

namespace {
// Clamping first keeps the result within two hex digits. Halves round to the even neighbour in the
// default rounding mode: 0.5 gives 127.5 and so 128, or 80 in hex.
int Byte(float v) {
    return static_cast<int>(std::nearbyint(Maths::Clamp01(v) * 255.0f));
}

// Reads the first digits characters of s, which must have at least that many. The end check
// rejects a pair such as "1g", where from_chars stops after the 1 without an error.
bool HexDigits(std::string_view s, int digits, float& out) {
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + digits, v, 16);
    if (ec != std::errc() || end != s.data() + digits) return false;
    // A single digit stands for itself doubled, and 17 times it does just that: "8" gives 136,
    // which is 0x88, and "f" gives 255.
    out = digits == 1 ? static_cast<float>(v * 17) / 255.0f : static_cast<float>(v) / 255.0f;
    return true;
}

struct Named {
    std::string_view name;
    Color color;
};
// Names must be in lower case, since the look-up lowers only the text it is given.
constexpr Named kNames[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160 / 255.0f, 1}},
    {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
    {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.0f, 0, 1}},
    {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
    {"maroon", {128 / 255.0f, 0, 0, 1}},
    {"green", {0, 128 / 255.0f, 0, 1}},
    {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
    {"navy", {0, 0, 128 / 255.0f, 1}},
    {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
};
}  // namespace

std::string ToHexRGBA(const Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
}

std::string ToHexRGB(const Color& c) {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(c.r), Byte(c.g), Byte(c.b));
}

bool TryParseHtml(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const Named& n : kNames)
            if (text.size() == n.name.size() &&
                std::equal(text.begin(), text.end(), n.name.begin(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
                out = n.color;
                return true;
            }
        return false;
    }
    text.remove_prefix(1);
    // The length alone picks the form: 3 or 4 characters mean one digit a channel, 6 or 8 mean
    // two, and other lengths fail. "#f80" reads as 1, 136/255 and 0.
    int digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
    if (digits == 0) return false;
    // Alpha stays at 1 when the text gives only three channels.
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < text.size() / digits; ++k)
        if (!HexDigits(text.substr(k * digits), digits, ch[k])) return false;
    // Set only after every channel has parsed, so a bad digit leaves out untouched.
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

HSV RGBToHSV(const Color& c) {
    float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    float d = hi - lo;
    HSV out;
    out.v = hi;
    // Black has no brightness to divide by, so its saturation is 0.
    out.s = hi > 0 ? d / hi : 0;
    // Greys have no hue; leaving here also avoids dividing by a zero d below.
    if (d <= 0) return out;
    float h;
    if (hi == c.r)
        h = (c.g - c.b) / d;
    else if (hi == c.g)
        h = 2 + (c.b - c.r) / d;
    else
        h = 4 + (c.r - c.g) / d;
    // h counts sixths of a turn from red and is negative for reds that lean to blue: (1, 0, 0.5)
    // gives -0.5, then -0.083, which wraps to about 0.917.
    h /= 6;
    out.h = h < 0 ? h + 1 : h;
    return out;
}

Color HSVToRGB(float h, float s, float v) {
    if (s <= 0) return {v, v, v, 1};
    // Only the fraction of h counts, so -0.25 is the same hue as 0.75.
    float hh = (h - std::floor(h)) * 6;
    // For a tiny negative h the subtraction above can round to a full 1, making hh 6; the
    // remainder brings that back to sector 0, red.
    int sector = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    // Within a sector one channel stays at v, one at p, and the third falls along q or rises along
    // t. For h = 0.25 with s = v = 1, hh is 1.5, so sector 1 with f = 0.5 gives (0.5, 1, 0).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

}  // namespace Engine::Colors
