// Lane skins: sinking walls, the exit door, the panels, the entrance fade
// and the traffic light.
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/lanes/skins/lane_exit.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/lanes/skins/trafic_light.h"
#include "game/flow/triggers/trigger_event.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using namespace Garage;

struct LaneSkins : FlowFixture {
    int calls = 0;
    // Every callback made here raises the same counter, so a test compares running totals and not
    // separate calls.
    Engine::Callback<> Count(Engine::Entity& owner) {
        return Engine::Callback<>::Bind(&owner, [this] { ++calls; });
    }
    static Json Lamp(Engine::Color c) {
        return {{"type", "Engine.Material"}, {"fields", {{"colors", {{"_BaseColor", {c.r, c.g, c.b, c.a}}}}}}};
    }
    // Call this before Load, which starts the run that reads the file.
    void Asset(const std::string& name, const Json& j) { WriteFile(content / "assets" / (name + ".json"), j.dump()); }

    // Builds a skin with a top wall and an exit door but no bottom wall, which lets a test check a
    // request for a wall that is absent. The top wall stands at y = 0.5 and the skin's id is 3;
    // later checks rely on these values.
    Engine::Scene* LoadSkin() {
        Asset("Glassy", Lamp(Engine::Color::White()));
        return Load({Object(
            "Skin",
            {Component("Garage.SkinLane", {{"_id", 3},
                                           {"_enter", Ref("Enter")},
                                           {"_enterAlpha", Ref("EnterAlpha")},
                                           {"_stationName", Ref("Name")},
                                           {"_revenuePannel", Ref("Revenue")},
                                           {"_topWall", Ref("Top")},
                                           {"_exitWall", Ref("Door")}})},
            {Object("Enter", Json::array()),
             Object("EnterAlpha", {Component("Engine.MeshRenderer", {{"materials", {{{"$asset", "Glassy"}}}}})}),
             Object("Name", {Component("Engine.Text", {{"color", {0.2, 0.4, 0.8, 1}}})}),
             Object("Revenue", {Component("Engine.Text")}),
             Object("Top", {Component("Garage.MovableWall")}, Json::array(), {0, 0.5f, 0}),
             Object("Door", {Component("Garage.LaneExit")})})});
    }
};

TEST_F(LaneSkins, WallsOnlyEverSinkAndAHideRequestAlwaysCallsBack) {
    ASSERT_TRUE(LoadSkin());
    auto& skin = Find<SkinLane>("Skin");
    auto& top = Find<MovableWall>("Top");
    skin.SetActiveTopWall(true, false, Count(skin));
    EXPECT_EQ(calls, 0) << "a standing wall asked to stand does nothing";
    skin.SetActiveTopWall(false, false, Count(skin));
    EXPECT_EQ(calls, 1);
    // The unanimated sink moves the wall from 0.5 to its lowered height within the call, so no
    // frame has to pass before this check.
    EXPECT_FLOAT_EQ(top.GetTransform().LocalPosition().y, -2.32f);
    skin.SetActiveTopWall(false, true, Count(skin));
    EXPECT_EQ(calls, 1) << "an animated sink calls back when it ends";
    // The animated sink is over within 1.1 s, even though the wall has no distance left to cover.
    Seconds(1.1f);
    EXPECT_EQ(calls, 2) << "a wall already down sinks again and still calls back";
    skin.SetActiveBottomWall(false, false, Count(skin));
    EXPECT_EQ(calls, 2) << "a skin without that wall drops the request";
}

TEST_F(LaneSkins, ACarOpensAStandingExitDoorForTwoSecondsButNotALoweredOne) {
    ASSERT_TRUE(LoadSkin());
    auto& skin = Find<SkinLane>("Skin");
    auto& door = Find<LaneExit>("Door");
    skin.TryToOpenExitDoor();
    EXPECT_TRUE(door.IsOpened());
    // The checks at 1.9 s and 2.1 s enclose the two-second close from both sides.
    Seconds(1.9f);
    EXPECT_TRUE(door.IsOpened());
    Seconds(0.2f);
    EXPECT_FALSE(door.IsOpened());
    // Lowering without animation takes effect at once, so the next request already meets a lowered
    // door.
    skin.SetActiveExitWall(false, false, {});
    skin.TryToOpenExitDoor();
    EXPECT_FALSE(door.IsOpened()) << "a door lowered out of the way stays down";
}

TEST_F(LaneSkins, ThePlayerHoldsTheExitDoorOpenUntilASecondAfterHeLeaves) {
    ASSERT_TRUE(LoadSkin());
    auto& skin = Find<SkinLane>("Skin");
    auto& door = Find<LaneExit>("Door");
    Engine::SceneObject& exit = Engine::SceneObject::Create("Exit");
    auto& trigger = exit.AddComponent<TriggerEvent>();
    Engine::SceneObject& player = Engine::SceneObject::Create("Player");
    auto& body = player.AddComponent<Engine::SphereCollider>();
    // This component is what tells the player's collider from the crate's, which otherwise has the
    // same kind of sphere.
    player.AddComponent<PlayerController>();
    Engine::SceneObject& crate = Engine::SceneObject::Create("Crate");
    auto& box = crate.AddComponent<Engine::SphereCollider>();
    // Enter and exit events are raised by hand from here on, so the test depends on the door's
    // bookkeeping and not on physics contacts.
    skin.SetExitTriggerEvent(&trigger);
    Frame();

    trigger.OnEnterEvent.Invoke(box, trigger);
    EXPECT_FALSE(door.IsOpened()) << "only the player opens the door";
    // He steps in and out of the trigger's edge twice, then stays: listed once.
    trigger.OnEnterEvent.Invoke(body, trigger);
    trigger.OnEnterEvent.Invoke(body, trigger);
    EXPECT_TRUE(door.IsOpened());
    EXPECT_EQ(door.NbCharacters(), 1);
    skin.TryToOpenExitDoor();  // a car drives out past him
    // The car's close falls due after 2 s, so by 3 s it has come up and been refused because the
    // player is still listed.
    Seconds(3);
    EXPECT_TRUE(door.IsOpened()) << "the car's close waits for the player";
    trigger.OnExitEvent.Invoke(box, trigger);  // anything leaving schedules a close
    // A close follows an exit by one second. The crate's exit has scheduled one, but the player
    // still stands there, so the door has to stay open.
    Seconds(1.1f);
    EXPECT_TRUE(door.IsOpened());
    trigger.OnExitEvent.Invoke(body, trigger);
    // Together with the next step this encloses the one-second delay: still open at 0.9 s, closed
    // at 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(door.IsOpened());
    Seconds(0.2f);
    EXPECT_FALSE(door.IsOpened()) << "one exit frees the door however often he came in";

    // A new trigger forgets who stood in the old one.
    trigger.OnEnterEvent.Invoke(body, trigger);
    Engine::SceneObject& next = Engine::SceneObject::Create("NextExit");
    auto& nextTrigger = next.AddComponent<TriggerEvent>();
    skin.SetExitTriggerEvent(&nextTrigger);
    EXPECT_EQ(door.NbCharacters(), 0);
    // Closes at once, with no delay, because changing the trigger has emptied the list of people
    // holding the door.
    door.Close();
    EXPECT_FALSE(door.IsOpened());
    trigger.OnEnterEvent.Invoke(body, trigger);
    EXPECT_FALSE(door.IsOpened()) << "the old trigger is no longer heard";
}

TEST_F(LaneSkins, PanelsReadTheRoundedRevenueAndTheStationName) {
    ASSERT_TRUE(LoadSkin());
    auto& skin = Find<SkinLane>("Skin");
    skin.SetRevenue(12.5f);
    // A half rounds to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Rounding halves up
    // would show 13 here.
    EXPECT_EQ(Find<Engine::Text>("Revenue").GetText(), "12$");
    skin.SetRevenue(13.5f);
    EXPECT_EQ(Find<Engine::Text>("Revenue").GetText(), "14$");
    skin.SetLaneName("Washing");
    EXPECT_EQ(Find<Engine::Text>("Name").GetText(), "Washing");
    skin.SetLevel(2);
    // The 3 is the id given to the skin in LoadSkin.
    EXPECT_EQ(skin.Info, "LVL_2 ID_3");
}

TEST_F(LaneSkins, TheEntranceFadeRestartsFromItsFixedColoursWhenInterrupted) {
    ASSERT_TRUE(LoadSkin());
    auto& skin = Find<SkinLane>("Skin");
    auto& enter = Find<Engine::Transform>("Enter").GetObject();
    auto& glass = *Find<Engine::MeshRenderer>("EnterAlpha").GetMaterial();
    skin.SetActiveEnterAlpha(true);
    // The solid entrance is hidden as soon as the fade starts, leaving the see-through copy to be
    // seen in its place.
    EXPECT_FALSE(enter.ActiveSelf());
    Seconds(0.2f);
    float halfway = glass.GetColor().a;
    // The limits shut out both ends of the fade, 0.25 and 1, so the next call is sure to interrupt
    // it midway.
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.99f);
    skin.SetActiveEnterAlpha(false);
    EXPECT_FLOAT_EQ(glass.GetColor().a, 0.25f) << "from the faded colour, not from where the last fade stopped";
    // Half a second is enough for the fade back to finish. Only at its end are the solid entrance
    // shown and the see-through copy hidden again.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(glass.GetColor().a, 1.0f);
    EXPECT_TRUE(enter.ActiveSelf());
    EXPECT_FALSE(Find<Engine::MeshRenderer>("EnterAlpha").GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Find<Engine::Text>("Name").GetColor().a, 1.0f);
}

TEST_F(LaneSkins, TheTrafficLightLightsOneLampAtATime) {
    // The order of the materials matters: slot 0 is the body, slot 1 the red lamp and slot 2 the
    // green one.
    Asset("Body", Lamp(Engine::Color::White()));
    Asset("Red", Lamp({1, 0, 0, 1}));
    Asset("Green", Lamp({0, 1, 0, 1}));
    ASSERT_TRUE(Load({Object(
        "Light", {Component("Engine.MeshRenderer",
                            {{"materials", {{{"$asset", "Body"}}, {{"$asset", "Red"}}, {{"$asset", "Green"}}}}}),
                  Component("Garage.TraficLight", {{"_mesh", Ref("Light")}})})}));
    auto& light = Find<TraficLight>("Light");
    auto& mesh = Find<Engine::MeshRenderer>("Light");
    EXPECT_EQ(mesh.GetMaterial(1)->GetColor(), (Engine::Color{1, 0, 0, 1})) << "red when created";
    // The unlit lamp is painted black, which overwrites the colour its material was loaded with.
    EXPECT_EQ(mesh.GetMaterial(2)->GetColor(), Engine::Color::Black());
    light.SetLight(true, true);
    EXPECT_EQ(mesh.GetMaterial(1)->GetColor(), Engine::Color::Black());
    // Green comes back after being black, so the light must have kept the lamp's own colour from
    // before it was darkened.
    EXPECT_EQ(mesh.GetMaterial(2)->GetColor(), (Engine::Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace GameTests
