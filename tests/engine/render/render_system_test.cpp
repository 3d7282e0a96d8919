// Gathering a frame for a host: which cameras and renderers make it in, and
// in what order, seen through a backend that records what it is handed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/render/line_renderers.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

namespace {

// Keeps a copy of each frame it is handed, so a test can read one after the gathering is over.
struct RecordingBackend : RenderBackend {
    std::vector<RenderFrame> frames;
    void Draw(const RenderFrame& frame) override { frames.push_back(frame); }
};

// Members are built in the order they are declared, so rt must stay first: the mesh and materials
// below it are created while the runtime exists.
struct RenderSystemTest : ::testing::Test {
    Runtime rt{{}};
    RecordingBackend backend;
    Mesh& quad = MakeQuad();
    Material& solid = Material::Create(ShaderKind::Lit, "Solid");
    Material& glass = Material::Create(ShaderKind::Transparent, "Glass");

    // The expected frame width and pixel viewports below are worked out from this size.
    RenderSystemTest() { Screen::SetSize(400, 800); }

    // A unit square centred on its origin, made of two triangles. Each call creates a new mesh,
    // which the sorting test uses to get a second one of the same shape.
    static Mesh& MakeQuad() {
        Mesh& m = Mesh::Create("Quad");
        m.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        m.submeshes = {{0, 1, 2, 0, 2, 3}};
        m.MarkChanged();
        return m;
    }
    // Looking along +Z from z = -10.
    Camera& MakeCamera(const std::string& name, float depth = 0) {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({0, 0, -10});
        Camera& c = o.AddComponent<Camera>();
        c.SetDepth(depth);
        return c;
    }
    // Quads made here share one mesh, so they differ only in place, material and layer unless a
    // test changes more.
    MeshRenderer& MakeQuadAt(const std::string& name, Vector3 position, Material& material, int layer = 0) {
        SceneObject& o = SceneObject::Create(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>();
        r.SetSharedMesh(&quad);
        r.SetSharedMaterial(&material);
        return r;
    }
    // Setting the backend is what makes the next frame gather anything. The reference points into
    // backend.frames, and another Draw may move that storage, so finish reading one frame before
    // drawing the next.
    const RenderFrame& Draw() {
        RenderSystem::Get().SetBackend(&backend);
        rt.Frame(0.1);
        EXPECT_FALSE(backend.frames.empty());
        return backend.frames.back();
    }
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        // Row 3 of the world matrix holds the position, so a quad with the Solid material at z = 2
        // reads "Solid@2". The cast drops any fraction, so tests should place quads at whole,
        // distinct z values.
        for (const DrawItem& i : items) out.push_back(i.material->Name() + "@" + std::to_string(int(i.world[3].z)));
        return out;
    }
};

}  // namespace

TEST_F(RenderSystemTest, WithNoBackendNothingIsGathered) {
    MakeCamera("cam");
    MakeQuadAt("q", {0, 0, 0}, solid);
    rt.Frame(0.1);
    // Renderers are listed as soon as they are enabled, backend or not.
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 1u);
    EXPECT_TRUE(backend.frames.empty());
    // The registry follows enabling, disabling and destruction.
    MeshRenderer& r = MakeQuadAt("r", {0, 0, 0}, solid);
    r.SetEnabled(false);
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 1u);
    r.SetEnabled(true);
    // Destruction is checked only after a frame has run, which leaves q as the one renderer
    // listed.
    r.GetObject().Destroy();
    rt.Frame(0.1);
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 1u);
    EXPECT_EQ(Draw().passes[0].opaque.size(), 1u);
}

// A renderer type that handles enabling itself must still list itself, or
// it is never drawn.
TEST_F(RenderSystemTest, EveryKindOfRendererIsListedExactlyWhileEnabled) {
    MakeCamera("cam");
    // Each entry adds one concrete type and returns it as its base, so a single loop can put them
    // all through the same steps. A new kind of renderer belongs in this list.
    std::function<Renderer&(SceneObject&)> kinds[] = {
        [](SceneObject& o) -> Renderer& { return o.AddComponent<MeshRenderer>(); },
        [](SceneObject& o) -> Renderer& { return o.AddComponent<ParticleSystem>(); },
        [](SceneObject& o) -> Renderer& { return o.AddComponent<TrailRenderer>(); },
        [](SceneObject& o) -> Renderer& { return o.AddComponent<LineRenderer>(); },
        [](SceneObject& o) -> Renderer& { return o.AddComponent<SpriteRenderer>(); },
        [](SceneObject& o) -> Renderer& { return o.AddComponent<Disc>(); },
    };
    int i = 0;
    for (auto& make : kinds) {
        SCOPED_TRACE(i++);
        Renderer& r = make(SceneObject::Create("thing"));
        EXPECT_EQ(RenderSystem::Get().RendererCount(), 1u);
        r.SetEnabled(false);
        EXPECT_EQ(RenderSystem::Get().RendererCount(), 0u);
        // Enabling a renderer on an inactive object must not list it; activating the object
        // afterwards must. Both conditions have to hold, in whichever order they come about.
        r.GetObject().SetActive(false);
        r.SetEnabled(true);
        EXPECT_EQ(RenderSystem::Get().RendererCount(), 0u) << "inactive";
        r.GetObject().SetActive(true);
        EXPECT_EQ(RenderSystem::Get().RendererCount(), 1u);
        // The count must be back at 0 before the next kind is made, since every round starts by
        // expecting exactly 1.
        r.GetObject().Destroy();
        rt.Frame(0.1);
        EXPECT_EQ(RenderSystem::Get().RendererCount(), 0u);
    }
    // Particles that play on awake are drawn.
    SceneObject& foam = SceneObject::Create("foam");
    foam.AddComponent<ParticleSystem>().SetEmissionRate(50);
    // This frame and the one inside Draw give 0.2 s, time for about ten particles at 50 a second.
    rt.Frame(0.1);
    EXPECT_FALSE(Draw().passes[0].transparent.empty());
}

TEST_F(RenderSystemTest, CamerasSeeOnlyTheirLayersAndWhatIsInTheirView) {
    Camera& main = MakeCamera("main", 1);
    Camera& ui = MakeCamera("ui", -1);
    // Bit 5 alone: this camera sees layer 5 and nothing else, so the quads on layer 0 stay out of
    // its pass.
    ui.SetCullingMask(1u << 5);
    ui.SetClearMode(ClearMode::DepthOnly);
    ui.SetViewport({0, 0.5f, 0.5f, 0.5f});
    main.SetBackgroundColor({1, 0, 0, 1});
    MakeQuadAt("seen", {0, 0, 0}, solid);
    // The cameras stand at z = -10 and look along +Z, so this quad is 10 units behind them.
    MakeQuadAt("behind", {0, 0, -20}, solid);
    MakeQuadAt("aside", {40, 0, 0}, solid);
    MakeQuadAt("beyond", {0, 0, 2000}, solid);
    MakeQuadAt("ui", {0, 0, 0}, solid, 5);
    MeshRenderer& off = MakeQuadAt("off", {0, 0, 0}, solid);
    off.SetEnabled(false);
    MakeQuadAt("hidden", {0, 0, 0}, solid).GetObject().SetActive(false);

    const RenderFrame& f = Draw();
    ASSERT_EQ(f.passes.size(), 2u);
    EXPECT_EQ(f.width, 400);
    const CameraPass& first = f.passes[0];  // lower depth first
    EXPECT_TRUE(first.overlay);
    // Viewports are set as fractions and handed over in pixels: y = 0.5 * 800 = 400, width 0.5 *
    // 400 = 200, height 0.5 * 800 = 400.
    EXPECT_EQ(first.viewport, (Vector4{0, 400, 200, 400}));
    ASSERT_EQ(first.opaque.size(), 1u);
    EXPECT_EQ(first.opaque[0].world[3].z, 0);
    const CameraPass& second = f.passes[1];
    EXPECT_FALSE(second.overlay);
    EXPECT_EQ(second.background, (Color{1, 0, 0, 1}));
    ASSERT_EQ(second.opaque.size(), 2u) << "the seen quad and the one on layer 0 only";

    main.SetEnabled(false);
    EXPECT_EQ(Draw().passes.size(), 1u);
}

TEST_F(RenderSystemTest, SolidsGroupByShaderAndMaterialAndBlendedOnesDrawBackToFront) {
    MakeCamera("cam");
    Material& flat = Material::Create(ShaderKind::Unlit, "Flat");
    Material& other = Material::Create(ShaderKind::Lit, "Other");
    // The two quads with Other are made with a Solid one between them, and the Unlit one comes
    // first of all, so the expected order can't come from the order of creation.
    MakeQuadAt("u", {0, 0, 4}, flat);
    MakeQuadAt("a", {0, 0, 1}, other);
    MakeQuadAt("b", {0, 0, 2}, solid);
    MakeQuadAt("c", {0, 0, 3}, other);
    MakeQuadAt("near", {0, 0, 1}, glass);
    MakeQuadAt("far", {0, 0, 6}, glass);
    MakeQuadAt("mid", {0, 0, 3}, glass);
    // The farthest of the glass quads, which depth alone would draw first. The sorting order is
    // compared before depth.
    MakeQuadAt("raised", {0, 0, 9}, glass).SetSortingOrder(1);

    const CameraPass& pass = Draw().passes.at(0);
    EXPECT_EQ(Names(pass.opaque), (std::vector<std::string>{"Solid@2", "Other@1", "Other@3", "Flat@4"}))
        << "by shader, then material";
    EXPECT_EQ(Names(pass.transparent), (std::vector<std::string>{"Glass@6", "Glass@3", "Glass@1", "Glass@9"}))
        << "a raised sorting order draws last, even far away";
    // View depth is measured from the camera: 6 - (-10) = 16.
    EXPECT_FLOAT_EQ(pass.transparent[0].viewDepth, 16);

    // Within a material, a mesh drawn large (the ground) comes after smaller
    // ones, whatever the order they were made in; runs of one mesh stay whole.
    Material& toy = Material::Create(ShaderKind::Lit, "Toy");
    // The same shape but a separate mesh, so the ground doesn't fall into one run with the props.
    Mesh& groundMesh = MakeQuad();
    MeshRenderer& ground = MakeQuadAt("ground", {0, 0, 7}, toy);
    ground.SetSharedMesh(&groundMesh);
    // The ground is made first and lies at z = 7, between the props at 5 and 8. Neither creation
    // order nor depth would put it last; only its size does.
    ground.GetTransform().SetLocalScale(Vector3(50));
    MakeQuadAt("prop", {0, 0, 5}, toy);
    MakeQuadAt("prop", {0, 0, 8}, toy);
    std::vector<std::string> toys;
    // Searching backwards from position 0 can match only at the start, so this keeps the names
    // that begin with "Toy" and drops the solids made earlier.
    for (const std::string& n : Names(Draw().passes.at(0).opaque))
        if (n.rfind("Toy", 0) == 0) toys.push_back(n);
    EXPECT_EQ(toys, (std::vector<std::string>{"Toy@5", "Toy@8", "Toy@7"}));
}

TEST_F(RenderSystemTest, TheSunIsTheFirstEnabledDirectionalLight) {
    MakeCamera("cam");
    EXPECT_EQ(Draw().sun.intensity, 0) << "no light: no sun";
    SceneObject& a = SceneObject::Create("a");
    // Turning 90 degrees about X takes the forward direction from +Z to -Y.
    a.GetTransform().SetEulerAngles({90, 0, 0});
    Light& la = a.AddComponent<Light>();
    la.SetIntensity(1.5f);
    SceneObject& b = SceneObject::Create("b");
    b.AddComponent<Light>().SetIntensity(0.5f);
    // With both lights enabled the sun has 1.5, not the sum of 2: one light is picked and the
    // other waits until the first is disabled.
    const RenderFrame& f = Draw();
    EXPECT_EQ(f.sun.intensity, 1.5f);
    EXPECT_NEAR(f.sun.direction.y, -1, 1e-5f) << "pitched down 90 degrees, the light falls straight down";
    la.SetEnabled(false);
    EXPECT_EQ(Draw().sun.intensity, 0.5f);
}

TEST_F(RenderSystemTest, ACameraDrawingIntoAPictureUsesThePicturesSize) {
    Texture& picture = Texture::Create(64, 32);
    picture.SetRenderTarget(true);
    // The camera refers to its picture by name, so the name given here must match the one in
    // SetTargetPicture.
    RenderSystem::Get().SetPicture("Card", &picture);
    Camera& cam = MakeCamera("cam");
    cam.SetTargetPicture("Card");
    const CameraPass& pass = Draw().passes.at(0);
    EXPECT_EQ(pass.targetTexture, &picture);
    EXPECT_EQ(pass.viewport, (Vector4{0, 0, 64, 32}));
    // The projection scales x by 1 / aspect relative to y, so this ratio is the aspect itself: 64
    // / 32 = 2. The 400 by 800 screen would give 0.5.
    EXPECT_NEAR(pass.projection[1][1] / pass.projection[0][0], 2.0f, 1e-4f) << "the picture's aspect";
}

// A line away from its object's origin is built where it is in the world;
// its bounds must say so, or the camera culls it.
TEST_F(RenderSystemTest, ALineAwayFromItsObjectIsStillDrawn) {
    MakeCamera("cam");
    for (bool worldSpace : {false, true}) {
        SCOPED_TRACE(worldSpace);
        SceneObject& o = SceneObject::Create("line");
        o.GetTransform().SetPosition({0, -3, 0});
        auto& line = o.AddComponent<LineRenderer>();
        line.SetUseWorldSpace(worldSpace);
        // Both rounds describe the same line at y = -3: in local space the object's position
        // supplies the -3, in world space the points carry it themselves.
        line.SetPositions({{-1, worldSpace ? -3.0f : 0.0f, 0}, {1, worldSpace ? -3.0f : 0.0f, 0}});
        // Several frames in a row also catch bounds that change once the line has been built and
        // would cull it from then on.
        for (int i = 0; i < 3; ++i) {
            const CameraPass& pass = Draw().passes[0];
            // The test doesn't depend on which list the line's material puts it in, so both are
            // counted.
            EXPECT_EQ(pass.opaque.size() + pass.transparent.size(), 1u) << "frame " << i;
        }
        const MeshBounds b = line.WorldBounds();
        EXPECT_NEAR(b.Center().y, -3, 0.2f);
        // The line has to be gone before the next round, or that round would find two items.
        o.Destroy();
        rt.Frame(0.1);
    }
}

// Particles are built where they fly in the world, so their bounds are too.
TEST_F(RenderSystemTest, ParticlesAwayFromTheWorldsOriginAreStillDrawn) {
    MakeCamera("cam");
    SceneObject& o = SceneObject::Create("sparks");
    o.GetTransform().SetPosition({0, -3, 0});
    auto& sparks = o.AddComponent<ParticleSystem>();
    // Without speed the particles stay near the emitter, so the centre of their bounds can be
    // compared with the object's y of -3.
    sparks.startSpeed = {0, 0};
    sparks.SetEmissionRate(50);
    sparks.Play();
    for (int i = 0; i < 3; ++i) {
        // With the frame inside Draw, each round advances 0.2 s, so about ten particles exist by
        // the first check.
        rt.Frame(0.1);
        const CameraPass& pass = Draw().passes[0];
        EXPECT_EQ(pass.opaque.size() + pass.transparent.size(), 1u) << "frame " << i;
    }
    EXPECT_NEAR(sparks.WorldBounds().Center().y, -3, 0.3f);
}
