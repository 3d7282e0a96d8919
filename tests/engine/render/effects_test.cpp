// Lines, trails, sprites and paint masks: state that reads back headless,
// and work that only shows left undone until something is drawn.
#include <gtest/gtest.h>

#include "engine/render/line_renderers.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/painting.h"
#include "engine/runtime.h"

using namespace Engine;

namespace {

// Runs the line, trail, sprite and painting components headless and reads their state back. For
// lines, trails and sprites a test calls Collect itself with a camera pass that has only its
// position set, then looks at the built mesh, the sample count or the draw list; until Collect
// runs, nothing is built or sampled. Painting is driven by rt.Frame instead and does nothing until
// it is forced on. Each test makes its Runtime before its scene objects.
CameraPass CameraAt(const Vector3& p) {
    CameraPass c;
    c.position = p;
    return c;
}

}  // namespace

TEST(Effects, LineRendererPositionsReadBackAndMoveWithTheObjectInLocalSpace) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("guide");
    auto& line = o.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0.2f, 0});
    line.SetPosition(1, {3, 0.2f, 0});
    line.SetPosition(5, {9, 9, 9});  // past the end: ignored
    EXPECT_EQ(line.PositionCount(), 2u);
    EXPECT_EQ(line.GetPosition(1), Vector3(3, 0.2f, 0));
    // Setting the count and positions builds nothing; the mesh first exists after a Collect.
    EXPECT_EQ(line.BuiltMesh(), nullptr);

    // Moving the object 10 along Z tells the two spaces apart: points at z 0 stay at 0 in world
    // space and land at 0 + 10 = 10 in local space.
    o.GetTransform().SetPosition({0, 0, 10});
    DrawList out;
    line.Collect(CameraAt({0, 5, -5}), out);
    // Two vertices a point, so two points give four, and the one segment between them is two
    // triangles, the six indices checked below.
    ASSERT_EQ(line.BuiltMesh()->VertexCount(), 4u);
    EXPECT_NEAR(line.BuiltMesh()->Bounds().Center().z, 0, 1e-4f) << "world space ignores the object";
    line.SetUseWorldSpace(false);
    line.Collect(CameraAt({0, 5, -5}), out);
    EXPECT_NEAR(line.BuiltMesh()->Bounds().Center().z, 10, 1e-4f);
    // The strip faces the camera.
    const Mesh& m = *line.BuiltMesh();
    const auto& t = m.submeshes[0];
    ASSERT_EQ(t.size(), 6u);
    // This takes the facing from the winding of the first triangle, so a positive dot with the way
    // to the camera proves its front is the side seen.
    Vector3 face = glm::cross(m.positions[t[1]] - m.positions[t[0]], m.positions[t[2]] - m.positions[t[0]]);
    EXPECT_GT(glm::dot(face, Vector3(0, 5, -5) - m.positions[t[0]]), 0);

    line.SetPositionCount(0);
    line.Collect(CameraAt({0, 5, -5}), out);
    EXPECT_EQ(line.BuiltMesh()->submeshes[0].size(), 0u) << "emptied";
}

TEST(Effects, TrailSamplesOnlyWhenDrawnAndForgetsOldPoints) {
    Runtime rt({});
    SceneObject& car = SceneObject::Create("car");
    auto& trail = car.AddComponent<TrailRenderer>();
    // The limit lies between two multiples of the 0.1 s frame, so rounding in the clock can't
    // change how many points survive.
    trail.SetTime(0.35f);
    for (int i = 0; i < 5; ++i) {
        car.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        rt.Frame(0.1);
    }
    EXPECT_EQ(trail.SampleCount(), 0u) << "headless frames take no samples";
    DrawList out;
    // The six points end up 0.5, 0.4, 0.3, 0.2, 0.1 and 0 s old; the first two are past 0.35 s,
    // which leaves four.
    for (int i = 0; i < 6; ++i) {
        car.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        rt.Frame(0.1);
        trail.Collect(CameraAt({0, 10, 0}), out);
    }
    EXPECT_EQ(trail.SampleCount(), 4u) << "0.35 s of points, one a tenth";
    // Switching off adds no points but leaves the old ones to age out: five more frames make the
    // newest 0.5 s old, past the limit.
    trail.SetEmitting(false);
    EXPECT_FALSE(trail.Emitting());
    for (int i = 0; i < 5; ++i) {
        rt.Frame(0.1);
        trail.Collect(CameraAt({0, 10, 0}), out);
    }
    EXPECT_EQ(trail.SampleCount(), 0u);
}

TEST(Effects, SpriteColourFlipAndSizeReadBackAndShapeTheQuad) {
    Runtime rt({});
    auto& sprite = SceneObject::Create("rim").AddComponent<SpriteRenderer>();
    sprite.SetColor({1, 1, 1, 0});
    EXPECT_EQ(sprite.GetColor().a, 0);
    sprite.SetSize({2, 1});
    sprite.SetFlipX(true);
    EXPECT_TRUE(sprite.FlipX());
    DrawList out;
    sprite.Collect(CameraAt({0, 0, -5}), out);
    // An alpha of 0 does not drop the sprite: it still queues one transparent item.
    ASSERT_EQ(out.transparent.size(), 1u);
    const Mesh& m = *sprite.BuiltMesh();
    EXPECT_NEAR(m.Bounds().Size().x, 2, 1e-5f);
    EXPECT_NEAR(m.Bounds().Size().y, 1, 1e-5f);
    EXPECT_EQ(m.uvs[0].x, 1) << "flipped: the left corner takes the right of the picture";
    // The tint is carried in the vertex colours, so it reads back from the mesh.
    EXPECT_EQ(m.colors[0].a, 0);
}

TEST(Effects, PaintingIsSkippedHeadlessAndStampsTheMaskWhenForced) {
    Runtime rt({});
    SceneObject& car = SceneObject::Create("car");
    auto& body = car.AddComponent<MeshRenderer>();
    body.SetSharedMesh(&MeshBuilder::MakeRoundedBox({2, 1, 4}, 0.1f, 2));
    body.SetSharedMaterial(&Material::Create());
    auto& mask = car.AddComponent<PaintableTexture>();
    SceneObject& brush = SceneObject::Create("brush");
    auto& painter = brush.AddComponent<Painter>();
    painter.SetColor(Color::White());
    painter.SetRadius(0.5f);
    brush.GetTransform().SetPosition({0, 0.5f, 0});

    // No mask exists yet, but the corner pixel read further down must be black, so the mask made
    // on the first forced frame has to start in this colour.
    mask.Clear(nullptr, Color::Black());
    rt.Frame(0.1);
    EXPECT_EQ(mask.Mask(), nullptr) << "headless: no mask, no pixels";
    EXPECT_FALSE(body.SharedMaterial()->HasProperty("_PaintMask"));

    PaintableTexture::ForcePainting(true);
    rt.Frame(0.1);
    Texture* tex = mask.Mask();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(body.SharedMaterial()->GetTexture("_PaintMask"), tex) << "wired into the renderer's own material";
    Vector2 uv = mask.WorldToUv({0, 0.5f, 0});
    // Scaling by the size and cutting off the fraction finds the pixel under the uv: u 0.5 on a
    // mask 256 wide gives column 128.
    Color hit = tex->GetPixel(static_cast<int>(uv.x * static_cast<float>(tex->Width())),
                              static_cast<int>(uv.y * static_cast<float>(tex->Height())));
    EXPECT_GT(hit.r, 0.9f) << "the brush's colour where it stands";
    EXPECT_EQ(tex->GetPixel(0, 0), Color::Black()) << "the clear colour elsewhere";

    // Out of reach: nothing changes.
    brush.GetTransform().SetPosition({0, 5, 0});
    // An unchanged version shows that nothing was written, without comparing pixels.
    uint64_t v = tex->Version();
    rt.Frame(0.1);
    EXPECT_EQ(tex->Version(), v);

    // Clearing to a tinted texture.
    Texture& dirt = Texture::Create(2, 2, {1, 1, 1, 1});
    // White times the tint gives a green of 1 x 0.25 = 0.25.
    mask.Clear(&dirt, {0.5f, 0.25f, 0, 1});
    EXPECT_NEAR(tex->GetPixel(3, 3).g, 0.25f, 0.01f);
    // The switch is static and would outlive this Runtime, leaving later tests painting.
    PaintableTexture::ForcePainting(false);
}
