// The shipped ropes sample: the hose wraps round both tyre stacks while its
// nozzle is out, and lies slack on the yard once it is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/spline/spline.h"
#include "game/characters/tools/ropes/rope.h"
#include "game/characters/tools/ropes/rope_collider.h"
#include "tests/game/game_fixture.h"

namespace {

struct RopesSampleTest : GameTests::GameFixture {
    RopesSampleTest() { content = GARAGE_CONTENT_DIR; }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType<T>(found);
        return found;
    }
    // Adding 0.5 before the cast rounds to the nearest frame at 60 a second, so 3.5 s gives 210
    // frames even if the float product lands just below.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(RopesSampleTest, TheHoseWrapsRoundBothStacksWhenPulledAndFallsSlackWhenLetGo) {
    Restart();
    rt->Scenes().LoadBoot("RopesSample");
    Frame(2);
    // The message is built only when the assertion fails, so front() is never called on an empty
    // list.
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    std::vector<Rope*> ropes = All<Rope>();
    std::vector<RopeCircleCollider*> stacks = All<RopeCircleCollider>();
    ASSERT_EQ(ropes.size(), 1u);
    ASSERT_EQ(stacks.size(), 2u);
    Rope& hose = *ropes[0];
    // Positions are read afresh on each call, so the same lambda serves the taut and the slack
    // checks.
    auto points = [&] {
        std::vector<Engine::Vector3> out;
        for (Engine::Transform* t : hose.AllPoints()) out.push_back(t->Position());
        return out;
    };
    ASSERT_GE(points().size(), 8u);

    Seconds(2);
    EXPECT_TRUE(hose.IsMaxLength());
    for (RopeCircleCollider* stack : stacks) {
        const Engine::Vector3 c = stack->GetTransform().Position();
        float nearest = 1e9f;
        // Distance is measured in the ground plane, ignoring height, from the stack's centre to
        // the closest rope point.
        for (const Engine::Vector3& p : points()) nearest = std::min(nearest, std::hypot(p.x - c.x, p.z - c.z));
        EXPECT_GT(nearest, stack->Radius() - 1e-3f) << stack->GetObject().Name() << ": no point inside";
        EXPECT_LT(nearest, stack->Radius() + 0.05f) << stack->GetObject().Name() << ": the hose bends round it";
    }

    // Time runs on from the pull: 2 + 120 + 210 frames since loading.
    Seconds(3.5f);
    EXPECT_FALSE(hose.IsMaxLength());
    std::vector<Engine::Vector3> slack = points();
    // Point 0 is left out; the others may dip at most 0.0001 below the hose's thickness.
    for (size_t i = 1; i < slack.size(); ++i) EXPECT_GE(slack[i].y, hose.Thickness() - 1e-4f) << "point " << i;
}

}  // namespace
