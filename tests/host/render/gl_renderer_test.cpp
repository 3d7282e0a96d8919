// The renderer's pixels: a lit scene drawn into an offscreen context and read
// back, checked where a fault would not show in any value the engine keeps.
// Every test skips, saying why, where no GL ES 3 context can be made.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/painting.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "host/render/gl_renderer.h"

using namespace Engine;

namespace {

// Draws small scenes through the real renderer into a hidden window and judges them by the colours
// read back. The fixture makes the context, starts the renderer and installs it as the
// RenderSystem's backend; tests then build objects with MakeCamera, Paint and Place, call Frame,
// and look at single pixels with At. Frame must come before At or Save, which read the pixels it
// stored. World points are turned into pixels by the camera itself, so Screen is set to the same W
// by H as the window.
constexpr int W = 270, H = 480;

// A hidden window on SDL's offscreen driver: a real context with no display.
class OffscreenContext {
public:
    bool Make(int w, int h, std::string& error) {
        // The hint has to be set before SDL_Init, which picks the video driver, and the attributes
        // below before the window is created, which fixes its pixel format.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(error);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) return Fail(error);
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) return Fail(error);
        return true;
    }
    // Also runs after Make has failed halfway or was never called, so each handle is tested. The
    // context goes before the window it was made for, and SDL itself last.
    ~OffscreenContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

private:
    static bool Fail(std::string& error) {
        // SDL keeps just its latest message, so it is copied before any other SDL call can replace
        // it.
        error = SDL_GetError();
        return false;
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// Builds a box reaching half to either side of the origin on each axis. Corners are not shared
// between faces, because each face needs its own normal: 24 corners, 36 indices, 12 triangles. The
// draw statistics test counts on those 12.
Mesh& MakeBox(Vector3 half) {
    Mesh& m = Mesh::Create("Box");
    m.submeshes.resize(1);
    // Six faces of four corners each, with the face's normal.
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n(0);
            n[axis] = sign;
            Vector3 u(0), v(0);
            // The two axes after the face's own, wrapping round, span the face. For axis 1 they
            // are 2 and 0, so the top face is laid out along Z and X.
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            // Index of this face's first corner, taken before the four are added. The second face
            // starts at 4 and gets 4, 5, 6 and 4, 6, 7.
            auto base = static_cast<uint32_t>(m.positions.size());
            for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                // The product works component by component. With half (0.3, 0.6, 0.3), the top
                // face's first corner (-1, 1, -1) becomes (-0.3, 0.6, -0.3).
                m.positions.push_back((n + u * float(a) + v * float(b)) * half);
                m.normals.push_back(n);
                m.uvs.push_back({a * 0.5f + 0.5f, b * 0.5f + 0.5f});
            }
            m.submeshes[0].insert(m.submeshes[0].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    m.MarkChanged();
    return m;
}

// A unit quad in the XY plane, centred, facing -Z.
Mesh& MakeQuad() {
    Mesh& m = Mesh::Create("Quad");
    m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    // Because the front is -Z and a camera looks along its own +Z, a quad given the camera's
    // rotation faces that camera. The tests below place their marks and cards this way.
    m.normals.assign(4, {0, 0, -1});
    m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.submeshes = {{0, 1, 2, 0, 2, 3}};
    m.MarkChanged();
    return m;
}

struct Pixel {
    int r, g, b;
    // Runs from 0 for black to 765 for white; the thresholds of 30 and 720 below allow for small
    // errors at either end.
    int Brightness() const { return r + g + b; }
};

// Feeds hand-made items to the overlay pass in the order they were added. It is registered by
// reference, so a test removes it from the RenderSystem before it goes out of scope.
struct ScreenQuads : OverlaySource {
    std::vector<DrawItem> items;
    void CollectOverlay(std::vector<DrawItem>& out) override { out.insert(out.end(), items.begin(), items.end()); }
};

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // GTEST_SKIP returns from SetUp at once, so the lines after it do not run. The test body
        // is then passed over, but TearDown still runs.
        if (!context_.Make(W, H, error)) GTEST_SKIP() << "no GL ES 3 context: " << error;
        if (!renderer_.Init(error)) GTEST_SKIP() << "the renderer cannot start: " << error;
        Screen::SetSize(W, H);
        RenderSystem::Get().SetBackend(&renderer_);
    }
    void TearDown() override {
        // Takes the backend away while renderer_ is still alive, since the members are destroyed
        // after TearDown. Find may give null, so it is tested first.
        if (RenderSystem* s = RenderSystem::Find()) s->SetBackend(nullptr);
    }

    Camera& MakeCamera() {
        SceneObject& o = SceneObject::Create("Camera");
        o.GetTransform().SetPosition({0, 5, -10});
        o.GetTransform().SetEulerAngles({20, 0, 0});
        return o.AddComponent<Camera>();
    }
    // The mesh and material are handed over by address, so several objects can share one mesh or
    // one paint.
    MeshRenderer& Place(const std::string& name, Mesh& mesh, Material& material, Vector3 position,
                        Vector3 scale = Vector3(1)) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetSharedMesh(&mesh);
        r.SetSharedMaterial(&material);
        return r;
    }
    Material& Paint(ShaderKind kind, Color c) {
        Material& m = Material::Create(kind);
        m.SetColor(c);
        return m;
    }
    void Frame() {
        rt_.Frame(0.1);
        // Reads back after the engine's frame has drawn, replacing the previous picture. A test
        // that compares two frames must copy pixels_ in between.
        renderer_.ReadPixels(W, H, pixels_);
    }
    // x and y in pixels from the lower left, as the engine counts them.
    Pixel At(float x, float y) const {
        // A point outside the picture reads the nearest edge pixel instead of running past the
        // buffer, so a misplaced sample shows up as a wrong colour.
        int ix = std::clamp(static_cast<int>(x), 0, W - 1), iy = std::clamp(static_cast<int>(y), 0, H - 1);
        // Rows run from the bottom with four bytes a pixel: At(40, 40) starts at byte (40 * 270 +
        // 40) * 4 = 43360.
        const uint8_t* p = &pixels_[(static_cast<size_t>(iy) * W + ix) * 4];
        return {p[0], p[1], p[2]};
    }
    Pixel At(const Camera& cam, Vector3 world) const {
        Vector3 s = cam.WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
    // A picture of the frame to look at, in the temporary folder, so that a
    // run from any folder leaves nothing behind in it.
    void Save(const std::string& file) const {
        stbi_flip_vertically_on_write(1);  // image files start at the top row
        std::string path = (std::filesystem::temp_directory_path() / file).string();
        stbi_write_png(path.c_str(), W, H, 4, pixels_.data(), W * 4);
    }

    // Declared first so that it is destroyed last: the renderer and the run may still hold GL
    // objects, and these can be released only while the context exists.
    OffscreenContext context_;
    Runtime rt_{{}};
    Host::GlRenderer renderer_;
    std::vector<uint8_t> pixels_;
};

}  // namespace

TEST_F(GlRendererTest, ALitSceneHasItsShadowFogSkyAndOrientation) {
    Camera& cam = MakeCamera();
    SceneObject& sun = SceneObject::Create("Sun");
    // The light travels towards +X and down, so shadows fall on the +X side of what casts them.
    sun.GetTransform().SetForward(glm::normalize(Vector3(1, -1, -0.2f)));
    Light& light = sun.AddComponent<Light>();
    light.SetIntensity(1.0f);
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogStartDistance = 20;
    settings.fogEndDistance = 80;
    Material& sky = Material::Create(ShaderKind::Sky, "Sky");
    sky.SetColor("_SkyTop", {0.2f, 0.45f, 0.9f, 1});
    sky.SetColor("_SkyHorizon", {0.85f, 0.9f, 1, 1});
    sky.SetColor("_SkyBottom", {0.5f, 0.5f, 0.5f, 1});
    settings.skybox = Ref<Material>(&sky);
    settings.fogColor = {0.85f, 0.9f, 1, 1};

    Mesh& box = MakeBox({1, 1, 1});
    Mesh& quad = MakeQuad();
    // The box is 1 to either side before scaling, so its top lies at -0.05 + 0.05 = 0 and it
    // reaches from z -20 to z 60. The cube therefore stands exactly on the ground.
    Place("Ground", box, Paint(ShaderKind::Lit, {0.45f, 0.75f, 0.35f, 1}), {0, -0.05f, 20}, {40, 0.05f, 40});
    Place("Cube", box, Paint(ShaderKind::Lit, {0.95f, 0.55f, 0.2f, 1}), {0, 1, 0});
    // A red mark at the view's top left, facing the camera.
    Vector3 corner = cam.ViewportToWorldPoint({0.12f, 0.9f, 6});
    MeshRenderer& mark = Place("Mark", quad, Paint(ShaderKind::Unlit, {1, 0, 0, 1}), corner, Vector3(0.5f));
    mark.GetTransform().SetRotation(cam.GetTransform().Rotation());

    Frame();
    Save("render_scene.png");

    Pixel m = At(0.12f * W, 0.9f * H);
    EXPECT_GT(m.r, 200);
    EXPECT_LT(m.g + m.b, 60) << "the mark drawn at the top left is at the top left of the picture";
    // In a picture turned upside down the red mark would be here, at row 48 instead of 432. Ground
    // has more green than red, so it stays well under the limit.
    Pixel mirrored = At(0.12f * W, 0.1f * H);
    EXPECT_LT(mirrored.r - mirrored.g, 100) << "and not at the bottom left";

    // Going back towards the sun from x 2.2, the ray rises one unit for each unit of X and meets
    // the cube's side, x 1, at height 1.2, below its top at 2. The mirrored point at x -2.2 has a
    // clear path.
    Pixel shade = At(cam, {2.2f, 0, -0.2f}), lit = At(cam, {-2.2f, 0, -0.2f});
    EXPECT_LT(shade.Brightness(), lit.Brightness() * 0.85f) << "the cube shades the ground away from the sun";
    Pixel skyTop = At(W * 0.5f, H - 2);
    EXPECT_GT(skyTop.b, skyTop.r + 40) << "the sky is blue overhead";
    // The far point is about 68 units from the camera, well into the fog from 20 to 80 and just
    // short of the ground's end at z 60. The near one is about 8 away, before the fog starts.
    Pixel far = At(cam, {0, 0, 58}), nearGround = At(cam, {0, 0, -4});
    EXPECT_GT(far.b, nearGround.b + 30) << "far ground fades into the fog's colour";
}

TEST_F(GlRendererTest, TheNearerBlendedQuadWinsAndTheOverlayDrawsOnTop) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    Mesh& quad = MakeQuad();
    Mesh& box = MakeBox({1, 1, 1});
    Place("Cube", box, Paint(ShaderKind::Unlit, {0, 1, 0, 1}), {0, 1, 0});
    // Made nearest first, so that drawing in the order made would show the far one.
    Vector3 forward = cam.GetTransform().Forward(), at = cam.GetTransform().Position();
    auto facing = [&](MeshRenderer& r) { r.GetTransform().SetRotation(cam.GetTransform().Rotation()); };
    facing(Place("Near", quad, Paint(ShaderKind::Transparent, {0, 0, 1, 0.7f}), at + forward * 4.0f, Vector3(3)));
    facing(Place("Far", quad, Paint(ShaderKind::Transparent, {1, 1, 0, 0.7f}), at + forward * 6.0f, Vector3(3)));

    ScreenQuads overlay;
    DrawItem item;
    item.mesh = &quad;
    item.material = &Paint(ShaderKind::UI, {1, 0, 1, 1});
    // Overlay items are placed in pixels: the unit quad, moved to (40, 40) and scaled by 40,
    // covers 20 to 60 both ways.
    item.world = glm::scale(glm::translate(Matrix4(1), {40, 40, 0}), {40, 40, 1});
    overlay.items.push_back(item);
    Vector3 cube = cam.WorldToScreenPoint({0, 1, 0});
    // The item pushed above was a copy, so changing this one leaves it alone; mesh and material
    // carry over.
    item.world = glm::scale(glm::translate(Matrix4(1), {cube.x, cube.y, 0}), {20, 20, 1});
    overlay.items.push_back(item);
    RenderSystem::Get().Add(overlay);

    Frame();
    Save("render_order.png");
    RenderSystem::Get().Remove(overlay);

    Pixel both = At(W * 0.5f, H * 0.5f);
    // Over the green cube, yellow at 0.7 gives (0.7, 1, 0), then blue at 0.7 gives (0.21, 0.3,
    // 0.7), so blue leads red by about 125. In the other order the result is (0.7, 0.79, 0.21),
    // and red leads.
    EXPECT_GT(both.b, both.r + 60) << "blue, nearer, is blended last";
    Pixel o = At(40, 40), onCube = At(cube.x, cube.y);
    EXPECT_GT(o.r, 240);
    EXPECT_GT(o.b, 240);
    EXPECT_GT(onCube.r, 240) << "the overlay covers the 3D scene";
    // Without the overlay the blended quads would leave a green of about 0.3 * 255 = 77 here.
    EXPECT_LT(onCube.g, 20);
}

TEST_F(GlRendererTest, APictureThatACameraDrawsIntoCanBeShownOnASurface) {
    Texture& picture = Texture::Create(64, 64);
    picture.SetRenderTarget(true);
    RenderSystem::Get().SetPicture("Card", &picture);
    Camera& cardCamera = MakeCamera();
    cardCamera.SetTargetPicture("Card");
    cardCamera.SetClearMode(ClearMode::SolidColor);
    cardCamera.SetBackgroundColor({1, 0.5f, 0, 1});
    // Bit 3 alone: this camera sees the band on layer 3 and not the card, which would otherwise
    // show the picture while it is being drawn into.
    cardCamera.SetCullingMask(1u << 3);
    cardCamera.SetDepth(-1);
    // Seen only by the picture's camera: a red band over the top of its view.
    MeshRenderer& band = Place("Band", MakeQuad(), Paint(ShaderKind::Unlit, {1, 0, 0, 1}),
                               cardCamera.ViewportToWorldPoint({0.5f, 0.85f, 5}), {20, 1.5f, 1});
    band.GetTransform().SetRotation(cardCamera.GetTransform().Rotation());
    band.GetObject().SetLayer(3);
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    Material& shown = Paint(ShaderKind::Unlit, {1, 1, 1, 1});
    shown.SetTexture("_BaseMap", &picture);
    MeshRenderer& card = Place("Card", MakeQuad(), shown, cam.ViewportToWorldPoint({0.5f, 0.5f, 5}), Vector3(2));
    card.GetTransform().SetRotation(cam.GetTransform().Rotation());

    // Every layer but 3, so red found on the card can only have come through the picture and not
    // from the band itself.
    cam.SetCullingMask(~(1u << 3));

    Frame();
    Vector3 middle = cam.WorldToScreenPoint(card.GetTransform().Position());
    // The card is 2 units high, so 0.7 above its middle is 0.5 + 0.7 / 2 = 0.85 of the way up the
    // picture, the height at which the band was placed. The middle shows the clear colour, whose
    // green of 0.5 is read as 128.
    Vector3 top = cam.WorldToScreenPoint(card.GetTransform().Position() + card.GetTransform().Up() * 0.7f);
    Pixel p = At(middle.x, middle.y);
    EXPECT_GT(p.r, 240);
    EXPECT_NEAR(p.g, 128, 4);
    EXPECT_LT(p.b, 10);
    Pixel t = At(top.x, top.y);
    EXPECT_GT(t.r, 240);
    EXPECT_LT(t.g, 10) << "the top of the picture shows at the top of the surface";
}

TEST_F(GlRendererTest, TextEdgesComeFromTheAtlasDistanceAndClippingAndPosingApply) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    // A disc as a distance field: 0.5 on its edge, rising inward.
    constexpr int N = 64;
    Texture& atlas = Texture::Create(N, N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Distance from the disc's centre as a share of half the texture, with 0.5 added to
            // measure from the middle of each texel. The alpha below comes to 1 - r: 1 at the
            // centre, 0.5 halfway out and 0 at the rim.
            float r = std::hypot(x + 0.5f - N / 2.0f, y + 0.5f - N / 2.0f) / (N / 2.0f);
            atlas.SetPixel(x, y, {1, 1, 1, std::clamp(0.5f + (0.5f - r), 0.0f, 1.0f)});
        }
    atlas.Apply();
    Material& text = Paint(ShaderKind::Text, {1, 1, 1, 1});
    text.SetTexture("_BaseMap", &atlas);
    text.SetColor("_OutlineColor", {1, 0, 0, 1});
    text.SetFloat("_OutlineWidth", 0.2f);
    Mesh& quad = MakeQuad();
    ScreenQuads overlay;
    DrawItem glyph;
    glyph.mesh = &quad;
    glyph.material = &text;
    // Covers 128 pixels, so the half-width is 64 and the glyph's edge, at half of that, lies 32
    // pixels from the centre.
    glyph.world = glm::scale(glm::translate(Matrix4(1), {100, 300, 0}), {128, 128, 1});
    overlay.items.push_back(glyph);
    // A white square cut to its left half, and one at half alpha.
    DrawItem clipped = glyph;
    clipped.material = &Paint(ShaderKind::UI, {1, 1, 1, 1});
    clipped.world = glm::scale(glm::translate(Matrix4(1), {100, 100, 0}), {80, 80, 1});
    // Left, bottom, width and height in pixels. The square covers x 60 to 140 and the clip keeps
    // 60 to 100, so the sample at 80 shows and the one at 120 does not.
    clipped.clipRect = {60, 60, 40, 80};
    overlay.items.push_back(clipped);
    DrawItem faded = clipped;
    // The copy brought the clip along; all zeros means no clipping, without which this square at x
    // 190 to 230 would be cut away entirely.
    faded.clipRect = Vector4(0);
    faded.world = glm::scale(glm::translate(Matrix4(1), {210, 100, 0}), {40, 40, 1});
    faded.alpha = 0.5f;
    overlay.items.push_back(faded);
    RenderSystem::Get().Add(overlay);

    // A quad whose only blend shape lifts it by two units.
    Mesh& lifted = MakeQuad();
    // One offset for each of the quad's four corners. Weights count to 100, so the 100 set below
    // applies the full two units.
    lifted.blendShapes.push_back({"Lift", std::vector<Vector3>(4, Vector3(0, 2, 0)), {}});
    lifted.MarkChanged();
    Vector3 at = cam.ViewportToWorldPoint({0.75f, 0.4f, 8});
    MeshRenderer& posed = Place("Posed", lifted, Paint(ShaderKind::Unlit, {0, 1, 0, 1}), at);
    posed.GetTransform().SetRotation(cam.GetTransform().Rotation());
    posed.SetBlendShapeWeight(0, 100);

    Frame();
    Save("render_text.png");
    RenderSystem::Get().Remove(overlay);

    // The field reads 0.4 at 0.6 of the half-width, which is outside the 0.5 edge but within the
    // outline's 0.2. At 0.97 it reads 0.03, beyond both.
    Pixel face = At(100, 300), ring = At(100 + 64 * 0.6f, 300), outside = At(100 + 64 * 0.97f, 300);
    EXPECT_GT(face.Brightness(), 720) << "white inside the glyph";
    EXPECT_GT(ring.r, 200);
    EXPECT_LT(ring.g, 40) << "the outline just outside the glyph's edge";
    EXPECT_LT(outside.Brightness(), 30);
    EXPECT_GT(At(80, 100).Brightness(), 720);
    EXPECT_LT(At(120, 100).Brightness(), 30) << "clipped away";
    EXPECT_NEAR(At(210, 100).r, 128, 6) << "half alpha over black";
    Vector3 up = cam.WorldToScreenPoint(at + posed.GetTransform().Up() * 2.0f);
    Vector3 rest = cam.WorldToScreenPoint(at);
    EXPECT_GT(At(up.x, up.y).g, 240) << "drawn where the blend shape puts it";
    // The quad is one unit high and was lifted by two, so nothing of it is left at its old place.
    EXPECT_LT(At(rest.x, rest.y).g, 10);
}

// Each sample pair lies on either side of where the fill should end. At 0.3 of 200 pixels the bar
// ends at 35 + 60 = 95, between 75 and 135; at 0.9 it ends at 215, between 205 and 230; at 0.5 of
// the height it ends at 90, between 70 and 120.
TEST_F(GlRendererTest, AFilledImageShowsOnlyItsFilledShare) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    struct Case {
        FillMethod method;
        float amount;
        Vector2 filled, empty;  // pixels inside the bar's rectangle
    };
    // Each bar is 200 x 100 with its lower left at (35, 40); fills start at
    // the left or the bottom.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f, {35 + 40, 90}, {35 + 100, 90}},
        {FillMethod::Horizontal, 0.9f, {35 + 170, 90}, {35 + 195, 90}},
        {FillMethod::Vertical, 0.5f, {135, 40 + 30}, {135, 40 + 80}},
    };
    for (const Case& c : cases) {
        SceneObject& o = SceneObject::Create("Bar", &canvas.GetTransform());
        Image& bar = o.AddComponent<Image>();
        RectTransform& r = *o.GetComponent<RectTransform>();
        // Anchors and pivot all in the lower left corner make the anchored position the place of
        // the bar's own lower left.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta({200, 100});
        r.SetAnchoredPosition({35, 40});
        bar.SetColor({1, 0.5f, 0, 1});
        bar.SetType(ImageType::Filled);
        bar.SetFillMethod(c.method);
        bar.SetFillAmount(c.amount);
        Frame();
        Pixel in = At(c.filled.x, c.filled.y), out = At(c.empty.x, c.empty.y);
        EXPECT_GT(in.r, 200) << "amount " << c.amount;
        EXPECT_LT(out.Brightness(), 30) << "amount " << c.amount;
        // The bars share one rectangle, so the old one must go, and a frame must pass, before the
        // next case is drawn over the same pixels.
        o.Destroy();
        Frame();
    }
}

TEST_F(GlRendererTest, PaintLaidOnASurfaceShowsWhereItWasLaidOnly) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    Mesh& quad = MakeQuad();
    MeshRenderer& wall = Place("Wall", quad, Paint(ShaderKind::Unlit, {1, 0, 0, 1}),
                               cam.GetTransform().Position() + cam.GetTransform().Forward() * 5.0f, Vector3(4));
    wall.GetTransform().SetRotation(cam.GetTransform().Rotation());
    auto& paintable = wall.GetObject().AddComponent<PaintableTexture>();
    // This run is headless, where painting is skipped unless asked for.
    PaintableTexture::ForcePainting(true);
    // Blue laid on the quad's left quarter; the rest stays bare.
    paintable.Paint({0.2f, 0.5f}, 0.12f, {0, 0, 1, 1}, 1.0f);
    Frame();
    // The switch is static and outlives this test, so it is put back before any check; later tests
    // then run with painting skipped as usual.
    PaintableTexture::ForcePainting(false);
    Save("render_paint.png");
    Vector3 centre = wall.GetTransform().Position(), right = wall.GetTransform().Right();
    // The wall is 4 units wide, so 1.2 to the left of its centre is 0.5 - 1.2 / 4 = 0.2 across the
    // texture, the middle of the paint. The same distance to the right is 0.8, far outside its
    // radius of 0.12.
    Pixel painted = At(cam, centre - right * 1.2f), bare = At(cam, centre + right * 1.2f);
    EXPECT_GT(painted.b, 200);
    EXPECT_LT(painted.r, 60);
    EXPECT_GT(bare.r, 200);
    EXPECT_LT(bare.b, 60);
}

TEST_F(GlRendererTest, ClosedMeshesLoseTheirBacksAndOpenOnesShowBothSides) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    const Transform& eye = cam.GetTransform();
    // A closed room round the camera: only its inner sides face it.
    Place("Room", MeshBuilder::MakeRoundedBox(Vector3(6), 0, 0), Paint(ShaderKind::Unlit, {1, 0, 0, 1}),
          eye.Position());
    // A mirrored closed box hides the blue one inside it, as a plain one would.
    Vector3 left = cam.ViewportToWorldPoint({0.3f, 0.5f, 8});
    // The negative X scale reverses the winding of the triangles. If the renderer did not allow
    // for that, it would drop the near side and the blue sphere would show through.
    Place("Mirrored", MeshBuilder::MakeRoundedBox(Vector3(1), 0.1f, 2), Paint(ShaderKind::Unlit, {0, 1, 0, 1}), left,
          {-1.5f, 1.5f, 1.5f});
    Place("Inside", MeshBuilder::MakeSphere(0.4f, 8), Paint(ShaderKind::Unlit, {0, 0, 1, 1}), left);
    // An open ribbon seen from its back.
    Vector3 right = cam.ViewportToWorldPoint({0.7f, 0.5f, 8});
    MeshRenderer& road = Place("Road", MeshBuilder::MakeRoadStrip({{-1, 0, 0}, {1, 0, 0}}, 2),
                               Paint(ShaderKind::Unlit, {1, 1, 0, 1}), right);
    road.GetTransform().SetRotation(eye.Rotation() * Maths::FromEuler({90, 0, 0}));
    // Checks the setup and not the renderer: if the ribbon's upper side faced the camera, the last
    // check would pass without showing anything about backs.
    ASSERT_GT(glm::dot(road.GetTransform().Up(), eye.Forward()), 0.9f) << "the ribbon faces away";

    Frame();
    Save("render_culling.png");
    // High in the view, away from the box and the ribbon, so that black can only be the background
    // seen through the room's wall.
    Pixel behind = At(W * 0.5f, H * 0.9f);
    EXPECT_LT(behind.Brightness(), 30) << "the room's inner sides are its backs";
    Pixel box = At(0.3f * W, 0.5f * H);
    EXPECT_GT(box.g, 240);
    EXPECT_LT(box.b, 20) << "the mirrored box's near side is drawn";
    Pixel ribbon = At(0.7f * W, 0.5f * H);
    EXPECT_GT(ribbon.r + ribbon.g, 480) << "an open mesh is drawn from behind";
}

TEST_F(GlRendererTest, MasksClipCameraAndWorldCanvasesToTheirRectangle) {
    Camera& cam = MakeCamera();
    cam.SetClearMode(ClearMode::SolidColor);
    cam.SetBackgroundColor({0, 0, 0, 1});
    for (RenderMode mode : {RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace}) {
        SCOPED_TRACE(mode == RenderMode::WorldSpace ? "world" : "camera");
        SceneObject& root = SceneObject::Create("Canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.SetRenderMode(mode);
        canvas.SetWorldCamera(&cam);
        canvas.SetPlaneDistance(5);
        if (mode == RenderMode::WorldSpace) {
            // Turned about the vertical, so the window is no screen rectangle.
            root.GetTransform().SetPosition(cam.ViewportToWorldPoint({0.5f, 0.5f, 6}));
            root.GetTransform().SetRotation(cam.GetTransform().Rotation() * Maths::FromEuler({0, 35, 0}));
            // Brings the window's 100 units down to 2 world units, a size that fits the view from
            // 6 units away.
            root.GetTransform().SetLocalScale(Vector3(0.02f));
        }
        // A window of 100 x 100 whose own picture is hidden, over a strip of
        // 300 x 60 that runs out of it on both sides.
        SceneObject& window = SceneObject::Create("Window", &root.GetTransform());
        Image& frame = window.AddComponent<Image>();
        frame.SetColor({0, 0, 1, 1});
        window.GetComponent<RectTransform>()->SetSizeDelta({100, 100});
        window.AddComponent<Mask>().SetShowMaskGraphic(false);
        SceneObject& strip = SceneObject::Create("Strip", &window.GetTransform());
        strip.AddComponent<Image>().SetColor({1, 0, 0, 1});
        strip.GetComponent<RectTransform>()->SetSizeDelta({300, 60});

        Frame();
        // Samples are given in the strip's own units and go through its transform, so the same
        // points serve for both modes, including the turned canvas. The window reaches 50 each way
        // and the strip 150 by 30.
        auto at = [&](float x, float y) { return At(cam, strip.GetTransform().TransformPoint({x, y, 0})); };
        EXPECT_GT(at(0, 0).r, 240);
        EXPECT_GT(at(-40, 20).r, 240) << "inside the window";
        EXPECT_LT(at(70, 0).Brightness(), 30) << "cut off at the window's edge";
        EXPECT_LT(at(-120, 0).Brightness(), 30);
        // At height 42 the point is above the strip but inside the window, the place where the
        // window's blue would appear.
        EXPECT_LT(at(0, 42).Brightness(), 30) << "the window's own picture is hidden";
        // Clears the canvas away and lets a frame pass, so the second mode is not judged by what
        // the first one drew.
        root.Destroy();
        Frame();
    }
}

TEST_F(GlRendererTest, ASurfaceWithoutMapsLooksAsIfItSampledWhiteAndOneWithMapsShowsThem) {
    Camera& cam = MakeCamera();
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetForward(glm::normalize(Vector3(1, -1, -0.2f)));
    sun.AddComponent<Light>();
    RenderSettings::Current().fog = true;
    Mesh& box = MakeBox({1, 1, 1});
    Mesh& tinted = MakeBox({1, 1, 1});
    // Colours put into the mesh itself, so the comparison also covers surfaces that have such
    // colours but no texture.
    MeshBuilder::Tint(tinted, {0.9f, 0.5f, 0.3f, 1});
    Material& ground = Paint(ShaderKind::Lit, {0.45f, 0.75f, 0.35f, 1});
    Material& lit = Paint(ShaderKind::Lit, {0.8f, 0.9f, 1, 1});
    Material& unlit = Paint(ShaderKind::Unlit, {0.3f, 0.6f, 0.9f, 1});
    Place("Ground", box, ground, {0, -0.05f, 20}, {40, 0.05f, 40});
    Place("Lit", tinted, lit, {-1.5f, 1, 0});
    Place("Unlit", tinted, unlit, {1.5f, 1, 0});

    // Shaded, shadowed and fogged with no texture at all, then with white
    // ones: the same picture to the last bit.
    Frame();
    // A copy, because the next Frame overwrites pixels_.
    std::vector<uint8_t> plain = pixels_;
    Texture& white = Texture::Create(2, 2, Color::White());
    for (Material* m : {&ground, &lit, &unlit}) m->SetTexture("_BaseMap", &white);
    Frame();
    // Exact equality, with no tolerance. Comparing to a bool keeps a failure from printing two
    // lists of 518,400 bytes.
    EXPECT_TRUE(pixels_ == plain) << "a surface with no texture is drawn as over a white one";

    Texture& red = Texture::Create(2, 2, {1, 0, 0, 1});
    lit.SetTexture("_BaseMap", &red);
    unlit.SetTexture("_BaseMap", &red);
    Frame();
    // The middles of the two boxes' near sides, one unit in front of their centres. A pure red
    // texture leaves no green or blue, whatever the tints.
    for (Vector3 p : {Vector3(-1.5f, 1, -1), Vector3(1.5f, 1, -1)}) {
        Pixel c = At(cam, p);
        EXPECT_GT(c.r, 60);
        EXPECT_LT(c.g + c.b, 20) << "a texture still colours what it covers";
    }
    // Nor does a texture's absence hide a paint mask.
    Texture& mask = Texture::Create(2, 2, {0, 0, 1, 1});
    // Takes off the white texture set earlier, so the mask is tested on a surface with no base
    // map.
    ground.SetTexture("_BaseMap", nullptr);
    ground.SetTexture("_PaintMask", &mask);
    Frame();
    // Bare ground to the left of both boxes; the sun shines towards +X, so their shadows fall the
    // other way.
    Pixel g = At(cam, {-4, 0, 2});
    EXPECT_GT(g.b, g.r + 40);
    EXPECT_GT(g.b, g.g + 40) << "paint laid on an untextured surface shows";
}

TEST_F(GlRendererTest, TheShadowMapDrawsEachShapeOnceWhateverItIsPaintedWith) {
    MakeCamera();
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetForward(glm::normalize(Vector3(1, -1, -0.2f)));
    sun.AddComponent<Light>();
    Mesh& box = MakeBox({0.5f, 0.5f, 0.5f});
    Mesh& other = MakeBox({0.3f, 0.6f, 0.3f});
    Material* paints[3] = {&Paint(ShaderKind::Lit, {1, 0, 0, 1}), &Paint(ShaderKind::Lit, {0, 1, 0, 1}),
                           &Paint(ShaderKind::Lit, {0, 0, 1, 1})};
    // The same box again in its own colours, and one whose second half of
    // triangles is a submesh of its own: the same triangles, split otherwise.
    Mesh& tinted = MakeBox({0.5f, 0.5f, 0.5f});
    MeshBuilder::Tint(tinted, {0.9f, 0.5f, 0.3f, 1});
    Mesh& split = MakeBox({0.5f, 0.5f, 0.5f});
    // A box has 36 indices, so each half holds 18, or six triangles. Both halves are copied out
    // before the assignment replaces the list they come from.
    split.submeshes = {{split.submeshes[0].begin(), split.submeshes[0].begin() + 18},
                       {split.submeshes[0].begin() + 18, split.submeshes[0].end()}};
    split.MarkChanged();
    // The paints take turns, so boxes with the same paint are never made one after the other. Six
    // boxes in three paints can share three draw calls only if the renderer sorts them into runs.
    for (int i = 0; i < 6; ++i) Place("Box", box, *paints[i % 3], {-3.0f + i * 1.2f, 0.5f, 2});
    Place("Other", other, *paints[0], {0, 0.6f, 5});
    Place("Tinted", tinted, *paints[1], {-1.5f, 0.5f, 0});
    Place("Split", split, *paints[2], {1.5f, 0.5f, 0});
    Frame();
    // In view: six runs of a mesh and a paint (the split box's first
    // submesh alone), and the sky. Into the shadow map: the boxes, plain
    // and tinted, at once; the other shape; the split box's first half.
    EXPECT_EQ(renderer_.Stats().drawCalls, 6 + 1 + 3);
    // Eight whole boxes of 12 triangles, namely the six in a row, the other shape and the tinted
    // one, and six from the split box: 96 + 6 = 102.
    EXPECT_EQ(renderer_.Stats().shadowTriangles, 8 * 12 + 6);
    // The same 102 triangles are seen by the camera, and the sky adds a single one: 103.
    EXPECT_EQ(renderer_.Stats().triangles, 8 * 12 + 6 + 1);
}
