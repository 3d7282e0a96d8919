// What renderers, materials and textures hold, with no window: every value
// that game code writes reads back the same.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/runtime.h"

using namespace Engine;

TEST(RenderState, AMaterialBecomesTheRenderersOwnCopyOnFirstWrite) {
    Runtime rt({});
    Material& shared = Material::Create(ShaderKind::Lit, "Paint");
    shared.SetColor({1, 0, 0, 1});
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    auto& ra = a.AddComponent<MeshRenderer>();
    auto& rb = b.AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(&shared);
    rb.SetSharedMaterial(&shared);

    // Asking for the material is what makes the copy: own differs from shared before anything has
    // been written to it.
    Material* own = ra.GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(ra.GetMaterial(), own) << "one copy, made once";
    own->SetColor("_BaseColor", {0, 1, 0, 1});
    EXPECT_EQ(shared.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(rb.SharedMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1})) << "_Color is the main colour";
    // An index with no material gives null, so callers must check before writing.
    EXPECT_EQ(ra.GetMaterial(5), nullptr);

    // Unknown names are stored harmlessly and read back.
    own->SetVector("_DirtMask_ST", {20, 20, 0.5f, 0.25f});
    EXPECT_EQ(own->GetVector("_DirtMask_ST").z, 0.5f);
    EXPECT_EQ(own->GetFloat("_Nothing"), 0.0f);

    // A Ref turns false once its target is destroyed, which the raw pointer own can't show. The
    // frame after Destroy lets the removal take effect.
    Ref<Material> copyRef(own);
    a.Destroy();
    rt.Frame(0.1);
    EXPECT_FALSE(copyRef) << "a renderer's own copies go with it";
}

TEST(RenderState, TexturePixelsAndBlendShapeWeightsReadBack) {
    Runtime rt({});
    Texture& t = Texture::Create(4, 2, {0, 0, 1, 1});
    // The far corner of a 4 by 2 texture. The read at (9, 9) below clamps to this pixel, and its
    // white tells it from the blue fill.
    t.SetPixel(3, 1, {1, 1, 1, 1});
    EXPECT_EQ(t.GetPixel(3, 1), Color::White());
    EXPECT_EQ(t.GetPixel(9, 9), Color::White()) << "reads clamp to the edge";
    EXPECT_EQ(t.GetPixel(0, 0), (Color{0, 0, 1, 1}));

    Mesh& m = Mesh::Create("Tire");
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.submeshes = {{0, 1, 2}};
    m.blendShapes.push_back({"Flat", {{0, 0, 0}, {0, -0.5f, 0}, {0, 0, 0}}, {}});
    // The arrays above are written directly, so the mesh has to be told before its bounds are
    // read.
    m.MarkChanged();
    SceneObject& o = SceneObject::Create("wheel");
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMesh(&m);
    r.SetBlendShapeWeight(0, 100);
    // Only index 0 exists, so the write to 3 is dropped and reads back as 0.
    r.SetBlendShapeWeight(3, 50);  // no such shape: ignored
    EXPECT_EQ(r.GetBlendShapeWeight(0), 100);
    EXPECT_EQ(r.GetBlendShapeWeight(3), 0);
    EXPECT_EQ(m.Bounds().max.y, 1);
}
