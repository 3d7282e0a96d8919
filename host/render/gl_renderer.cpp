/*
 * Draws each frame with OpenGL ES 3: per camera pass a shadow map, the solid items, the sky and
 * the blended items, then the screen overlay. Init must succeed before Draw does anything. Draw
 * hands each pass to DrawPass, and everything except the sky goes through DrawItems, which merges
 * neighbouring items into instanced draws. MeshFor and TextureFor upload engine data on first use
 * and again when its generation or version changes. Blend, depth, culling and scissor state is
 * cached in members, so changing it past the Set helpers would leave those caches wrong.
 */
#include "host/render/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "host/render/shaders.h"

namespace Host {

using namespace Engine;

namespace {

// The 3 + 3 + 2 + 4 floats must match both the order in which Upload writes a vertex and the
// offsets it gives attributes 0 to 3.
constexpr int kVertexFloats = 12;      // position, normal, uv, colour
// 16 floats of matrix, 2 of data and 2 of padding make 20, which DrawItems reads as five vec4
// attributes at locations 4 to 8.
constexpr int kInstanceFloats = 20;    // model matrix, then alpha and shadow flag
constexpr float kShadowDistance = 60;  // how far from the camera shadows reach
constexpr float kCasterReach = 60;     // how far toward the sun casters may stand

// Returns 0 on failure, with the driver's log in error. GL gives no valid shader the name 0, so
// callers can test the result directly. On success the caller owns the shader.
unsigned Compile(GLenum stage, const std::string& source, std::string& error) {
    unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader did not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vertex, const char* fragment, const std::string& defines, std::string& error) {
    // GLSL ES demands that #version come first, so the defines go after it and the shader body
    // after them. Both stages get the same head and so agree on the kind and on NO_MAPS.
    std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    unsigned vs = Compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) return 0;
    unsigned fs = Compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    unsigned p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion, so the program keeps what it needs and the
    // shaders go when it does. This also covers the failure path below.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shaders did not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// Blended kinds are tested against depth but do not write it; DrawItems picks both blending and
// depth writes from this answer.
bool IsBlended(ShaderKind k) {
    return k == ShaderKind::Transparent || k == ShaderKind::Additive || k == ShaderKind::UI || k == ShaderKind::Text;
}

// A null list and a list of zeros both count as unposed, so such an item uses the shared mesh and
// may join an instanced run. A single nonzero weight gives it a mesh copy of its own.
bool AnyWeight(const std::vector<float>* w) {
    return w && std::any_of(w->begin(), w->end(), [](float x) { return x != 0; });
}

// The sky's three colours: from the sky material where it names them, else
// from the ambient colours.
void SkyColors(const RenderSettings& s, Vector3& top, Vector3& horizon, Vector3& bottom) {
    top = Rgb(s.ambientSkyColor);
    horizon = Rgb(s.ambientEquatorColor);
    bottom = Rgb(s.ambientGroundColor);
    if (const Material* m = s.skybox.Get()) {
        if (m->HasProperty("_SkyTop")) top = Rgb(m->GetColor("_SkyTop"));
        if (m->HasProperty("_SkyHorizon")) horizon = Rgb(m->GetColor("_SkyHorizon"));
        if (m->HasProperty("_SkyBottom")) bottom = Rgb(m->GetColor("_SkyBottom"));
    }
}

}  // namespace

// Looks a location up once and remembers it, including the -1 that GL returns for a name the
// program does not use. GL ignores writes to location -1, so callers may set a uniform that some
// kinds lack. A std::string is built only on a miss.
int GlRenderer::Program::Uniform(std::string_view name) {
    auto it = uniforms.find(name);
    if (it == uniforms.end())
        it = uniforms.emplace(std::string(name), glGetUniformLocation(id, std::string(name).c_str())).first;
    return it->second;
}

GlRenderer::GlRenderer() = default;

// The GL context must still be current here. Without a completed Init nothing is deleted. The
// names 0 that unused members may hold are ignored by GL.
GlRenderer::~GlRenderer() {
    if (!ready_) return;
    for (auto& [slot, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [key, b] : blended_) {
        glDeleteVertexArrays(1, &b.gpu.vao);
        glDeleteBuffers(1, &b.gpu.vbo);
        glDeleteBuffers(1, &b.gpu.ibo);
    }
    for (auto& [slot, t] : textures_) {
        glDeleteTextures(1, &t.id);
        // Only textures that were drawn into have a framebuffer and a depth buffer; TargetFor
        // creates them.
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    for (Program& p : surface_) glDeleteProgram(p.id);
    glDeleteProgram(shadowProgram_.id);
    glDeleteProgram(skyProgram_.id);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &clearTexture_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteFramebuffers(1, &shadowFbo_);
}

// Builds the programs and the fixed GL objects. On failure it returns false with the reason in
// error, and ready_ is not set, so Draw returns at once.
bool GlRenderer::Init(std::string& error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        error = "no current GL context";
        return false;
    }
    // One program per surface kind, in the order of ShaderKind, then the
    // same for surfaces with neither a texture nor a paint mask.
    static const char* kDefines[7] = {
        "#define KIND_LIT\n", "#define KIND_UNLIT\n", "#define KIND_LIT\n", "", "#define KIND_UNLIT\n", "",
        "#define KIND_TEXT\n"};
    for (int i = 0; i < kPrograms; ++i) {
        // Index 8, for example, takes the defines of kind 1 plus NO_MAPS. ProgramIndex relies on
        // this layout when it adds 7.
        std::string defines = kDefines[i % 7];
        if (i >= 7) defines += "#define NO_MAPS\n";
        surface_[i].id = Link(Shaders::kSurfaceVertex, Shaders::kSurfaceFragment, defines, error);
        if (!surface_[i].id) return false;
        // Sampler units are stored in the program, so setting them once is enough. They must match
        // the units used later: BindMaterial fills 0 and 2, DrawPass fills 1.
        glUseProgram(surface_[i].id);
        glUniform1i(surface_[i].Uniform("uBaseMap"), 0);
        glUniform1i(surface_[i].Uniform("uShadowMap"), 1);
        glUniform1i(surface_[i].Uniform("uPaintMask"), 2);
    }
    shadowProgram_.id = Link(Shaders::kShadowVertex, Shaders::kShadowFragment, "", error);
    skyProgram_.id = Link(Shaders::kSkyVertex, Shaders::kSkyFragment, "", error);
    if (!shadowProgram_.id || !skyProgram_.id) return false;

    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &skyVao_);
    // One-texel fallbacks: white leaves a colour unchanged when multiplied, and the clear one
    // means no paint. GL's default minifying filter needs mipmaps, so without GL_NEAREST these
    // textures would be incomplete.
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &clearTexture_);
    glBindTexture(GL_TEXTURE_2D, clearTexture_);
    const uint8_t clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenFramebuffers(1, &shadowFbo_);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a sample returns the result of a depth test instead of the stored depth,
    // and GL_LINEAR may blend neighbouring results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // The map starts as one texel so that there is something to bind before any shadow is drawn.
    // DrawShadowMap sees that the size differs from shadowSize_, allocates the real one and
    // attaches it to the framebuffer.
    shadowAllocated_ = 1;

    // Closed meshes lose their backs; open ones (planes, ribbons, sprites,
    // the canvas) are drawn from both sides. The world is left-handed, so a
    // front seen from its side winds clockwise on the screen.
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    // A fragment exactly on the far plane passes against a cleared buffer, where GL_LESS would
    // reject it. Of two surfaces at equal depth, the later one drawn wins.
    glDepthFunc(GL_LEQUAL);
    // Set last, so a failure at any earlier step leaves the renderer switched off.
    ready_ = true;
    return true;
}

// Reads the screen's framebuffer, not a render target, as four bytes per pixel with the bottom row
// first; 320 by 200 gives 256000 bytes. Framebuffer 0 stays bound afterwards.
void GlRenderer::ReadPixels(int width, int height, std::vector<uint8_t>& out) const {
    out.assign(static_cast<size_t>(width) * height * 4, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
}

// Chooses the entry of surface_ for a material. A shader number outside 0 to 6 falls back to 1,
// the unlit program.
int GlRenderer::ProgramIndex(const Material& m) const {
    int i = static_cast<int>(m.Shader());
    if (i < 0 || i >= 7) i = 1;
    if (m.Shader() == ShaderKind::Text) return i;  // glyphs always come from their atlas
    // Without a texture the base map samples white, and without a mask the
    // paint is clear: the plain program gives the same colour, sampling nothing.
    const Texture* t = m.MainTexture();
    // A render target counts as mapped whatever its size, since TargetFor gives it at least one
    // texel. An ordinary texture with no area does not, matching the white that TextureFor returns
    // for it. So kind 0 with an empty texture and no mask yields program 7.
    bool mapped = t && (t->IsRenderTarget() || (t->Width() > 0 && t->Height() > 0));
    return mapped || m.GetTexture("_PaintMask") ? i : i + 7;
}

// Issues GL calls only when the mode changes. Blending is switched on only when coming from None;
// between Alpha and Additive just the factors differ.
void GlRenderer::SetBlend(Blend b) {
    if (b == blend_) return;
    if (b == Blend::None)
        glDisable(GL_BLEND);
    else {
        if (blend_ == Blend::None) glEnable(GL_BLEND);
        // Alpha mode keeps a correct coverage in the target: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
        // 0.5 = 0.75. Additive mode adds the colour scaled by its alpha and leaves the target's
        // alpha as it was.
        if (b == Blend::Alpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    }
    blend_ = b;
}

// The write flag also governs glClear: with writes off, a depth clear does nothing. That is why
// each clear in this renderer comes after SetDepth(true, true).
void GlRenderer::SetDepth(bool test, bool write) {
    if (test != depthTest_) {
        test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        depthTest_ = test;
    }
    if (write != depthWrite_) {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        depthWrite_ = write;
    }
}

void GlRenderer::SetCulling(bool cull, bool mirrored) {
    if (cull != cull_) {
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        cull_ = cull;
    }
    // The winding matters only while culling is on, so it is left alone otherwise. mirrored_ keeps
    // the winding GL really has, and the next culled draw corrects it if needed.
    if (cull && mirrored != mirrored_) {
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        mirrored_ = mirrored;
    }
}

// A rectangle without positive width and height means no clipping, so Vector4(0) switches the
// scissor off. The last rectangle is remembered while it is off, and turning the same one on again
// costs only the enable.
void GlRenderer::SetScissor(const Vector4& rect) {
    bool on = rect.z > 0 && rect.w > 0;
    if (on != scissor_) {
        on ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
        scissor_ = on;
    }
    if (on && rect != scissorRect_) {
        glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z),
                  static_cast<int>(rect.w));
        scissorRect_ = rect;
    }
}

// Turns an engine mesh into interleaved vertices and 32-bit indices and fills gpu's buffers,
// creating them on first use. With weights the result is a posed copy, which gets no shape and so
// never shares a shadow draw.
void GlRenderer::Upload(const Mesh& mesh, const std::vector<float>* weights, GpuMesh& gpu) {
    size_t n = mesh.VertexCount();
    // Working copies: blend shapes are added to these, and the engine's mesh stays as it is.
    std::vector<Vector3> positions = mesh.positions;
    std::vector<Vector3> normals = mesh.normals;
    if (AnyWeight(weights)) {
        for (size_t s = 0; s < mesh.blendShapes.size() && s < weights->size(); ++s) {
            // Weights are percentages, so 50 adds half of each delta. Shapes add up, and weights
            // or deltas beyond the shorter list are ignored.
            float w = (*weights)[s] / 100.0f;
            if (w == 0) continue;
            const BlendShape& shape = mesh.blendShapes[s];
            for (size_t v = 0; v < n && v < shape.deltaPositions.size(); ++v)
                positions[v] += shape.deltaPositions[v] * w;
            if (normals.size() == n)
                for (size_t v = 0; v < n && v < shape.deltaNormals.size(); ++v) normals[v] += shape.deltaNormals[v] * w;
        }
    }
    bool flat = normals.size() != n;  // no normals: each triangle gets its own
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    gpu.submeshes.clear();
    // Appends one vertex of kVertexFloats floats. A vertex without uv gets (0, 0), and one without
    // colour gets white, so short lists are allowed. The normal is passed in because flat meshes
    // compute theirs per triangle.
    auto put = [&](uint32_t v, const Vector3& normal) {
        const Vector3& p = positions[v];
        Vector2 uv = v < mesh.uvs.size() ? mesh.uvs[v] : Vector2(0);
        Color c = v < mesh.colors.size() ? mesh.colors[v] : Color::White();
        vertices.insert(vertices.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    };
    if (!flat)
        for (uint32_t v = 0; v < n; ++v) put(v, normals[v]);
    for (const auto& sub : mesh.submeshes) {
        uint32_t first = static_cast<uint32_t>(indices.size());
        // One or two leftover indices at the end form no triangle and are dropped. The check below
        // also drops a triangle that names a vertex beyond n, which would otherwise read outside
        // the arrays.
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
            if (a >= n || b >= n || c >= n) continue;
            if (flat) {
                // The cross product points away from the face by the winding of a, b, c. A
                // triangle with no area has no direction, so it gets straight up instead of a
                // division by zero.
                Vector3 normal = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
                float len = glm::length(normal);
                normal = len > 0 ? normal / len : Vector3(0, 1, 0);
                // Flat triangles share no vertices, since each corner needs its face's normal.
                // After two triangles there are 72 floats, 72 / 12 = 6, so the third uses indices
                // 6, 7 and 8.
                uint32_t base = static_cast<uint32_t>(vertices.size() / kVertexFloats);
                put(a, normal);
                put(b, normal);
                put(c, normal);
                indices.insert(indices.end(), {base, base + 1, base + 2});
            } else {
                indices.insert(indices.end(), {a, b, c});
            }
        }
        // An empty submesh still gets its entry, so an item's submesh number stays a valid
        // position in this list. Submeshes of 2 and 3 triangles become {0, 6} and {6, 9}, counted
        // in indices.
        gpu.submeshes.emplace_back(first, static_cast<uint32_t>(indices.size()) - first);
    }

    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        const GLsizei stride = kVertexFloats * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
        // These five attributes advance once per instance, not per vertex. Their pointers are not
        // set here, because DrawItems aims them at a different part of the instance buffer for
        // each draw.
        for (int a = 4; a <= 8; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        // The vertex array object records the index buffer, so this must happen while it is bound.
        // The GL_ARRAY_BUFFER binding is not part of it, which is why the other branch binds the
        // vertex buffer again before the upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    } else {
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    }
    // The old shape has to go before ShapeOf runs, because ShapeOf overwrites gpu.shapeHash, the
    // key under which the old one is found.
    ReleaseShape(gpu);
    if (!weights) {
        // The triangles with their submeshes' ranges, so that one submesh of
        // a shape is the same triangles in every mesh of it.
        std::vector<uint32_t> layout = indices;
        // For ranges {0, 6} and {6, 9} this appends 0, 6, 6, 9 and then the count 2. The count
        // comes last and tells how many entries before it are ranges, so index data cannot be
        // mistaken for them.
        for (auto [first, count] : gpu.submeshes) layout.insert(layout.end(), {first, count});
        layout.push_back(static_cast<uint32_t>(gpu.submeshes.size()));
        gpu.shape = ShapeOf(vertices, layout, mesh.closed, gpu.shapeHash);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding cannot change this mesh's record.
    glBindVertexArray(0);
}

// Returns the GPU copy of an item's mesh, uploading it when missing or out of date. item.mesh must
// not be null. All unposed items of a mesh share one copy.
const GlRenderer::GpuMesh* GlRenderer::MeshFor(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    if (AnyWeight(item.blendWeights)) {
        // A posed copy per renderer (its weights list is its identity),
        // rebuilt when the weights or the mesh change.
        BlendedMesh& b = blended_[item.blendWeights];
        if (b.weights != *item.blendWeights || b.meshSlot != mesh.SlotIndex() || b.meshVersion != mesh.Version() ||
            b.gpu.generation != mesh.SlotGeneration()) {
            b.weights = *item.blendWeights;
            b.meshSlot = mesh.SlotIndex();
            b.meshVersion = mesh.Version();
            b.gpu.generation = mesh.SlotGeneration();
            Upload(mesh, item.blendWeights, b.gpu);
        }
        b.gpu.lastFrame = frameNumber_;
        return &b.gpu;
    }
    // The slot picks the entry, and the generation tells whether the slot still holds the same
    // mesh. An edited mesh changes only its version. In both cases Upload refills the existing
    // buffers, not new ones.
    GpuMesh& gpu = meshes_[mesh.SlotIndex()];
    if (gpu.generation != mesh.SlotGeneration() || gpu.version != mesh.Version()) {
        gpu.generation = mesh.SlotGeneration();
        gpu.version = mesh.Version();
        Upload(mesh, nullptr, gpu);
    }
    gpu.lastFrame = frameNumber_;
    return &gpu;
}

// Returns the texture together with the framebuffer that draws into it. Storage is made again only
// when the slot's generation or the size changes. A width or height below 1 is raised to 1, as GL
// cannot complete an empty framebuffer.
GlRenderer::GpuTexture* GlRenderer::TargetFor(const Texture& texture) {
    GpuTexture& t = textures_[texture.SlotIndex()];
    int w = std::max(texture.Width(), 1), h = std::max(texture.Height(), 1);
    if (t.fbo && t.generation == texture.SlotGeneration() && t.width == w && t.height == h) return &t;
    if (!t.id) glGenTextures(1, &t.id);
    if (!t.fbo) glGenFramebuffers(1, &t.fbo);
    if (!t.depth) glGenRenderbuffers(1, &t.depth);
    t.generation = texture.SlotGeneration();
    t.width = w;
    t.height = h;
    glBindTexture(GL_TEXTURE_2D, t.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // A failure is logged, yet the entry is still returned and counts as up to date, so the
    // message is not repeated until the size or generation changes.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("picture \"{}\" cannot be drawn into", texture.Name());
    return &t;
}

// Returns a GL texture that can be bound in every case: white for null or an empty picture, the
// colour buffer for a render target, otherwise the uploaded pixels. An upload binds to the active
// unit, so the caller selects the unit first.
unsigned GlRenderer::TextureFor(const Texture* texture) {
    if (!texture) return whiteTexture_;
    if (texture->IsRenderTarget()) return TargetFor(*texture)->id;
    if (texture->Width() <= 0 || texture->Height() <= 0) return whiteTexture_;
    GpuTexture& t = textures_[texture->SlotIndex()];
    if (t.id && t.generation == texture->SlotGeneration() && t.version == texture->Version()) return t.id;
    if (!t.id) glGenTextures(1, &t.id);
    t.generation = texture->SlotGeneration();
    t.version = texture->Version();
    t.width = texture->Width();
    t.height = texture->Height();
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows run from the lower left in both the engine and GL.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture->Pixels().data());
    GLint mag = texture->Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Only trilinear textures get mipmaps. The others hold level 0 alone, so a mipmapped minifying
    // filter would leave them incomplete. Magnification never uses mipmaps and stays linear or
    // nearest.
    GLint min = mag;
    if (texture->Filter() == TextureFilter::Trilinear) {
        glGenerateMipmap(GL_TEXTURE_2D);
        min = GL_LINEAR_MIPMAP_LINEAR;
    }
    GLint wrap = texture->Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t.id;
}

// Sets what is the same for every surface in one DrawItems call. The program must be in use
// already, since glUniform writes to the current one.
void GlRenderer::SetFrameUniforms(Program& p, const RenderFrame& frame, const Vector3& cameraPosition) {
    const RenderSettings& s = frame.settings;
    glUniform3fv(p.Uniform("uCameraPosition"), 1, glm::value_ptr(cameraPosition));
    // A zero direction cannot be normalised and becomes straight down.
    Vector3 dir = glm::length(frame.sun.direction) > 0 ? glm::normalize(frame.sun.direction) : Vector3(0, -1, 0);
    glUniform3fv(p.Uniform("uSunDirection"), 1, glm::value_ptr(dir));
    Vector3 sun = Rgb(frame.sun.color) * frame.sun.intensity;
    glUniform3fv(p.Uniform("uSunColor"), 1, glm::value_ptr(sun));
    Vector3 sky, equator, ground;
    // The shaders get three ambient colours in every mode; a mode with a single colour repeats it,
    // and the skybox mode takes those the sky is painted with.
    switch (s.ambientMode) {
        case AmbientMode::Trilight:
            sky = Rgb(s.ambientSkyColor), equator = Rgb(s.ambientEquatorColor), ground = Rgb(s.ambientGroundColor);
            break;
        case AmbientMode::Skybox: SkyColors(s, sky, equator, ground); break;
        default: sky = equator = ground = Rgb(s.ambientSkyColor); break;
    }
    float k = s.ambientIntensity;
    glUniform3fv(p.Uniform("uAmbientSky"), 1, glm::value_ptr(sky * k));
    glUniform3fv(p.Uniform("uAmbientEquator"), 1, glm::value_ptr(equator * k));
    glUniform3fv(p.Uniform("uAmbientGround"), 1, glm::value_ptr(ground * k));
    glUniformMatrix4fv(p.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    float softTexels = 1.0f;
    if (shadowReady_) {
        // The softness is in world units; the map covers a known width.
        float worldPerTexel = 2.0f / (glm::length(Vector3(lightViewProjection_[0])) * shadowSize_);
        // The blur stays between half a texel and four texels, however soft the sun is set.
        // Without a shadow map the value stays 1, and the first part of uShadow is 0.
        softTexels = std::clamp(frame.sun.shadowSoftness / std::max(worldPerTexel, 1e-5f), 0.5f, 4.0f);
    }
    glUniform3f(p.Uniform("uShadow"), shadowReady_ ? 1.0f : 0.0f, frame.sun.shadowStrength, softTexels);
    glUniform2f(p.Uniform("uShadowTexel"), 1.0f / shadowSize_, 1.0f / shadowSize_);
    // Fog that is off is sent as 0, otherwise the number of its mode is sent as a float.
    float fogMode = s.fog ? static_cast<float>(static_cast<int>(s.fogMode)) : 0.0f;
    glUniform4f(p.Uniform("uFog"), fogMode, s.fogStartDistance, s.fogEndDistance, s.fogDensity);
    glUniform3fv(p.Uniform("uFogColor"), 1, glm::value_ptr(Rgb(s.fogColor)));
}

// Sets a material's uniforms and textures on p, which must be in use.
void GlRenderer::BindMaterial(const Material& m, Program& p) {
    Color c = m.GetColor();
    // A material that names neither colour property is drawn white, whatever GetColor returns for
    // it.
    if (!m.HasProperty("_BaseColor") && !m.HasProperty("_Color")) c = Color::White();
    glUniform4f(p.Uniform("uBaseColor"), c.r, c.g, c.b, c.a);
    Vector4 st = m.HasProperty("_BaseMap_ST") ? m.GetVector("_BaseMap_ST") : Vector4(1, 1, 0, 0);
    glUniform4fv(p.Uniform("uBaseMapST"), 1, glm::value_ptr(st));
    if (m.Shader() == ShaderKind::Text) {
        Color o = m.GetColor("_OutlineColor");
        glUniform4f(p.Uniform("uOutlineColor"), o.r, o.g, o.b, o.a);
        glUniform1f(p.Uniform("uOutlineWidth"), m.GetFloat("_OutlineWidth"));
    }
    glActiveTexture(GL_TEXTURE2);
    const Texture* mask = m.GetTexture("_PaintMask");
    // TextureFor gives white for null, which as a mask would be the opposite of no paint, so a
    // missing mask is handled here.
    glBindTexture(GL_TEXTURE_2D, mask ? TextureFor(mask) : clearTexture_);
    // Unit 0 is selected last and stays active for the texture calls that follow.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(m.MainTexture()));
}

// Finds or adds the shape with these positions, triangles and closed flag, counts one more user
// and returns its id. Normals, uvs and colours are left out, so meshes differing only in those
// share a shape and can share a shadow draw. The hash is handed back because ReleaseShape needs
// it.
uint32_t GlRenderer::ShapeOf(const std::vector<float>& vertices, const std::vector<uint32_t>& indices, bool closed,
                             uint64_t& hash) {
    std::vector<float> positions;
    positions.reserve(vertices.size() / kVertexFloats * 3);
    for (size_t v = 0; v + 2 < vertices.size(); v += kVertexFloats)
        positions.insert(positions.end(), {vertices[v], vertices[v + 1], vertices[v + 2]});
    // FNV-1a over the bytes: only a first sort, since equal hashes are compared whole.
    uint64_t h = closed ? 1469598103934665603ull : 1099511628211ull;
    auto mix = [&h](const void* data, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i) h = (h ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    };
    mix(positions.data(), positions.size() * sizeof(float));
    mix(indices.data(), indices.size() * sizeof(uint32_t));
    hash = h;
    std::vector<Shape>& bucket = shapes_[h];
    for (Shape& shape : bucket)
        if (shape.closed == closed && shape.positions == positions && shape.indices == indices) {
            ++shape.users;
            return shape.id;
        }
    bucket.push_back({std::move(positions), indices, closed, nextShape_++, 1});
    return bucket.back().id;
}

// Takes back one use of gpu's shape and removes the shape with its last user; with two users it
// drops to one and stays. Shape 0 means none, so a posed copy or a second call does nothing.
void GlRenderer::ReleaseShape(GpuMesh& gpu) {
    if (!gpu.shape) return;
    if (auto it = shapes_.find(gpu.shapeHash); it != shapes_.end()) {
        std::vector<Shape>& bucket = it->second;
        for (size_t i = 0; i < bucket.size(); ++i)
            if (bucket[i].id == gpu.shape && --bucket[i].users == 0) {
                bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        if (bucket.empty()) shapes_.erase(it);
    }
    gpu.shape = 0;
}

// Depth alone is drawn for these, so neither colour nor material matters
// and the order does not change the result: one shape's items make one draw.
void GlRenderer::SortByShape(std::vector<DrawItem>& items) {
    order_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // MeshFor may upload here, so the shape is current before it is compared. Posed items and
        // items without a mesh get 0.
        uint64_t shape = item.mesh && !AnyWeight(item.blendWeights) ? MeshFor(item)->shape : 0;
        // The shape fills the upper 32 bits and the submesh the lower, so shape 3, submesh 1 sorts
        // after shape 3, submesh 0 and before all of shape 4. Equal keys become neighbours, which
        // DrawItems needs to merge them.
        order_.emplace_back(shape << 32 | item.submesh, i);
    }
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_.clear();
    for (const auto& [key, i] : order_) sorted_.push_back(items[i]);
    // Swapping keeps the storage of both lists for the next call.
    items.swap(sorted_);
}

// Draws items in order; runs of one mesh, submesh and material (for the
// shadow map, of one shape and submesh in any material) with no blend shape
// and one clip rectangle become one instanced draw.
void GlRenderer::DrawItems(const std::vector<DrawItem>& items, const Matrix4& viewProjection, bool shadow,
                           bool screen) {
    if (items.empty()) return;
    instanceData_.resize(items.size() * kInstanceFloats);
    mirroredItems_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A mirroring transform turns a front's winding round.
        mirroredItems_[i] = glm::determinant(glm::mat3(items[i].world)) < 0;
        // Instance data for all items goes into one buffer before the first draw. Item i keeps
        // place i even if it is later skipped, so a run's data can be found from its first index
        // alone.
        float* d = &instanceData_[i * kInstanceFloats];
        std::copy_n(glm::value_ptr(items[i].world), 16, d);
        d[16] = items[i].alpha;
        d[17] = items[i].receiveShadows ? 1.0f : 0.0f;
        d[18] = d[19] = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);

    // Kept per call, since the next call may bring another camera or the overlay's projection and
    // must set these uniforms afresh.
    bool programReady[kPrograms] = {};
    const Material* boundMaterial = nullptr;
    unsigned boundProgram = 0;
    if (shadow) {
        glUseProgram(shadowProgram_.id);
        glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        boundProgram = shadowProgram_.id;
    }
    // For the shadow map: both of one shape (neither posed, as runs never are).
    auto sameShape = [this](const DrawItem& a, const DrawItem& b) {
        return a.mesh == b.mesh || (a.mesh && b.mesh && MeshFor(a)->shape == MeshFor(b)->shape);
    };
    for (size_t i = 0; i < items.size();) {
        const DrawItem& first = items[i];
        size_t end = i + 1;
        bool posed = AnyWeight(first.blendWeights);
        // Only neighbours are merged, so the order survives: A, A, B, A makes three draws, not
        // two. Blended items depend on this. A posed item is always drawn alone, having its own
        // vertices.
        if (!posed)
            while (end < items.size() && items[end].submesh == first.submesh &&
                   (shadow ? sameShape(items[end], first)
                           : items[end].mesh == first.mesh && items[end].material == first.material) &&
                   !AnyWeight(items[end].blendWeights) && items[end].clipRect == first.clipRect &&
                   mirroredItems_[end] == mirroredItems_[i])
                ++end;
        size_t count = end - i;
        size_t start = i;
        // Moved on before the checks below, so a run they skip cannot hold up the loop.
        i = end;
        if (!first.mesh || !first.material) continue;
        const GpuMesh* gpu = MeshFor(first);
        // An item may name a submesh that its mesh does not have; it is left out.
        if (first.submesh >= gpu->submeshes.size()) continue;
        auto [firstIndex, indexCount] = gpu->submeshes[first.submesh];
        if (indexCount == 0) continue;

        // The overlay is never culled. Mirroring is the same for the whole run, because a change
        // of it ends the run.
        SetCulling(first.mesh->closed && !screen, mirroredItems_[start]);
        if (!shadow) {
            ShaderKind kind = first.material->Shader();
            int k = ProgramIndex(*first.material);
            Program& p = surface_[k];
            if (p.id != boundProgram) {
                glUseProgram(p.id);
                boundProgram = p.id;
                // Uniforms belong to a program, so after a switch the material has to be set again
                // even if it is the same one.
                boundMaterial = nullptr;
            }
            if (!programReady[k]) {
                // Each program's frame uniforms are set once per call.
                glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
                SetFrameUniforms(p, *frame_, cameraPosition_);
                // Overlay items take neither shadow nor fog. This has to follow SetFrameUniforms,
                // which writes both.
                if (screen) {
                    glUniform3f(p.Uniform("uShadow"), 0, 0, 0);
                    glUniform4f(p.Uniform("uFog"), 0, 0, 0, 0);
                }
                programReady[k] = true;
            }
            if (first.material != boundMaterial) {
                BindMaterial(*first.material, p);
                boundMaterial = first.material;
            }
            bool blended = IsBlended(kind);
            SetBlend(kind == ShaderKind::Additive ? Blend::Additive : blended ? Blend::Alpha : Blend::None);
            // The overlay ignores depth, so its order alone decides what is on top. In the world,
            // blended surfaces are hidden by solids but write no depth, so they do not hide one
            // another.
            SetDepth(!screen, !blended);
            SetScissor(first.clipRect);
        }

        glBindVertexArray(gpu->vao);
        // glVertexAttribPointer records the buffer bound at that moment in the bound vertex array,
        // so both bindings must come first.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        // OpenGL ES 3.0 has no first-instance argument, so the run's start goes into the pointers.
        // A run from item 3 starts at byte 3 * 20 * 4 = 240, and its third matrix column at 240 +
        // 32 = 272.
        size_t base = start * kInstanceFloats * sizeof(float);
        for (int c = 0; c < 5; ++c)
            glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + static_cast<size_t>(c) * 4 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(firstIndex) * sizeof(uint32_t)),
                                static_cast<GLsizei>(count));
        // Triangles count once per instance: 36 indices drawn 10 times add 12 * 10 = 120.
        ++stats_.drawCalls;
        (shadow ? stats_.shadowTriangles : stats_.triangles) +=
            static_cast<int64_t>(indexCount / 3) * static_cast<int64_t>(count);
    }
    glBindVertexArray(0);
    // DrawSky sets neither scissor nor culling, so the last run's clip rectangle would otherwise
    // cut the sky.
    SetScissor(Vector4(0));
    SetCulling(false, false);
}

// Renders the pass's solid casters as seen from the sun, into a box fitted to the part of the view
// within kShadowDistance. It leaves its own framebuffer and viewport bound, so DrawPass sets both
// afterwards.
void GlRenderer::DrawShadowMap(const RenderFrame& frame, const CameraPass& pass) {
    std::vector<DrawItem>& casters = casters_;
    casters.clear();
    for (const DrawItem& item : pass.opaque)
        if (item.castShadows && item.material && item.material->Shader() != ShaderKind::Sky) casters.push_back(item);
    // Stays false until the map is complete. With no casters the function ends here and surfaces
    // are drawn unshadowed.
    shadowReady_ = false;
    if (casters.empty()) return;
    SortByShape(casters);

    // The part of the camera's view that shadows reach, as eight corners.
    Matrix4 inverse = glm::inverse(pass.projection * pass.view);
    std::array<Vector3, 8> corners;
    for (int c = 0; c < 4; ++c) {
        // Bit 0 of c chooses left or right and bit 1 bottom or top, so c = 2 is the upper left
        // corner.
        Vector2 ndc{c & 1 ? 1.0f : -1.0f, c & 2 ? 1.0f : -1.0f};
        Vector4 n = inverse * Vector4(ndc, -1, 1), f = inverse * Vector4(ndc, 1, 1);
        Vector3 nearP = Vector3(n) / n.w, farP = Vector3(f) / f.w;
        float dn = -(pass.view * Vector4(nearP, 1)).z, df = -(pass.view * Vector4(farP, 1)).z;
        // Cuts each edge of the view at the shadow distance. With the near plane at 10 and the far
        // plane at 110, t = (60 - 10) / 100 = 0.5, so the far corner moves halfway in. A view that
        // ends sooner keeps its far plane.
        float t = df > dn ? std::clamp((kShadowDistance - dn) / (df - dn), 0.0f, 1.0f) : 1.0f;
        corners[c] = nearP;
        corners[c + 4] = nearP + (farP - nearP) * t;
    }
    Vector3 center(0);
    for (const Vector3& p : corners) center += p / 8.0f;
    Vector3 dir = glm::normalize(frame.sun.direction);
    // lookAt fails when up is parallel to the view direction, so a sun within about 8 degrees of
    // the vertical uses the z axis instead.
    Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 lightView = glm::lookAt(center - dir, center, up);
    Vector3 lo(1e30f), hi(-1e30f);
    for (const Vector3& p : corners) {
        Vector3 q = Vector3(lightView * Vector4(p, 1));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    // Snap to whole texels so that the shadow's edge holds still as the camera moves.
    float texel = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(shadowSize_);
    // The box is rounded outward, so no corner falls outside it. The test avoids dividing by zero
    // when the box has no width.
    if (texel > 0) {
        lo.x = std::floor(lo.x / texel) * texel, lo.y = std::floor(lo.y / texel) * texel;
        hi.x = std::ceil(hi.x / texel) * texel, hi.y = std::ceil(hi.y / texel) * texel;
    }
    // Points before the light have negative z, so the signs turn round to give distances. The near
    // plane is moved toward the sun to catch casters outside the view: hi.z = -5 and lo.z = -45
    // give near -55 and far 45. A negative near plane is allowed in an orthographic projection.
    lightViewProjection_ = glm::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - kCasterReach, -lo.z) * lightView;

    if (shadowAllocated_ != shadowSize_) {
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
        shadowAllocated_ = shadowSize_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    // glClear obeys the scissor and the depth mask, so both are reset before it.
    SetScissor(Vector4(0));
    SetBlend(Blend::None);
    SetDepth(true, true);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, more on steep slopes, so that a lit
    // surface does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    DrawItems(casters, lightViewProjection_, true, false);
    // No cached helper tracks the polygon offset or the colour mask, so they must be restored
    // here. A colour mask left off would keep all later draws from the screen.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    shadowReady_ = true;
}

// Fills the background behind the solids. It runs after them so that covered pixels are rejected
// by depth, and before the blended items, which need the sky beneath them.
void GlRenderer::DrawSky(const RenderFrame& frame, const CameraPass& pass) {
    Vector3 top, horizon, bottom;
    SkyColors(frame.settings, top, horizon, bottom);
    glUseProgram(skyProgram_.id);
    Matrix4 inverse = glm::inverse(pass.projection * pass.view);
    glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyProgram_.Uniform("uCameraPosition"), 1, glm::value_ptr(pass.position));
    glUniform3fv(skyProgram_.Uniform("uSkyTop"), 1, glm::value_ptr(top));
    glUniform3fv(skyProgram_.Uniform("uSkyHorizon"), 1, glm::value_ptr(horizon));
    glUniform3fv(skyProgram_.Uniform("uSkyBottom"), 1, glm::value_ptr(bottom));
    SetBlend(Blend::None);
    SetDepth(true, false);  // only where no solid was drawn
    glBindVertexArray(skyVao_);
    // The sky's vertex array has no attributes enabled; the vertex shader makes its single
    // triangle without any vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

// Draws one camera's view, to the screen when the target name is empty and otherwise into the
// named picture.
void GlRenderer::DrawPass(const RenderFrame& frame, const CameraPass& pass) {
    unsigned fbo = 0;
    if (!pass.target.empty()) {
        if (!pass.targetTexture) return;  // a picture that does not exist: nothing to draw into
        fbo = TargetFor(*pass.targetTexture)->fbo;
    }
    bool lit = frame.sun.intensity > 0 && frame.sun.shadows && frame.sun.shadowStrength > 0;
    // The map is fitted to one camera, so it is drawn anew for each pass. Clearing shadowReady_
    // otherwise keeps a pass from using the map of the pass before.
    if (lit)
        DrawShadowMap(frame, pass);
    else
        shadowReady_ = false;

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    const Vector4& v = pass.viewport;
    glViewport(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z), static_cast<int>(v.w));
    SetScissor(v);  // clears stay inside the viewport
    // The previous pass may have ended with depth writes off, which would make the depth clear
    // below do nothing.
    SetDepth(true, true);
    switch (pass.clear) {
        // Colour is not cleared, since DrawSky later paints the pixels that no solid covers.
        case ClearMode::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;
        case ClearMode::SolidColor:
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case ClearMode::Nothing: break;
    }
    SetScissor(Vector4(0));
    // DrawItems passes this on to SetFrameUniforms, so it must be set before the first call.
    cameraPosition_ = pass.position;
    Matrix4 viewProjection = pass.projection * pass.view;
    DrawItems(pass.opaque, viewProjection, false, false);
    if (pass.clear == ClearMode::Skybox) DrawSky(frame, pass);
    DrawItems(pass.transparent, viewProjection, false, false);
}

// Draws all passes in their order and then the overlay. The frame is only borrowed: frame_ points
// at it during the call and is null again at the end.
void GlRenderer::Draw(const RenderFrame& frame) {
    if (!ready_) return;
    ++frameNumber_;
    stats_ = {};
    frame_ = &frame;
    for (const CameraPass& pass : frame.passes) DrawPass(frame, pass);

    // The last pass may have left a picture's framebuffer or a smaller viewport bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.width, frame.height);
    // With no camera on the screen it would keep whatever it last showed.
    bool screenDrawn =
        std::any_of(frame.passes.begin(), frame.passes.end(), [](const CameraPass& p) { return p.target.empty(); });
    if (!screenDrawn) {
        SetScissor(Vector4(0));
        glClearColor(0, 0, 0, 1);
        SetDepth(true, true);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!frame.overlay.empty()) {
        // Screen pixels from the lower left; later items draw above.
        Matrix4 ortho = glm::ortho(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height),
                                   -10000.0f, 10000.0f);
        shadowReady_ = false;
        cameraPosition_ = Vector3(0);
        DrawItems(frame.overlay, ortho, false, true);
    }

    // Posed copies that no renderer used this frame are let go.
    for (auto it = blended_.begin(); it != blended_.end();) {
        // MeshFor stamps a copy with the frame number whenever it is used, so an older number
        // means its weights went back to zero or its renderer was not drawn. Posed copies hold no
        // shape, so there is none to release.
        if (it->second.gpu.lastFrame != frameNumber_) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vbo);
            glDeleteBuffers(1, &it->second.gpu.ibo);
            it = blended_.erase(it);
        } else {
            ++it;
        }
    }
    frame_ = nullptr;
}

}  // namespace Host
