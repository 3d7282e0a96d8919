// Cars on roads and through zones: driving, spacing, hand-over and leaving a
// stand, played frame by frame; and the request icons of a car's bubble.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/particles.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/stations/fuel_station.h"
#include "game/flow/stations/painting_station.h"
#include "game/flow/stations/washing_station.h"
#include "game/flow/triggers/trigger_event.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using Garage::Car;
using Garage::CarSplineController;
using Garage::CarZone;

/// A requirement the test holds in use by hand.
class HeldSpec final : public Garage::CarSpec {
public:
    // Scenes ask for the component by this registered name, so it has to match the "Test.HeldSpec"
    // used in the scene's JSON.
    static void Describe(Engine::TypeBuilder<HeldSpec>& type) { type.Name("Test.HeldSpec").Base<Garage::CarSpec>(); }
    void OnCarParked(Garage::BaseLane&) override {}
    void OnCarExit() override { ++exits; }
    // Sets the base class's in-use flag directly. A car's ExitStand waits on that flag, so a test
    // can block and release a departure at will.
    void Hold(bool used) { _isUsed = used; }
    int exits = 0;
};

struct CarFlow : FlowFixture {
    // The type is registered before any test body runs, so that loading a scene can find it by
    // name.
    CarFlow() { Engine::TypeRegistry::Register<HeldSpec>(); }
    std::vector<std::string> calls;

    // Returns a callback that appends an entry such as "B@End 12.2" to calls: the car, the zone it
    // finished and the time. Tests can then check how many calls came, who made them and in which
    // order.
    CarZone::ExitCallback Note(CarZone& owner) {
        return CarZone::ExitCallback::Bind(&owner, [this](Car& car, CarZone& zone) {
            calls.push_back(car.GetObject().Name() + "@" + zone.GetObject().Name() + " " +
                            std::to_string(Engine::Time::Now()));
        });
    }
};

TEST_F(CarFlow, ALoneCarDrivesToTheEndOfItsRoadAndCallsBackOnTheNextFrame) {
    ASSERT_TRUE(Load({RoadObject("Road", 0, 10), ZoneObject("End", "Road"), CarObject("Car")}));
    auto& zone = Find<CarZone>("End");
    auto& car = Find<Car>("Car");
    zone.AssignCar(car, Note(zone));
    EXPECT_TRUE(car.IsMoving());
    // At speed 2 the car covers 9.8 of the 10 units in 4.9 s, so a callback by now would be early.
    Seconds(4.9f);
    EXPECT_TRUE(calls.empty());
    Seconds(0.2f);  // 9.99 of the 10 units are covered at 4.995 s
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(car.SplineController()->IsMoving);
    EXPECT_FALSE(car.IsMoving());
    EXPECT_FALSE(car.GetCollider()->Enabled()) << "nothing reacts to a car in the end zone";
}

TEST_F(CarFlow, AFollowerKeepsItsGapAndDrivesOnWhenTheCarAheadHasLeft) {
    ASSERT_TRUE(Load({RoadObject("Road", 0, 20), ZoneObject("End", "Road"), CarObject("A"), CarObject("B")}));
    auto& zone = Find<CarZone>("End");
    auto& a = Find<Car>("A");
    auto& b = Find<Car>("B");
    // A is assigned before B, which makes A the car ahead and B the follower.
    zone.AssignCar(a, Note(zone));
    zone.AssignCar(b, Note(zone));
    Seconds(3);
    CarSplineController& da = *a.SplineController();
    CarSplineController& db = *b.SplineController();
    EXPECT_NEAR(da.Distance, 6, 0.05f);
    // The sum is 6 - 2 - 2 = 2. B has the same speed as A, so it would be at 6 as well if the
    // spacing did not hold it back.
    EXPECT_NEAR(db.Distance, 6 - 0.5f * 4 - 2, 0.05f) << "half the car ahead and the gap behind it";
    EXPECT_EQ(db.NearestCar(), &da);
    EXPECT_EQ(da.NearestCar(), nullptr) << "a car never looks at the cars behind it";
    // From here on a and da must not be used, as their object is gone. A was still on the road, so
    // it never reaches the end and never adds an entry to calls.
    a.GetObject().Destroy();  // it leaves the road
    // B has about 18 units left, which takes 9 s at speed 2; the extra 0.2 s covers the arrival
    // and its callback.
    Seconds(9.2f);
    EXPECT_NEAR(db.Distance, 20, 0.02f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].substr(0, 5), "B@End");
}

// The roads join at x = -6: the first runs from 0 to -6 and the second from -6 to -12. The zone
// does not pass the car on by itself here; the exit callback does it by assigning the car to the
// next zone.
TEST_F(CarFlow, ZonesHandACarOnAndDropItOnceItIsElsewhere) {
    ASSERT_TRUE(Load({RoadObject("StartRoad", 0, 6), RoadObject("EndRoad", -6, 6),
                      ZoneObject("Start", "StartRoad", "End"), ZoneObject("End", "EndRoad"), CarObject("Car")}));
    auto& start = Find<CarZone>("Start");
    auto& end = Find<CarZone>("End");
    auto& car = Find<Car>("Car");
    bool arrived = false;
    start.AssignCar(car, CarZone::ExitCallback::Bind(&end, [&](Car& c, CarZone& left) {
                        EXPECT_EQ(&left, &start);
                        end.AssignCar(c, CarZone::ExitCallback::Bind(&end, [&](Car&, CarZone&) { arrived = true; }));
                    }));
    // The collider stays on in a zone that has a next one and goes off in the last zone, as the
    // check after the hand-over shows.
    EXPECT_TRUE(car.GetCollider()->Enabled());
    EXPECT_TRUE(start.HasCar(car));
    // Six units at speed 2 take 3 s, so 3.2 s is enough to cross one road and be handed over, but
    // far too short to finish the second.
    Seconds(3.2f);
    EXPECT_EQ(car.CurrentCarZone.Get(), &end);
    EXPECT_FALSE(start.HasCar(car)) << "dropped at the end of the frame it moved on";
    EXPECT_TRUE(end.HasCar(car));
    EXPECT_FALSE(car.GetCollider()->Enabled());
    Seconds(3.2f);
    EXPECT_TRUE(arrived);
}

TEST_F(CarFlow, AZoneIsFullWhenLessThanHalfTheNewCarFits) {
    ASSERT_TRUE(Load({RoadObject("Short", 0, 3), RoadObject("Long", 0, 10, 5), ZoneObject("A", "Short"),
                      ZoneObject("B", "Long"), CarObject("Seven", 7), CarObject("Nine", 9), CarObject("Four", 4)}));
    auto& a = Find<CarZone>("A");
    auto& b = Find<CarZone>("B");
    // The second argument is the gap kept between cars. The zone is empty, so no gap is taken off
    // and the whole 3 units count as free.
    EXPECT_TRUE(a.IsFull(Find<Car>("Seven"), 2)) << "3 units left, 3.5 needed";
    b.AddCar(Find<Car>("Four"), {});
    EXPECT_FALSE(b.IsFull(Find<Car>("Seven"), 2)) << "10 - (4 + 2) = 4 left, 3.5 needed";
    // The same 4 free units are too few here, because half of 9 is 4.5.
    EXPECT_TRUE(b.IsFull(Find<Car>("Nine"), 2));
}

TEST_F(CarFlow, ACarLeavesItsStandOnceItsDelayHasPassedAndNoRequirementIsInUse) {
    ASSERT_TRUE(Load({CarObject("Car", 4, 2, {Component("Test.HeldSpec"), Component("Test.HeldSpec")})}));
    auto& car = Find<Car>("Car");
    auto& request = Engine::Asset::Make<Garage::CarData>("Request");
    car.SetData(request);
    std::vector<HeldSpec*> specs;
    car.GetComponents(specs);
    ASSERT_EQ(specs.size(), 2u);
    // Only the second requirement is held, so a check that stopped at the first one would let the
    // car go too soon.
    specs[1]->Hold(true);
    // The value -1 stands for "has not left yet", since the callback overwrites it with the
    // current time.
    float left = -1;
    car.ExitStand(0.5f, Engine::Callback<>::Bind(&car, [&] { left = Engine::Time::Now(); }));
    EXPECT_EQ(specs[0]->exits, 1) << "every requirement hears the car leave at once";
    // Two seconds is well past the 0.5 s delay, so only the held requirement can still be keeping
    // the car.
    Seconds(2);
    EXPECT_LT(left, 0) << "the second requirement still holds the car";
    specs[1]->Hold(false);
    Frame();
    // The delay does not start over on release: the car goes on the very next frame. The tolerance
    // of 0.05 s equals three frames at 60 a second.
    EXPECT_NEAR(left, 2.0f, 0.05f);
}

// The mask 1 << 8 has only the bit of layer 8 set. Layer 9 has a different bit and is ignored,
// while 40 wraps round at 32 and lands on 8 again, so its sphere is reported too.
TEST_F(CarFlow, TriggerRelayPassesOnlyTheChosenLayers) {
    ASSERT_TRUE(Load({Object("Zone", {Component("Engine.BoxCollider", {{"size", {2, 2, 2}}}),
                                      Component("Garage.TriggerEvent", {{"m_triggerWithLayers", 1 << 8}})})}));
    auto& zone = Find<Garage::TriggerEvent>("Zone");
    // The scene sets only the box's size, yet the relay needs a trigger collider to hear anything
    // pass.
    EXPECT_TRUE(zone.GetCollider()->IsTrigger());
    std::vector<std::string> heard;
    zone.OnEnterEvent.Add(
        &zone, [&](Engine::Collider& c, Garage::TriggerEvent&) { heard.push_back("+" + c.GetObject().Name()); });
    zone.OnExitEvent.Add(
        &zone, [&](Engine::Collider& c, Garage::TriggerEvent&) { heard.push_back("-" + c.GetObject().Name()); });
    for (auto [name, layer] : {std::pair{"eight", 8}, std::pair{"nine", 9}, std::pair{"forty", 40}}) {
        Engine::SceneObject& o = Engine::SceneObject::Create(name);
        o.SetLayer(layer);
        // The box reaches x = 1, so a sphere at 5 starts outside. It must first be seen there for
        // the later move to 0.5 to count as entering.
        o.GetTransform().SetPosition({5, 0, 0});
        o.AddComponent<Engine::SphereCollider>();
    }
    Frame(2);
    for (const char* name : {"eight", "nine", "forty"})
        Find<Engine::SphereCollider>(name).GetTransform().SetPosition({0.5f, 0, 0});
    Frame(2);
    for (const char* name : {"eight", "nine", "forty"})
        Find<Engine::SphereCollider>(name).GetTransform().SetPosition({5, 0, 0});
    Frame(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"+eight", "+forty", "-eight", "-forty"})) << "layer 40 counts as 8";
}

TEST_F(CarFlow, TheBubbleShowsTheIconOfTheRequestAsEachCallerReadsIt) {
    const std::vector<std::string> icons = {"_redFuel",    "_yellowFuel", "_greenFuel",  "_bluePaint",
                                            "_greenPaint", "_redPaint",   "_yellowPaint"};
    Json bubble = Json::object(), children = Json::array();
    for (const std::string& icon : icons) {
        // Each icon's child object is named after the bubble field that refers to it, so one
        // string serves as field name, reference and the name looked up later.
        bubble[icon] = Ref(icon);
        children.push_back(Object(icon, {Component("Engine.ParticleSystem")}));
    }
    ASSERT_TRUE(Load({Object("Car", {Component("Garage.Car", {{"_bubble", bubble}})}, children),
                      Object("Fuel", {Component("Garage.FuelStation")}),
                      Object("Painting", {Component("Garage.PaintingStation")}),
                      Object("Washing", {Component("Garage.WashingStation")})}));
    auto& car = Find<Car>("Car");
    // The icons shown once the call is made on a bubble cleared of them.
    auto shown = [&](auto call) {
        // Showing the happy reaction clears the request icons, so nothing left by an earlier case
        // can leak into this reading.
        car.DisplayBubbleReaction(Car::BubbleFeedback::Happy);
        call();
        std::string out;
        // Names are joined with spaces in list order. Comparing the result with a single name
        // therefore also proves that no second icon is lit.
        for (const std::string& icon : icons)
            if (Find<Engine::ParticleSystem>(icon).GetObject().ActiveSelf()) out += (out.empty() ? "" : " ") + icon;
        return out;
    };
    // Gives the car a request in which only the listed fields are set; the others keep their
    // defaults.
    auto ask = [&](const Json& request) {
        auto& data = Engine::Asset::Make<Garage::CarData>("Request");
        EXPECT_TRUE(Engine::OverwriteFromJson(data, request));
        car.SetData(data);
        // The asset is discarded while the car still has to answer Data() afterwards, so what
        // SetData keeps must outlive the asset passed to it.
        Engine::Asset::Discard(&data);
    };
    auto* fuel = &Find<Garage::FuelStation>("Fuel");
    auto* painting = &Find<Garage::PaintingStation>("Painting");
    auto* washing = &Find<Garage::WashingStation>("Washing");

    struct Paint {
        const char* paint;
        const char* asPaint;    // the paint form's reading
        const char* atStation;  // a painting station's own reading
    };
    // "None" is the case that needs two columns: the paint form falls back to blue, but a painting
    // station falls back to green. The four real colours read the same both ways.
    for (const Paint& c : {Paint{"None", "_bluePaint", "_greenPaint"}, Paint{"Blue", "_bluePaint", "_bluePaint"},
                           Paint{"Red", "_redPaint", "_redPaint"}, Paint{"Yellow", "_yellowPaint", "_yellowPaint"},
                           Paint{"Green", "_greenPaint", "_greenPaint"}}) {
        SCOPED_TRACE(c.paint);
        ask({{"_paintingRequested", c.paint}});
        EXPECT_EQ(shown([&] { car.DisplayBubbleRequest(car.Data()->PaintingRequested()); }), c.asPaint);
        EXPECT_EQ(shown([&] { car.DisplayBubbleRequest(painting); }), c.atStation);
    }
    struct Fuel {
        const char* fuel;
        const char* icon;  // the same through either form
    };
    // For fuel, "None" falls back to green whether the value or the station is passed.
    for (const Fuel& c : {Fuel{"None", "_greenFuel"}, Fuel{"Red", "_redFuel"}, Fuel{"Yellow", "_yellowFuel"},
                          Fuel{"Green", "_greenFuel"}}) {
        SCOPED_TRACE(c.fuel);
        ask({{"_fuelType", c.fuel}});
        EXPECT_EQ(shown([&] { car.DisplayBubbleRequest(car.Data()->FuelType()); }), c.icon);
        EXPECT_EQ(shown([&] { car.DisplayBubbleRequest(fuel); }), c.icon);
    }
    // Any other station, or none, shows no icon.
    EXPECT_EQ(shown([&] {
                  car.DisplayBubbleRequest(washing);
                  // The cast picks the station form of the call, so this checks a null station and
                  // not a paint or fuel value.
                  car.DisplayBubbleRequest(static_cast<Garage::BaseStation*>(nullptr));
              }),
              "");
}

}  // namespace
}  // namespace GameTests
