// The tire inflating service: take a pump from its bench, walk into each
// flat wheel of a parked car and tap the screen fast until the tire is full.
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/cars/wheel.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/tire_inflating_station.h"
#include "tests/playtest/car_work.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Tool = Garage::CharacterController::EToolType;

class TireInflatingGoal final : public Goal {
public:
    const char* Name() const override { return "pump up tires"; }

    bool Wanted(Context& c) override {
        // Stay with the car begun while it still needs him.
        if (!Flat(c, car_.Get())) car_ = NearestCar(c, [&c](Garage::Car* car) { return Flat(c, car) != nullptr; });
        return static_cast<bool>(car_);
    }

    bool Pins(Context& c) const override {
        // Pumping stands him at the wheel until the tire is full.
        auto* pump = c.player.TireInflatingState();
        return pump && c.player.IsInState("TireInflatingState") && pump->IsLinkedToACar();
    }

    void Act(Context& c) override {
        Garage::Car* car = car_.Get();
        Garage::Wheel* wheel = Flat(c, car);
        if (!wheel) return;
        if (stepOut_.Going(c)) return;
        auto* pump = c.player.TireInflatingState();
        if (!c.player.IsInState("TireInflatingState") || !pump) {
            Garage::Tools::ToolBench* bench = FreeBench(c, *car);
            if (!bench) return;
            stepOut_.Wait(c, c.WalkTo(StandingPoint(*bench), 0.3f), *car);
            return;
        }
        if (pump->IsLinkedToACar()) {
            // Linked to a wheel: each tap is a stroke of the pump.
            c.stick.Release();
            c.stick.Tap(kTapAt);
            stepOut_.Reset();
            return;
        }
        // To the wheel's trigger; walking into it links the pump.
        stepOut_.Wait(c, c.WalkTo(wheel->Trigger()->GetTransform().Position(), 0.2f), *car);
    }

    void Left() override {
        car_ = nullptr;
        stepOut_.Reset();
    }

private:
    // A tap in the middle of the screen, clear of the stick and the buttons.
    static constexpr Engine::Vector2 kTapAt{270, 560};

    /// A flat wheel of a car parked at a tire station that he can pump now
    /// (none pumps it but him), or null.
    static Garage::Wheel* Flat(Context& c, Garage::Car* car) {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked) return nullptr;
        if (car->CurrentLane->CurrentCar() != car) return nullptr;
        if (!dynamic_cast<Garage::TireInflatingStation*>(car->CurrentLane->GetBaseStation())) return nullptr;
        auto* spec = car->TryGetCarSpec<Garage::TireInflatingCarSpec>();
        if (!spec || spec->IsDone() || !spec->IsUsed()) return nullptr;
        // The one he pumps first, then any other that is flat and free.
        if (auto* pump = c.player.TireInflatingState(); pump && pump->IsLinkedToACar())
            for (Garage::Wheel* w : {spec->BackTire(), spec->FrontTire()})
                if (w && w->Trigger() == pump->TireTrigger()) return w;
        const bool flat[] = {!spec->IsBackTireInflated(), !spec->IsFrontTireInflated()};
        Garage::Wheel* wheels[] = {spec->BackTire(), spec->FrontTire()};
        for (int i = 0; i < 2; ++i) {
            if (!flat[i] || !wheels[i] || !wheels[i]->Trigger()) continue;
            Garage::CharacterController* other = spec->PumpingCharacter(wheels[i]->Trigger());
            if (!other || other == &c.player) return wheels[i];
        }
        return nullptr;
    }

    /// A pump bench of the car's lane that is free or his.
    static Garage::Tools::ToolBench* FreeBench(Context& c, Garage::Car& car) {
        Garage::Tools::ToolBench* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches()) {
            if (bench->ToolType != Tool::TireInflating || !bench->GetObject().ActiveInHierarchy()) continue;
            if (bench->Character() && bench->Character() != &c.player) continue;
            const float d = glm::distance(StandingPoint(*bench), c.Where());
            if (d < nearest) {
                nearest = d;
                best = bench;
            }
        }
        return best;
    }

    Engine::Ref<Garage::Car> car_;
    StepOut stepOut_;
};

}  // namespace

std::unique_ptr<Goal> MakeTireInflatingGoal() {
    return std::make_unique<TireInflatingGoal>();
}

}  // namespace Playtest
