#include "engine/canvas/font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/runtime.h"

namespace Engine {

namespace {
constexpr int kAtlasSize = 1024;
constexpr float kBasePixels = 48;                          // glyph size in the atlas
constexpr int kPadding = 6;                                // pixels of field around each glyph
constexpr const char* kDefaultFile = GARAGE_DEFAULT_FONT;  // the system's copy
constexpr const char* kShippedFile = "fonts/default.otf";  // the copy in the content folder

struct DefaultFont {
    Ref<Font> font;
};

constexpr int kOversample = 4;  // the glyph is measured at four times the atlas's size

// Squared distances to the nearest set cell, in one dimension (lower envelope
// of parabolas), used along rows and then columns.
void DistanceLine(const float* f, int n, float* d, int* v, float* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -1e20f;
    z[1] = 1e20f;
    for (int q = 1; q < n; ++q) {
        float s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * q - 2.0f * v[k]);
        while (s <= z[k]) {
            --k;
            s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0f * q - 2.0f * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = 1e20f;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        float dq = static_cast<float>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance from every cell to the nearest cell where `set` holds.
std::vector<float> DistanceField(const std::vector<unsigned char>& bits, int w, int h, bool set) {
    constexpr float kFar = 1e20f;
    std::vector<float> grid(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < grid.size(); ++i) grid[i] = (bits[i] >= 128) == set ? 0 : kFar;
    int n = std::max(w, h);
    std::vector<float> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[y] = grid[y * w + x];
        DistanceLine(f.data(), h, d.data(), v.data(), z.data());
        for (int y = 0; y < h; ++y) grid[y * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) f[x] = grid[y * w + x];
        DistanceLine(f.data(), w, d.data(), v.data(), z.data());
        for (int x = 0; x < w; ++x) grid[y * w + x] = d[x];
    }
    return grid;
}

uint32_t ReadU32(const std::vector<unsigned char>& d, size_t at) {
    return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// Whether the data is a single font whose table directory, and every table
// it lists, lie within it. The reader trusts both and would read past the
// end of a file that is not a font or is cut short.
bool TablesInside(const std::vector<unsigned char>& d) {
    constexpr size_t kHeader = 12, kRecord = 16;
    if (d.size() < kHeader || stbtt_GetFontOffsetForIndex(d.data(), 0) != 0) return false;
    const size_t tables = (size_t{d[4]} << 8) | d[5];
    if (d.size() < kHeader + tables * kRecord) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = kHeader + i * kRecord;
        const uint64_t offset = ReadU32(d, record + 8), length = ReadU32(d, record + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}

struct GlyphField {
    std::vector<unsigned char> values;  // w * h, top row first; 128 on the edge
    int w = 0, h = 0;
    float xoff = 0, yoff = 0;  // of the top-left corner from the pen, in pixels, y down
};

// Rasterises the glyph finely, then measures signed distances to its edge, so
// that curves of every kind of outline come out right.
bool MakeGlyphField(const stbtt_fontinfo& info, int codepoint, float scale, int padding, int oversample,
                    GlyphField& out) {
    float fine = scale * oversample;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info, codepoint, fine, fine, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    int gw = (x1 - x0 + oversample - 1) / oversample, gh = (y1 - y0 + oversample - 1) / oversample;
    out.w = gw + 2 * padding;
    out.h = gh + 2 * padding;
    int fw = out.w * oversample, fh = out.h * oversample;
    std::vector<unsigned char> bits(static_cast<size_t>(fw) * fh, 0);
    int border = padding * oversample;
    stbtt_MakeCodepointBitmap(&info, bits.data() + border * fw + border, x1 - x0, y1 - y0, fw, fine, fine, codepoint);
    std::vector<float> toInside = DistanceField(bits, fw, fh, true);
    std::vector<float> toOutside = DistanceField(bits, fw, fh, false);
    out.values.resize(static_cast<size_t>(out.w) * out.h);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            int fx = x * oversample + oversample / 2, fy = y * oversample + oversample / 2;
            size_t i = static_cast<size_t>(fy) * fw + fx;
            float d = (std::sqrt(toInside[i]) - std::sqrt(toOutside[i])) / oversample;  // > 0 outside
            float value = 0.5f - d / (2.0f * padding);
            out.values[static_cast<size_t>(y) * out.w + x] =
                static_cast<unsigned char>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    out.xoff = static_cast<float>(x0) / oversample - padding;
    out.yoff = static_cast<float>(y0) / oversample - padding;
    return true;
}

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
    if (!d.font) {
        // The content's own copy goes wherever the game is installed; the
        // system's copy serves a content folder without one.
        std::error_code ec;
        bool shipped = std::filesystem::is_regular_file(ContentLibrary::Get().Folder() / kShippedFile, ec);
        d.font = Ref<Font>(&Load(shipped ? kShippedFile : kDefaultFile, "Default"));
    }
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
    if (!TablesInside(face->data) ||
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
    GlyphField field;
    if (!MakeGlyphField(face_->info, static_cast<int>(cp), face_->unitScale * kBasePixels, kPadding, kOversample,
                        field))
        return g;  // a space, or a glyph the face lacks
    int w = field.w, h = field.h;
    if (penX_ + w > kAtlasSize) {
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h > kAtlasSize) return g;  // the atlas is full; the glyph is left out
    Texture& atlas = *atlas_;
    // The atlas counts rows from the bottom; the field's first row is its top.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            atlas.SetPixel(penX_ + x, penY_ + (h - 1 - y), {1, 1, 1, field.values[y * w + x] / 255.0f});
    atlas.Apply();
    float xoff = field.xoff, yoff = field.yoff;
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
