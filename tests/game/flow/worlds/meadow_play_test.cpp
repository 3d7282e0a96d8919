// Meadow played from the shipped boot scene with nothing but a finger on
// the stick: the player lifts the barrier for the first two cars, picks up
// their fees, buys the washing station, lets the next car through, soaps
// and rinses it until it leaves clean, and picks up its pay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/characters/benches/gate_tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/washing_station.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/game/flow/flow_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/input/joystick/virtual_joystick.h"

namespace GameTests {
namespace {

using Garage::CharacterStates::SpongeState;
using Garage::CharacterStates::WaterJetState;

constexpr float kGateFee = 10;       // MeadowGateFee
constexpr float kStationFee = 8;     // MeadowFirstStationRevenue
constexpr float kStationPrice = 15;  // MeadowFirstStationPrice

struct MeadowPlay : FlowFixture {
    MeadowPlay() { content = GARAGE_CONTENT_DIR; }

    Garage::PlayerController* player = nullptr;
    Engine::Vector2 home{0};
    bool down = false;
    std::function<void()> watch;  // looks at the scene after every frame

    void SetUp() override {
        Restart();
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        rt->Scenes().LoadBoot("Boot");
        for (int i = 0; i < 60 * 10 && !World(); ++i) Frame();
        ASSERT_NE(World(), nullptr) << "Meadow loads from the boot scene";
        Seconds(1);  // behind the cover and the loading screen
        player = World()->Player();
        ASSERT_NE(player, nullptr);
        auto* stick = rt->Scenes().FindObjectOfType<BriskTools::VirtualJoysticks::VirtualJoystick>();
        ASSERT_NE(stick, nullptr);
        home = stick->StartPosition();
    }
    void TearDown() override {
        for (const std::string& e : Errors()) ADD_FAILURE() << e;
    }
    static Garage::WorldLevel* World() {
        auto* game = Garage::GameManager::Existing();
        return game ? game->CurrentWorld() : nullptr;
    }
    Engine::Vector3 Where() const { return player->GetTransform().Position(); }
    float Balance() const { return player->Account() ? player->Account()->Get(0) : -1; }

    /// Tilts the stick fully toward the world direction `d` (on the ground),
    /// as seen through the real camera.
    void Push(Engine::Vector3 d) {
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        auto flat = [](Engine::Vector3 v) {
            v.y = 0;
            return glm::length(v) > 1e-5f ? glm::normalize(v) : v;
        };
        const Engine::Vector3 right = flat(camera->GetTransform().Right());
        const Engine::Vector3 forward = flat(camera->GetTransform().Forward());
        d = flat(d);
        Engine::Vector2 tilt(glm::dot(d, right), glm::dot(d, forward));
        if (glm::length(tilt) > 1e-5f) tilt = glm::normalize(tilt);
        Engine::InputSystem& input = Engine::InputSystem::Get();
        if (!down) {
            input.PointerDown(0, home);
            Frame();
            down = true;
        }
        input.PointerMove(0, home + tilt * 80.0f);
    }
    void Release() {
        if (!down) return;
        Engine::InputSystem::Get().PointerUp(0, home);
        down = false;
        Frame(2);
    }
    /// Steers by `direction` (asked each frame) until done() or the time is
    /// out, then lifts the finger.
    bool Steer(const std::function<Engine::Vector3()>& direction, const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            Push(direction());
            Step();
        }
        Release();
        return done();
    }
    /// Runs toward a point until he is within `near` of it.
    bool WalkTo(Engine::Vector3 target, float near = 0.3f, float seconds = 20) {
        auto toward = [&] {
            Engine::Vector3 d = target - Where();
            d.y = 0;
            return d;
        };
        return Steer(
            toward, [&] { return glm::length(toward()) < near; }, seconds);
    }
    /// Plays on, finger up, until done() or the time is out.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    void Step() {
        Frame();
        if (watch) watch();
    }
    /// Goes round `centre` one way, held at `radius` (or, at 0, leaning a
    /// little toward it), until done() or the time is out.
    bool Circle(Engine::Vector3 centre, float radius, const std::function<bool()>& done, float seconds) {
        return Steer(
            [&] {
                Engine::Vector3 out = Where() - centre;
                out.y = 0;
                const float r = glm::length(out);
                out = r > 1e-4f ? out / r : Engine::Vector3(1, 0, 0);
                const Engine::Vector3 along(out.z, 0, -out.x);
                return along + out * (radius > 0 ? (radius - r) * 1.5f : -0.3f);
            },
            done, seconds);
    }
    template <class S>
    bool In() const {
        return dynamic_cast<S*>(player->CurrentState()) != nullptr;
    }
    /// Stands on the gate bench until one more car went through, then
    /// steps off toward the camera; answers how high the barrier's tip rose.
    float LetOneThrough() {
        auto& bench = Find<Garage::Tools::GateToolBench>("GateToolBench");
        Engine::Transform& tip = Find<Engine::Transform>("Tip");
        int passed = 0;
        float highest = 0;
        bench.CarPassed.Add(player, [&passed] { ++passed; });
        watch = [&] { highest = std::max(highest, tip.Position().y); };
        const Engine::Vector3 at = bench.InteractionTarget()->Position();
        EXPECT_TRUE(WalkTo(at));
        EXPECT_TRUE(WaitFor([&] { return passed > 0; }, 40)) << "a car passes";
        EXPECT_TRUE(WalkTo(at + Engine::Vector3(0, 0, 2.5f)));
        WaitFor([] { return false; }, 1);
        watch = nullptr;
        bench.CarPassed.RemoveAll(player);
        EXPECT_EQ(passed, 1) << "one car, then he stepped off";
        return highest;
    }
    /// Walks the length of a lane's money pile, through every note on it.
    bool SweepPile(const std::string& lane) {
        const Engine::Vector3 pile = Find<Engine::Transform>(lane).Position() + Engine::Vector3(-1.9f, 0, 2.35f);
        return WalkTo(pile + Engine::Vector3(1.2f, 0, 0)) && WalkTo(pile - Engine::Vector3(1.2f, 0, 0));
    }
};

TEST_F(MeadowPlay, HeOpensTheGateBuysTheWashAndWashesACarCleanForItsPay) {
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(player->CurrentLane(), nullptr) << "he starts in no lane";
    auto& gate = Find<Garage::BaseLane>("GateLane");
    ASSERT_TRUE(WaitFor([&] { return gate.CarIsParked; }, 30)) << "the first car stops at the barrier";

    // The barrier lifts for each car while he stands at it.
    EXPECT_LT(Find<Engine::Transform>("Tip").Position().y, 1.5f);
    EXPECT_GT(LetOneThrough(), 5.5f) << "the raised pole stands up";
    ASSERT_TRUE(WaitFor([&] { return gate.CarIsParked; }, 30)) << "the second car comes up to the barrier";
    LetOneThrough();

    // Their fees lie on the gate's pile; he walks over it.
    // (Stepping off the bench he may have brushed a note or two already.)
    ASSERT_TRUE(WaitFor([&] { return gate.GetAccount()->Get(0) + Balance() >= 2 * kGateFee; }, 30));
    ASSERT_TRUE(SweepPile("GateLane"));
    ASSERT_TRUE(WaitFor([&] { return Balance() >= 2 * kGateFee; }, 5)) << "picked up " << Balance();
    EXPECT_EQ(Balance(), 2 * kGateFee);

    // He stands still on the station's zone and buys it.
    auto& zone = Find<BriskTools::UnlockZone::UnlockZone>("WashingStationZone");
    ASSERT_TRUE(WalkTo(zone.GetTransform().Position(), 0.3f));
    ASSERT_TRUE(WaitFor([&] { return zone.Level() >= 1; }, 15)) << "paid " << 2 * kGateFee - Balance();
    EXPECT_EQ(Balance(), 2 * kGateFee - kStationPrice);
    auto& lane = Find<Garage::BaseLane>("WashingStationMainLane");
    EXPECT_TRUE(lane.IsActive);

    // The next car comes to the gate; he lets it through to the station.
    ASSERT_TRUE(WaitFor([&] { return gate.CarIsParked; }, 30));
    LetOneThrough();
    ASSERT_TRUE(WaitFor([&] { return lane.CarIsParked && lane.CurrentCar(); }, 30));
    Garage::Car* car = lane.CurrentCar();
    Garage::WashingCarSpec* spec = car->TryGetCarSpec<Garage::WashingCarSpec>();
    ASSERT_NE(spec, nullptr);
    EXPECT_TRUE(spec->ThereIsDirt());
    auto& station = Find<Garage::WashingStation>("WashingStation");
    EXPECT_FALSE(station.CheckCar(*car));
    Engine::Ref<Garage::Car> served(car);
    const Engine::Vector3 centre = car->GetTransform().Position();

    // The sponge: from its bench, onto the car, round it until no dirt is left.
    // The lane's own benches, the sponge first.
    ASSERT_EQ(lane.ToolBenches().size(), 2u);
    auto* sponge = dynamic_cast<Garage::Tools::SpongeToolBench*>(lane.ToolBenches()[0]);
    auto* jet = dynamic_cast<Garage::Tools::WaterJetToolBench*>(lane.ToolBenches()[1]);
    ASSERT_TRUE(sponge && jet);
    ASSERT_TRUE(WalkTo(sponge->InteractionTarget()->Position()));
    ASSERT_TRUE(WaitFor([&] { return In<SpongeState>(); }, 5)) << "he takes the sponge";
    EXPECT_EQ(player->CurrentLane(), &lane);
    auto* soap = dynamic_cast<SpongeState*>(player->CurrentState());
    ASSERT_NE(soap, nullptr);
    ASSERT_TRUE(Steer([&] { return centre - Where(); }, [&] { return soap->IsLinkedToCar(); }, 5))
        << "touching the car links him to it";
    ASSERT_TRUE(Circle(
        centre, 0, [&] { return !spec->ThereIsDirt(); }, 40))
        << "he soaps every zone";
    EXPECT_TRUE(spec->ThereIsSoap());
    ASSERT_TRUE(WaitFor([&] { return !In<SpongeState>(); }, 3)) << "the sponge goes back";

    // The jet: from its bench, round the car within reach until it is rinsed.
    ASSERT_TRUE(WalkTo(jet->InteractionTarget()->Position()));
    ASSERT_TRUE(WaitFor([&] { return In<WaterJetState>(); }, 5)) << "he takes the gun";
    ASSERT_TRUE(Circle(
        centre, 3, [&] { return !served || spec->IsDone(); }, 60))
        << "he rinses every zone";
    ASSERT_TRUE(served);
    EXPECT_FALSE(spec->ThereIsSoap());
    for (const auto& z : spec->Zones()) EXPECT_EQ(z.IsFoam, Garage::WashingCarSpec::FoamPresence::No);
    EXPECT_TRUE(station.CheckCar(*car)) << "the car is clean";
    ASSERT_TRUE(WaitFor([&] { return !In<WaterJetState>(); }, 5)) << "the gun goes back";

    // The clean car leaves and pays; he picks up the pay.
    const float before = Balance();
    ASSERT_TRUE(WaitFor([&] { return lane.GetAccount()->Get(0) + Balance() >= before + kStationFee; }, 30));
    ASSERT_TRUE(SweepPile("WashingStationMainLane"));
    ASSERT_TRUE(WaitFor([&] { return Balance() >= before + kStationFee; }, 5));
    EXPECT_EQ(Balance(), before + kStationFee);
}

}  // namespace
}  // namespace GameTests
