// The rules a scene is held to: each broken one is named by its object and
// field, and a scene that keeps them all has nothing to say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/world/scene_rules.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

struct SceneRulesTest : FlowFixture {
    std::vector<std::string> Check(const std::vector<Json>& objects) {
        Engine::Scene* scene = Load(objects);
        std::vector<std::string> errors;
        if (scene) Garage::CheckSceneRules("Flow", *scene, errors);
        return errors;
    }
    static bool Has(const std::vector<std::string>& errors, const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    }
    /// A bench at x on the lane, its target `inset` from its volume's edge.
    static Json Bench(const std::string& id, float x, float inset = 0.8f, const std::string& name = "") {
        Json bench = Object(id,
                            {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {1.6, 2, 1.6}}}),
                             Component("Garage.GateToolBench", {{"_interactionTarget", Ref(id + "Target")}})},
                            {Object(id + "Target", Json::array(), Json::array(), {0.8f - inset, 0, 0})}, {x, 0, 0});
        if (!name.empty()) bench["name"] = name;
        return bench;
    }
    static Json Lane(Json benches) {
        Json refs = Json::array();
        for (auto& b : benches) refs.push_back(Ref(b["id"]));
        return Object("Lane", {Component("Garage.BaseLane", {{"_characterToolBenches", refs}})}, benches);
    }
};

TEST_F(SceneRulesTest, EachBrokenRuleNamesItsObjectAndField) {
    const std::vector<std::string> errors = Check({
        Object("Zone", {Component("Engine.BoxCollider", {{"isTrigger", true}}), Component("Garage.TriggerEvent")}),
        Object("Stiff", {Component("Garage.CharacterController", {{"_turnSpeed", 0}})}),
        Lane({Bench("a", 0), Bench("b", 1, 0.8f, "Lever"), Bench("c", 5, 0.2f)}),
    });
    for (const char* expected : {
             "scenes/Flow: Zone: Garage.TriggerEvent.m_triggerWithLayers",
             "scenes/Flow: Stiff: _turnSpeed",
             "scenes/Flow: Stiff: Engine.Collider",
             "scenes/Flow: Stiff: CharacterStateManager",
             "scenes/Flow: Stiff: Engine.Animator",
             "scenes/Flow: Lane/Lever: name",
             "scenes/Flow: Lane/Lever: Engine.BoxCollider: overlaps another bench",
             "scenes/Flow: Lane/c: _interactionTarget",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    EXPECT_FALSE(Has(errors, "Lane/a: Engine.BoxCollider")) << "the first of two overlapping benches is not named";
}

TEST_F(SceneRulesTest, AWellMadeLaneHasNothingToSay) {
    Json zone = Object("Zone", {Component("Engine.BoxCollider", {{"isTrigger", true}}),
                                Component("Garage.TriggerEvent", {{"m_triggerWithLayers", 1}})});
    Json a = Bench("a", 0), b = Bench("b", 2);
    a["name"] = "GateToolBench";
    b["name"] = "OtherToolBench";
    EXPECT_EQ(Check({zone, Lane({a, b})}), std::vector<std::string>{});
}

}  // namespace
}  // namespace GameTests
