#pragma once
// Pictures: textures with their pixels kept on the CPU, so that game code can
// read and write them with or without a window, and sprites cut from them.
// A texture read from a file knows its size once loaded, and decodes its
// pixels the first time something asks for them: most are only ever drawn,
// and a headless run never asks.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);

    /// A blank texture made in code.
    static Texture& Create(int width, int height, const Color& fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Pixels from the lower left, row by row, RGBA 8 bits each.
    const std::vector<uint8_t>& Pixels() const {
        Decode();
        return pixels_;
    }
    Color GetPixel(int x, int y) const;  // clamped to the edges
    void SetPixel(int x, int y, const Color& c);
    void SetPixels(const std::vector<Color>& colors);  // width * height of them
    void Resize(int width, int height);
    /// Marks the pixels as changed, for a renderer that keeps a copy.
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }

    TextureFilter Filter() const { return filter_; }
    TextureWrap Wrap() const { return wrap_; }
    /// A render target that a camera draws into ("a picture"); its pixels
    /// stay on the graphics side.
    bool IsRenderTarget() const { return renderTarget_; }
    void SetRenderTarget(bool v) { renderTarget_ = v; }

    void OnLoaded() override;
    /// Reports a picture file that does not decode.
    void Check(const CheckReport& report) const override;

private:
    void Decode() const;
    std::string PicturePath() const;

    std::string file_;  // a PNG in the content folder, read when loaded
    int width_ = 0, height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable bool undecoded_ = false;  // the file's pixels are still to be read
    TextureFilter filter_ = TextureFilter::Bilinear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    bool renderTarget_ = false;
    uint64_t version_ = 1;
};

/// A rectangle of a texture, with a pivot and borders for nine-slicing.
class Sprite : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);
    /// A sprite made in code; an empty rectangle is the whole texture.
    static Sprite& Create(Texture* texture, std::string name = "Sprite", const Vector4& rect = Vector4(0),
                          const Vector4& border = Vector4(0));

    Texture* GetTexture() const { return texture_.Get(); }
    /// In pixels of the texture; empty means the whole texture.
    const Vector4& Rect() const { return rect_; }
    const Vector2& Pivot() const { return pivot_; }
    /// Left, bottom, right, top, in pixels.
    const Vector4& Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Ref<Texture> texture_;
    Vector4 rect_{0};
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_{0};
    float pixelsPerUnit_ = 100;
};

}  // namespace Engine
