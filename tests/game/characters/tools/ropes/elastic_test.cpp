// The elastic line: bends round obstacles as its end swings, the obstacles
// it counts by layer and tag, its measured length against its maximum, and
// the spline that draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/spline/spline.h"
#include "game/characters/tools/ropes/elastic.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using Engine::Vector3;

// Scenes are described as JSON, loaded, advanced frame by frame and read back through components
// found by name. LoadElastic strings the elastic between two free objects and attaches listeners
// that count the bends it reports; moving the end and then running frames makes bends come and go.
// The counters restart with each LoadElastic, so one test can run several scenes. Bends and drawn
// spline are checked separately, because a hidden spline stops matching the bends.
constexpr uint32_t kEveryLayer = 0xffffffffu;

struct Elastics : FlowFixture {
    /// An elastic from "Start" to "End", drawn on the spline of "Line" (two
    /// points), with any obstacles.
    Engine::Scene* LoadElastic(Vector3 start, Vector3 end, Json fields = Json::object(), std::vector<Json> extra = {}) {
        fields["start"] = Ref("Start");
        fields["end"] = Ref("End");
        // A mask given by the caller is kept; otherwise all bits are set, so no obstacle drops out
        // because of its layer.
        if (!fields.contains("affectedLayers")) fields["affectedLayers"] = kEveryLayer;
        std::vector<Json> objects = {
            Object("Start", Json::array(), Json::array(), start), Object("End", Json::array(), Json::array(), end),
            Object("Elastic", {Component("Elastic", fields), Component("ElasticVisual", {{"spline", Ref("Line")}})},
                   {Object("Line", {Component("Engine.Spline")},
                           {Object("LineStart", Json::array(), Json::array(), start),
                            Object("LineEnd", Json::array(), Json::array(), end)})})};
        for (Json& e : extra) objects.push_back(e);
        // The counters are cleared before the load and the listeners attached after it, so a bend
        // made during the load itself would not be counted.
        added = removed = removedWhileLast = 0;
        if (!Load(objects)) return nullptr;
        Elastic& elastic = TheElastic();
        elastic.OnAddTangle.Add(&elastic, [this](const Elastic::TanglePoint&) { ++added; });
        // The captured reference names the component that holds the event, not a local of this
        // function, so it stays valid for as long as the event can fire.
        elastic.OnRemoveLastTangle.Add(&elastic, [this, &elastic](const Elastic::TanglePoint& bend) {
            ++removed;
            const auto& bends = elastic.TanglePoints();
            if (!bends.empty() && bends.back().Position == bend.Position) ++removedWhileLast;
        });
        return rt ? &rt->Scenes().ActiveScene() : nullptr;
    }
    // Expected distances below rest on radius 1: a post at the origin meets a line along z at z =
    // -1.
    static Json Post(const std::string& id, Vector3 at, const std::string& tag = "Untagged") {
        Json o = Object(id, {Component("Engine.SphereCollider", {{"radius", 1}})}, Json::array(), at);
        o["tag"] = tag;
        return o;
    }
    // The size is the full edge, so a crate at the origin has its faces one unit from the centre.
    static Json Crate(const std::string& id, Vector3 at) {
        return Object(id, {Component("Engine.BoxCollider", {{"size", {2, 2, 2}}})}, Json::array(), at);
    }
    Elastic& TheElastic() { return Find<Elastic>("Elastic"); }
    Engine::Spline& Line() { return Find<Engine::Spline>("Line"); }
    Engine::Transform& At(const std::string& name) { return Find<Engine::Transform>(name); }
    /// Moves the end in small steps, a physics step each.
    void SwingEnd(Vector3 from, Vector3 to, int steps = 60) {
        // Counting starts at 1 because the end already stands at the first position, and the last
        // step lands on the target. From x = -3 to 3 in 60 steps, the end moves 0.1 a frame.
        for (int i = 1; i <= steps; ++i) {
            At("End").SetPosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
    }
    int added = 0, removed = 0;
    int removedWhileLast = 0;  // removals told while the bend was still the line's last
};

TEST_F(Elastics, ALineSwungRoundAPostBendsJustOutsideItAndStraightensWhenSwungBack) {
    // The straight line misses the post's centre by 5 * 3 / sqrt(109), about 1.44, which is more
    // than the radius of 1.
    ASSERT_TRUE(LoadElastic({0, 0, -5}, {-3, 0, 5}, Json::object(), {Post("Post", {0, 0, 0})}));
    auto& elastic = TheElastic();
    Frame(2);
    EXPECT_TRUE(elastic.TanglePoints().empty()) << "clear of the post";
    // With the end at z = 5, the line comes within 1 of the centre once |x| drops below about
    // 2.04, so in 0.1 steps it first touches the post at x = -2.
    SwingEnd({-3, 0, 5}, {3, 0, 5});
    ASSERT_FALSE(elastic.TanglePoints().empty());
    for (const Elastic::TanglePoint& bend : elastic.TanglePoints()) {
        // Wrapping on round the post, each cast starts a little outside it.
        EXPECT_GT(glm::length(bend.Position), 1) << "outside the post";
        EXPECT_LT(glm::length(bend.Position), 1.25f) << "and close to it";
        EXPECT_EQ(bend.ObjectTangled.Get(), &At("Post"));
    }
    const Vector3 bend = elastic.TanglePoints().back().Position;
    EXPECT_LT(bend.x, 0) << "on the side the line came round";
    EXPECT_NEAR(glm::length(elastic.TanglePoints().front().Position), 1.05f, 1e-3f)
        << "the first bend is the surface offset out of the post";
    EXPECT_GT(elastic.CurrentLength(), glm::length(Vector3(3, 0, 10))) << "longer round the post than straight";
    ASSERT_EQ(Line().ControlPointCount(), 2 + elastic.TanglePoints().size()) << "a spline point a bend";
    // Spline points run start, bends, end, so the last bend is second from the back.
    EXPECT_EQ(Line().ControlPointPosition(Line().ControlPointCount() - 2), bend);
    EXPECT_EQ(Line().ControlPointPosition(Line().ControlPointCount() - 1), Vector3(3, 0, 5));

    // The way back has to undo the bends one by one, newest first; the counters then show that as
    // many came off as went on.
    SwingEnd({3, 0, 5}, {-3, 0, 5});
    EXPECT_TRUE(elastic.TanglePoints().empty()) << "swung back past the post's side";
    EXPECT_EQ(added, removed);
    EXPECT_EQ(removedWhileLast, removed) << "each bend is told of before it comes off";
    EXPECT_EQ(Line().ControlPointCount(), 2u);
    EXPECT_NEAR(elastic.CurrentLength(), glm::length(Vector3(-3, 0, 10)), 1e-4f);
}

TEST_F(Elastics, ObstaclesCountByLayerTagAndDistanceFromTheLastBend) {
    struct Case {
        const char* name;
        Vector3 start;
        Json fields;
        std::string tag;
        bool bends;
    };
    // The obstacle is the same post each time. Starting at z = -1.005 puts its surface 0.005 away,
    // too near to count by default, while 0.02 is enough; a minimum of 0 lets the nearer hit
    // through. The tag rows show that a tag counts when the listed text contains it, so "Post"
    // matches "Posts".
    const Case cases[] = {
        {"every obstacle", {0, 0, -5}, Json::object(), "Post", true},
        {"a hit 0.005 away", {0, 0, -1.005f}, Json::object(), "Post", false},
        {"a hit 0.005 away with no minimum", {0, 0, -1.005f}, {{"minLengthBetweenTangles", 0}}, "Post", true},
        {"a hit 0.02 away", {0, 0, -1.02f}, Json::object(), "Post", true},
        {"a tag in the list", {0, 0, -5}, {{"affectedTags", "Tall Post"}}, "Post", true},
        {"a tag inside a listed one", {0, 0, -5}, {{"affectedTags", "Posts"}}, "Post", true},
        {"a tag not listed", {0, 0, -5}, {{"affectedTags", "Wall"}}, "Post", false},
        {"another layer", {0, 0, -5}, {{"affectedLayers", 2}}, "Post", false},
        {"no bends allowed", {0, 0, -5}, {{"maxTangles", 0}}, "Post", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadElastic(c.start, {0, 0, 5}, c.fields, {Post("Post", {0, 0, 0}, c.tag)})) << c.name;
        Frame(3);
        EXPECT_EQ(added > 0, c.bends) << c.name;
    }
}

TEST_F(Elastics, BendsSitOutsideSpheresAlongTheirNormalAndOutsideBoxesAcrossTheirSize) {
    ASSERT_TRUE(LoadElastic({0, 0.5f, -5}, {0, 0.5f, 5}, Json::object(), {Post("Post", {0, 0, 0})}));
    std::vector<Elastic::TanglePoint> first;
    // Attached after the load, so the first bend recorded is the one made by the next frame. Later
    // bends may follow in the same list, which is why only the first is measured.
    TheElastic().OnAddTangle.Add(&TheElastic(), [&](const Elastic::TanglePoint& t) { first.push_back(t); });
    Frame();
    ASSERT_FALSE(first.empty());
    // At height 0.5 the unit sphere is met at z = -sqrt(0.75), about -0.866. That point is one
    // unit from the centre, so it equals its own normal, and scaling by 1.05 moves it 0.05
    // outwards.
    const float z = -std::sqrt(1 - 0.25f);
    EXPECT_LT(glm::distance(first[0].Position, Vector3(0, 0.5f, z) * 1.05f), 1e-2f) << "along the sphere's normal";
    EXPECT_EQ(first[0].Normal, Vector3(0)) << "hit head-on, the line has no side";
    // The length runs to the point hit, 5 - 0.866 = 4.134, not to the bend pushed out from it,
    // which is about 4.09 from the start and would fail the tolerance.
    EXPECT_NEAR(first[0].LengthFromPrevious, 5 + z, 1e-2f);

    ASSERT_TRUE(LoadElastic({0.5f, 0, -5}, {0.5f, 0, 5}, Json::object(), {Crate("Crate", {0, 0, 0})}));
    first.clear();
    TheElastic().OnAddTangle.Add(&TheElastic(), [&](const Elastic::TanglePoint& t) { first.push_back(t); });
    Frame();
    ASSERT_FALSE(first.empty());
    // The push is a quarter of the size's diagonal plus 0.05: 3.464 / 4 + 0.05 = 0.916. From the
    // hit at (0.5, 0, -1) it puts the bend near (0.91, 0, -1.82).
    const Vector3 out = glm::normalize(Vector3(0.5f, 0, -1)) * (std::sqrt(12.0f) * 0.25f + 0.05f);
    EXPECT_LT(glm::distance(first[0].Position, Vector3(0.5f, 0, -1) + out), 1e-2f) << "out from the box's centre";
}

TEST_F(Elastics, TheMaximumIsPassedOnlyWhenTheLengthIsStrictlyOver) {
    int reached = 0, exited = 0;
    // Nothing stands in the way, so the length is simply the end's x. No maximum is given, so the
    // steps below measure against the default.
    ASSERT_TRUE(LoadElastic({0, 0, 0}, {100, 0, 0}));
    auto& elastic = TheElastic();
    elastic.OnReachMaxlenght.Add(&elastic, [&] { ++reached; });
    elastic.OnExitMaxlenght.Add(&elastic, [&] {
        ++exited;
        EXPECT_TRUE(elastic.IsMaxLength()) << "told before the flag comes down";
    });
    struct Step {
        float x;
        bool over;
        int reached, exited;
    };
    // The event counts are running totals. A length of exactly 100 changes nothing either way: it
    // stays under when reached from below and over when reached from 120. Only crossing the limit
    // raises an event, so going on to 120 adds none.
    for (const Step& s : {Step{100, false, 0, 0}, Step{100.01f, true, 1, 0}, Step{120, true, 1, 0},
                          Step{100, true, 1, 0}, Step{50, false, 1, 1}}) {
        At("End").SetPosition({s.x, 0, 0});
        Frame(2);
        EXPECT_EQ(elastic.IsMaxLength(), s.over) << s.x;
        EXPECT_EQ(reached, s.reached) << s.x;
        EXPECT_EQ(exited, s.exited) << s.x;
    }
    elastic.SetMaxLenght(-5);
    EXPECT_FLOAT_EQ(elastic.MaxLenght(), 0.001f);
    // Both ends now coincide, so the true length is 0. The measured floor equals the smallest
    // maximum, so a collapsed line is not strictly over it.
    At("End").SetPosition({0, 0, 0});
    Frame(2);
    EXPECT_FLOAT_EQ(elastic.CurrentLength(), 0.001f) << "never measured below its floor";
}

TEST_F(Elastics, ALineMissingAnEndStaysStillAndAHiddenSplineIsNotDrawnOn) {
    // Neither start nor end is set. The post shows that an obstacle nearby makes no bend without
    // them, and no error is logged either.
    ASSERT_TRUE(
        Load({Object("Elastic", {Component("Elastic", {{"affectedLayers", kEveryLayer}})}), Post("Post", {0, 0, 0})}));
    Frame(3);
    EXPECT_TRUE(TheElastic().TanglePoints().empty());
    EXPECT_TRUE(Errors().empty());

    ASSERT_TRUE(LoadElastic({0, 0, -5}, {-3, 0, 5}, Json::object(), {Post("Post", {0, 0, 0})}));
    // Only the drawing object is switched off. The elastic goes on bending, while the spline keeps
    // the two points it was loaded with.
    Line().GetObject().SetActive(false);
    SwingEnd({-3, 0, 5}, {3, 0, 5});
    EXPECT_FALSE(TheElastic().TanglePoints().empty());
    EXPECT_EQ(Line().ControlPointCount(), 2u) << "bends made while hidden are not mirrored";
}

}  // namespace
}  // namespace GameTests
