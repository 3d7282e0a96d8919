// The shipped curves sample: the badge, the swash and the wave are drawn,
// and each changes as its carried handle moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/line_renderers.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "game/characters/curves/curve_renderer.h"
#include "game/characters/curves/polygon_curve.h"
#include "tests/game/game_fixture.h"

namespace {

// Runs on the shipped content in place of the fixture's own. The constructor sets the folder so
// that it is in place before the test calls Restart.
struct CurvesSampleTest : GameTests::GameFixture {
    CurvesSampleTest() { content = GARAGE_CONTENT_DIR; }
    template <class T>
    T& Named(const std::string& name) {
        // Objects are searched by type first and then by name. ADD_FAILURE only records the
        // failure and carries on, and a reference cannot be null, so a missing object has to end
        // the run.
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType<T>(found);
        for (T* t : found)
            if (t->GetObject().Name() == name) return *t;
        ADD_FAILURE() << "no " << name;
        std::abort();
    }
    // Counts 60 frames to the second, and adding 0.5 rounds to the nearest whole frame: 1.5
    // seconds is 90 frames.
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(CurvesSampleTest, EveryCurveIsDrawnAndFollowsItsCarriedHandle) {
    Restart();
    rt->Scenes().LoadBoot("CurvesSample");
    Frame(2);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    auto& badge = Named<Engine::Polygon>("Badge");
    auto& swash = Named<Engine::LineRenderer>("Swash");
    auto& wave = Named<Curve::CurveRenderer>("Wave");
    ASSERT_EQ(wave.Parts().size(), 3u);
    EXPECT_EQ(badge.Points().size(), 100u) << "a hundred samples shared by four segments";
    EXPECT_EQ(swash.PositionCount(), 52u);
    std::vector<Engine::Vector3> waveBefore;
    for (const auto& part : wave.Parts()) {
        auto* line = part->GetComponent<Engine::LineRenderer>();
        ASSERT_EQ(line->PositionCount(), 52u) << part->GetObject().Name();
        // Position 26 of 52 is close to the middle, where a moved handle bends the curve strongly
        // while the ends stay put.
        waveBefore.push_back(line->GetPosition(26));
    }
    // The points are copied, so later redraws cannot change what the comparison starts from.
    const std::vector<Engine::Vector2> badgeBefore = badge.Points();
    const Engine::Vector3 swashBefore = swash.GetPosition(26);

    Seconds(1.5f);
    EXPECT_NE(badge.Points(), badgeBefore) << "the badge bulges";
    EXPECT_GT(glm::distance(swash.GetPosition(26), swashBefore), 0.1f) << "the swash bends";
    // Starts at 1 because the turned joint lies between the second and third parts; nothing is
    // asserted of the first.
    for (size_t i = 1; i < 3; ++i) {
        auto* line = wave.Parts()[i]->GetComponent<Engine::LineRenderer>();
        EXPECT_GT(glm::distance(line->GetPosition(26), waveBefore[i]), 0.05f)
            << "both parts at the turned joint follow it";
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
