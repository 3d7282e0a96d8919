#pragma once
// Rich text: the tags a label understands, parsed into styled characters.
//   <color=#RRGGBB> <color=#RRGGBBAA> </color>   <size=150%> <size=24> </size>
//   <b> </b>  <i> </i>  <br>  <sprite name=X> <sprite name="X"> <sprite index=N>
// Layout-only tags (<s>, <u>, <sub>, <sup>, <mark>, <font>, <align>,
// <voffset> and their ends) are accepted and have no effect. Any other tag,
// and any malformed one, is plain text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

struct RichElement {
    enum Kind { Char, Sprite, Break } kind = Char;
    uint32_t codepoint = 0;
    std::optional<Color> color;  // unset: the label's colour
    float sizeScale = 1;         // relative to the label's size
    std::optional<float> size;   // absolute, when set: wins over the scale
    bool bold = false, italic = false;
    std::string spriteName;  // for a sprite: by name, or by index when empty
    int spriteIndex = -1;
    friend bool operator==(const RichElement&, const RichElement&) = default;
};

/// Elements of a string; with rich off every character is plain.
std::vector<RichElement> ParseRichText(std::string_view text, bool rich = true);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace Engine
