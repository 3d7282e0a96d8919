// A car through a station: the front road, the stand, service, the exit
// delay, the move off and the hand-over, with the lane's events in order.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/roads/car_spline_controller.h"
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
    // The name given here is what scene JSON writes as a component's "type", so "Test.TestSpec" in
    // the loaders below builds this class once the fixture has registered it.
    static void Describe(Engine::TypeBuilder<TestSpec>& type) { type.Name("Test.TestSpec").Base<CarSpec>(); }
    // Parking marks the requirement as in use, and that holds the car on the stand until Finish
    // clears it. This happens again at each stand, even when `_isDone` is already set from an
    // earlier one.
    void OnCarParked(BaseLane&) override { _isUsed = true; }
    void OnCarExit() override {}
    // Both flags change before the report, because the report makes the station check the car at
    // once, and TestStation passes a car only when its specs read as done. With the report first,
    // the car would stay on the stand.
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
    // One unfinished spec is enough to keep the car, and a car with no specs passes. TestSpec
    // never sets `_isDone` back to false, so a car served once also passes this check at later
    // stations.
    bool CheckCar(Car& car) override {
        for (CarSpec* s : car.Specs())
            if (!s->IsDone()) return false;
        return true;
    }
    // Counted so that a test can tell one handled finish from two when a car is reported twice.
    int reactions = 0;

protected:
    void DisplayReaction(Car&) override { ++reactions; }
};

/// Hands each car from zone to zone, as the world's car router does.
class Router final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Router>& type) { type.Name("Test.Router").Base<Engine::Component>(); }
    // Zones in driving order: a car that leaves entry i is handed to entry i + 1.
    std::vector<Engine::Ref<CarZone>> zones;
    std::vector<std::string> log;
    bool removeAtEnd = false;  // as the world's router does, so that the end road never fills
    // The names are logged before the car may be destroyed. The search stops one short of the end,
    // so leaving the last zone assigns nothing, and a car destroyed there is not passed on. With
    // Start, Station and End in the list, leaving Start matches at i = 0 and assigns the car to
    // Station; leaving End matches nothing.
    void OnCarExit(Car& car, CarZone& left) {
        log.push_back(car.GetObject().Name() + " left " + left.GetObject().Name());
        if (!zones.empty() && zones.back().Get() == &left && removeAtEnd) car.GetObject().Destroy();
        for (size_t i = 0; i + 1 < zones.size(); ++i)
            if (zones[i].Get() == &left) {
                // The next zone gets this same method as its exit callback, which is what keeps a
                // car moving along the list. Without it the chain would stop after the first
                // hand-over.
                zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &Router::OnCarExit));
                return;
            }
    }
};

struct StationFlow : FlowFixture {
    // The types are registered before any test calls Load, since the scene JSON refers to them by
    // name. StationChain inherits this and uses the same three types.
    StationFlow() {
        Engine::TypeRegistry::Register<TestSpec>();
        Engine::TypeRegistry::Register<TestStation>();
        Engine::TypeRegistry::Register<Router>();
    }
    // One entry for each event raised by "Lane", such as "parked Car0", in the order raised. A
    // test can therefore compare the whole sequence and not just the final state.
    std::vector<std::string> events;

    // Start road, a one-lane station (front, inside and back roads) and the end road, toward -X.
    // `detour` makes the front road swing out to the side and back, far longer
    // than the straight way from its start to the stand.
    Engine::Scene* LoadStation(int cars = 1, bool gate = false, bool detour = false) {
        // Without the detour this road runs from x = -6 to -8, a length of 2. The four detour
        // points go out to z = 5, along to x = -8 and back to z = 0, so the straight legs between
        // them add up to 5 + 2 + 5 = 12, while both ends stay where the neighbouring roads meet
        // them.
        Json front = RoadObject("Front", -6, 2);
        if (detour)
            front["children"] = {Object("FrontA", Json::array(), Json::array(), {-6, 0, 0}),
                                 Object("FrontB", Json::array(), Json::array(), {-6, 0, 5}),
                                 Object("FrontC", Json::array(), Json::array(), {-8, 0, 5}),
                                 Object("FrontD", Json::array(), Json::array(), {-8, 0, 0})};
        // A road is given by its start x and its length toward -X, and each must begin where the
        // one before it ends: StartRoad covers 0 to -6, Front -6 to -8, Inside -8 to -12, Back -12
        // to -16, and EndRoad starts at -16. The lane object sits at x = -10, the middle of
        // Inside, which is where the tests expect a parked car. For a gate, VipLane is listed
        // first, and this order decides the lane ids.
        std::vector<Json> objects = {
            RoadObject("StartRoad", 0, 6),
            front,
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
        // The gate's lane list refers to VipLane, so the object has to exist. It has no roads, as
        // no car is sent through it in these tests.
        if (gate) objects.push_back(Object("VipLane", {Component("Garage.BaseLane", {{"_station", Ref("Station")}})}));
        // All cars exist from the start but belong to no zone until Send assigns them, so a test
        // decides when each one arrives.
        for (int i = 0; i < cars; ++i)
            objects.push_back(CarObject("Car" + std::to_string(i), 4, 4, {Component("Test.TestSpec")}));
        Engine::Scene* s = Load(objects);
        auto& router = Find<Router>("Router");
        // The router can be filled only after Load, as its list refers to the loaded zone objects.
        // The order of the names is the route.
        for (const char* z : {"Start", "Station", "End"}) router.zones.emplace_back(&Find<CarZone>(z));
        auto& lane = Find<BaseLane>("Lane");
        // The handlers are added before any car is sent, so no event of a car's trip is missed.
        // The car's name is turned into text at once, which keeps the entry valid whatever happens
        // to the car later.
        lane._carAssignedEvent.Add(&lane, [this](Car& c) { events.push_back("assigned " + c.GetObject().Name()); });
        lane._carIsParkedEvent.Add(&lane, [this](Car& c) { events.push_back("parked " + c.GetObject().Name()); });
        lane._carFinishedEvent.Add(&lane, [this](Car& c) { events.push_back("finished " + c.GetObject().Name()); });
        return s;
    }
    // The car gets its request data before it is assigned to its first zone. From then on
    // Router::OnCarExit moves it from zone to zone without further help from the test.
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
    // This lane was given both an inside and a back road, which is the case this value stands for.
    EXPECT_EQ(lane.RoadUsed(), BaseLane::ERoadUsed::BackAndInside);
    EXPECT_TRUE(lane.IsActive);
    Car& car = Send("Car0");
    Seconds(4);
    ASSERT_EQ(events, (std::vector<std::string>{"assigned Car0", "parked Car0"}));
    EXPECT_EQ(lane.CurrentCar(), &car);
    EXPECT_TRUE(lane.CarIsParked);
    EXPECT_NEAR(car.GetTransform().Position().x, -10, 0.01f) << "on the stand";
    // The angle is read back in the range from 0 to 360, so a yaw of -90 shows as 270.
    EXPECT_NEAR(car.GetTransform().EulerAngles().y, 270, 0.5f) << "parked at a yaw of -90";

    Seconds(3);
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("Station")) << "held while its requirement is in use";
    // Finish already reports to the station, so "finished Car0" must be in the log before another
    // frame runs.
    car.TryGetCarSpec<TestSpec>()->Finish();
    car.DataUpdatedByCarSpec(true, false);  // a second report changes nothing
    EXPECT_EQ(events.back(), "finished Car0");
    EXPECT_EQ(std::count(events.begin(), events.end(), "finished Car0"), 1) << "finished once";
    EXPECT_EQ(Find<TestStation>("Station").reactions, 1);
    // 0.9 s is just inside the exit delay of 1 s, so the car must still be parked; the 6 s that
    // follow cover the rest of the delay and the drive to the end.
    Seconds(0.9f);
    EXPECT_TRUE(lane.CarIsParked) << "the exit delay of 1 s";
    Seconds(6);
    auto& router = Find<Router>("Router");
    // The end zone calls the exit callback too, so "left End" is logged. The router has no zone
    // after it and `removeAtEnd` is off here, so the car survives and its current zone is still
    // End.
    EXPECT_EQ(router.log, (std::vector<std::string>{"Car0 left Start", "Car0 left Station", "Car0 left End"}));
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("End"));
    EXPECT_FALSE(lane.IsThereACar()) << "the stand is free once the car has moved off";
}

// Shows that a queued car gets no "assigned" event while it waits: "assigned Car1" comes after
// "finished Car0", when the second car takes the stand.
TEST_F(StationFlow, ASecondCarQueuesAndTakesTheStandWhenTheFirstHasGone) {
    ASSERT_TRUE(LoadStation(2));
    Car& first = Send("Car0");
    Seconds(2);
    Car& second = Send("Car1");
    Seconds(5);
    auto& lane = Find<BaseLane>("Lane");
    EXPECT_EQ(lane.CurrentCar(), &first);
    EXPECT_EQ(lane.NbWaitingCars(), 1);
    // The ratio measures free room and not occupancy: with one car waiting in a lane that has no
    // slot left, it is 0.
    EXPECT_EQ(lane.WaitingQueueRatio(), 0.0f) << "no free slot left";
    // Flags in the log read as everywhere else in the game's texts.
    EXPECT_TRUE(Logged("Test.OnCarFinishMoveOnFrontSpline(Car0) IsThereACar = False null"));
    EXPECT_TRUE(Logged("Test.OnCarFinishMoveOnFrontSpline(Car1) IsThereACar = True Car0"));
    first.TryGetCarSpec<TestSpec>()->Finish();
    Seconds(4);
    EXPECT_EQ(lane.CurrentCar(), &second);
    Seconds(2);
    EXPECT_TRUE(lane.CarIsParked);
    EXPECT_EQ(events, (std::vector<std::string>{"assigned Car0", "parked Car0", "finished Car0", "assigned Car1",
                                                "parked Car1"}));
}

TEST_F(StationFlow, ACarWhoseStandFreesWhileItDrivesInParksOnItOnce) {
    // The first car moves off while the second is still on the front road's
    // detour, far from its end but close to the stand as the crow flies.
    ASSERT_TRUE(LoadStation(2, false, true));
    Car& first = Send("Car0");
    Seconds(5);
    Car& second = Send("Car1");
    auto& front = Find<Road>("Front");
    // Stepping one frame at a time stops the loop as soon as the second car is on the front road,
    // when nearly the whole detour still lies ahead. The 600 frames, about 10 s, only bound the
    // wait, and the assertion after the loop tells success from running out.
    for (int i = 0; i < 600 && second.SplineController()->GetRoad() != &front; ++i) Frame(1);
    ASSERT_EQ(second.SplineController()->GetRoad(), &front);
    first.TryGetCarSpec<TestSpec>()->Finish();
    Seconds(10);
    auto& lane = Find<BaseLane>("Lane");
    ASSERT_EQ(lane.CurrentCar(), &second);
    EXPECT_TRUE(lane.CarIsParked);
    EXPECT_NEAR(second.GetTransform().Position().x, -10, 0.01f) << "on the stand";
    // The detour reaches z = 5, so checking x alone would not be enough: a car that had cut the
    // road short could match in x and still stand off to the side.
    EXPECT_NEAR(second.GetTransform().Position().z, 0, 0.01f) << "on the stand";
    EXPECT_EQ(std::count(events.begin(), events.end(), "parked Car1"), 1);
    second.TryGetCarSpec<TestSpec>()->Finish();
    Seconds(8);
    EXPECT_EQ(second.CurrentCarZone.Get(), &Find<CarZone>("End")) << "served and gone";
}

// A gate differs from TestStation in its check: the requirement is still unfinished when the
// report at the bench's pass finishes the car. Ids follow the order of `_lanes`, starting at 1, so
// VipLane is 1 and Lane is 2.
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
    // 1.1 s is just over the exit delay of 1 s. The delay can run out only because Finish has
    // cleared the in-use flag first; the gate's pass alone leaves that flag set.
    Seconds(1.1f);
    EXPECT_FALSE(Find<BaseLane>("Lane").CarIsParked) << "out under the barrier after its delay";
    Seconds(6);
    EXPECT_EQ(car.CurrentCarZone.Get(), &Find<CarZone>("End"));
}

/// Stations of one lane each in a row, toward -X, between a start and an end road.
struct StationChain : StationFlow {
    // Entries join the station and the car, as in "Wash Car0", so one list shows the order across
    // several lanes.
    std::vector<std::string> parked, finished;

    // The zone list is Start, the stations, then End, which puts stations[k] at zones[k + 1], its
    // predecessor at zones[k] and its successor at zones[k + 2]. For {"Locked", "Open"} and k = 1,
    // Open gets Locked as its previous zone and End as its next.
    Engine::Scene* LoadChain(const std::vector<std::string>& stations, int cars) {
        std::vector<Json> objects = {RoadObject("StartRoad", 0, 6)};
        std::vector<std::string> zones = {"Start"};
        for (const auto& s : stations) zones.push_back(s);
        zones.push_back("End");
        objects.push_back(ZoneObject("Start", "StartRoad", zones[1]));
        for (size_t k = 0; k < stations.size(); ++k) {
            const std::string& n = stations[k];
            // Each station takes up 10 units: 2 of front, 4 of inside and 4 of back road. The
            // first starts at x = -6 and the second at -16, with their stands at -10 and -20. With
            // two stations the end road starts at -6 - 20 = -26, right where the last back road
            // ends.
            const float x = -6 - 10.0f * static_cast<float>(k);
            objects.push_back(RoadObject(n + "Front", x, 2));
            objects.push_back(RoadObject(n + "Inside", x - 2, 4));
            objects.push_back(RoadObject(n + "Back", x - 6, 4));
            objects.push_back(Object(n, {Component("Test.TestStation", {{"_lanes", {Ref(n + "Lane")}},
                                                                        {"_previousCarZone", Ref(zones[k])},
                                                                        {"_nextCarZone", Ref(zones[k + 2])},
                                                                        {"StationName", n}})}));
            objects.push_back(Object(n + "Lane",
                                     {Component("Garage.BaseLane", {{"_station", Ref(n)},
                                                                    {"_frontRoad", Ref(n + "Front")},
                                                                    {"_insideRoad", Ref(n + "Inside")},
                                                                    {"_backRoad", Ref(n + "Back")}})},
                                     Json::array(), {x - 4, 0, 0}));
        }
        objects.push_back(RoadObject("EndRoad", -6 - 10.0f * static_cast<float>(stations.size()), 6));
        objects.push_back(ZoneObject("End", "EndRoad"));
        objects.push_back(Object("Router", {Component("Test.Router")}));
        for (int i = 0; i < cars; ++i)
            objects.push_back(CarObject("Car" + std::to_string(i), 4, 4, {Component("Test.TestSpec")}));
        Engine::Scene* scene = Load(objects);
        auto& router = Find<Router>("Router");
        for (const auto& z : zones) router.zones.emplace_back(&Find<CarZone>(z));
        router.removeAtEnd = true;
        for (const auto& n : stations) {
            auto& lane = Find<BaseLane>(n + "Lane");
            // The station name is captured by value, because the loop's reference `n` is gone when
            // the event fires.
            lane._carIsParkedEvent.Add(&lane, [this, n](Car& c) { parked.push_back(n + " " + c.GetObject().Name()); });
            lane._carFinishedEvent.Add(&lane,
                                       [this, n](Car& c) { finished.push_back(n + " " + c.GetObject().Name()); });
        }
        return scene;
    }
    // Unlike Send, this can put a car straight into a station's zone. Tests use that to make cars
    // wait at an entrance without driving them there first.
    Car& Enter(const std::string& zone, const std::string& name) {
        auto& car = Find<Car>(name);
        car.SetData(Engine::Asset::Make<CarData>("Request" + name));
        auto& router = Find<Router>("Router");
        Find<CarZone>(zone).AssignCar(car, CarZone::ExitCallback::Bind(&router, &Router::OnCarExit));
        return car;
    }
    /// Plays the seconds, serving each parked car of the open lanes a second after it parks.
    std::map<std::string, int> parkedFor;
    // Counts the frames each car has stood parked, under a key of lane and car, and finishes it
    // when the count equals 60. Testing for equality makes that happen once per car and lane,
    // though the count runs on during the exit delay. The counts outlive a call, so repeated calls
    // with 1.0f / 60, one frame each, add up just like one long call. Lanes not listed are left
    // unserved.
    void Serve(float seconds, const std::vector<std::string>& lanes) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Frame();
            for (const auto& n : lanes) {
                auto& lane = Find<BaseLane>(n + "Lane");
                Car* car = lane.CurrentCar();
                if (!car || !lane.CarIsParked) continue;
                if (++parkedFor[n + car->GetObject().Name()] == 60) car->TryGetCarSpec<TestSpec>()->Finish();
            }
        }
    }
    // Reads the log and not the cars, since the router destroys each car as it leaves the end
    // zone.
    int ReachedTheEnd() {
        int n = 0;
        for (const auto& line : Find<Router>("Router").log) n += line.ends_with("left End") ? 1 : 0;
        return n;
    }
};

TEST_F(StationChain, CarsWaitingToEnterAFullStationGetInOneByOneInTheirOrder) {
    ASSERT_TRUE(LoadChain({"Wash"}, 4));
    Enter("Start", "Car0");
    Seconds(3);
    Enter("Start", "Car1");  // queues behind the parked car: the lane is full
    Seconds(3);
    Enter("Wash", "Car2");  // two cars wait at the entrance, the older first
    Seconds(0.5f);
    Enter("Wash", "Car3");
    // 60 s leaves ample time for four cars to be served one after another. The parked list then
    // proves the order, and the count at the end proves that nobody was left behind.
    Serve(60, {"Wash"});
    EXPECT_EQ(parked, (std::vector<std::string>{"Wash Car0", "Wash Car1", "Wash Car2", "Wash Car3"}));
    EXPECT_EQ(ReachedTheEnd(), 4) << "no car is stranded at the entrance";
}

TEST_F(StationChain, ACarCrossingALockedStationWaitsForRoomInTheNextLaneAsAServedCarDoes) {
    ASSERT_TRUE(LoadChain({"Locked", "Open"}, 3));
    // The lane is switched off before any car enters, so every car has to cross this station
    // without parking.
    Find<BaseLane>("LockedLane").SetActive(false, false);
    for (const char* car : {"Car0", "Car1", "Car2"}) {
        Enter("Start", car);
        Seconds(2.5f);
    }
    // Nothing has been served up to here, so Open fills up: one car on its stand and one in its
    // queue. The third can only wait in the station before it.
    Seconds(8);
    auto& open = Find<BaseLane>("OpenLane");
    ASSERT_TRUE(open.CarIsParked);
    EXPECT_EQ(open.NbWaitingCars(), 1) << "the next lane's queue is full";
    EXPECT_EQ(Find<Car>("Car2").CurrentCarZone.Get(), &Find<CarZone>("Locked")) << "the third car waits";
    Serve(60, {"Open"});
    EXPECT_EQ(parked, (std::vector<std::string>{"Open Car0", "Open Car1", "Open Car2"}))
        << "none parks on the hidden lane";
    // Three finishes for three cars means that the locked lane raised none: had it finished the
    // cars crossing it, the count would be higher.
    EXPECT_EQ(finished.size(), 3u);
    EXPECT_EQ(ReachedTheEnd(), 3);
}

TEST_F(StationChain, ACarSentToALaneThatIsStillRisingParksAtTheLanesRestHeight) {
    ASSERT_TRUE(LoadChain({"Prev", "Wash"}, 1));
    auto& wash = Find<BaseLane>("WashLane");
    wash.SetActive(false, true);
    Seconds(1);
    ASSERT_LT(wash.GetTransform().Position().y, -3.9f) << "sunk out of sight";
    Enter("Start", "Car0");
    auto& prev = Find<BaseLane>("PrevLane");
    // Advances by single frames so that the loop ends on the first frame in which the car is
    // leaving. The short move off that follows has to be timed from that moment. The cap is 1200
    // frames, about 20 s.
    for (int f = 0; f < 60 * 20 && !prev.CurrentCarIsLeaving(); ++f) Serve(1.0f / 60, {"Prev"});
    ASSERT_TRUE(prev.CurrentCarIsLeaving());
    Seconds(0.4f);               // the move off lasts half a second
    wash.SetActive(true, true);  // and the lane starts rising just before the car is sent to it
    for (int f = 0; f < 30 && Find<Car>("Car0").CurrentCarZone.Get() != &Find<CarZone>("Wash"); ++f) Frame();
    ASSERT_EQ(Find<Car>("Car0").CurrentCarZone.Get(), &Find<CarZone>("Wash"));
    // Makes sure the case is really set up. If the lane had already risen, the height check at the
    // end would pass without testing anything.
    ASSERT_LT(wash.GetTransform().Position().y, -1) << "still rising as the car is sent to it";
    Seconds(5);
    ASSERT_EQ(parked.back(), "Wash Car0");
    // The lane was below -1 when the car was sent, so a parking height taken at that moment would
    // leave the car sunk. The expected 0 is the lane's height once it has risen.
    EXPECT_NEAR(Find<Car>("Car0").GetTransform().Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace GameTests

namespace GameTests {
namespace {

struct Spawning : FlowFixture {
    Spawning() { Engine::TypeRegistry::Register<TestStation>(); }
    // Builds a world with no stations at all, only a start road that leads into the end road. Each
    // model gets its own template file, named Model0, Model1 and so on, and these must be written
    // before Load because the manager refers to them.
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
    // Keeps only cars whose object name contains "(Clone)", the mark of an instance made from a
    // template.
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
    // Names are stored instead of pointers, because the cars are being removed when this event
    // reports them.
    manager.CarDeleted.Add(&manager, [&](Car& c) { deleted.push_back(c.GetObject().Name()); });
    Frame();
    std::vector<std::string> models;
    for (Car* c : Cars()) models.push_back(c->GetObject().Name());
    ASSERT_EQ(models.size(), 1u) << "the first attempt runs at once";
    Seconds(4.1f);
    for (Car* c : Cars()) models.push_back(c->GetObject().Name());
    Seconds(30);
    // Cars still driving and cars already removed are added together, so the total counts every
    // spawn however far each car has got after the 30 s.
    EXPECT_EQ(Cars().size() + deleted.size(), 2u) << "two cars, then none until the first station is bought";
    EXPECT_EQ(deleted.size(), 2u) << "both drove through to the end and were removed";
    EXPECT_NE(deleted[0], deleted[1]) << "a model is not used twice in one cycle";
}

}  // namespace
}  // namespace GameTests
