// The fuel service: take the gun of the fuel a parked car asks for, walk
// to its tank and hold the finger down, letting go in the gauge's perfect
// zone when it shows one. A gun of another fuel goes back to its pump first.

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/fuel_station.h"
#include "tests/playtest/car_work.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Fuel = Garage::CarData::EFuelType;
using Pump = Garage::Tools::FuelToolBench;

class FuelGoal final : public Goal {
public:
    const char* Name() const override { return "fill a tank"; }

    bool Wanted(Context& c) override {
        // Stay with the car begun while it still waits for him.
        if (!Waiting(c, car_.Get()))
            car_ = NearestCar(c, [&c](Garage::Car* car) { return Waiting(c, car) != nullptr; });
        return static_cast<bool>(car_);
    }

    void Act(Context& c) override {
        Garage::Car* car = car_.Get();
        Pump* pump = Waiting(c, car);
        if (!pump) return;
        const float dt = last_ < 0 ? 0 : c.now - last_;
        last_ = c.now;
        if (stepOut_.Going(c)) return;
        auto* state = c.player.FuelState();
        const bool holding = c.player.IsInState("FuelState") && state;
        if (holding && state->IsLinkedToACar()) {
            Fill(c, *car, *state, dt);
            return;
        }
        fill_ = 0;
        releasedAt_ = -1;
        if (holding && state->FuelType() != pump->FuelType()) {
            // The wrong gun: back to its own pump, which takes it again.
            if (auto* own = c.player.CurrentToolBench()) stepOut_.Wait(c, c.WalkTo(StandingPoint(*own), 0.3f), *car);
            return;
        }
        if (!holding) {
            stepOut_.Wait(c, c.WalkTo(StandingPoint(*pump), 0.3f), *car);
            return;
        }
        // Walking into the tank's trigger links the gun; the finger still on
        // the stick starts the fill.
        if (Engine::Transform* tank = car->FuelTank()) stepOut_.Wait(c, c.WalkTo(tank->Position(), 0.2f), *car);
    }

    void Left() override {
        car_ = nullptr;
        stepOut_.Reset();
        releasedAt_ = last_ = -1;
        fill_ = 0;
    }

private:
    static constexpr float kEarly = 0.01f;  // let go this much of a fill before the perfect point
    static constexpr float kMissed = 0.3f;  // s after letting go with the fill still running

    /// The pump whose gun the car asks for, when it is parked at a fuel
    /// station waiting for fuel that he may bring; else null.
    static Pump* Waiting(Context& c, Garage::Car* car) {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked) return nullptr;
        if (car->CurrentLane->CurrentCar() != car) return nullptr;
        auto* station = dynamic_cast<Garage::FuelStation*>(car->CurrentLane->GetBaseStation());
        auto* spec = car->TryGetCarSpec<Garage::FuelCarSpec>();
        if (!station || !spec || !spec->IsUsed() || !spec->IsFuelEmpty()) return nullptr;
        if (spec->CurrentCharacter() && spec->CurrentCharacter() != &c.player) return nullptr;
        // The fuel on the car's bubble: the first time's pump, or its own.
        Pump* first = station->_firstTimeFuelToolBench.Get();
        const Fuel asked = station->IsFirstTime() && first ? first->FuelType() : spec->FuelType();
        for (Garage::Tools::ToolBench* bench : car->CurrentLane->ToolBenches()) {
            auto* pump = dynamic_cast<Pump*>(bench);
            if (!pump || pump->FuelType() != asked || !pump->GetObject().ActiveInHierarchy()) continue;
            return pump->Character() && pump->Character() != &c.player ? nullptr : pump;
        }
        return nullptr;
    }

    /// Held at the tank: the finger stays down while the gauge rises, and
    /// lifts at the perfect point when the gauge shows one.
    void Fill(Context& c, Garage::Car& car, Garage::CharacterStates::FuelState& state, float dt) {
        auto* spec = car.TryGetCarSpec<Garage::FuelCarSpec>();
        const bool perfectZone = spec && state.FuelType() == spec->FuelType();
        if (releasedAt_ >= 0) {
            // Let go too early or too late: the fill only paused, so on to the full tank.
            if (c.now - releasedAt_ < kMissed) return;
            c.stick.Steer({0, 0, 0}, 0);
            return;
        }
        if (c.stick.Held() && c.player.IsFilling()) fill_ += dt;
        if (perfectZone && fill_ / Garage::PlayerController::kFillDuration >= c.player.PerfectRatio() - kEarly) {
            c.stick.Release();
            releasedAt_ = c.now;
            return;
        }
        c.stick.Steer({0, 0, 0}, 0);
    }

    Engine::Ref<Garage::Car> car_;
    StepOut stepOut_;
    float releasedAt_ = -1, last_ = -1;
    float fill_ = 0;  // s the finger was down on this fill
};

}  // namespace

std::unique_ptr<Goal> MakeFuelGoal() {
    return std::make_unique<FuelGoal>();
}

}  // namespace Playtest
