// Prototype clones: the laid-out object hides, copies are handed out beside
// it and come back to the first prototype's pool for reuse.
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/prototype.h"

namespace {

using BriskTools::Core::DesignPatterns::Prototype;

// Passing Row to its own base lets Clone() return a Row* without a cast. The two counters record
// how often the hooks run, which shows reuse and ignored calls.
class Row final : public Prototype<Row> {
public:
    static void Describe(Engine::TypeBuilder<Row>& type) { type.Name("Tests.Row").Base<Prototype<Row>>(); }
    int clones = 0, unclones = 0;

protected:
    void OnClone() override { ++clones; }
    void OnUnclone() override { ++unclones; }
};

struct PrototypeTest : ToolkitTests::RunFixture {
    Engine::SceneObject* list = nullptr;
    Row* prototype = nullptr;

    void SetUp() override {
        Restart();
        list = &Engine::SceneObject::Create("List");
        Engine::SceneObject& row = Engine::SceneObject::Create("Row", &list->GetTransform());
        // Position and scale differ from the defaults, so a copy that failed to take them over
        // would be noticed.
        row.GetTransform().SetLocalPosition({1, 2, 3});
        row.GetTransform().SetLocalScale({2, 2, 2});
        prototype = &row.AddComponent<Row>();
        Frame();  // starts: the prototype hides
    }
};

TEST_F(PrototypeTest, ThePrototypeHidesAndACopyGivenBackIsHandedOutAgain) {
    EXPECT_FALSE(prototype->GetObject().ActiveSelf());
    Row* first = prototype->Clone();
    ASSERT_NE(first, prototype);
    EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
    // The copy is a sibling of the prototype. Under the same parent, equal local values put it in
    // the same place at the same size.
    EXPECT_EQ(first->GetTransform().Parent(), &list->GetTransform());
    EXPECT_EQ(first->GetTransform().LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(first->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
    EXPECT_FALSE(first->IsOriginal());
    EXPECT_EQ(first->Original(), prototype);
    // A start method runs with the first frame. The prototype hides itself there, and a copy must
    // not do the same.
    Frame();
    EXPECT_TRUE(first->GetObject().ActiveSelf()) << "a copy's start does not hide it";

    first->Unclone();
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    EXPECT_EQ(prototype->PooledCount(), 1u);
    first->Unclone();  // already given back: kept once, not handed out twice
    EXPECT_EQ(first->unclones, 1);
    EXPECT_EQ(prototype->PooledCount(), 1u);

    EXPECT_EQ(prototype->Clone(), first);
    // The hook runs on every hand-out, not just on creation: once for the new copy and once for
    // the reuse.
    EXPECT_EQ(first->clones, 2);
    // The pool was emptied by the previous call, so this one has to create a new object.
    Row* second = prototype->Clone();
    EXPECT_NE(second, first);

    prototype->Unclone();  // a prototype is not a copy
    EXPECT_EQ(prototype->unclones, 0);
    EXPECT_EQ(prototype->PooledCount(), 0u);
}

TEST_F(PrototypeTest, ACopyOfACopyGoesBackToTheFirstPrototype) {
    Row* copy = prototype->Clone();
    Row* copyOfCopy = copy->Clone();
    // ClonedFrom names the direct source, Original the first prototype of the chain. Unclone goes
    // by the latter, so all copies share one pool and the copy in the middle keeps none.
    EXPECT_EQ(copyOfCopy->ClonedFrom(), copy);
    EXPECT_EQ(copyOfCopy->Original(), prototype);
    copyOfCopy->Unclone();
    EXPECT_EQ(prototype->PooledCount(), 1u);
    EXPECT_EQ(copy->PooledCount(), 0u);
}

TEST_F(PrototypeTest, RemovingThePrototypeTakesItsPoolAndLeavesCopiesInUse) {
    Row* pooled = prototype->Clone();
    // Both copies are made before one is given back. Otherwise this call would return the pooled
    // one and both names would mean one object.
    Row* inUse = prototype->Clone();
    pooled->Unclone();
    // A Ref turns false once its object is gone, which a raw pointer cannot show.
    Engine::Ref<Row> pooledRef(pooled), inUseRef(inUse);
    prototype->GetObject().Destroy();
    Frame(2);
    EXPECT_FALSE(pooledRef);
    ASSERT_TRUE(inUseRef);
    // Being a copy must not be judged by whether the prototype still exists, or this one would now
    // pass for an original and its Unclone would be ignored.
    EXPECT_FALSE(inUse->IsOriginal()) << "still a copy once its prototype is gone";
    inUse->Unclone();  // no pool is left to keep it
    // Unclone destroys the copy when it has no pool to go to, and the frame completes the removal.
    Frame();
    EXPECT_FALSE(inUseRef);
}

TEST_F(PrototypeTest, AUiCopyKeepsTheRectangleOfThePrototype) {
    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    Engine::SceneObject& entry = Engine::SceneObject::Create("Entry", &canvas.GetTransform());
    auto& rect = entry.AddComponent<Engine::RectTransform>();
    // Anchors, pivot, size and anchored position are set one by one and compared one by one below,
    // since the transform's position and scale do not describe a rectangle.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-40, 120});
    rect.SetAnchoredPosition({0, -60});
    Row& ui = entry.AddComponent<Row>();
    Frame();
    Row* copy = ui.Clone();
    auto* copied = copy->GetObject().GetComponent<Engine::RectTransform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchorMin(), Engine::Vector2(0, 1));
    EXPECT_EQ(copied->AnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(copied->Pivot(), Engine::Vector2(0.5f, 1));
    EXPECT_EQ(copied->SizeDelta(), Engine::Vector2(-40, 120));
    EXPECT_EQ(copied->AnchoredPosition(), Engine::Vector2(0, -60));
}

}  // namespace
