/*
 * Keeps a texture's pixels as RGBA bytes on the CPU and creates sprites that refer to a texture.
 * For a texture with a file, OnLoaded() reads only the size and sets undecoded_; the first pixel
 * access runs Decode(), which fills pixels_ and clears the flag. Code that replaces every pixel
 * clears the flag itself, and code that touches single pixels decodes first. Resizing and loading
 * a picture raise the version, while pixel writes leave that to the caller's Apply().
 */
#include "engine/render/texture.h"

#include <stb_image.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace Engine {

void Texture::Describe(TypeBuilder<Texture>& type) {
    DescribeEnum<TextureFilter>({{"Point", TextureFilter::Point},
                                 {"Bilinear", TextureFilter::Bilinear},
                                 {"Trilinear", TextureFilter::Trilinear}});
    DescribeEnum<TextureWrap>({{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}});
    type.Name("Engine.Texture").Base<Asset>();
    type.Field("file", &Texture::file_)
        .Field("width", &Texture::width_)
        .Field("height", &Texture::height_)
        .Field("filter", &Texture::filter_)
        .Field("wrap", &Texture::wrap_)
        .Field("renderTarget", &Texture::renderTarget_);
}

Texture& Texture::Create(int width, int height, const Color& fill) {
    auto& t = Asset::Make<Texture>("Texture");
    t.Resize(width, height);
    // Resize() turns negative sizes into 0, so the count comes from the stored size, which
    // SetPixels() checks against.
    t.SetPixels(std::vector<Color>(static_cast<size_t>(t.width_) * static_cast<size_t>(t.height_), fill));
    return t;
}

void Texture::Resize(int width, int height) {
    // Cleared so that a later Decode() cannot put the file's picture over the blank pixels.
    undecoded_ = false;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    Apply();
}

static uint8_t ToByte(float v) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128. The clamp comes first
    // because a value outside 0 to 255 would not fit.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Texture::GetPixel(int x, int y) const {
    // An empty texture has no edge to clamp to, and std::clamp needs an upper bound that is not
    // below the lower one.
    if (width_ <= 0 || height_ <= 0) return Color::Clear();
    Decode();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Decoding has to come before the write, or the first read afterwards would load the file over
    // the change.
    Decode();
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        Log::Error("{}: {} colours for a {}x{} texture", Name(), colors.size(), width_, height_);
        return;
    }
    undecoded_ = false;  // every pixel is written
    pixels_.resize(colors.size() * 4);
    for (size_t i = 0; i < colors.size(); ++i) {
        uint8_t* p = &pixels_[i * 4];
        p[0] = ToByte(colors[i].r), p[1] = ToByte(colors[i].g), p[2] = ToByte(colors[i].b), p[3] = ToByte(colors[i].a);
    }
}

std::string Texture::PicturePath() const {
    return (ContentLibrary::Get().Folder() / file_).string();
}

void Texture::OnLoaded() {
    undecoded_ = false;
    if (file_.empty()) {
        // The described fields hold the size but no pixels, so a texture without a file starts out
        // blank. A render target gets no buffer here.
        if (!renderTarget_ && width_ > 0 && height_ > 0) Resize(width_, height_);
        return;
    }
    // Only the header now; the pixels when first asked for.
    const std::string path = PicturePath();
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n)) {
        Log::Error("{}: the picture {} cannot be read", Name(), path);
        return;
    }
    width_ = w;
    height_ = h;
    pixels_.clear();
    undecoded_ = true;
    Apply();
}

void Texture::Decode() const {
    if (!undecoded_) return;
    // Cleared before the attempt, so a file that fails is tried and logged once, not on each read.
    undecoded_ = false;
    const std::string path = PicturePath();
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(1);  // rows from the lower left
    // Asking for 4 channels gives RGBA whatever the file holds, matching the four bytes per pixel
    // used throughout.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data || w != width_ || h != height_) {
        // Blank rather than short: the size was promised by the header.
        Log::Error("{}: the picture {} cannot be read", Name(), path);
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    } else {
        pixels_.assign(data, data + static_cast<size_t>(w) * h * 4);
    }
    stbi_image_free(data);
}

void Texture::Check(const CheckReport& report) const {
    if (file_.empty()) return;
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(1);
    // Decodes the whole picture and drops it, leaving pixels_ alone. Damage beyond the header,
    // which OnLoaded() does not notice, shows up here.
    unsigned char* data = stbi_load(PicturePath().c_str(), &w, &h, &n, 4);
    if (!data) report("file", "the picture " + file_ + " does not decode");
    stbi_image_free(data);
}

Sprite& Sprite::Create(Texture* texture, std::string name, const Vector4& rect, const Vector4& border) {
    // The pivot and pixelsPerUnit_ keep their defaults, the centre and 100, as there are no
    // parameters for them.
    Sprite& s = Asset::Make<Sprite>(std::move(name));
    s.texture_ = Ref<Texture>(texture);
    s.rect_ = rect;
    s.border_ = border;
    return s;
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Name("Engine.Sprite").Base<Asset>();
    type.Field("texture", &Sprite::texture_)
        .Field("rect", &Sprite::rect_)
        .Field("pivot", &Sprite::pivot_)
        .Field("border", &Sprite::border_)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit_);
}

}  // namespace Engine
