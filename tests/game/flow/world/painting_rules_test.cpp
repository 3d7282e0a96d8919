// The content rules of a painting station: a bucket of each colour on each
// lane, and a first visit that lists the gun and then a bucket.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/world/scene_rules.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

// Builds a painting station as JSON, loads it as a scene, runs the scene rules on it and searches
// the error texts they return. Check() puts a gun bench and one bucket bench per given colour on a
// single lane, then a station, a tutorial, an arrow and a line around them. Its two arguments
// steer the two rules under test: the colours decide whether the lane is complete, and the flag
// decides the order of the tutorial's benches.
struct PaintingRules : FlowFixture {
    static Json Bench(const std::string& id, const std::string& type, float x, Json fields = Json::object()) {
        // The target is a child of the bench at its middle, and its id is derived from the bench's
        // id, so bench ids must differ within a scene.
        fields["_interactionTarget"] = Ref(id + "Target");
        Json bench = Object(
            id,
            {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {1.6, 2, 1.6}}}), Component(type, fields)},
            {Object(id + "Target", Json::array())}, {x, 0, 0});
        bench["name"] = id + "ToolBench";
        return bench;
    }
    // Needs at least one colour, because the tutorial takes refs[1], the first bucket.
    std::vector<std::string> Check(const std::vector<std::string>& paints, bool gunFirst) {
        Json benches = {Bench("Gun", "Garage.Tools.PaintGunToolBench", 0)};
        Json refs = {Ref("Gun")};
        for (size_t i = 0; i < paints.size(); ++i) {
            // Buckets stand 2 apart from x = 2 on, with the gun at 0. A bench is 1.6 wide, so a
            // gap of 0.4 stays between neighbours and none overlap.
            benches.push_back(
                Bench(paints[i], "Garage.Tools.PaintBucketToolBench", 2.0f * (i + 1), {{"_paintColor", paints[i]}}));
            refs.push_back(Ref(paints[i]));
        }
        Json lane =
            Object("Lane",
                   {Component("Garage.BaseLane", {{"_station", Ref("PaintStation")}, {"_characterToolBenches", refs}})},
                   benches);
        Json station = Object("PaintStation", {Component("Garage.PaintingStation", {{"_lanes", {Ref("Lane")}}})});
        Json tutorial =
            Object("PaintTutorial",
                   {Component("Garage.PaintingTutoSequence",
                              {{"_tutoArrow", Ref("Arrow")},
                               {"_tutoLine", Ref("Line")},
                               {"_toolBenches", gunFirst ? Json{Ref("Gun"), refs[1]} : Json{refs[1], Ref("Gun")}}})});
        Json arrow = Object("Arrow", {Component("TutoArrow")});
        Json line = Object("Line", {Component("Engine.LineRenderer")});
        Engine::Scene* scene = Load({station, lane, tutorial, arrow, line});
        std::vector<std::string> errors;
        // On a null scene the rules are skipped and the list comes back empty.
        if (scene) Garage::CheckSceneRules("Flow", *scene, errors);
        return errors;
    }
    static bool Has(const std::vector<std::string>& errors, const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    }
};

TEST_F(PaintingRules, ALaneHasABucketOfEachColourAndTheTutorialListsTheGunThenABucket) {
    const std::vector<std::string> all = {"Blue", "Red", "Yellow", "Green"};
    std::vector<std::string> errors = Check(all, true);
    // The scene gives the lane no skin and the tutorial no player, so the test looks for these two
    // texts instead of expecting an empty list.
    EXPECT_FALSE(Has(errors, "a bucket of each colour"));
    EXPECT_FALSE(Has(errors, "the gun and then a bucket"));

    // Green is missing and the tutorial lists Blue before the gun, so one scene breaks both rules.
    errors = Check({"Blue", "Red", "Yellow"}, false);
    EXPECT_TRUE(Has(errors, "Lane") && Has(errors, "a painting lane has a bucket of each colour"));
    EXPECT_TRUE(Has(errors, "PaintTutorial") && Has(errors, "lists the gun and then a bucket"));
}

}  // namespace
}  // namespace GameTests
