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

// Builds small scenes from JSON, loads them, runs the scene rules and compares the errors with
// expected pieces of text. The static helpers return well-made objects whose arguments let a test
// break one detail, so an error can be traced to the argument that caused it. Objects refer to one
// another by id, while errors give the path of names, as in "scenes/Flow: Lane/Lever: name". Price
// tables are files, so a test calls Prices() before it loads a scene with a zone that uses the
// table, and it puts a vault beside such zones.
struct SceneRulesTest : FlowFixture {
    // On a null scene the rules are skipped and the list comes back empty.
    std::vector<std::string> Check(const std::vector<Json>& objects) {
        Engine::Scene* scene = Load(objects);
        std::vector<std::string> errors;
        if (scene) Garage::CheckSceneRules("Flow", *scene, errors);
        return errors;
    }
    // Matches a part of an error, so a test can give just the object and field and leave the rest
    // of the wording free.
    static bool Has(const std::vector<std::string>& errors, const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    }
    /// A bench at x on the lane, its target `inset` from its volume's edge.
    static Json Bench(const std::string& id, float x, float inset = 0.8f, const std::string& name = "") {
        // The volume is 1.6 wide, so its edge is 0.8 from the middle and the target sits at 0.8 -
        // inset. The default 0.8 puts it in the middle; 0.2 puts it at 0.6, close to the edge.
        Json bench = Object(id,
                            {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {1.6, 2, 1.6}}}),
                             Component("Garage.GateToolBench", {{"_interactionTarget", Ref(id + "Target")}})},
                            {Object(id + "Target", Json::array(), Json::array(), {0.8f - inset, 0, 0})}, {x, 0, 0});
        // Only the name changes. The id stays, so references to the bench and its target still
        // hold.
        if (!name.empty()) bench["name"] = name;
        return bench;
    }
    /// A hidden look of a lane, with an exit door and the side walls asked for.
    static Json Skin(const std::string& id, bool exitDoor = true, bool walls = true, bool active = false) {
        Json fields = Json::object();
        Json children = Json::array();
        if (exitDoor) {
            fields["_exitWall"] = Ref(id + "Exit");
            children.push_back(Object(id + "Exit", {Component("Garage.LaneExit")}));
        }
        // Both walls come or go together. Without them the two fields are left out altogether, not
        // set to an empty reference.
        if (walls)
            for (const char* side : {"Top", "Bottom"}) {
                // The first letter of the side picks the field: "Top" fills _topWall and "Bottom"
                // fills _bottomWall.
                fields[std::string("_") + (side[0] == 'T' ? "topWall" : "bottomWall")] = Ref(id + side);
                children.push_back(Object(id + side, {Component("Garage.MovableWall")}));
            }
        Json skin = Object(id, {Component("Garage.SkinLane", fields)}, children);
        skin["active"] = active;
        return skin;
    }
    // Benches and skins both become children of the lane, but only the benches go into its bench
    // list. A caller that passes its own skins must include one with the id "Default" or set
    // _defaultSkin itself.
    static Json Lane(Json benches, Json fields = Json::object(), Json skins = {Skin("Default")},
                     const std::string& type = "Garage.BaseLane") {
        Json refs = Json::array();
        // Must run before the skins are added to the same array below, or the skins would be
        // listed as benches too.
        for (auto& b : benches) refs.push_back(Ref(b["id"]));
        // Replaces a bench list the caller may have put in fields; the list follows the benches
        // argument.
        fields["_characterToolBenches"] = refs;
        // A default skin given by the caller is kept.
        if (!fields.contains("_defaultSkin")) fields["_defaultSkin"] = Ref("Default");
        for (auto& skin : skins) benches.push_back(skin);
        return Object("Lane", {Component(type, fields)}, benches);
    }
    /// A price table of one level a price, and the currency it is paid in.
    void Prices(const std::string& name, std::vector<int> levels) {
        // Written again with the same content on each call, so a test may make several tables.
        WriteFile(content / "assets" / "Money.json", R"({"type": "BriskTools.Vault.Currency"})");
        Json table = Json::array();
        // One entry a level, each with a single price: {10, 20, 30} gives three levels that cost
        // 10, 20 and 30.
        for (int price : levels)
            table.push_back({{"Prices", {{{"currency", {{"$asset", "Money"}}}, {"amount", price}}}}});
        WriteFile(content / "assets" / (name + ".json"),
                  Json{{"type", "BriskTools.UnlockZone.UnlockConditionsByPriceData"},
                       {"fields", {{"_conditionsBySimplePrices", table}}}}
                      .dump());
    }
    /// The vault the zones open their accounts in.
    static Json VaultObject() {
        return Object("Vault", {Component("BriskTools.Vault.Vault", {{"items", {{{"$asset", "Money"}}}}})});
    }
    // The collider comes first and the zone second. A test that swaps the zone for another type
    // relies on this order and replaces components[1].
    static Json Zone(const std::string& id, const std::string& prices) {
        return Object(id, {Component("Engine.BoxCollider", {{"isTrigger", true}}),
                           Component("BriskTools.UnlockZone.UnlockZone",
                                     {{"_unlockConditionsData", {{"$asset", prices}}}, {"_autoInteraction", false}})});
    }
};

TEST_F(SceneRulesTest, EachBrokenRuleNamesItsObjectAndField) {
    // Stiff has a turn speed of 0 and no collider, state manager or animator. Handless has a state
    // manager, but NoToolState is its one state. Benches a and b span -0.8 to 0.8 and 0.2 to 1.8,
    // so they overlap, and c has its target 0.2 from the edge.
    const std::vector<std::string> errors = Check({
        Object("Zone", {Component("Engine.BoxCollider", {{"isTrigger", true}}), Component("Garage.TriggerEvent")}),
        Object("Stiff", {Component("Garage.CharacterController", {{"_turnSpeed", 0}})}),
        Object(
            "Handless", {Component("Garage.CharacterController", {{"_turnSpeed", 10}})},
            {Object("HandlessStates", {Component("BriskTools.CharacterController.Scripts.Runtime.CharacterStateManager",
                                                 {{"currentState", Ref("HandlessStates")}}),
                                       Component("Garage.CharacterStates.NoToolState")})}),
        Lane({Bench("a", 0), Bench("b", 1, 0.8f, "Lever"), Bench("c", 5, 0.2f)}),
    });
    // Bench b is reported as Lever, by its name and not its id.
    for (const char* expected : {
             "scenes/Flow: Zone: Garage.TriggerEvent.m_triggerWithLayers",
             "scenes/Flow: Stiff: _turnSpeed",
             "scenes/Flow: Stiff: Engine.Collider",
             "scenes/Flow: Stiff: CharacterStateManager",
             "scenes/Flow: Stiff: Engine.Animator",
             "scenes/Flow: Handless/HandlessStates: Garage.CharacterStates.RepairState",
             "scenes/Flow: Lane/Lever: name",
             "scenes/Flow: Lane/Lever: Engine.BoxCollider: overlaps another bench",
             "scenes/Flow: Lane/c: _interactionTarget",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    // An overlap is reported once, on the later bench of the pair.
    EXPECT_FALSE(Has(errors, "Lane/a: Engine.BoxCollider")) << "the first of two overlapping benches is not named";
}

TEST_F(SceneRulesTest, AWellMadeLaneHasNothingToSay) {
    Json zone = Object("Zone", {Component("Engine.BoxCollider", {{"isTrigger", true}}),
                                Component("Garage.TriggerEvent", {{"m_triggerWithLayers", 1}})});
    // At 0 and 2 the benches leave a gap of 0.4. Their names are set because the ids alone, "a"
    // and "b", would not pass the name rule.
    Json a = Bench("a", 0), b = Bench("b", 2);
    a["name"] = "GateToolBench";
    b["name"] = "OtherToolBench";
    // Compares the whole list, so a rule added later that this scene breaks fails here. Such a
    // rule needs its part added to the helpers or to this scene.
    EXPECT_EQ(Check({zone, Lane({a, b})}), std::vector<std::string>{});
}

TEST_F(SceneRulesTest, ALaneHasAHiddenLookWithAnExitDoorAndThreeForEachLevelOnSale) {
    // Three prices put three revenue levels on sale, which the skin list below is measured
    // against.
    Prices("ThreeLevels", {10, 20, 30});
    Json levels = {{{"_standard01", Ref("A")}, {"_standard02", Ref("B")}}};  // no deluxe, and one level of three
    // Default has its walls but no exit door, and it is active although a look should start
    // hidden. A is complete. B has its door but no side walls, which the rule asks of main-lane
    // skins, hence the lane type Garage.MainLane.
    const std::vector<std::string> errors =
        Check({VaultObject(), Zone("Revenue", "ThreeLevels"),
               Lane(Json::array(), {{"_revenueZone", Ref("Revenue")}, {"_skinsByLevels", levels}},
                    {Skin("Default", false, true, true), Skin("A"), Skin("B", true, false)}, "Garage.MainLane")});
    for (const char* expected : {
             "scenes/Flow: Lane/Default: _exitWall",
             "scenes/Flow: Lane/Default: active",
             "scenes/Flow: Lane: _skinsByLevels: needs an entry for each revenue level on sale",
             "scenes/Flow: Lane: _skinsByLevels[0]: each level needs its three skins",
             "scenes/Flow: Lane/B: _topWall: every main-lane skin has both side walls",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    // The colon keeps the text to errors on A itself.
    EXPECT_FALSE(Has(errors, "Lane/A:")) << "a hidden look with its door and walls is well made";
}

TEST_F(SceneRulesTest, ALaneListsTheWorkersUnderItAndTheirSeatsAndBenchesLieInItsVolume) {
    // The volume spans x -5 to 5 and z -3 to 3.
    auto worker = [&](const std::string& id, const std::string& seat, Engine::Vector3 at) {
        // Each worker uses bench a, which lies inside the lane's volume, so the seat is the one
        // thing that can be out of place.
        return Object(
            id, {Component("Garage.WorkerController", {{"_idleTarget", Ref(seat)}, {"_toolBenches", {Ref("a")}}})},
            Json::array(), at);
    };
    // Built by hand because Lane() adds no collider, and the volume is what seats and benches are
    // measured against. Seat at z -2.5 is inside the limit of -3, FarSeat at -3.5 is outside.
    // Unlisted uses the good seat and breaks just the rule that a worker under the lane is in
    // _workers.
    Json lane = Object(
        "Lane",
        {Component("Engine.BoxCollider", {{"isTrigger", true}, {"size", {10, 2, 6}}}),
         Component("Garage.BaseLane", {{"_defaultSkin", Ref("Default")},
                                       {"_characterToolBenches", {Ref("a")}},
                                       {"_workers", {Ref("Seated"), Ref("Astray")}}})},
        {Bench("a", 2), Skin("Default"), Object("Seat", Json::array(), Json::array(), {-4, 0, -2.5f}),
         Object("FarSeat", Json::array(), Json::array(), {-4, 0, -3.5f}), worker("Seated", "Seat", {-4, 0, -2.5f}),
         worker("Astray", "FarSeat", {-4, 0, -3.5f}), worker("Unlisted", "Seat", {0, 0, 0})});
    const std::vector<std::string> errors = Check({lane});
    for (const char* expected : {
             "scenes/Flow: Lane: _workers: Unlisted stands under the lane and is not listed",
             "scenes/Flow: Lane/Astray: _idleTarget: FarSeat lies outside the volume of Lane",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    // Guards against errors on the parts that are right: Seated's seat, the workers' bench, and
    // Seated's place in the list.
    for (const char* quiet : {"Lane/Seated: _idleTarget", "_toolBenches", "Seated stands"})
        EXPECT_FALSE(Has(errors, quiet)) << quiet;
}

TEST_F(SceneRulesTest, TwoGateFeesMustPayForTheFirstStation) {
    // One more than two fees bring in: the fee below is 12, and 2 * 12 = 24 falls short of 25.
    // Changing either number can make the scene keep the rule.
    Prices("Station", {25});
    WriteFile(content / "assets" / "Fee.json",
              R"({"type": "BriskTools.Tierkit.IncrementalStat",
                  "fields": {"valueProgressionType": "Formula", "valueFormula": "12"}})");
    // The fee hangs on the gate's lane as its revenue stat, and the price is reached from the gate
    // through _nextCarZone to the station and on to its zone.
    Json gateLane = Lane(Json::array(), {{"_revenueStat", {{"$asset", "Fee"}}}});
    const std::vector<std::string> errors = Check({
        VaultObject(),
        Object("Gate", {Component("Garage.GateStation", {{"_lanes", {Ref("Lane")}}, {"_nextCarZone", Ref("Station")}})},
               {gateLane}),
        Object("Station", {Component("Garage.PassThroughStation", {{"_stationZone", Ref("StationZone")}})},
               {Zone("StationZone", "Station")}),
    });
    EXPECT_TRUE(Has(errors, "scenes/Flow: Gate: _lanes: two gate fees must pay for the first station"));
}

TEST_F(SceneRulesTest, FlowsZonesAndTutorialsAgreeOnTheWorldsProgression) {
    // Two levels for both zones, so A can reach level 2 at most and the worker zone's _flow should
    // have two entries.
    Prices("Two", {10, 20});
    auto condition = [](const std::string& zone, int level, bool optional = false) {
        return Json{{"UnlockZone", Ref(zone)}, {"LevelNeeded", level}, {"IsOptional", optional}};
    };
    // Takes a list of steps, each of them a list of conditions. The id doubles as the flow's name.
    auto flow = [](const std::string& id, Json steps, bool autoStart = true) {
        Json list = Json::array();
        for (auto& st : steps) list.push_back({{"Conditions", st}});
        return Object(id,
                      {Component("Garage.FTUEManager", {{"_name", id}, {"_autoStart", autoStart}, {"_steps", list}})});
    };
    // The line is made per tutorial, while the arrow is passed in so that two tutorials can share
    // one.
    auto tuto = [](const std::string& name, const std::string& arrow) {
        return Object(
            name, {Component("Garage.TutoSequence", {{"_tutoArrow", Ref(arrow)}, {"_tutoLine", Ref(name + "Line")}})},
            {Object(name + "Line", {Component("Engine.LineRenderer")})});
    };
    Json station = Object("Washing", {Component("Garage.PassThroughStation")});
    // The tutorial below is also called Washing. Changing the id keeps the two objects apart for
    // references, while their equal names remain for the rule to find.
    station["id"] = "washingStation";
    Json worker = Zone("Workers", "Two");
    // Replaces the plain zone and leaves the collider at index 0. The one entry in _flow breaks
    // two rules: it is not ActiveWorker, and the price table has two levels.
    worker["components"][1] = Component(
        "Garage.WorkerUnlockZone",
        {{"_unlockConditionsData", {{"$asset", "Two"}}}, {"_autoInteraction", false}, {"_flow", {"LevelUpWorker"}}});
    // Main asks A for level 1 and then 3, and its last step has just an optional condition.
    // Waiting does not start by itself although no gate is here, and Ads lists Main alone. Washing
    // and Guide share one arrow.
    const std::vector<std::string> errors = Check({
        VaultObject(),
        Zone("A", "Two"),
        worker,
        // A's levels skip one, and its second flow claims it again; a step waits for nothing.
        flow("Main", Json::array({Json::array({condition("A", 1)}), Json::array({condition("A", 3)}),
                                  Json::array({condition("Workers", 1, true)})})),
        flow("Waiting", Json::array({Json::array({condition("A", 1)})}), false),
        Object("Ads", {Component("Garage.AdsController", {{"_worldFTUEManagers", {Ref("Main")}}})}),
        Object("Arrow", {Component("TutoArrow")}),
        tuto("Washing", "Arrow"),
        tuto("Guide", "Arrow"),
        station,
    });
    // The two flows hold three required conditions between them, well below the ten level-ups
    // asked for.
    for (const char* expected : {
             "scenes/Flow: Workers: _flow: starts with ActiveWorker",
             "scenes/Flow: Workers: _flow: is as long as its price table",
             "scenes/Flow: Main: _steps[1]: A: LevelNeeded rises by one from step to step",
             "scenes/Flow: Main: _steps[2]: every step has a required condition",
             "scenes/Flow: A: UnlockZone: a zone is in one flow only",
             "scenes/Flow: Main: _steps: the world's flows need 10 required level-ups",
             "scenes/Flow: Ads: _worldFTUEManagers: lists every flow of the world",
             "scenes/Flow: Waiting: _autoStart: only the gate's flow waits",
             "scenes/Flow: Washing: name: a tutorial's name differs from every station's",
             "scenes/Flow: Guide: _tutoArrow: each tutorial has its own arrow",
             // The camera tour of step 1 may turn A into its offer, which it lacks.
             "scenes/Flow: A: _rvUnlockBonus: a zone that can become an offer has an inactive offer object",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    EXPECT_FALSE(Has(errors, "Guide: _tutoLine")) << "each has its own line";
}

TEST_F(SceneRulesTest, EachTutorialHasWhatItGuidesToOnItsOwnLane) {
    auto partBench = [](const std::string& kind, float x) {
        Json bench = Bench(kind, x);
        // The component is replaced whole, so the target set by Bench() has to be given again. The
        // collider at index 0 stays.
        bench["components"][1] = Component("Garage.Tools.CarPartBench",
                                           {{"_interactionTarget", Ref(kind + "Target")}, {"RepairType", kind}});
        return bench;
    };
    // Arrow and line are children of the tutorial with ids made from its name, so no two tutorials
    // here share one and those rules stay quiet.
    auto tuto = [](const std::string& name, const std::string& type, Json fields) {
        fields["_tutoArrow"] = Ref(name + "Arrow");
        fields["_tutoLine"] = Ref(name + "Line");
        return Object(name, {Component(type, fields)},
                      {Object(name + "Arrow", {Component("TutoArrow")}),
                       Object(name + "Line", {Component("Engine.LineRenderer")})});
    };
    const Json guided = {{"_player", Ref("Player")}, {"_lane", Ref("Lane")}};
    // Adds the player and the lane, so a tutorial built through it can fail only on what its own
    // fields lack or get wrong. Bare skips it to lack both.
    auto with = [&](Json fields) {
        fields.update(guided);
        return fields;
    };
    Json player = Object("Player", {Component("Garage.PlayerController")});
    player["active"] = false;  // a reference is all the rules read: no touch input wakes up
    // Each tutorial but Good has its own mistake. Strays lists a bench outside the lane, GateGuide
    // starts at a door bench, WashingGuide names the gate bench as its water jet, and RepairGuide
    // has benches for Door and Hood alone and no bin. Bare turns the money check on without a zone
    // to read.
    const std::vector<std::string> errors = Check({
        player,
        Lane({Bench("Gate", 0), partBench("Door", 2), partBench("Hood", 4)}, Json::object(), {Skin("Default")},
             "Garage.Lane"),
        Bench("Stray", 10),  // a bench of no lane
        tuto("Good", "Garage.TutoSequence", with({{"_toolBenches", {Ref("Gate")}}})),
        tuto("Bare", "Garage.TutoSequence", {{"_checkMoney", true}}),
        tuto("Strays", "Garage.TutoSequence", with({{"_toolBenches", {Ref("Gate"), Ref("Stray")}}})),
        tuto("GateGuide", "Garage.GateTutoSequence", with({{"_toolBenches", {Ref("Door")}}})),
        tuto("WashingGuide", "Garage.WashingTutoSequence",
             with({{"_toolBenches", {Ref("Gate")}}, {"_waterJetBench", Ref("Gate")}})),
        tuto("RepairGuide", "Garage.RepairTutoSequence",
             with({{"_toolBenches", {Ref("Door")}}, {"_availabledBenches", {Ref("Door"), Ref("Hood")}}})),
    });
    for (const char* expected : {
             "scenes/Flow: Bare: _player: a tutorial guides the player",
             "scenes/Flow: Bare: _lane: a tutorial follows a lane",
             "scenes/Flow: Bare: _toolBenches: a tutorial starts at its first bench",
             "scenes/Flow: Bare: _unlockZone: the money step reads the station's zone",
             "scenes/Flow: Strays: _toolBenches: Stray is not a bench of the tutorial's lane",
             "scenes/Flow: GateGuide: _toolBenches: the gate tutorial lists the gate bench first",
             "scenes/Flow: GateGuide: _workerZone",
             "scenes/Flow: WashingGuide: _workerUnlockZone",
             "scenes/Flow: WashingGuide: _waterJetBench: the washing tutorial points at a water jet bench",
             "scenes/Flow: RepairGuide: _binBench: the repair tutorial has a bin",
             "scenes/Flow: RepairGuide: _availabledBenches: the repair tutorial has a part bench of each kind",
         })
        EXPECT_TRUE(Has(errors, expected)) << expected;
    // Good is matched by its full prefix, so an error on whichever field of it fails the test.
    EXPECT_FALSE(Has(errors, "scenes/Flow: Good:")) << "a tutorial with its player, lane and bench is well made";
    // Strays lists the lane's gate bench too, so the rule must judge the benches one by one
    // instead of rejecting the list.
    EXPECT_FALSE(Has(errors, "Strays: _toolBenches: Gate ")) << "the lane's own bench is no stray";
}

TEST_F(SceneRulesTest, TwoWorldsNeverShareAnAccountAFlowOrATutorial) {
    // Each world has its player's account, a flow and a tutorial; a sample
    // scene, which is no world, may use any name.
    Prices("Unused", {1});  // and the money the vault keeps
    // The account and flow names are the same in both calls below, while the tutorials differ. The
    // WorldLevel object is what sets these scenes apart from the sample.
    auto world = [](const std::string& account, const std::string& flow, const std::string& tutorial) {
        return std::vector<Json>{
            VaultObject(),
            Object("World", {Component("Garage.WorldLevel", {{"_playerAccount", {{"<Id>k__BackingField", account}}}})}),
            Object("Flow", {Component("Garage.FTUEManager", {{"_name", flow}, {"_autoStart", false}})}),
            Object(tutorial, {Component("Garage.TutoSequence")}),
        };
    };
    Garage::WorldNames names;
    // Collect() is called for each scene before Check(), since a clash shows only once the names
    // of several worlds are together.
    names.Collect("Meadow", *Load(world("Meadow_Player", "Meadow_GateFlow_", "GateGuide")));
    names.Collect("Desert", *Load(world("Meadow_Player", "Meadow_GateFlow_", "DesertGateGuide")));
    // Uses the same tutorial name as Meadow but has no WorldLevel, so it must not count as a
    // clash.
    names.Collect("Sample", *Load({Object("GateGuide", {Component("Garage.TutoSequence")})}));
    std::vector<std::string> errors;
    names.Check(errors);
    // The exact count shows that the shared account and the shared flow give one error each, not
    // one per world.
    EXPECT_EQ(errors.size(), 2u);
    // Desert comes first in the text although Meadow was collected first, so the order of the
    // worlds does not follow the calls.
    EXPECT_TRUE(Has(errors, "account \"Meadow_Player\" is used by more than one world: Desert, Meadow"));
    EXPECT_TRUE(Has(errors, "flow name \"Meadow_GateFlow_\""));
    EXPECT_FALSE(Has(errors, "GateGuide")) << "a sample is no world";
}

}  // namespace
}  // namespace GameTests
