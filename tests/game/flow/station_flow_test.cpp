// A car through a station: the front road, the stand, service, the exit
// delay, the move off and the hand-over, with the lane's events in order.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/stations/gate_station.h"
#include "game/flow/zones/stations_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace GameTests {
namespace {

using namespace Garage;

/// A service that is done when the test says so.
class TestSpec final : public CarSpec {
public:
    static void Describe(Engine::TypeBuilder<TestSpec>& type) { type.Name("Test.TestSpec").Base<CarSpec>(); }
    void OnCarParked(BaseLane&) override { _isUsed = true; }
    void OnCarExit() override {}
    void Finish() {
        _isUsed = false;
        _isDone = true;
        GetCar()->DataUpdatedByCarSpec(true, false);
    }
};

/// A station that is finished with a car once all its requirements are.
class TestStation final : public BaseStation {
public:
    static void Describe(Engine::TypeBuilder<TestStation>& type) { type.Name("Test.TestStation").Base<BaseStation>(); }
    bool CheckCar(Car& car) override {
        for (CarSpec* s : car.Specs())
            if (!s->IsDone()) return false;
        return true;
    }
    int reactions = 0;

protected:
    void DisplayReaction(Car&) override { ++reactions; }
};

/// Hands each car from zone to zone, as the world's car router does.
class Router final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Router>& type) { type.Name("Test.Router").Base<Engine::Component>(); }
    std::vector<Engine::Ref<CarZone>> zones;
    std::vector<std::string> log;
    void OnCarExit(Car& car, CarZone& left) {
        log.push_back(car.GetObject().Name() + " left " + left.GetObject().Name());
        for (size_t i = 0; i + 1 < zones.size(); ++i)
            if (zones[i].Get() == &left) {
                zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &Router::OnCarExit));
                return;
            }
    }
};

struct StationFlow : FlowFixture {
    StationFlow() {
        Engine::TypeRegistry::Register<TestSpec>();
        Engine::TypeRegistry::Register<TestStation>();
        Engine::TypeRegistry::Register<Router>();
    }
    std::vector<std::string> events;

    // Start road, a one-lane station (front, inside and back roads) and the end road, toward -X.
    Engine::Scene* LoadStation(int cars = 1, bool gate = false) {
        std::vector<Json> objects = {
            RoadObject("StartRoad", 0, 6),
            RoadObject("Front", -6, 2),
            RoadObject("Inside", -8, 4),
            RoadObject("Back", -12, 4),
            RoadObject("EndRoad", -16, 6),
            ZoneObject("Start", "StartRoad", "Station"),
            Object("Station", {Component(gate ? "Garage.GateStation" : "Test.TestStation",
                                         {{"_lanes", gate ? Json{Ref("VipLane"), Ref("Lane")} : Json{Ref("Lane")}},
                                          {"_previousCarZone", Ref("Start")},
                                          {"_nextCarZone", Ref("End")},
                                          {"StationName", "Test"}})}),
            Object("Lane",
                   {Component("Garage.BaseLane", {{"_station", Ref("Station")},
                                                  {"_frontRoad", Ref("Front")},
                                                  {"_insideRoad", Ref("Inside")},
                                                  {"_backRoad", Ref("Back")}})},
                   Json::array(), {-10, 0, 0}),
            ZoneObject("End", "EndRoad"),
            Object("Router", {Component("Test.Router")}),
        };
        if (gate) objects.push_back(Object("VipLane", {Component("Garage.BaseLane", {{"_station", Ref("Station")}})}));
        for (int i = 0; i < cars; ++i)
            objects.push_back(CarObject("Car" + std::to_string(i), 4, 4, {Component("Test.TestSpec")}));
        Engine::Scene* s = Load(objects);
        auto& router = Find<Router>("Router");
        for (const char* z : {"Start", "Station", "End"}) router.zones.emplace_back(&Find<CarZone>(z));
        auto& lane = Find<BaseLane>("Lane");
        lane._carAssignedEvent.Add(&lane, [this](Car& c) { events.push_back("assigned " + c.GetObject().Name()); });
        lane._carIsParkedEvent.Add(&lane, [this](Car& c) { events.push_back("parked " + c.GetObject().Name()); });
        lane._carFinishedEvent.Add(&lane, [this](Car& c) { events.push_back("finished " + c.GetObject().Name()); });
        return s;
    }
    Car& Send(const std::string& name) {
        auto& car = Find<Car>(name);
        car.SetData(Engine::Asset::Make<CarData>("Request"));
        auto& router = Find<Router>("Router");
        Find<CarZone>("Start").AssignCar(car, CarZone::ExitCallback::Bind(&router, &Router::OnCarExit));
        return car;
    }
};

TEST_F(StationFlow, ACarParksIsServedWaitsItsDelayAndDrivesOnToTheEnd) {
    ASSERT_TRUE(LoadStation());
    auto& lane = Find<BaseLane>("Lane");
    EXPECT_EQ(lane.RoadUsed(), BaseLane::ERoadUsed::BackAndInside);
    EXPECT_TRUE(lane.IsActive);
    Car& car = Send("Car0");
    Seconds(4);
    ASSERT_EQ(events, (std::vector<std::string>{"assigned Car0", "parked Car0"}));
    EXPECT_EQ(lane.CurrentCar(), &car);
    EXPECT_TRUE(lane.CarIsParked);
    EXPECT_NEAR(car.GetTransform().Position().x, -10, 0.01f) << "on the stand";
    EXPECT_NEAR(car.GetTransform().EulerAngles().y, 270, 0.5f) << "parked at a yaw of -90";

    Seconds(3);
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("Station")) << "held while its requirement is in use";
    car.TryGetCarSpec<TestSpec>()->Finish();
    car.DataUpdatedByCarSpec(true, false);  // a second report changes nothing
    EXPECT_EQ(events.back(), "finished Car0");
    EXPECT_EQ(std::count(events.begin(), events.end(), "finished Car0"), 1) << "finished once";
    EXPECT_EQ(Find<TestStation>("Station").reactions, 1);
    Seconds(0.9f);
    EXPECT_TRUE(lane.CarIsParked) << "the exit delay of 1 s";
    Seconds(6);
    auto& router = Find<Router>("Router");
    EXPECT_EQ(router.log, (std::vector<std::string>{"Car0 left Start", "Car0 left Station", "Car0 left End"}));
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("End"));
    EXPECT_FALSE(lane.IsThereACar()) << "the stand is free once the car has moved off";
}

TEST_F(StationFlow, ASecondCarQueuesAndTakesTheStandWhenTheFirstHasGone) {
    ASSERT_TRUE(LoadStation(2));
    Car& first = Send("Car0");
    Seconds(2);
    Car& second = Send("Car1");
    Seconds(5);
    auto& lane = Find<BaseLane>("Lane");
    EXPECT_EQ(lane.CurrentCar(), &first);
    EXPECT_EQ(lane.NbWaitingCars(), 1);
    EXPECT_EQ(lane.WaitingQueueRatio(), 0.0f) << "no free slot left";
    first.TryGetCarSpec<TestSpec>()->Finish();
    Seconds(4);
    EXPECT_EQ(lane.CurrentCar(), &second);
    Seconds(2);
    EXPECT_TRUE(lane.CarIsParked);
    EXPECT_EQ(events, (std::vector<std::string>{"assigned Car0", "parked Car0", "finished Car0", "assigned Car1",
                                                "parked Car1"}));
}

TEST_F(StationFlow, TheGateLetsAParkedCarPassOnAnyUpdateAndNumbersItsLanesFromOne) {
    ASSERT_TRUE(LoadStation(1, true));
    EXPECT_EQ(Find<BaseLane>("VipLane").Id, 1);
    EXPECT_EQ(Find<BaseLane>("Lane").Id, 2);
    Car& car = Send("Car0");
    Seconds(4);
    ASSERT_EQ(events, (std::vector<std::string>{"assigned Car0", "parked Car0"}));
    car.DataUpdatedByCarSpec(false, false);  // the bench's pass: the gate's check always holds
    EXPECT_EQ(events.back(), "finished Car0");
    car.TryGetCarSpec<TestSpec>()->Finish();  // this test's requirement holds every stand it parks at
    Seconds(1.1f);
    EXPECT_FALSE(Find<BaseLane>("Lane").CarIsParked) << "out under the barrier after its delay";
    Seconds(6);
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("End"));
}

}  // namespace
}  // namespace GameTests

namespace GameTests {
namespace {

struct Spawning : FlowFixture {
    Spawning() { Engine::TypeRegistry::Register<TestStation>(); }
    Engine::Scene* LoadWorld(int models) {
        std::vector<Json> objects = {
            RoadObject("StartRoad", 0, 30),
            RoadObject("EndRoad", -30, 6),
            ZoneObject("Start", "StartRoad"),
            ZoneObject("End", "EndRoad"),
        };
        Json refs = Json::array();
        for (int i = 0; i < models; ++i) {
            std::string name = "Model" + std::to_string(i);
            WriteFile(content / "templates" / (name + ".json"), CarObject(name, 4, 20).dump());
            refs.push_back({{"$template", name}});
        }
        WriteFile(content / "assets" / "Request.json", R"({"type": "Garage.CarData", "fields": {}})");
        objects.push_back(
            Object("Manager", {Component("Garage.StationsManager", {{"_carRefs", refs},
                                                                    {"_carDataRefs", {{{"$asset", "Request"}}}},
                                                                    {"_startCarZone", Ref("Start")},
                                                                    {"_endCarZone", Ref("End")}})}));
        return Load(objects);
    }
    std::vector<Car*> Cars() {
        std::vector<Car*> all, live;
        rt->Scenes().FindObjectsOfType(all);
        for (Car* c : all)
            if (c->GetObject().Name().find("(Clone)") != std::string::npos) live.push_back(c);
        return live;
    }
};

TEST_F(Spawning, OnlyTwoCarsComeBeforeTheFirstStationIsBoughtAndEachModelOncePerCycle) {
    ASSERT_TRUE(LoadWorld(3));
    std::vector<std::string> deleted;
    auto& manager = Find<StationsManager>("Manager");
    manager.CarDeleted.Add(&manager, [&](Car& c) { deleted.push_back(c.GetObject().Name()); });
    Frame();
    std::vector<std::string> models;
    for (Car* c : Cars()) models.push_back(c->GetObject().Name());
    ASSERT_EQ(models.size(), 1u) << "the first attempt runs at once";
    Seconds(4.1f);
    for (Car* c : Cars()) models.push_back(c->GetObject().Name());
    Seconds(30);
    EXPECT_EQ(Cars().size() + deleted.size(), 2u) << "two cars, then none until the first station is bought";
    EXPECT_EQ(deleted.size(), 2u) << "both drove through to the end and were removed";
    EXPECT_NE(deleted[0], deleted[1]) << "a model is not used twice in one cycle";
}

}  // namespace
}  // namespace GameTests
