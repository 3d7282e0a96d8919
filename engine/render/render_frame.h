#pragma once
// What the engine hands a host to draw: one frame as plain data, with
// cameras in drawing order and what each sees. The host keeps GPU copies of
// meshes and textures, keyed by their Refs and versions.

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"

namespace Engine {

struct DrawItem {
    const Mesh* mesh = nullptr;
    uint32_t submesh = 0;
    const Material* material = nullptr;
    Matrix4 world{1};
    const std::vector<float>* blendWeights = nullptr;  // 0..100 each, or null
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;
    float viewDepth = 0;  // for ordering transparent items
    Vector4 clipRect{0};  // UI: pixels (x, y, w, h) to scissor to; zero size = none
    float alpha = 1;      // UI: the canvas groups' product
};

/// Where renderers put their items; the render system sorts them.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    void Add(const DrawItem& item, bool isTransparent) { (isTransparent ? transparent : opaque).push_back(item); }
};

struct CameraPass {
    Matrix4 view{1};
    Matrix4 projection{1};
    Vector3 position{0};
    ClearMode clear = ClearMode::Skybox;
    Color background = Color::Black();
    Vector4 viewport{0};                     // pixels: x, y, width, height
    std::string target;                      // a picture's name, or empty for the screen
    const Texture* targetTexture = nullptr;  // that picture, when it exists
    bool overlay = false;                    // drawn over the previous pass without clearing colour
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // back to front, then by sorting order
};

struct SunLight {
    Vector3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::White();
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.6f;
    float shadowSoftness = 0.15f;
};

struct RenderFrame {
    int width = 0, height = 0;
    std::vector<CameraPass> passes;
    SunLight sun;
    RenderSettings settings;
    /// Overlay canvases, in screen pixels, drawn last.
    std::vector<DrawItem> overlay;
};

/// Implemented by a host that can draw. With none, nothing is drawn and
/// nothing else changes.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
};

}  // namespace Engine
