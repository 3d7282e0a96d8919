#include "engine/canvas/font.h"

#include <stb_truetype.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/runtime.h"

namespace Engine {

namespace {
constexpr int kAtlasSize = 1024;
constexpr float kBasePixels = 48;  // glyph size in the atlas
constexpr int kPadding = 6;        // pixels of field around each glyph
constexpr unsigned char kOnEdge = 128;
constexpr float kPixelDistanceScale = 128.0f / kPadding;
constexpr const char* kDefaultFile = GARAGE_DEFAULT_FONT;

struct DefaultFont {
    Ref<Font> font;
};
}  // namespace

struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float unitScale = 0;  // font units to ems
};

void Font::Describe(TypeBuilder<Font>& type) {
    type.Name("Engine.Font").Base<Asset>();
    type.Field("file", &Font::file_);
}

Font::Font() = default;
Font::~Font() = default;

Font& Font::Default() {
    DefaultFont& d = Runtime::Current().GetStorage().Get<DefaultFont>();
    if (!d.font) d.font = Ref<Font>(&Load(kDefaultFile, "Default"));
    return *d.font;
}

Font& Font::Load(const std::string& file, std::string name) {
    Font& f = Asset::Make<Font>(std::move(name));
    f.file_ = file;
    f.OnLoaded();
    return f;
}

void Font::OnLoaded() {
    if (file_.empty()) return;
    std::filesystem::path path(file_);
    if (path.is_relative()) path = ContentLibrary::Get().Folder() / path;
    Open(path.string());
}

void Font::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    auto face = std::make_unique<Face>();
    face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->data.empty() ||
        !stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
        Log::Error("{}: the font {} cannot be read; text uses plain metrics", Name(), path);
        return;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    // Ems: the size is the distance from the lowest descender to the highest ascender.
    face->unitScale = 1.0f / static_cast<float>(ascent - descent);
    ascent_ = ascent * face->unitScale;
    descent_ = descent * face->unitScale;
    lineGap_ = gap * face->unitScale;
    face_ = std::move(face);
    advances_.clear();
}

float Font::Advance(uint32_t cp, float size) const {
    auto it = advances_.find(cp);
    if (it == advances_.end()) {
        float em = 0.5f;
        if (face_) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advance, &bearing);
            em = advance * face_->unitScale;
        }
        it = advances_.emplace(cp, em).first;
    }
    return it->second * size;
}

float Font::Kerning(uint32_t a, uint32_t b, float size) const {
    if (!face_) return 0;
    return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(a), static_cast<int>(b)) * face_->unitScale *
           size;
}

float Font::FieldReach() const {
    return kPadding / kBasePixels;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph& g = glyphs_[cp];
    if (!face_) return g;
    if (!atlas_) atlas_ = Ref<Texture>(&Texture::Create(kAtlasSize, kAtlasSize, Color::Clear()));
    int w = 0, h = 0, xoff = 0, yoff = 0;
    float scale = face_->unitScale * kBasePixels;
    unsigned char* field = stbtt_GetCodepointSDF(&face_->info, scale, static_cast<int>(cp), kPadding, kOnEdge,
                                                 kPixelDistanceScale, &w, &h, &xoff, &yoff);
    if (!field) return g;  // a space, or a glyph the face lacks
    if (penX_ + w > kAtlasSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h > kAtlasSize) {
        stbtt_FreeSDF(field, nullptr);
        return g;  // the atlas is full; the glyph is left out
    }
    Texture& atlas = *atlas_;
    // The atlas counts rows from the bottom; the field's first row is its top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            atlas.SetPixel(penX_ + x, penY_ + (h - 1 - y), {1, 1, 1, field[y * w + x] / 255.0f});
    atlas.Apply();
    stbtt_FreeSDF(field, nullptr);
    g.present = true;
    g.min = Vector2(xoff, -(yoff + h)) / kBasePixels;
    g.max = Vector2(xoff + w, -yoff) / kBasePixels;
    g.uvMin = Vector2(penX_, penY_) / static_cast<float>(kAtlasSize);
    g.uvMax = Vector2(penX_ + w, penY_ + h) / static_cast<float>(kAtlasSize);
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return g;
}

void SpriteSet::Describe(TypeBuilder<SpriteSet>& type) {
    type.Name("Engine.SpriteSet").Base<Asset>();
    type.Field("sprites", &SpriteSet::sprites_);
}

Sprite* SpriteSet::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s && s->Name() == name) return s.Get();
    return nullptr;
}

Sprite* SpriteSet::At(int index) const {
    return index >= 0 && index < static_cast<int>(sprites_.size()) ? sprites_[index].Get() : nullptr;
}

}  // namespace Engine
