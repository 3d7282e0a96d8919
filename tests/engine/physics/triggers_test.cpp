// The trigger lines of the engine's contract, through scene objects.

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "physics_test_support.h"

namespace Engine::Testing {
namespace {

using Triggers = PhysicsRun;

TEST_F(Triggers, BothSidesHearTriggerFirstEveryStepAndParentsNever) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.AddComponent<TriggerJournal>().log = &log;
    BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 0}, true, &parent.GetTransform());
    zone.SetSize({2, 2, 2});
    SphereCollider& ball = Make<SphereCollider>("ball", {5, 0, 0}, false);
    Step();
    EXPECT_EQ(Take(), "");

    ball.GetTransform().SetPosition({1.2f, 0, 0});
    Step();
    EXPECT_EQ(Take(), "zone+ball ball+zone");
    rt.Frame(2 * Clock::FixedStep);  // two steps, nothing moving: no sleeping
    EXPECT_EQ(Take(), "zone=ball ball=zone zone=ball ball=zone");
    rt.Frame(Clock::FixedStep / 2);  // no step in this frame: no event either
    EXPECT_EQ(Take(), "");

    ball.GetTransform().SetPosition({5, 0, 0});
    rt.Frame(Clock::FixedStep / 2);
    EXPECT_EQ(Take(), "zone-ball ball-zone");
}

TEST_F(Triggers, SwitchingEitherSideOffNeverExitsAndOffOnEntersAfresh) {
    struct Way {
        const char* name;
        std::function<void(Collider&, bool)> set;
    };
    const Way ways[] = {
        {"collider enabled", [](Collider& c, bool on) { c.SetEnabled(on); }},
        {"object active", [](Collider& c, bool on) { c.GetObject().SetActive(on); }},
        {"parent active", [](Collider& c, bool on) { c.GetTransform().Parent()->GetObject().SetActive(on); }},
    };
    for (const Way& way : ways) {
        for (bool zoneSide : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (zoneSide ? " of the zone" : " of the ball"));
            SceneObject& holder = SceneObject::Create("holder");
            BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 0}, true, &holder.GetTransform());
            SphereCollider& ball = Make<SphereCollider>("ball", {0, 0, 0}, false, &holder.GetTransform());
            Collider& side = zoneSide ? static_cast<Collider&>(zone) : ball;
            Step();
            EXPECT_EQ(Take(), "zone+ball ball+zone");

            way.set(side, false);
            Step();
            EXPECT_EQ(Take(), "") << "no exit";
            way.set(side, true);  // back on around the other, nothing moving
            Step();
            EXPECT_EQ(Take(), "zone+ball ball+zone");
            way.set(side, false);  // off and on within one frame
            way.set(side, true);
            Step();
            EXPECT_EQ(Take(), "zone+ball ball+zone");

            holder.Destroy();
            Step();
            Take();
        }
    }
}

TEST_F(Triggers, DestroyingEitherSideNeverExits) {
    for (bool zoneSide : {true, false}) {
        BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 0}, true);
        SphereCollider& ball = Make<SphereCollider>("ball", {0, 0, 0}, false);
        Step();
        EXPECT_EQ(Take(), "zone+ball ball+zone");
        (zoneSide ? zone.GetObject() : ball.GetObject()).Destroy();
        Step();  // removed at the end of this frame, so it is still there for its step
        EXPECT_EQ(Take(), "zone=ball ball=zone");
        Step();
        EXPECT_EQ(Take(), "");
        (zoneSide ? ball.GetObject() : zone.GetObject()).Destroy();
        Step();
    }
}

TEST_F(Triggers, HandlersMayHideVolumesAndTheirQueuedEventsAreDropped) {
    BoxCollider& first = Make<BoxCollider>("first", {0, 0, 0}, true);
    BoxCollider& second = Make<BoxCollider>("second", {0, 0, 10}, true);
    SphereCollider& ball = Make<SphereCollider>("ball", {0, 0, 20}, false);
    ball.GetObject().SetLayer(8);
    Physics::IgnoreLayerCollision(0, 0);  // keep the zones apart
    first.GetObject().GetComponent<TriggerJournal>()->onEnter = [&](Collider&) { second.GetObject().SetActive(false); };
    Step();
    // Both zones grow around the ball in one step; the first one's handler
    // hides the second before anything of its own is heard.
    first.GetTransform().SetPosition({0, 0, 20});
    second.GetTransform().SetPosition({0, 0, 20});
    Step();
    EXPECT_EQ(Take(), "first+ball ball+first");
    second.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(Take(), "second+ball ball+second first=ball ball=first");
}

TEST_F(Triggers, TriggersMeetTriggersUnlessTheLayerMatrixSaysNot) {
    constexpr int kMoney = 9, kZones = 10, kPlayer = 8;
    Physics::IgnoreLayerCollision(kMoney, kMoney);
    Physics::IgnoreLayerCollision(kMoney, kZones);
    SphereCollider& coinA = Make<SphereCollider>("coinA", {10, 0, 0}, true);
    SphereCollider& coinB = Make<SphereCollider>("coinB", {10, 0, 0.3f}, true);
    BoxCollider& zone = Make<BoxCollider>("zone", {10, 0, 0}, true);
    SphereCollider& player = Make<SphereCollider>("player", {0, 0, 0}, true);
    coinA.GetObject().SetLayer(kMoney);
    coinB.GetObject().SetLayer(kMoney);
    zone.GetObject().SetLayer(kZones);
    player.GetObject().SetLayer(kPlayer);
    Step();
    EXPECT_EQ(Take(), "");
    player.GetTransform().SetPosition({10, 0, 0.1f});  // moved by its transform
    Step();
    EXPECT_EQ(Take(), "coinA+player player+coinA coinB+player player+coinB zone+player player+zone");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kMoney, kZones));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kPlayer, kZones));

    // Moved by a tween, as a flying coin is.
    Tween::Move(coinA.GetTransform(), {30, 0, 0}, 0.1f);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_NE(Take().find("coinA-player player-coinA"), std::string::npos);
}

TEST_F(Triggers, VolumesFollowTheFullPoseScaleIncluded) {
    SceneObject& parent = SceneObject::Create("parent");
    BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 0}, true, &parent.GetTransform());
    zone.SetCenter({0, 0, 1});
    Make<SphereCollider>("ball", {0, 0, 3.8f}, false).SetRadius(0.1f);
    Step();
    EXPECT_EQ(Take(), "");
    parent.GetTransform().SetLocalScale({1, 1, 2});  // the centre moves to z 2, the far face to z 3
    Step();
    EXPECT_EQ(Take(), "");
    parent.GetTransform().SetLocalScale({1, 1, 3});  // centre at z 3, far face at z 4.5
    Step();
    EXPECT_EQ(Take(), "zone+ball ball+zone");
    parent.GetTransform().SetEulerAngles({0, 90, 0});  // turned toward +X, away from the ball
    Step();
    EXPECT_EQ(Take(), "zone-ball ball-zone");
}

/// A trigger journal that hears stays only while it says so.
class ChoosyJournal : public TriggerJournal {
public:
    static void Describe(TypeBuilder<ChoosyJournal>& type) { type.Name("Test.ChoosyJournal").Base<TriggerJournal>(); }
    bool hearsStay = false;

protected:
    bool HearsTriggerStay() const override { return hearsStay; }
};

TEST_F(Triggers, StaysReachOnlyHooksThatHearThemAndNewHooksFromTheNextStep) {
    SceneObject& zone = SceneObject::Create("zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    ChoosyJournal& choosy = zone.AddComponent<ChoosyJournal>();
    choosy.log = &log;
    SphereCollider& ball = Make<SphereCollider>("ball", {0, 0, 0}, false);
    Step();
    EXPECT_EQ(Take(), "zone+ball ball+zone") << "entries are heard whatever the stays";
    Step();
    EXPECT_EQ(Take(), "ball=zone");
    choosy.hearsStay = true;
    Step();
    EXPECT_EQ(Take(), "zone=ball ball=zone");
    choosy.hearsStay = false;

    // Hooks added to or removed from either object count from the next step.
    TriggerJournal& added = zone.AddComponent<TriggerJournal>();
    added.log = &log;
    Step();
    EXPECT_EQ(Take(), "zone=ball ball=zone");
    added.Destroy();
    ball.GetObject().GetComponent<TriggerJournal>()->Destroy();
    Step();  // both go at the end of this frame
    EXPECT_EQ(Take(), "zone=ball ball=zone");
    Step();
    EXPECT_EQ(Take(), "");
    choosy.SetEnabled(false);
    choosy.hearsStay = true;
    Step();
    EXPECT_EQ(Take(), "") << "a disabled hook hears nothing";
    choosy.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), "zone=ball");
    ball.GetTransform().SetPosition({5, 0, 0});
    choosy.hearsStay = false;
    Step();
    EXPECT_EQ(Take(), "zone-ball") << "exits are heard whatever the stays";
}

}  // namespace
}  // namespace Engine::Testing

namespace Engine::Testing {

class StartNoter : public TriggerJournal {
public:
    static void Describe(TypeBuilder<StartNoter>& type) { type.Name("Test.StartNoter").Base<TriggerJournal>(); }

protected:
    void Start() override {
        if (log) log->push_back(GetObject().Name() + ".start");
    }
};

TEST_F(Triggers, OneWokenInsideAStepStartsBeforeItsFirstContactInTheNextStep) {
    BoxCollider& zone = Make<BoxCollider>("zone", {0, 0, 0}, true);
    SphereCollider& ball = Make<SphereCollider>("ball", {0, 0, 10}, false);
    SceneObject& late = SceneObject::Create("late");
    late.SetActive(false);
    late.GetTransform().SetPosition({0, 0, 0});  // where the ball is going
    late.AddComponent<BoxCollider>().SetIsTrigger(true);
    late.AddComponent<StartNoter>().log = &log;
    zone.GetObject().GetComponent<TriggerJournal>()->onEnter = [&](Collider&) { late.SetActive(true); };
    Step();
    Take();
    ball.GetTransform().SetPosition({0, 0, 0});
    rt.Frame(2 * Clock::FixedStep);  // two steps in one frame: the second sees "late" and the ball
    std::string heard = Take();
    size_t started = heard.find("late.start"), firstContact = heard.find("late+");
    ASSERT_NE(firstContact, std::string::npos) << heard;
    EXPECT_LT(started, firstContact) << heard;
}

}  // namespace Engine::Testing
