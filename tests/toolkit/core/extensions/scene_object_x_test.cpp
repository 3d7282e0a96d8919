// Component copies, closest-object searches and layer setting.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/extensions/color_x.h"
#include "toolkit/core/extensions/extensions.h"
#include "toolkit/core/extensions/geometry_x.h"
#include "toolkit/core/extensions/scene_object_x.h"

using namespace BriskTools::Core::Extensions;
using Engine::SceneObject;

namespace {

// Builds small scenes in code and checks the helpers that copy components, search objects, test
// for ground, edit textures, place panels and run particle effects. Each test makes its own
// runtime first, because objects and assets created afterwards live in it, and so begins with an
// empty scene. Where physics is asked, a frame has to pass between adding colliders and querying
// them. Several checks place two nearly equal objects side by side, so that a single property
// decides the result.
TEST(SceneObjectXTest, CopiesOnlyTheFieldsTheClassItselfDeclares) {
    Engine::Runtime rt{{}};
    auto& from = SceneObject::Create("from").AddComponent<Engine::SphereCollider>();
    from.SetRadius(3);
    from.SetIsTrigger(true);  // declared by the base collider: not copied
    SceneObject& target = SceneObject::Create("to");
    auto& copy = SceneObjectX::CopyComponent(target, from);
    EXPECT_EQ(copy.Radius(), 3);
    EXPECT_FALSE(copy.IsTrigger());

    auto& box = target.AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(ComponentX::CopyFieldsOf(box, from), nullptr);  // different classes: nothing
    EXPECT_EQ(&SceneObjectX::GetOrAddComponent<Engine::BoxCollider>(target), &box);
}

TEST(SceneObjectXTest, FindsTheClosestActiveObjectAndSetsLayersDown) {
    Engine::Runtime rt{{}};
    // With no such component in the scene the search gives null, so callers have to check the
    // result.
    EXPECT_EQ(SceneObjectX::FindClosestObjectsOfType<Engine::SphereCollider>({0, 0, 0}), nullptr);
    auto make = [](const char* name, float x) -> Engine::SphereCollider& {
        SceneObject& o = SceneObject::Create(name);
        o.GetTransform().SetPosition({x, 0, 0});
        return o.AddComponent<Engine::SphereCollider>();
    };
    // From the origin, near and tie are both 2 away, and hidden at 0.5 would win if inactive
    // objects counted. From x = 3, tie is the closest at 1.
    make("far", 10);
    auto& near = make("near", -2);
    auto& tie = make("tie", 2);
    auto& hidden = make("hidden", 0.5f);
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(SceneObjectX::FindClosestObjectsOfType<Engine::SphereCollider>({0, 0, 0}), &near);  // first of a tie
    EXPECT_EQ(SceneObjectX::FindClosestObjectsOfType<Engine::SphereCollider>({3, 0, 0}), &tie);

    SceneObject& child = SceneObject::Create("child", &near.GetTransform());
    SceneObject::Create("grandchild", &child.GetTransform());
    // Without the last flag the layer stays on the object itself; with it, the change goes down
    // through the grandchild as well.
    SceneObjectX::SetLayer(near.GetObject(), 5, false);
    EXPECT_EQ(child.Layer(), 0);
    SceneObjectX::SetLayer(near.GetObject(), 7, true);
    EXPECT_EQ(child.GetTransform().GetChild(0)->GetObject().Layer(), 7);
    // The grandchild is not counted, nor is the object itself: the list holds direct children.
    EXPECT_EQ(TransformX::GetOnlyChildren(near.GetTransform()).size(), 1u);
}

}  // namespace

namespace {

TEST(SceneObjectXTest, GroundIsSomethingSolidBelowThatIsNotOneself) {
    Engine::Runtime rt{{}};
    SceneObject& player = SceneObject::Create("player");
    player.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);  // its own body never counts
    player.GetTransform().SetPosition({0, 0.5f, 0});
    SceneObject& zone = SceneObject::Create("zone");
    auto& volume = zone.AddComponent<Engine::BoxCollider>();
    volume.SetSize({4, 0.2f, 4});
    volume.SetIsTrigger(true);  // nor does a trigger volume
    // A frame passes so that physics knows the new colliders before the query.
    rt.Frame(0.02);
    EXPECT_FALSE(Extensions::IsGrounded(player.GetTransform(), 1, {0, 0, 0}));

    // The floor has the same size and place as the zone, so being solid is the one difference that
    // turns the answer to true.
    SceneObject& floor = SceneObject::Create("floor");
    floor.AddComponent<Engine::BoxCollider>().SetSize({4, 0.2f, 4});
    rt.Frame(0.02);
    EXPECT_TRUE(Extensions::IsGrounded(player.GetTransform(), 1, {0, 0, 0}));
    // The floor reaches 2 units to each side, so a check shifted by 10 finds nothing beneath it.
    EXPECT_FALSE(Extensions::IsGrounded(player.GetTransform(), 1, {10, 0, 0}));  // offset clear of the floor
}

TEST(ColorXTest, TexturesOfOneColourAndTheirColumns) {
    Engine::Runtime rt{{}};
    Engine::Texture& t = ColorX::ToTexture2D({1, 0, 0, 1}, 3, 2);
    // One odd pixel in the last column and upper row shows which index is which; a swapped x and y
    // would put it elsewhere.
    t.SetPixel(2, 1, {0, 0, 1, 1});
    auto columns = Extensions::GetPixelColors(t);
    // The outer list runs over x and the inner one over y, so 3 by 2 pixels give three columns of
    // two. The size checks must stop the test, since the lines below index into them.
    ASSERT_EQ(columns.size(), 3u);
    ASSERT_EQ(columns[2].size(), 2u);
    EXPECT_EQ(columns[0][1], (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(columns[2][1], (Engine::Color{0, 0, 1, 1}));
}

}  // namespace

TEST(UiRectXTest, EdgesAreInsetsFromTheAnchorsInBothForms) {
    Engine::Runtime rt{{}};
    Engine::Screen::SetSize(400, 200);
    auto& canvas = SceneObject::Create("Canvas").AddComponent<Engine::Canvas>();
    using Setter = void (*)(Engine::RectTransform&, float);
    struct Form {
        Setter left, right, top, bottom;
    };
    // The same four setters exist in two places; running both through one table holds them to the
    // same behaviour.
    const Form forms[] = {{UiRectX::SetLeft, UiRectX::SetRight, UiRectX::SetTop, UiRectX::SetBottom},
                          {Extensions::SetLeft, Extensions::SetRight, Extensions::SetTop, Extensions::SetBottom}};
    for (const Form& f : forms) {
        // A new panel for each form, so the second cannot pass on offsets left by the first.
        auto& r = SceneObject::Create("panel", &canvas.GetTransform()).AddComponent<Engine::RectTransform>();
        r.SetAnchors({0, 0}, {1, 1});  // stretched over the 400 x 200 canvas
        // Zero offsets make the panel fill the canvas, so later values come from the setters
        // alone.
        r.SetOffsetMin({0, 0});
        r.SetOffsetMax({0, 0});
        f.left(r, 10);
        EXPECT_EQ(r.OffsetMin(), Engine::Vector2(10, 0));
        f.bottom(r, 20);
        EXPECT_EQ(r.OffsetMin(), Engine::Vector2(10, 20));
        f.right(r, 30);
        // Insets count inwards, so right and top are stored negated in the upper offset, and each
        // setter leaves the other axis alone.
        EXPECT_EQ(r.OffsetMax(), Engine::Vector2(-30, 0));
        f.top(r, 40);
        EXPECT_EQ(r.OffsetMax(), Engine::Vector2(-30, -40));
        // The insets come off the canvas size: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140
        // high.
        EXPECT_EQ(r.Width(), 400 - 10 - 30.0f);
        EXPECT_EQ(r.Height(), 200 - 20 - 40.0f);
    }
}

TEST(ParticleEffectsTest, StartAndStopTogether) {
    Engine::Runtime rt{{}};
    auto& a = SceneObject::Create("a").AddComponent<Engine::ParticleSystem>();
    auto& b = SceneObject::Create("b").AddComponent<Engine::ParticleSystem>();
    // Otherwise the systems could start by themselves, and the check after Play would prove
    // nothing.
    a.SetPlayOnAwake(false);
    b.SetPlayOnAwake(false);
    // The null in the middle is skipped and does not stop the systems after it from starting.
    Extensions::Play({&a, nullptr, &b});
    EXPECT_TRUE(a.IsEmitting() && b.IsEmitting());
    Extensions::Stop({&a, &b});
    EXPECT_FALSE(a.IsEmitting() || b.IsEmitting());
}
