/*
 * Splits a string into styled elements in one pass from left to right. ParseRichText stamps each
 * element with the style in force and offers each candidate tag to ApplyTag, which changes the
 * style stacks or appends an element of its own. Whatever ApplyTag refuses is read again as plain
 * characters through NextCodepoint, so bad markup shows up as text and no error is reported.
 */
#include "engine/canvas/rich_text.h"

#include <charconv>

namespace Engine {

namespace {

// Decodes one UTF-8 character; a broken byte reads as itself.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // Also true when the sequence would run past the end of the string. The caller must pass i
    // inside the string.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return c;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F, so
    // cp goes 0x2, 0x82, 0x20AC.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the bytes after it get decoded afresh.
            ++i;
            return c;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// The whole string has to be a number: "24px" stops early at the p and is refused.
std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

bool IsIgnoredTag(std::string_view name) {
    for (std::string_view t : {"s", "u", "sub", "sup", "mark", "font", "align", "voffset"})
        if (name == t) return true;
    return false;
}

// Colours and sizes are stacks so that an end tag brings back the enclosing value; bold and italic
// count their open tags, so one </b> inside two <b> leaves the text bold.
struct Style {
    std::vector<std::optional<Color>> colors;
    std::vector<std::pair<float, std::optional<float>>> sizes;  // scale, absolute
    int bold = 0, italic = 0;
};

// Applies one tag's body (between < and >); false when it is not a tag we know.
bool ApplyTag(std::string_view body, Style& st, std::vector<RichElement>& out, const RichElement& base) {
    // On false the caller restores both st and out, so a branch may give up at any point.
    if (body.empty()) return false;
    bool closing = body.front() == '/';
    if (closing) body.remove_prefix(1);
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);
    size_t eq = body.find('=');
    size_t space = body.find(' ');
    // npos is the largest size_t, so min picks whichever separator exists. "size=24" gives the
    // name "size", and "sprite name=X" gives "sprite".
    std::string_view name = body.substr(0, std::min(eq, space));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (closing) {
        if (!value.empty()) return false;
        if (name == "color") {
            // An end tag with nothing open is still accepted, and simply disappears from the text.
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (name == "size") {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else if (name == "b") {
            st.bold = std::max(0, st.bold - 1);
        } else if (name == "i") {
            st.italic = std::max(0, st.italic - 1);
        } else if (!IsIgnoredTag(name)) {
            return false;
        }
        return true;
    }
    if (name == "color") {
        auto c = ParseHexColor(Unquote(value));
        if (!c) return false;
        st.colors.push_back(c);
    } else if (name == "size") {
        value = Unquote(value);
        // "150%" is stored as scale 1.5 with no absolute size, "24" as an absolute 24. Only the
        // top entry is used later, so nested percentages do not multiply.
        bool percent = !value.empty() && value.back() == '%';
        auto n = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!n || *n < 0) return false;
        if (percent)
            st.sizes.push_back({*n / 100.0f, std::nullopt});
        else
            st.sizes.push_back({1.0f, *n});
    } else if (name == "b" && eq == std::string_view::npos) {
        ++st.bold;
    } else if (name == "i" && eq == std::string_view::npos) {
        ++st.italic;
    } else if (name == "br" && eq == std::string_view::npos) {
        RichElement e = base;
        e.kind = RichElement::Break;
        e.codepoint = '\n';
        out.push_back(e);
    } else if (name == "sprite") {
        // <sprite name=X>, <sprite name="X">, <sprite index=N>, <sprite index="N">
        std::string_view attrs = body.substr(std::string_view("sprite").size());
        while (!attrs.empty() && attrs.front() == ' ') attrs.remove_prefix(1);
        size_t e2 = attrs.find('=');
        if (e2 == std::string_view::npos) return false;
        std::string_view key = attrs.substr(0, e2);
        std::string_view v = Unquote(attrs.substr(e2 + 1));
        RichElement e = base;
        e.kind = RichElement::Sprite;
        // A quote or space left inside the value means extra attributes or unbalanced quotes, and
        // the tag is refused.
        if (key == "name" && !v.empty() && v.find_first_of("\" ") == std::string_view::npos) {
            e.spriteName = std::string(v);
        } else if (key == "index") {
            auto n = ParseNumber(v);
            // Fractions are refused: 1.5 becomes 1 as an int, which no longer equals 1.5.
            if (!n || *n < 0 || *n != static_cast<float>(static_cast<int>(*n))) return false;
            e.spriteIndex = static_cast<int>(*n);
        } else {
            return false;
        }
        out.push_back(e);
    } else if (IsIgnoredTag(name)) {
        // Accepted; nothing to draw differently.
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 1 when only six digits are given: "#FF8000" yields 1, about 0.502, 0 and 1.
    float ch[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
        unsigned v = 0;
        auto [end, ec] = std::from_chars(hex.data() + 2 * k, hex.data() + 2 * k + 2, v, 16);
        // The end check catches a bad second digit, as in "1G", where parsing succeeds but stops
        // after one character.
        if (ec != std::errc() || end != hex.data() + 2 * k + 2) return std::nullopt;
        ch[k] = static_cast<float>(v) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<RichElement> ParseRichText(std::string_view text, bool rich) {
    std::vector<RichElement> out;
    Style st;
    size_t i = 0;
    while (i < text.size()) {
        RichElement e;
        if (!st.colors.empty()) e.color = st.colors.back();
        if (!st.sizes.empty()) {
            e.sizeScale = st.sizes.back().first;
            e.size = st.sizes.back().second;
        }
        e.bold = st.bold > 0;
        e.italic = st.italic > 0;
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            size_t reopen = text.find('<', i + 1);
            // A '<' starts a tag only if its '>' comes before the next '<'. In "a < b <b>x" the
            // first one is therefore text and the second opens bold.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                Style saved = st;
                size_t mark = out.size();
                if (ApplyTag(text.substr(i + 1, close - i - 1), st, out, e)) {
                    i = close + 1;
                    continue;
                }
                st = saved;
                out.resize(mark);
            }
        }
        // After a refused tag this takes just the '<'; the following rounds read the rest of it as
        // text. Each round moves i forward, which is what ends the loop.
        uint32_t cp = NextCodepoint(text, i);
        // Newlines become breaks even when rich is off.
        if (cp == '\n') e.kind = RichElement::Break;
        e.codepoint = cp;
        out.push_back(e);
    }
    return out;
}

}  // namespace Engine
