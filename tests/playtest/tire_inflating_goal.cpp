// The tire inflating service: take a pump from its bench, walk into each
// flat wheel of a parked car and tap the screen fast until the tire is full.
#include <limits>
#include <vector>

#include "engine/runtime.h"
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
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Tool = Garage::CharacterController::EToolType;

class TireInflatingGoal final : public Goal {
public:
    const char* Name() const override { return "pump up tires"; }

    bool Wanted(Context& c) override {
        if (Flat(c, car_.Get())) return true;
        car_ = nullptr;
        std::vector<Garage::BaseLane*> lanes;
        Engine::Runtime::Current().Scenes().FindObjectsOfType(lanes);
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->CurrentCar();
            if (!lane->IsActive || !Flat(c, car)) continue;
            const float d = glm::distance(car->GetTransform().Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                car_ = car;
            }
        }
        return static_cast<bool>(car_);
    }

    void Act(Context& c) override {
        Garage::Car* car = car_.Get();
        Garage::Wheel* wheel = Flat(c, car);
        if (!wheel) return;
        if (c.now < stepOutUntil_) {
            c.PushToward(stepOutTo_);
            return;
        }
        auto* pump = c.player.TireInflatingState();
        if (!c.player.IsInState("TireInflatingState") || !pump) {
            Garage::Tools::ToolBench* bench = FreeBench(c, *car);
            if (!bench) return;
            Wait(c, c.WalkTo(StandingPoint(*bench), 0.3f), *car);
            return;
        }
        if (pump->IsLinkedToACar()) {
            // Linked to a wheel: each tap is a stroke of the pump.
            c.stick.Release();
            c.stick.Tap(kTapAt);
            since_ = -1;
            return;
        }
        // To the wheel's trigger; walking into it links the pump.
        Wait(c, c.WalkTo(wheel->Trigger()->GetTransform().Position(), 0.2f), *car);
    }

    void Left() override {
        car_ = nullptr;
        since_ = stepOutUntil_ = -1;
    }

private:
    static constexpr float kNoGauge = 3;     // s at a bench or wheel with nothing happening
    static constexpr float kStepOut = 1.2f;  // s walking away from it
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

    /// Standing where something should happen: when nothing does for a
    /// while (he was there before it could answer), he steps out to come back in.
    void Wait(Context& c, bool there, Garage::Car& car) {
        if (!there) {
            since_ = -1;
        } else if (since_ < 0) {
            since_ = c.now;
        } else if (c.now - since_ > kNoGauge) {
            since_ = -1;
            stepOutUntil_ = c.now + kStepOut;
            Engine::Vector3 away = c.Where() - car.GetTransform().Position();
            away.y = 0;
            if (glm::length(away) < 0.1f) away = {0, 0, 1};
            stepOutTo_ = c.Where() + Engine::Maths::Normalized(away) * 3.0f;
        }
    }

    Engine::Ref<Garage::Car> car_;
    float since_ = -1, stepOutUntil_ = -1;
    Engine::Vector3 stepOutTo_{0};
};

}  // namespace

std::unique_ptr<Goal> MakeTireInflatingGoal() {
    return std::make_unique<TireInflatingGoal>();
}

}  // namespace Playtest
