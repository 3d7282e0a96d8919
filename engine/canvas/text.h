#pragma once
// Text: a label drawn from a font's distance-field atlas, with wrapping,
// alignment, automatic sizing, an outline and rich-text tags (see
// rich_text.h). Its layout is computed headless exactly as when drawn.
// The outline is drawn by the text shader from the material's
// "_OutlineColor" and "_OutlineWidth" (a fraction of the field's reach).

#include <string>
#include <vector>

#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rich_text.h"

namespace Engine {

struct TextLayout {
    struct Placed {
        Vector2 pen{0};  // on the baseline, in the rectangle's frame
        float size = 0;
        const RichElement* element = nullptr;
        Sprite* sprite = nullptr;
        size_t line = 0;
    };
    std::vector<RichElement> elements;
    std::vector<Placed> placed;
    std::vector<float> lineWidths;
    float fontSize = 0;  // the size used, after automatic sizing
    float width = 0, height = 0;
    bool fits = true;
};

class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    void SetFont(Font* f) { font_ = Ref<Font>(f); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool Wrapping() const { return wrapping_; }
    void SetWrapping(bool v) { wrapping_ = v; }
    bool RichText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    /// Shrinks the size from the largest to the smallest until the text fits.
    void SetAutoSize(bool v) { autoSize_ = v; }
    void SetFontSizeMin(float s) { fontSizeMin_ = s; }
    void SetFontSizeMax(float s) { fontSizeMax_ = s; }
    void SetOutlineWidth(float w) { outlineWidth_ = Maths::Clamp01(w); }
    void SetSpriteSet(SpriteSet* s) { sprites_ = Ref<SpriteSet>(s); }

    /// The layout for the current text, size and rectangle.
    const TextLayout& Layout();
    float RenderedFontSize() { return Layout().fontSize; }
    int LineCount() { return static_cast<int>(Layout().lineWidths.size()); }
    /// The width and height the text takes at its own size (the largest when
    /// it sizes itself): unwrapped, or wrapped at wrapWidth when above 0 and
    /// the text wraps.
    Vector2 PreferredSize(float wrapWidth = 0) const;

    /// Where a caret after the first `characters` code points of the first
    /// line stands, as x in the rectangle's frame (plain text on one line).
    float CaretX(size_t characters);

    void AppendItems(std::vector<DrawItem>& out, const Vector4& clipRect, float groupAlpha) override;

private:
    Font& UsedFont() const;
    TextLayout Build(float size, float maxWidth) const;

    std::string text_;
    Ref<Font> font_;
    float fontSize_ = 36;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrapping_ = true;
    bool richText_ = true;
    bool autoSize_ = false;
    float fontSizeMin_ = 18, fontSizeMax_ = 72;
    float lineSpacing_ = 0;
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0;
    Ref<SpriteSet> sprites_;

    // The layout's inputs when it was last built.
    struct Key {
        std::string text;
        const Font* font = nullptr;
        float size = 0, min = 0, max = 0, spacing = 0;
        Vector2 rect{0};
        bool wrapping = false, rich = false, autoSize = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        const SpriteSet* sprites = nullptr;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key key_;
    bool built_ = false;
    TextLayout layout_;
};

}  // namespace Engine
