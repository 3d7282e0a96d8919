// The painting service: take the gun from its stand, load it at the bucket
// of the colour the car's bubble shows, then walk the gun round the car. A
// gun of another colour is reloaded at the right bucket first.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/render/particles.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/characters/painting/painting_worker_controller.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/stations/painting_station.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Tool = Garage::CharacterController::EToolType;
using Paint = Garage::CarData::EPaintType;
using Garage::CharacterStates::PaintGunState;

/// The colour the car's bubble shows, read off its card; None when it shows none.
Paint AskedColor(Garage::Car& car) {
    struct Card {
        std::string_view name;
        Paint paint;
    };
    static constexpr Card kCards[] = {
        {"Blue", Paint::Blue}, {"Red", Paint::Red}, {"Yellow", Paint::Yellow}, {"Green", Paint::Green}};
    std::vector<Engine::ParticleSystem*> shown;
    car.GetComponentsInChildren(shown);
    for (Engine::ParticleSystem* card : shown) {
        Engine::Transform* bubble = card->GetTransform().Parent();
        if (!bubble || bubble->GetObject().Name() != "Bubble") continue;
        for (const Card& c : kCards)
            if (card->GetObject().Name() == c.name) return c.paint;
    }
    return Paint::None;
}

class PaintingGoal final : public Goal {
public:
    const char* Name() const override { return "paint a car"; }

    bool Wanted(Context& c) override {
        // Whatever else he holds he finishes first: leaving it mid-job gives
        // it back on his way out.
        if (!c.player.IsInState("NoToolState") && !c.player.IsInState("PaintGunState")) return false;
        if (Asked(c, car_.Get()) != Paint::None) return true;
        car_ = nullptr;
        const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->CurrentCar();
            if (!lane->IsActive || Asked(c, car) == Paint::None) continue;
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
        const Paint asked = Asked(c, car);
        if (asked == Paint::None) return;
        if (c.now < stepOutUntil_) {
            c.PushToward(stepOutTo_);
            return;
        }
        auto* state = c.player.GetState<PaintGunState>();
        const bool holding =
            state && c.player.IsInState(Garage::CharacterController::StateNameOf(Tool::PaintGunWithoutColor));
        const Engine::Vector3 centre = car->GetTransform().Position();
        Engine::Vector3 out = c.Where() - centre;
        out.y = 0;
        out = glm::length(out) > 1e-3f ? Engine::Maths::Normalized(out) : Engine::Vector3(0, 0, 1);
        if (!holding) {
            TakeAt(c, *car, Gun(*car));
            return;
        }
        if (state->Color() != asked) {
            // A linked gun of the wrong colour would go on painting: push off
            // the car to let go, then reload at the right bucket.
            if (state->IsLinkedToCar()) {
                c.stick.Steer(out, 1.2f);
                return;
            }
            TakeAt(c, *car, Bucket(*car, asked));
            return;
        }
        atBenchSince_ = -1;
        if (state->IsLinkedToCar()) {
            unlinkedSince_ = -1;
            c.stick.Steer(glm::cross(Engine::Vector3(0, 1, 0), out) - out * 0.3f, 1.2f);
            return;
        }
        // Touching the car links the gun to it; the touch is heard as he comes
        // in, so one who is already touching it steps out and back.
        if (unlinkedSince_ < 0) unlinkedSince_ = c.now;
        if (c.now - unlinkedSince_ > kNoGauge) {
            unlinkedSince_ = -1;
            StepOut(c, *car);
            return;
        }
        c.PushToward(centre);
    }

    void Left() override {
        car_ = nullptr;
        atBenchSince_ = stepOutUntil_ = unlinkedSince_ = -1;
    }

private:
    static constexpr float kNoGauge = 3;     // s on a bench with nothing happening
    static constexpr float kStepOut = 1.2f;  // s walking away from it

    /// The colour the car asks of him, or None when he need not help: nothing
    /// left to paint, no bubble, a painter of its own on the lane, or a
    /// worker holds the gun or that bucket.
    Paint Asked(Context& c, Garage::Car* car) const {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked) return Paint::None;
        if (car->CurrentLane->CurrentCar() != car) return Paint::None;
        if (Manned(*car->CurrentLane)) return Paint::None;
        if (!dynamic_cast<Garage::PaintingStation*>(car->CurrentLane->GetBaseStation())) return Paint::None;
        auto* painting = car->TryGetCarSpec<Garage::PaintingCarSpec>();
        if (!painting || painting->IsFullPainted()) return Paint::None;
        const Paint asked = AskedColor(*car);
        if (asked == Paint::None) return asked;
        for (Garage::Tools::ToolBench* bench : {Gun(*car), Bucket(*car, asked)}) {
            if (!bench) return Paint::None;
            Garage::CharacterController* holder = bench->Character();
            if (holder && holder != &c.player) return Paint::None;
        }
        return asked;
    }

    /// Stands in the bench's volume until it hands over; a bench answers a
    /// character who walks in, so after a while with nothing he steps out
    /// and back in.
    void TakeAt(Context& c, Garage::Car& car, Garage::Tools::ToolBench* bench) {
        if (!bench) return;
        if (!c.WalkTo(StandingPoint(*bench), 0.3f)) {
            atBenchSince_ = -1;
        } else if (atBenchSince_ < 0) {
            atBenchSince_ = c.now;
        } else if (c.now - atBenchSince_ > kNoGauge) {
            atBenchSince_ = -1;
            StepOut(c, car);
        }
    }

    /// Walks a few steps away from the car, to come back in afresh.
    void StepOut(Context& c, Garage::Car& car) {
        stepOutUntil_ = c.now + kStepOut;
        Engine::Vector3 away = c.Where() - car.GetTransform().Position();
        away.y = 0;
        if (glm::length(away) < 0.1f) away = {0, 0, 1};  // right at its middle: out on the near side
        stepOutTo_ = c.Where() + Engine::Maths::Normalized(away) * 4.0f;
    }

    /// Whether a hired painter works the lane: he leaves it to him and is
    /// free to buy what the guidance asks next.
    static bool Manned(Garage::BaseLane& lane) {
        const std::vector<Garage::PaintingWorkerController*>& painters = Found<Garage::PaintingWorkerController>();
        for (Garage::PaintingWorkerController* painter : painters) {
            Garage::BaseLane* own = painter->DefaultLane();
            if (own == &lane && painter->GetObject().ActiveInHierarchy()) return true;
        }
        return false;
    }

    static Garage::Tools::ToolBench* Gun(Garage::Car& car) {
        if (!car.CurrentLane) return nullptr;
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches())
            if (bench->ToolType == Tool::PaintGunWithoutColor && bench->GetObject().ActiveInHierarchy()) return bench;
        return nullptr;
    }

    static Garage::Tools::ToolBench* Bucket(Garage::Car& car, Paint paint) {
        if (!car.CurrentLane) return nullptr;
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches()) {
            auto* bucket = dynamic_cast<Garage::Tools::PaintBucketToolBench*>(bench);
            if (bucket && bucket->PaintColor() == paint && bench->GetObject().ActiveInHierarchy()) return bench;
        }
        return nullptr;
    }

    Engine::Ref<Garage::Car> car_;
    float atBenchSince_ = -1, stepOutUntil_ = -1, unlinkedSince_ = -1;
    Engine::Vector3 stepOutTo_{0};
};

}  // namespace

std::unique_ptr<Goal> MakePaintingGoal() {
    return std::make_unique<PaintingGoal>();
}

}  // namespace Playtest
