/*
 * Lays a label's text out in lines and turns the result into draw items of glyph and sprite quads.
 * Build parses, wraps and stacks the lines with the block's top at y zero; Layout chooses the font
 * size, shifts Build's result into the rectangle and caches it under a key. CaretX and AppendItems
 * start from that cached layout, while PreferredSize calls Build directly and leaves the cache
 * alone.
 */
#include "engine/canvas/text.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Name("Engine.Text").Base<Graphic>();
    type.Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("wrapping", &Text::wrapping_)
        .Field("richText", &Text::richText_)
        .Field("autoSize", &Text::autoSize_)
        .Field("fontSizeMin", &Text::fontSizeMin_)
        .Field("fontSizeMax", &Text::fontSizeMax_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("outlineColor", &Text::outlineColor_)
        .Field("outlineWidth", &Text::outlineWidth_)
        .Field("spriteSet", &Text::sprites_);
}

Font& Text::UsedFont() const {
    return font_ ? *font_ : Font::Default();
}

namespace {
float ElementSize(const RichElement& e, float size) {
    return e.size ? *e.size : size * e.sizeScale;
}
// Used both for where a line may break and for what is trimmed from its width; other kinds of
// space count as visible characters.
bool IsSpace(const RichElement& e) {
    return e.kind == RichElement::Char && (e.codepoint == ' ' || e.codepoint == '\t');
}
}  // namespace

TextLayout Text::Build(float size, float maxWidth) const {
    Font& font = UsedFont();
    TextLayout out;
    out.elements = ParseRichText(text_, richText_);
    out.fontSize = size;
    const auto& els = out.elements;

    struct Line {
        size_t begin = 0, end = 0;  // elements
        float width = 0;
        float size = 0;  // the largest size on the line
    };
    std::vector<Line> lines;
    // These arrays run parallel to els, so one index serves for an element, its x, its size and
    // its sprite.
    std::vector<float> x(els.size(), 0), sizes(els.size(), 0);
    std::vector<Sprite*> sprites(els.size(), nullptr);
    // A sprite takes a square as high as the font's ascent to descent at its size. Bold adds 4% of
    // the size, which leaves room for the shifted second pass in AppendItems.
    auto advance = [&](size_t i) {
        const RichElement& e = els[i];
        float s = sizes[i];
        if (e.kind == RichElement::Sprite) return s * (font.Ascent(1) - font.Descent(1));
        if (e.kind == RichElement::Break) return 0.0f;
        float a = font.Advance(e.codepoint, s);
        if (e.bold) a += s * 0.04f;
        return a;
    };
    // A sprite that is not found stays null here; it still takes its width in the line but is not
    // drawn.
    for (size_t i = 0; i < els.size(); ++i) {
        sizes[i] = ElementSize(els[i], size);
        if (els[i].kind == RichElement::Sprite && sprites_)
            sprites[i] =
                els[i].spriteName.empty() ? sprites_->At(els[i].spriteIndex) : sprites_->Find(els[i].spriteName);
    }

    Line line;
    float pen = 0;
    size_t lastSpace = SIZE_MAX;  // a break after this element is allowed
    // Closes the line at end (exclusive) and starts the next one there with the pen at zero. It
    // reads x, so it must run before the elements of a moved word get new positions.
    auto finish = [&](size_t end) {
        line.end = end;
        // Trailing spaces take no width.
        float w = 0;
        for (size_t k = line.begin; k < end; ++k)
            if (!IsSpace(els[k])) w = std::max(w, x[k] + advance(k));
        line.width = w;
        // Starting from the label's size means that an empty line, or one with only smaller text,
        // keeps the normal height; only larger elements raise it.
        line.size = size;
        for (size_t k = line.begin; k < end; ++k)
            if (els[k].kind != RichElement::Break) line.size = std::max(line.size, sizes[k]);
        lines.push_back(line);
        line = Line{};
        line.begin = end;
        pen = 0;
        lastSpace = SIZE_MAX;
    };
    for (size_t i = 0; i < els.size(); ++i) {
        const RichElement& e = els[i];
        if (e.kind == RichElement::Break) {
            // The break belongs to the line it ends, hence i + 1.
            finish(i + 1);
            continue;
        }
        float a = advance(i);
        // Spaces never cause a wrap and may hang over the edge. The i > line.begin test keeps at
        // least one element on each line, even when that element is wider than maxWidth, and the
        // small tolerance absorbs rounding.
        if (wrapping_ && maxWidth > 0 && !IsSpace(e) && pen + a > maxWidth + 1e-3f && i > line.begin) {
            if (lastSpace != SIZE_MAX && lastSpace >= line.begin) {
                // Move the word after the last space onto a new line.
                size_t start = lastSpace + 1;
                // With letters and spaces 10 wide, no kerning and maxWidth 50, "aa bbb" overflows
                // at the last b: the first line ends after the space with width 20, the two
                // earlier b move to 0 and 10, and the last one lands at 20.
                finish(start);
                for (size_t k = start; k < i; ++k) {
                    x[k] = pen;
                    pen += advance(k);
                }
            } else {
                finish(i);  // a word longer than the line breaks where it must
            }
        }
        // Kerning applies only between two characters on the same line, so a line's first element
        // stays at zero.
        if (i > line.begin && els[i - 1].kind == RichElement::Char && e.kind == RichElement::Char)
            pen += font.Kerning(els[i - 1].codepoint, e.codepoint, sizes[i]);
        x[i] = pen;
        pen += a;
        if (IsSpace(e)) lastSpace = i;
    }
    // Empty text still yields one line and so has a height. A break at the very end adds no
    // further empty line, because line.begin has then reached the end.
    if (line.begin < els.size() || lines.empty()) finish(els.size());

    // Stack the lines from the top; each is as tall as its largest size.
    float y = 0;
    // y runs downwards from zero. With ascent 30, line height 40, descent -8 and no extra spacing,
    // two lines have baselines -30 and -70, and the height is 70 + 8 = 78.
    std::vector<float> baselines;
    for (size_t l = 0; l < lines.size(); ++l) {
        float s = lines[l].size;
        if (l > 0)
            y -= font.LineHeight(s) + lineSpacing_ * s;
        else
            y -= font.Ascent(s);
        baselines.push_back(y);
        out.lineWidths.push_back(lines[l].width);
        out.width = std::max(out.width, lines[l].width);
    }
    out.height = lines.empty() ? 0 : -y - font.Descent(lines.back().size);
    for (size_t l = 0; l < lines.size(); ++l)
        for (size_t k = lines[l].begin; k < lines[l].end; ++k) {
            // Spaces and breaks stay in elements, where CaretX needs them, but get no placed
            // entry.
            if (els[k].kind == RichElement::Break || IsSpace(els[k])) continue;
            // The entry points into out.elements. Moving the layout keeps that buffer, but a
            // copied layout would still point at the elements of the one it came from.
            out.placed.push_back({{x[k], baselines[l]}, sizes[k], &els[k], sprites[k], l});
        }
    return out;
}

const TextLayout& Text::Layout() {
    RectTransform* rect = GetRect();
    Vector2 box = rect ? rect->Rect().Size() : Vector2(0);
    // The font and sprite set are compared by address. The outline is left out because it does not
    // move anything; AppendItems puts it on the material.
    Key key{text_, font_.Get(), fontSize_, fontSizeMin_, fontSizeMax_, lineSpacing_,
            box,   wrapping_,   richText_, autoSize_,    alignment_,   sprites_.Get()};
    if (built_ && key == key_) return layout_;
    key_ = key;
    built_ = true;
    // Zero tells Build there is no limit, so a rectangle of zero width does not wrap either.
    float maxWidth = wrapping_ ? box.x : 0;
    auto fits = [&](const TextLayout& l) { return l.height <= box.y + 1e-3f && l.width <= box.x + 1e-3f; };
    if (autoSize_) {
        // Whole sizes from the largest down; the smallest is used when nothing fits.
        float s = std::max(fontSizeMax_, fontSizeMin_);
        layout_ = Build(s, maxWidth);
        while (!fits(layout_) && s > fontSizeMin_) {
            s = std::max(fontSizeMin_, std::floor(s - 1));
            layout_ = Build(s, maxWidth);
        }
    } else {
        layout_ = Build(fontSize_, maxWidth);
    }
    layout_.fits = fits(layout_);

    // Align: lines across the rectangle, the block down it.
    UIRect r = rect ? rect->Rect() : UIRect{};
    // Relies on TextAnchor running left, centre, right within upper, middle, lower. Value 5 gives
    // fx 1 and fy 0.5: the right edge, halfway down.
    int a = static_cast<int>(alignment_);
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    // With r.y -50, height 100, a block 40 high and fy 0.5, top is 50 - 60 * 0.5 = 20, so the
    // block spans 20 to -20.
    float top = r.y + r.height - (r.height - layout_.height) * fy;
    for (auto& p : layout_.placed) {
        // The pens are shifted in place, which is right only once per Build; the early return
        // above keeps a cached layout from being shifted again.
        p.pen.x += r.x + (r.width - layout_.lineWidths[p.line]) * fx;
        p.pen.y += top;
    }
    return layout_;
}

Vector2 Text::PreferredSize(float wrapWidth) const {
    float size = autoSize_ ? std::max(fontSizeMax_, fontSizeMin_) : fontSize_;
    // A negative wrapWidth is raised to zero and so means unwrapped.
    TextLayout l = Build(size, wrapping_ ? std::max(wrapWidth, 0.0f) : 0);
    return {l.width, l.height};
}

float Text::CaretX(size_t characters) {
    const TextLayout& layout = Layout();
    UIRect r = GetRect() ? GetRect()->Rect() : UIRect{};
    float width = 0;
    Font& font = UsedFont();
    uint32_t previous = 0;
    size_t n = 0;
    // Adds up advances from elements rather than placed, so spaces count. It stops at the first
    // break or sprite, and a count beyond the text gives the end of the line.
    for (const RichElement& e : layout.elements) {
        if (n++ >= characters || e.kind != RichElement::Char) break;
        if (previous) width += font.Kerning(previous, e.codepoint, layout.fontSize);
        width += font.Advance(e.codepoint, layout.fontSize);
        previous = e.codepoint;
    }
    // This width leaves out trailing spaces while the caret's own width includes them, so typing a
    // space in centred text moves the caret but not the letters.
    float line = layout.lineWidths.empty() ? 0 : layout.lineWidths[0];
    switch (alignment_) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return r.Center().x - line * 0.5f + width;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return r.x + r.width - line + width;
        default: return r.x + width;
    }
}

void Text::AppendItems(std::vector<DrawItem>& out, const Vector4& clipRect, float groupAlpha) {
    const TextLayout& layout = Layout();
    Font& font = UsedFont();
    Color base = DrawColor();
    UIMeshBuilder glyphs;
    // Inline sprites are drawn in their own items, one per texture.
    std::vector<std::pair<Texture*, UIMeshBuilder>> pictures;
    for (const auto& p : layout.placed) {
        const RichElement& e = *p.element;
        // A colour tag replaces the label's colour; its alpha and a button's tint still apply.
        Color c = e.color ? Color{e.color->r * tint_.r, e.color->g * tint_.g, e.color->b * tint_.b, e.color->a * base.a}
                          : base;
        if (e.kind == RichElement::Sprite) {
            if (!p.sprite) continue;
            Texture* t = p.sprite->GetTexture();
            // Finds the batch for this texture or adds one; the order of first appearance later
            // decides each batch's slot.
            auto it = std::find_if(pictures.begin(), pictures.end(), [&](auto& q) { return q.first == t; });
            if (it == pictures.end()) it = pictures.insert(pictures.end(), {t, UIMeshBuilder{}});
            Vector4 px = p.sprite->Rect();
            Vector2 size = t ? Vector2(t->Width(), t->Height()) : Vector2(1);
            // A sprite without a usable rectangle shows its whole texture.
            if (px.z <= 0 || px.w <= 0) px = {0, 0, size.x, size.y};
            // The same square that Build reserved, standing on the descent line instead of the
            // baseline.
            float h = p.size * (font.Ascent(1) - font.Descent(1));
            Vector2 min(p.pen.x, p.pen.y + font.Descent(p.size));
            // Inline sprites keep white so they show their own colours, with the alpha.
            it->second.Quad(min, min + Vector2(h), Vector2(px.x, px.y) / size, Vector2(px.x + px.z, px.y + px.w) / size,
                            {1, 1, 1, c.a});
            continue;
        }
        const Font::Glyph& g = font.GetGlyph(e.codepoint);
        if (!g.present) continue;
        Vector2 min = p.pen + g.min * p.size, max = p.pen + g.max * p.size;
        // Italic shifts each corner sideways by 0.2 of its height above the baseline: 25 above
        // moves 5 right, 5 below moves 1 left, and points on the baseline stay put.
        float slant = e.italic ? 0.2f : 0;
        uint32_t i0 = glyphs.Vertex(min + Vector2(min.y - p.pen.y, 0) * slant, g.uvMin, c);
        uint32_t i1 = glyphs.Vertex({min.x + (max.y - p.pen.y) * slant, max.y}, {g.uvMin.x, g.uvMax.y}, c);
        uint32_t i2 = glyphs.Vertex({max.x + (max.y - p.pen.y) * slant, max.y}, g.uvMax, c);
        uint32_t i3 = glyphs.Vertex({max.x + (min.y - p.pen.y) * slant, min.y}, {g.uvMax.x, g.uvMin.y}, c);
        glyphs.indices.insert(glyphs.indices.end(), {i0, i1, i2, i0, i2, i3});
        if (e.bold) {  // a second pass, a little to the right
            float dx = p.size * 0.03f;
            // n is taken after the glyph's four vertices were added, so n - 4 to n - 1 are its
            // corners and the copies become n to n + 3. Nothing may add vertices in between.
            uint32_t n = static_cast<uint32_t>(glyphs.positions.size());
            for (uint32_t k = 0; k < 4; ++k) {
                Vector3 q = glyphs.positions[n - 4 + k];
                glyphs.Vertex({q.x + dx, q.y}, glyphs.uvs[n - 4 + k], c);
            }
            glyphs.indices.insert(glyphs.indices.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
        }
    }
    // Each slot is written once per call: the item keeps a pointer to the slot's mesh, so a second
    // write would alter an item already queued. A label without visible glyphs queues no glyph
    // item.
    auto emit = [&](UIMeshBuilder& mb, size_t slot, const Material* material) {
        if (mb.Empty()) return;
        Mesh& mesh = OwnMesh(slot);
        mb.WriteTo(mesh);
        DrawItem item;
        item.mesh = &mesh;
        item.material = material;
        item.world = GetTransform().LocalToWorld();
        item.castShadows = item.receiveShadows = false;
        item.clipRect = clipRect;
        item.alpha = groupAlpha;
        if (Canvas* canvas = GetCanvas()) item.sortingOrder = canvas->SortingOrder();
        out.push_back(item);
    };
    // An override replaces the glyph material only, and receives neither the atlas nor the outline
    // values from here; sprites keep their own materials.
    const Material* glyphMaterial = MaterialOverride();
    if (!glyphMaterial) {
        Material& m = OwnMaterial(0, ShaderKind::Text);
        // Each property is compared first, so an unchanged label leaves its material untouched.
        if (m.MainTexture() != font.Atlas()) m.SetTexture("_BaseMap", font.Atlas());
        if (m.GetColor("_OutlineColor") != outlineColor_) m.SetColor("_OutlineColor", outlineColor_);
        if (m.GetFloat("_OutlineWidth") != outlineWidth_) m.SetFloat("_OutlineWidth", outlineWidth_);
        if (m.GetFloat("_FieldReach") != font.FieldReach()) m.SetFloat("_FieldReach", font.FieldReach());
        glyphMaterial = &m;
    }
    emit(glyphs, 0, glyphMaterial);
    for (size_t k = 0; k < pictures.size(); ++k) {
        // Slot 0 belongs to the glyphs, so sprite batches start at 1. They are queued after the
        // glyphs.
        Material& m = OwnMaterial(k + 1, ShaderKind::UI);
        if (m.MainTexture() != pictures[k].first) m.SetTexture("_BaseMap", pictures[k].first);
        emit(pictures[k].second, k + 1, &m);
    }
}

}  // namespace Engine
