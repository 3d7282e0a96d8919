// The object pool: reuse, delayed returns, and copies destroyed behind its back.
#include "toolkit/core/patterns/object_pooler.h"

#include "tests/toolkit/toolkit_fixture.h"

using BriskTools::Core::DesignPatterns::ObjectPooler;

namespace Tests {
// The pool needs a component type to copy. Coin adds no state of its own, so the tests compare
// copies by address and by the state of their objects.
class Coin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Coin>& type) { type.Name("Tests.Coin").Base<Engine::Component>(); }
};
}  // namespace Tests

namespace {
struct PoolTest : ToolkitTests::RunFixture {
    Tests::Coin* source = nullptr;
    // Restart comes before Create so that the source object belongs to the run that the test then
    // works in.
    PoolTest() {
        Restart();
        auto& o = Engine::SceneObject::Create("Coin");
        source = &o.AddComponent<Tests::Coin>();
    }
    Engine::SceneObject& Source() { return source->GetObject(); }
};
}  // namespace

// A copy in use stands at the scene root, with no parent, at the position passed in. Only idle
// copies sit under the container. The host is made on demand and lives in the persistent scene
// rather than beside the source.
TEST_F(PoolTest, TheFirstCopyMakesTheHostAndANamedContainerAndIsActiveWherePlaced) {
    Tests::Coin* c = ObjectPooler::Instantiate(*source, Engine::Vector3(1, 2, 3), Engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, source);
    EXPECT_TRUE(c->GetObject().ActiveInHierarchy());
    EXPECT_EQ(c->GetTransform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(c->GetTransform().Parent(), nullptr);
    ObjectPooler& host = ObjectPooler::Instance();
    EXPECT_EQ(host.GetObject().Name(), "DizuDodiz (Singleton)");
    EXPECT_EQ(host.GetObject().GetScene(), &rt->Scenes().PersistentScene());
    ASSERT_NE(ObjectPooler::Container(Source()), nullptr);
    // The number in brackets counts the copies made, whether idle or in use: it grows to 2 below
    // because the first copy is still out and a second must be made.
    EXPECT_EQ(ObjectPooler::Container(Source())->Name(), "[1] Coin");
    ObjectPooler::Instantiate(*source);
    EXPECT_EQ(ObjectPooler::Container(Source())->Name(), "[2] Coin");
}

TEST_F(PoolTest, AReturnedCopyIsIdleUnderItsContainerAndHandedOutAgain) {
    Tests::Coin* c = ObjectPooler::Instantiate(*source);
    EXPECT_TRUE(ObjectPooler::IsInUse(c->GetObject()));
    EXPECT_FALSE(ObjectPooler::IsInUse(Source()));
    // The pool's Destroy switches the object off and moves it under the container instead of
    // removing it, which is why c may still be read afterwards.
    ObjectPooler::Destroy(c);
    EXPECT_FALSE(ObjectPooler::IsInUse(c->GetObject()));
    EXPECT_FALSE(c->GetObject().ActiveSelf());
    EXPECT_EQ(&c->GetTransform().Parent()->GetObject(), ObjectPooler::Container(Source()));
    EXPECT_EQ(ObjectPooler::Instantiate(*source), c);
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 0u);
}

TEST_F(PoolTest, AReturnBeforeTheDelayedOneReturnsAtOnceAndCancelsIt) {
    Tests::Coin* c = ObjectPooler::Instantiate(*source);
    // At 60 frames a second the return is due after 120 frames. The 30 below are only 0.5 s, so
    // the copy must still be active.
    ObjectPooler::Destroy(c, 2);
    Frame(30);
    EXPECT_TRUE(c->GetObject().ActiveSelf()) << "still in use during the delay";
    ObjectPooler::Destroy(c);
    EXPECT_FALSE(c->GetObject().ActiveSelf());
    EXPECT_EQ(ObjectPooler::Instantiate(*source), c);
    // 30 + 120 frames make 2.5 s, past the 2 s of the first call. A return still pending would now
    // take the copy away from its second user and bring the in-use count to 0.
    Frame(120);  // past the cancelled return
    EXPECT_TRUE(c->GetObject().ActiveSelf());
    EXPECT_EQ(ObjectPooler::InUseCount(Source()), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolTest, ADelayedReturnHappensAfterItsGameTime) {
    Tests::Coin* c = ObjectPooler::Instantiate(*source);
    // The object itself can be passed in place of its component. 0.5 s are 30 frames: after 20
    // (0.33 s) the copy is still out, after 40 (0.67 s) it is idle.
    ObjectPooler::Destroy(&c->GetObject(), 0.5f);
    Frame(20);
    EXPECT_TRUE(c->GetObject().ActiveSelf());
    Frame(20);
    EXPECT_FALSE(c->GetObject().ActiveSelf());
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 1u);
}

TEST_F(PoolTest, SetPoolSizeFillsOnlyANewPool) {
    ObjectPooler::SetPoolSize(*source, 5);
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 5u);
    EXPECT_EQ(ObjectPooler::Container(Source())->Name(), "[5] Coin");
    // Asking again for a pool that exists must not add five more: the idle count stays 5, not 10.
    ObjectPooler::SetPoolSize(*source, 5);
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 5u);
}

TEST_F(PoolTest, ReleaseReturnsEveryHandedOutCopy) {
    // Neither copy is returned in between, so the second call cannot reuse the first and the pool
    // really has two copies out.
    std::vector<Tests::Coin*> out{ObjectPooler::Instantiate(*source), ObjectPooler::Instantiate(*source)};
    ObjectPooler::ReleaseAllPoolsObjects();
    for (Tests::Coin* c : out) {
        EXPECT_FALSE(c->GetObject().ActiveSelf());
        EXPECT_EQ(&c->GetTransform().Parent()->GetObject(), ObjectPooler::Container(Source()));
    }
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 2u);
    EXPECT_EQ(ObjectPooler::InUseCount(Source()), 0u);
}

TEST_F(PoolTest, CopiesDestroyedInUseAreDroppedAndASecondReturnKeepsTheQueueSound) {
    Tests::Coin* lost = ObjectPooler::Instantiate(*source);
    Tests::Coin* twice = ObjectPooler::Instantiate(*source);
    // This is the engine's own Destroy, which bypasses the pooler, so the pool has to notice by
    // itself that the copy is gone.
    lost->GetObject().Destroy();  // as when its scene unloads
    ObjectPooler::Destroy(twice);
    ObjectPooler::Destroy(twice);
    // Destroy only marks the object. The frame lets the removal finish before the counts are read.
    Frame();
    EXPECT_EQ(ObjectPooler::InUseCount(Source()), 0u);
    EXPECT_EQ(ObjectPooler::IdleCount(Source()), 1u) << "a second return adds no second entry";
    Tests::Coin* a = ObjectPooler::Instantiate(*source);
    // The one idle entry has gone to a, so b has to be a new copy. Had the double return queued
    // two entries, a and b would be one object with two users.
    Tests::Coin* b = ObjectPooler::Instantiate(*source);
    EXPECT_EQ(a, twice);
    EXPECT_NE(b, twice) << "never the same copy twice";
    EXPECT_TRUE(b->GetObject().ActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PoolTest, ReturningNothingOrAStrangerIsLogged) {
    // The cast gives the null a pointer type, so the call goes to the form that takes an object.
    ObjectPooler::Destroy(static_cast<Engine::SceneObject*>(nullptr));
    auto& stranger = Engine::SceneObject::Create("Stranger");
    ObjectPooler::Destroy(&stranger);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"The object you want to destroy is null",
                                                  "Stranger (SceneObject) prefab not found, destroying"}));
    // An object that belongs to no pool is logged and still destroyed, so the caller gets rid of
    // it either way.
    EXPECT_TRUE(stranger.IsDestroyPending());
}

TEST_F(PoolTest, PoolsBelongToOneRun) {
    ObjectPooler::Instantiate(*source);
    Restart();
    // The source made in the constructor went with the old run and must not be used here, hence a
    // fresh object. Its equal name does not connect it to the earlier pool.
    auto& o = Engine::SceneObject::Create("Coin");
    EXPECT_EQ(ObjectPooler::InUseCount(o), 0u);
    // Asking for a count must not create the host, which would otherwise appear among the roots of
    // the persistent scene.
    EXPECT_EQ(rt->Scenes().PersistentScene().Roots().size(), 0u);
}
