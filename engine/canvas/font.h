#pragma once
// Fonts: metrics straight from a TrueType or OpenType file, so text lays out
// the same with or without a window, and a signed-distance-field atlas of
// the glyphs, filled only as glyphs are drawn, that stays crisp at any size.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

class Font : public Asset {
public:
    static void Describe(TypeBuilder<Font>& type);
    Font();
    ~Font() override;
    /// The run's default face (League Spartan from the system's fonts).
    static Font& Default();
    /// A font from a file: relative to the content folder, or absolute.
    static Font& Load(const std::string& file, std::string name = "Font");

    bool HasFace() const { return face_ != nullptr; }
    // Metrics, in pixels for a font of that size.
    float Ascent(float size) const { return ascent_ * size; }
    float Descent(float size) const { return descent_ * size; }  // below 0
    float LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * size; }
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t a, uint32_t b, float size) const;

    struct Glyph {
        Vector2 min{0}, max{0};      // the quad, in ems from the pen on the baseline
        Vector2 uvMin{0}, uvMax{0};  // in the atlas
        bool present = false;
    };
    /// The glyph's place in the atlas, drawn into it on first use.
    const Glyph& GetGlyph(uint32_t codepoint);
    Texture* Atlas() const { return atlas_.Get(); }
    /// How far, in ems, the atlas's distance field reaches past an edge.
    float FieldReach() const;

    void OnLoaded() override;

private:
    void Open(const std::string& path);
    struct Face;
    std::string file_;
    std::unique_ptr<Face> face_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
    mutable std::map<uint32_t, float> advances_;
    std::map<uint32_t, Glyph> glyphs_;
    Ref<Texture> atlas_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

/// Named pictures that text shows inline with <sprite name=X>.
class SpriteSet : public Asset {
public:
    static void Describe(TypeBuilder<SpriteSet>& type);
    Sprite* Find(std::string_view name) const;
    Sprite* At(int index) const;
    void Add(Sprite* s) { sprites_.emplace_back(s); }

private:
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace Engine
