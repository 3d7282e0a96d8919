// World poses and their versions through a hierarchy: colliders, splines
// and curve handles compare versions to see that something moved.
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime.h"

using namespace Engine;

namespace {

/// The world matrix composed afresh from the local poses up the chain.
Matrix4 Composed(const Transform& t) {
    // Walks from the transform up to the root and puts each local matrix in front, so a leaf ends
    // as root * mid * leaf. It uses local values alone and so checks the cached world pose
    // independently.
    Matrix4 m(1);
    for (const Transform* p = &t; p; p = p->Parent())
        m = glm::translate(Matrix4(1), p->LocalPosition()) * glm::mat4_cast(p->LocalRotation()) *
            glm::scale(Matrix4(1), p->LocalScale()) * m;
    return m;
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(Transform, EveryWriteUpTheChainChangesTheWorldPoseAndItsVersionButNoOtherBranch) {
    Runtime rt({});
    Transform& root = SceneObject::Create("root").GetTransform();
    Transform& mid = SceneObject::Create("mid", &root).GetTransform();
    Transform& leaf = SceneObject::Create("leaf", &mid).GetTransform();
    Transform& sibling = SceneObject::Create("sibling", &root).GetTransform();
    Transform& other = SceneObject::Create("other").GetTransform();
    // Off its parent's origin, so that turning or scaling mid or root also moves the leaf.
    leaf.SetLocalPosition({1, 0, 0});
    other.SetPosition({0, 5, 0});

    struct Write {
        const char* name;
        std::function<void(float)> apply;  // each call writes a new value
        // True for writes to root alone, the one ancestor that leaf and sibling share.
        bool reachesSibling;
    };
    // The entries run in order and build on each other: root stays scaled by 2 after the second
    // one. The reparenting entry puts mid under other for k = 1 and back under root for k = 2, so
    // the next entry starts with a real change of parent.
    const Write writes[] = {
        {"root moves",
         [&](float k) {
             root.SetLocalPosition({k, 0, 0});
         },
         true},
        {"root scales",
         [&](float k) {
             root.SetLocalScale({k, k, k});
         },
         true},
        {"mid turns",
         [&](float k) {
             mid.SetLocalEulerAngles({0, 30 * k, 0});
         },
         false},
        {"mid is set in world space",
         [&](float k) {
             mid.SetPosition({0, k, 2});
         },
         false},
        {"leaf moves",
         [&](float k) {
             leaf.SetLocalPosition({k, k, 0});
         },
         false},
        {"mid goes over to other", [&](float k) { mid.SetParent(k < 1.5f ? &other : &root, false); }, false},
        {"other turns while mid is under it",
         [&](float k) {
             mid.SetParent(&other);
             other.SetLocalEulerAngles({10 * k, 0, 0});
         },
         false},
        {"a loader touches mid", [&](float) { mid.Touch(); }, false},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        // Both versions are read before the write, since only a difference between two readings
        // tells that something moved.
        const uint64_t before = leaf.PoseVersion();
        const uint64_t siblingBefore = sibling.PoseVersion();
        w.apply(1);
        const uint64_t first = leaf.PoseVersion();  // read the version alone, not the pose
        w.apply(2);
        const uint64_t second = leaf.PoseVersion();
        // Tested for being different, not greater, which is all that a user of the version needs.
        EXPECT_NE(first, before);
        EXPECT_NE(second, first) << "a second write must show though the pose was not read between";
        EXPECT_EQ(leaf.PoseVersion(), second) << "reading changes nothing";
        // Also guards against the opposite mistake: a write to mid, leaf or other must not make an
        // unrelated branch look moved.
        EXPECT_EQ(sibling.PoseVersion() != siblingBefore, w.reachesSibling);

        const Matrix4 m = Composed(leaf);
        // Column 3 of a glm matrix is its translation. Below, w = 1 transforms a point, while w =
        // 0 leaves the translation out for a direction; that one is normalised because the matrix
        // also scales.
        ExpectNear(leaf.Position(), Vector3(m[3]));
        ExpectNear(leaf.TransformPoint({0, 0, 1}), Vector3(m * Vector4(0, 0, 1, 1)));
        ExpectNear(leaf.Forward(), Maths::Normalized(Vector3(m * Vector4(0, 0, 1, 0))));
        // Three factors are enough because mid's parent, root or other, has no parent itself. A
        // plain product holds here since the table scales by the same factor on each axis.
        ExpectNear(leaf.LossyScale(), leaf.LocalScale() * mid.LocalScale() * mid.Parent()->LocalScale());
    }
}
