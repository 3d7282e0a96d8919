#pragma once
// GlRenderer: draws the engine's frames with OpenGL ES 3.0 on the context
// current when Init is called.
//
// Meshes and textures are copied to the GPU on first use, keyed by their
// slots, and copied again when their version changes. Solids come sorted by
// material and mesh; runs of one mesh and material become one instanced
// draw. Closed meshes are drawn without their backs. One shadow map covers the sun's view of what the camera sees;
// drawing depth alone, it groups its casters by shape, whatever their
// colours and materials. A surface with neither
// texture nor paint mask is drawn by a program that samples neither.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_frame.h"

namespace Host {

struct RenderStats {
    int drawCalls = 0;            // shadow map draws included
    int64_t triangles = 0;        // drawn for cameras and the overlay
    int64_t shadowTriangles = 0;  // drawn into the shadow map
};

class GlRenderer final : public Engine::RenderBackend {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Builds the shaders; false with a reason when the context cannot.
    bool Init(std::string& error);
    void Draw(const Engine::RenderFrame& frame) override;

    /// The last frame's counts.
    const RenderStats& Stats() const { return stats_; }
    /// Reads the screen's pixels, RGBA rows from the lower left.
    void ReadPixels(int width, int height, std::vector<uint8_t>& out) const;

private:
    struct GpuMesh {
        uint32_t generation = 0;
        uint64_t version = 0;
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<std::pair<uint32_t, uint32_t>> submeshes;  // first index, count
        uint64_t lastFrame = 0;
        uint32_t shape = 0;  // meshes of one shape (positions, triangles, closed) share it; 0 for posed copies
        uint64_t shapeHash = 0;
    };
    // A shape as uploaded: meshes that differ in colour or texture alone
    // cast the same shadow, and the shadow map draws them at once.
    struct Shape {
        std::vector<float> positions;
        std::vector<uint32_t> indices;
        bool closed = false;
        uint32_t id = 0;
        int users = 0;
    };
    struct GpuTexture {
        uint32_t generation = 0;
        uint64_t version = 0;
        unsigned id = 0;
        int width = 0, height = 0;
        unsigned fbo = 0, depth = 0;  // for pictures that cameras draw into
    };
    struct BlendedMesh {
        std::vector<float> weights;
        uint32_t meshSlot = 0;
        uint64_t meshVersion = 0;
        GpuMesh gpu;
    };
    struct Program {
        unsigned id = 0;
        // Uniform locations, by name, looked up once.
        std::map<std::string, int, std::less<>> uniforms;
        int Uniform(std::string_view name);
    };
    enum class Blend { None, Alpha, Additive };

    const GpuMesh* MeshFor(const Engine::DrawItem& item);
    void Upload(const Engine::Mesh& mesh, const std::vector<float>* weights, GpuMesh& gpu);
    unsigned TextureFor(const Engine::Texture* texture);
    GpuTexture* TargetFor(const Engine::Texture& texture);
    void DrawPass(const Engine::RenderFrame& frame, const Engine::CameraPass& pass);
    void DrawShadowMap(const Engine::RenderFrame& frame, const Engine::CameraPass& pass);
    void DrawSky(const Engine::RenderFrame& frame, const Engine::CameraPass& pass);
    /// Depth alone, for the shadow map, when shadow is set.
    void DrawItems(const std::vector<Engine::DrawItem>& items, const Engine::Matrix4& viewProjection, bool shadow,
                   bool screen);
    void SortByShape(std::vector<Engine::DrawItem>& items);
    uint32_t ShapeOf(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, bool closed,
                     uint64_t& hash);
    void ReleaseShape(GpuMesh& gpu);
    void BindMaterial(const Engine::Material& material, Program& program);
    void SetFrameUniforms(Program& p, const Engine::RenderFrame& frame, const Engine::Vector3& cameraPosition);
    void SetBlend(Blend b);
    void SetDepth(bool test, bool write);
    void SetScissor(const Engine::Vector4& rect);
    /// Back faces skipped or not; mirrored: fronts wind clockwise.
    void SetCulling(bool cull, bool mirrored);
    /// Which of surface_ draws a material.
    int ProgramIndex(const Engine::Material& material) const;

    bool ready_ = false;
    static constexpr int kPrograms = 14;  // seven kinds, with maps and without
    Program surface_[kPrograms];
    Program shadowProgram_, skyProgram_;
    unsigned instanceVbo_ = 0, skyVao_ = 0;
    unsigned whiteTexture_ = 0;
    unsigned clearTexture_ = 0;  // stands in for a missing paint mask
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 1024, shadowAllocated_ = 0;
    bool shadowReady_ = false;
    Engine::Matrix4 lightViewProjection_{1};
    std::unordered_map<uint32_t, GpuMesh> meshes_;
    std::unordered_map<uint32_t, GpuTexture> textures_;
    std::unordered_map<const void*, BlendedMesh> blended_;
    std::unordered_map<uint64_t, std::vector<Shape>> shapes_;  // by a hash of the shape; equal ones compared whole
    uint32_t nextShape_ = 1;
    std::vector<std::pair<uint64_t, size_t>> order_;  // for sorting casters
    std::vector<Engine::DrawItem> sorted_;
    std::vector<Engine::DrawItem> casters_;  // what goes into the shadow map, kept to reuse its buffer
    std::vector<float> instanceData_;
    std::vector<bool> mirroredItems_;  // per item of the current DrawItems call
    uint64_t frameNumber_ = 0;
    const Engine::RenderFrame* frame_ = nullptr;
    Engine::Vector3 cameraPosition_{0};
    RenderStats stats_;
    // What the context is set to, so that unchanged state is not set again.
    Blend blend_ = Blend::None;
    bool depthTest_ = false, depthWrite_ = true, scissor_ = false;
    bool cull_ = false, mirrored_ = false;
    Engine::Vector4 scissorRect_{0};
};

}  // namespace Host
