// The shipped cables sample: the line-drawn rope goes taut while its plug
// is out and slack once it is back, and the elastic bends round a bollard
// while its hook is out and straightens once it is back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "game/characters/tools/ropes/elastic.h"
#include "game/characters/tools/ropes/rope_shape.h"
#include "tests/game/game_fixture.h"

namespace {

struct CablesSampleTest : GameTests::GameFixture {
    CablesSampleTest() { content = GARAGE_CONTENT_DIR; }
    template <class T>
    T& Only() {
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType<T>(found);
        EXPECT_EQ(found.size(), 1u);
        if (found.empty()) std::abort();
        return *found[0];
    }
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(CablesSampleTest, BothCablesStretchWhileTheirEndsAreOutAndRelaxWhenBack) {
    Restart();
    rt->Scenes().LoadBoot("CablesSample");
    Frame(2);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    auto& rope = Only<RopeShape>();
    auto& elastic = Only<Elastic>();
    ASSERT_TRUE(rope.GetPolylineCurve());
    EXPECT_EQ(rope.GetPolylineCurve()->Points().size(), static_cast<size_t>(rope.SegmentCount()) + 2)
        << "a line point on each rope point, between the line's two ends";
    EXPECT_TRUE(elastic.TanglePoints().empty());

    Seconds(2.4f);
    EXPECT_TRUE(rope.IsMaxLength()) << "the plug is out";
    EXPECT_FALSE(elastic.TanglePoints().empty()) << "the hook is behind the bollard";
    const auto& line = *rope.GetPolylineCurve()->Polyline();
    EXPECT_GT(line.PointCount(), 0u);

    Seconds(3.2f);
    EXPECT_FALSE(rope.IsMaxLength()) << "the plug is back";
    EXPECT_TRUE(elastic.TanglePoints().empty()) << "the hook is back in the open";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
