// The repair service: take a dented part off a parked car, carry it to the
// lane's bin, take the new part of that kind from its bench and fit it. A
// part he lost on the way (the car left, or he walked off and it flew back)
// is simply planned for again from what the car still needs.
#include <limits>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/repairing_station.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

class RepairGoal final : public Goal {
public:
    const char* Name() const override { return "repair a car"; }

    bool Wanted(Context& c) override {
        // A tire in hand, or at a wheel: that work comes first.
        if (!c.player.IsInState("NoToolState") && !Held(c)) return false;
        if (Held(c)) {
            // Whatever he carries goes somewhere: to its car or into a bin.
            if (!car_ || !Spec(car_.Get())) car_ = NearestCar(c, false);
            return true;
        }
        if (Next(c, car_.Get()).where) return true;
        car_ = NearestCar(c, true);
        return static_cast<bool>(car_);
    }

    void Act(Context& c) override {
        if (c.now < stepOutUntil_) {
            c.PushToward(stepOutTo_);
            return;
        }
        Garage::Tools::CarPart* held = Held(c);
        Garage::Car* car = car_.Get();
        Step step;
        if (held) {
            // A new part that a zone of the car waits for goes there; a broken
            // part, or one nobody needs any more, goes into the bin.
            const int zone = held->IsBroken ? -1 : ZoneWanting(car, held->RepairType);
            step = zone >= 0 ? Step{Trigger(*car, zone), true} : Step{BinPoint(c, car)};
        } else {
            step = Next(c, car);
        }
        Engine::Transform* target = step.where;
        if (!target) {
            c.stick.Release();
            return;
        }
        // Each of these answers a character who walks in: standing there
        // with nothing happening, step out and back in. A zone's spot lies
        // against the body: well inside its volume is near enough, and the
        // part only comes off while he stands still.
        if (!c.WalkTo(target->Position(), step.onCar ? kZoneStop : kStop)) {
            arrivedAt_ = -1;
            return;
        }
        if (arrivedAt_ < 0 || target != lastTarget_) {
            arrivedAt_ = c.now;
            lastTarget_ = target;
        } else if (c.now - arrivedAt_ > kNoAnswer) {
            arrivedAt_ = -1;
            StepOut(c, target->Position());
        }
    }

    void Left() override {
        car_ = nullptr;
        lastTarget_ = nullptr;
        arrivedAt_ = stepOutUntil_ = -1;
    }

private:
    static constexpr float kStop = 0.3f;      // units from the spot that count as there
    static constexpr float kNoAnswer = 3;     // s on a spot with nothing happening
    static constexpr float kStepOut = 1.2f;   // s walking away from it
    static constexpr float kStepOutBy = 3.f;  // units

    static constexpr float kZoneStop = 0.6f;  // a zone's volume reaches 0.75 from its spot at least

    struct Step {
        Engine::Transform* where = nullptr;
        bool onCar = false;  // a zone of the car rather than a bench
    };

    static Garage::RepairCarSpec* Spec(Garage::Car* car) {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked || car->CurrentLane->CurrentCar() != car)
            return nullptr;
        if (!dynamic_cast<Garage::RepairingStation*>(car->CurrentLane->GetBaseStation())) return nullptr;
        auto* spec = car->TryGetCarSpec<Garage::RepairCarSpec>();
        return spec && !spec->IsDone() ? spec : nullptr;
    }

    /// The body part in his hands; a tire is the tire change's business.
    static Garage::Tools::CarPart* Held(Context& c) {
        if (!c.player.IsInState("RepairState")) return nullptr;
        auto* state = c.player.RepairState();
        Garage::Tools::CarPart* part = state ? state->HeldPart() : nullptr;
        return part && !IsTire(*part) ? part : nullptr;
    }

    /// Where he goes next with empty hands: a dented part still on the car,
    /// else the bench of a part the car waits for and nobody holds.
    Step Next(Context& c, Garage::Car* car) const {
        Garage::RepairCarSpec* spec = Spec(car);
        if (!spec) return {};
        const auto& zones = spec->RepairZones();
        for (int i : spec->ActiveZoneIndexes()) {
            const auto& zone = zones[i];
            // Only the player's removal marks a zone as worked on, so that
            // one is his own: he stays at it.
            if (zone.Repaired) continue;
            if (spec->HasBrokenPartOnCar(i)) return {Trigger(*car, i), true};
        }
        for (int i : spec->ActiveZoneIndexes()) {
            const auto& zone = zones[i];
            if (zone.Repaired || zone.Part) continue;
            Garage::Tools::CarPartBench* bench = BenchOf(*car, zone.RepairType);
            if (bench && bench->IsUsable(c.player)) return {Point(*bench)};
        }
        return {};
    }

    /// The first zone whose broken part is off and which waits for a new one of that kind.
    static int ZoneWanting(Garage::Car* car, Garage::CarData::ERepairType type) {
        Garage::RepairCarSpec* spec = Spec(car);
        if (!spec) return -1;
        for (int i : spec->ActiveZoneIndexes()) {
            const auto& zone = spec->RepairZones()[i];
            if (zone.RepairType == type && !zone.Repaired && !zone.Part) return i;
        }
        return -1;
    }

    static Engine::Transform* Trigger(Garage::Car& car, int zone) {
        Garage::RepairCarSpec* spec = car.TryGetCarSpec<Garage::RepairCarSpec>();
        if (!spec || zone < 0 || zone >= static_cast<int>(spec->RepairZones().size())) return nullptr;
        Garage::TriggerEvent* trigger = spec->RepairZones()[zone].Trigger.Get();
        return trigger ? &trigger->GetTransform() : nullptr;
    }

    static Engine::Transform* Point(Garage::Tools::ToolBench& bench) {
        return bench.InteractionTarget() ? bench.InteractionTarget() : &bench.GetTransform();
    }

    static Garage::Tools::CarPartBench* BenchOf(Garage::Car& car, Garage::CarData::ERepairType type) {
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches()) {
            auto* parts = dynamic_cast<Garage::Tools::CarPartBench*>(bench);
            if (parts && parts->RepairType == type && parts->GetObject().ActiveInHierarchy()) return parts;
        }
        return nullptr;
    }

    /// The bin of the car's lane, else the nearest bin of an open lane.
    static Engine::Transform* BinPoint(Context& c, Garage::Car* car) {
        if (car && car->CurrentLane)
            for (Garage::Tools::ToolBench* bench : car->CurrentLane->ToolBenches())
                if (dynamic_cast<Garage::Tools::BinBench*>(bench)) return Point(*bench);
        const std::vector<Garage::Tools::BinBench*>& bins = Found<Garage::Tools::BinBench>();
        Engine::Transform* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Garage::Tools::BinBench* bin : bins) {
            if (!bin->GetObject().ActiveInHierarchy()) continue;
            Engine::Transform* at = Point(*bin);
            const float d = glm::distance(at->Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                best = at;
            }
        }
        return best;
    }

    /// The nearest parked car of a repair lane that still needs a part;
    /// with `work`, one where he has something to do now.
    Engine::Ref<Garage::Car> NearestCar(Context& c, bool work) const {
        const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
        Garage::Car* best = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->IsActive ? lane->CurrentCar() : nullptr;
            if (!Spec(car) || (work && !Next(c, car).where)) continue;
            const float d = glm::distance(car->GetTransform().Position(), c.Where());
            if (d < nearest) {
                nearest = d;
                best = car;
            }
        }
        return Engine::Ref<Garage::Car>(best);
    }

    void StepOut(Context& c, Engine::Vector3 from) {
        stepOutUntil_ = c.now + kStepOut;
        Engine::Vector3 away = c.Where() - from;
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

std::unique_ptr<Goal> MakeRepairGoal() {
    return std::make_unique<RepairGoal>();
}

}  // namespace Playtest
