// The tire change service: at a raised car, take the broken tire off at the
// wheel, throw it in the lane's bin, fetch a new tire from the rack and put
// it on. At the wheel the ring turns and he taps as its cursor passes each
// mark.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/render/shapes.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/tire_change_station.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

class TireChangeGoal final : public Goal {
public:
    const char* Name() const override { return "change a tire"; }

    bool Wanted(Context& c) override {
        const bool busy = c.player.IsInState("TireChangeState") || Held(c);
        if (!busy && !c.player.IsInState("NoToolState")) return false;
        if (busy) {
            if (!Spec(car_.Get())) car_ = NearestCar(c, false);
            return true;
        }
        if (Next(c, car_.Get())) return true;
        car_ = NearestCar(c, true);
        return static_cast<bool>(car_);
    }

    void Act(Context& c) override {
        if (c.player.IsInState("TireChangeState")) {
            c.stick.Release();
            TapRing(c);
            return;
        }
        if (c.now < stepOutUntil_) {
            c.PushToward(stepOutTo_);
            return;
        }
        Garage::Car* car = car_.Get();
        Garage::TireChangeCarSpec* spec = Spec(car);
        Engine::Transform* target = nullptr;
        if (Garage::Tools::CarPart* held = Held(c)) {
            // The new tire to its bare wheel; the broken one, or a tire no car wants, to the bin.
            const bool wanted = !held->IsBroken && spec && spec->IsBrokenTireRemoved && !spec->IsNewTirePlaced;
            target = wanted ? Wheel(*spec) : Bin(c, car);
        } else {
            target = Next(c, car);
        }
        if (!target) {
            c.stick.Release();
            return;
        }
        if (!c.WalkTo(target->Position(), kStop)) {
            arrivedAt_ = -1;
            return;
        }
        // Benches and the wheel answer one who walks in: standing there with
        // nothing happening, step out and back in.
        if (arrivedAt_ < 0 || target != lastTarget_) {
            arrivedAt_ = c.now;
            lastTarget_ = target;
        } else if (c.now - arrivedAt_ > kNoAnswer) {
            arrivedAt_ = -1;
            StepOut(c, car);
        }
    }

    void Left() override {
        car_ = nullptr;
        lastTarget_ = nullptr;
        arrivedAt_ = stepOutUntil_ = -1;
    }

private:
    static constexpr float kStop = 0.3f;        // units from the spot that count as there
    static constexpr float kNoAnswer = 3;       // s on a spot with nothing happening
    static constexpr float kStepOut = 1.2f;     // s walking away from it
    static constexpr float kStepOutBy = 3.f;    // units
    static constexpr float kTapWithin = 6.f;    // degrees between the cursor and a mark: the ring takes 10
    static constexpr float kTapHeight = 0.62f;  // of the screen, clear of the stick and the top buttons

    static Garage::TireChangeCarSpec* Spec(Garage::Car* car) {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked || car->CurrentLane->CurrentCar() != car)
            return nullptr;
        if (!dynamic_cast<Garage::TireChangeStation*>(car->CurrentLane->GetBaseStation())) return nullptr;
        auto* spec = car->TryGetCarSpec<Garage::TireChangeCarSpec>();
        return spec && !spec->IsDone() && spec->MissingTire() ? spec : nullptr;
    }

    static Garage::Tools::CarPart* Held(Context& c) {
        if (!c.player.IsInState("RepairState")) return nullptr;
        auto* state = c.player.RepairState();
        Garage::Tools::CarPart* part = state ? state->HeldPart() : nullptr;
        return part && IsTire(*part) ? part : nullptr;
    }

    /// Where he stands at the wheel: its ground marker, inside its trigger.
    static Engine::Transform* Wheel(Garage::TireChangeCarSpec& spec) {
        if (Engine::Shape* marker = spec.TargetShape()) return &marker->GetTransform();
        return spec.GetTargetTireTrigger();
    }

    /// With empty hands, at a raised car: the wheel while the broken tire is
    /// on, else the rack's new tire, unless someone else has either in hand.
    Engine::Transform* Next(Context& c, Garage::Car* car) const {
        Garage::TireChangeCarSpec* spec = Spec(car);
        if (!spec || !spec->IsLifted) return nullptr;
        Garage::CharacterController* atWork = spec->CharacterAtWork();
        if (atWork && atWork != &c.player) return nullptr;
        if (!spec->IsBrokenTireRemoved) return spec->CanWorkAtWheel(c.player) ? Wheel(*spec) : nullptr;
        for (Garage::Tools::ToolBench* bench : car->CurrentLane->ToolBenches()) {
            auto* rack = dynamic_cast<Garage::Tools::TirePartBench*>(bench);
            // The rack's usability rule is the worker's; the player's is whether it lets him in.
            const Garage::Tools::CarPart* tire = rack ? rack->Part.Get() : nullptr;
            if (rack && rack->GetObject().ActiveInHierarchy() && rack->Spec() == spec && tire && !tire->IsFixed &&
                !tire->IsTaken && rack->CheckIfIsInteractible(c.player))
                return Point(*rack);
        }
        return nullptr;
    }

    static Engine::Transform* Point(Garage::Tools::ToolBench& bench) {
        return bench.InteractionTarget() ? bench.InteractionTarget() : &bench.GetTransform();
    }

    /// The bin of the car's lane, else the nearest tire bin.
    static Engine::Transform* Bin(Context& c, Garage::Car* car) {
        if (car && car->CurrentLane)
            for (Garage::Tools::ToolBench* bench : car->CurrentLane->ToolBenches())
                if (dynamic_cast<Garage::Tools::BinBench*>(bench)) return Point(*bench);
        const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
        Engine::Transform* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            if (!lane->IsActive || !dynamic_cast<Garage::TireChangeStation*>(lane->GetBaseStation())) continue;
            for (Garage::Tools::ToolBench* bench : lane->ToolBenches()) {
                if (!dynamic_cast<Garage::Tools::BinBench*>(bench)) continue;
                Engine::Transform* at = Point(*bench);
                const float d = glm::distance(at->Position(), c.Where());
                if (d < nearest) {
                    nearest = d;
                    best = at;
                }
            }
        }
        return best;
    }

    /// The nearest car on a tire change lane still on its broken tire; with
    /// `work`, one where he has something to do now.
    Engine::Ref<Garage::Car> NearestCar(Context& c, bool work) const {
        const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
        Garage::Car* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->IsActive ? lane->CurrentCar() : nullptr;
            if (!Spec(car) || (work && !Next(c, car))) continue;
            const float d = glm::distance(car->GetTransform().Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                best = car;
            }
        }
        return Engine::Ref<Garage::Car>(best);
    }

    /// Taps once the ring's cursor is over a mark not yet hit.
    static void TapRing(Context& c) {
        Garage::TapTimingInteractionUI* ring = c.player._tapTimingInteractionUI.Get();
        if (!ring || !ring->IsDisplayed() || !ring->CanMove()) return;
        const float cursor = ring->CursorDegrees();
        for (const auto& target : ring->Targets()) {
            if (target.Triggered || std::abs(target.Degrees - cursor) > kTapWithin) continue;
            c.stick.Tap({Engine::Screen::Width() / 2.f, Engine::Screen::Height() * kTapHeight});
            return;
        }
    }

    void StepOut(Context& c, Garage::Car* car) {
        stepOutUntil_ = c.now + kStepOut;
        Engine::Vector3 away = car ? c.Where() - car->GetTransform().Position() : Engine::Vector3(0, 0, 1);
        away.y = 0;
        if (glm::length(away) < 0.1f) away = {0, 0, 1};
        stepOutTo_ = c.Where() + Engine::Maths::Normalized(away) * kStepOutBy;
    }

    Engine::Ref<Garage::Car> car_;
    Engine::Transform* lastTarget_ = nullptr;  // compared only, never read through
    float arrivedAt_ = -1, stepOutUntil_ = -1;
    Engine::Vector3 stepOutTo_{0};
};

}  // namespace

bool IsTire(const Garage::Tools::CarPart& part) {
    const std::vector<Garage::Tools::TirePartBench*>& racks = Found<Garage::Tools::TirePartBench>();
    for (Garage::Tools::TirePartBench* rack : racks)
        if (rack->Part.Get() == &part || rack->DisplayedPart() == &part) return true;
    const std::vector<Garage::TireChangeCarSpec*>& specs = Found<Garage::TireChangeCarSpec>();
    for (Garage::TireChangeCarSpec* spec : specs)
        for (const auto& tire : spec->Tires())
            if (tire.BrokenTire.Get() == &part || tire.RepairedTire.Get() == &part) return true;
    return false;
}

std::unique_ptr<Goal> MakeTireChangeGoal() {
    return std::make_unique<TireChangeGoal>();
}

}  // namespace Playtest
