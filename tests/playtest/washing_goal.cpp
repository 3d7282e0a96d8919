// The washing service: soap a parked dirty car all round with the sponge,
// then rinse it all round with the jet.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/spline/spline.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/sponge_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/lane.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Tool = Garage::CharacterController::EToolType;

class WashingGoal final : public Goal {
public:
    const char* Name() const override { return "wash a car"; }

    bool Wanted(Context& c) override {
        // A part carried or a wheel begun is finished first.
        if (c.player.IsInState("RepairState") || c.player.IsInState("TireChangeState")) return false;
        // Stay with the car begun while it still needs work.
        if (Needs(c, car_.Get()) != Tool::NoTool) return true;
        car_ = nullptr;
        const std::vector<Garage::BaseLane*>& lanes = Found<Garage::BaseLane>();
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->CurrentCar();
            if (!lane->IsActive || !lane->CarIsParked || Needs(c, car) == Tool::NoTool) continue;
            // A hired washer's car is his: running to it only to see him take
            // the sponge would pull the player off every other service.
            if (HasWorker(*lane)) continue;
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
        const Tool tool = Needs(c, car);
        if (!car || tool == Tool::NoTool) return;
        if (c.now < stepOutUntil_) {
            c.PushToward(stepOutTo_);
            return;
        }
        if (!c.player.IsInState(Garage::CharacterController::StateNameOf(tool))) {
            // Take the tool: stand in the bench's volume until the gauge fills.
            if (Garage::Tools::ToolBench* bench = Bench(*car, tool)) {
                // A bench answers a character who walks in: standing there since
                // before the car came gives nothing, so step out and back in.
                if (!c.WalkTo(StandingPoint(*bench), 0.3f)) {
                    atBenchSince_ = -1;
                } else if (atBenchSince_ < 0) {
                    atBenchSince_ = c.now;
                } else if (c.now - atBenchSince_ > kNoGauge) {
                    atBenchSince_ = -1;
                    StepOut(c, *car);
                }
            }
            return;
        }
        // Round the car one way, turning back when that way is blocked.
        if (glm::distance(c.Where(), lastAt_) > kMoved) {
            lastAt_ = c.Where();
            lastMoved_ = c.now;
        } else if (c.now - lastMoved_ > kBlocked) {
            way_ = -way_;
            lastMoved_ = c.now;
        }
        const Engine::Vector3 centre = car->GetTransform().Position();
        Engine::Vector3 out = c.Where() - centre;
        out.y = 0;
        out = Engine::Maths::Normalized(out);
        const Engine::Vector3 round = glm::cross(Engine::Vector3(0, 1, 0), out) * way_;
        if (tool == Tool::Sponge) {
            auto* sponge = c.player.GetState<Garage::CharacterStates::SpongeState>();
            if (!sponge || !sponge->IsLinkedToCar()) {
                // Touching the car links the sponge to it; the touch is heard as he
                // comes in, so one who took the sponge already touching it steps out.
                if (unlinkedSince_ < 0) unlinkedSince_ = c.now;
                if (c.now - unlinkedSince_ > kNoGauge) {
                    unlinkedSince_ = -1;
                    StepOut(c, *car);
                    return;
                }
                c.PushToward(centre);
                return;
            }
            unlinkedSince_ = -1;
        }
        // The sponge scrubs the part of the body he stands by and the jet aims
        // at the point nearest him: walk the car's walking path round it. Cars
        // stop nobody, so leaning on one would take him through it to its
        // middle, where he touches no part at all.
        Engine::Spline* path = car->PlayerSpline();
        if (!path || path->Length() <= 0) {
            c.stick.Steer(round, 1.0f);
            return;
        }
        const float length = path->Length();
        float ahead = path->NearestDistance(c.Where()) + way_ * kLookAhead;
        if (path->Closed()) {
            ahead = std::fmod(ahead + length, length);
        } else if (ahead < 0 || ahead > length) {
            way_ = -way_;
            ahead = std::clamp(ahead, 0.0f, length);
        }
        c.PushToward(path->PositionAtDistance(ahead), 1.0f);
    }

    void Left() override {
        car_ = nullptr;
        atBenchSince_ = stepOutUntil_ = unlinkedSince_ = -1;
    }

private:
    static constexpr float kLookAhead = 1.5f;  // units along the walking path
    static constexpr float kMoved = 0.05f;     // units that count as getting on
    static constexpr float kBlocked = 1.5f;    // s without getting on before turning back
    static constexpr float kNoGauge = 3;       // s on a bench with nothing happening
    static constexpr float kStepOut = 1.2f;    // s walking away from it

    /// The tool the car needs from him next, or NoTool when he cannot help:
    /// nothing left to do, or a worker holds that tool.
    Tool Needs(Context& c, Garage::Car* car) const {
        if (!car || !car->CurrentLane || !car->CurrentLane->CarIsParked) return Tool::NoTool;
        if (car->CurrentLane->CurrentCar() != car) return Tool::NoTool;
        auto* washing = car->TryGetCarSpec<Garage::WashingCarSpec>();
        if (!washing || washing->IsDone()) return Tool::NoTool;
        const Tool tool = washing->ThereIsDirt()   ? Tool::Sponge
                          : washing->ThereIsSoap() ? Tool::WaterJet
                                                   : Tool::NoTool;
        if (tool == Tool::NoTool) return tool;
        Garage::Tools::ToolBench* bench = Bench(*car, tool);
        if (!bench) return Tool::NoTool;
        Garage::CharacterController* holder = bench->Character();
        return holder && holder != &c.player ? Tool::NoTool : tool;
    }

    /// Walks a few steps away from the car, to come back in afresh.
    void StepOut(Context& c, Garage::Car& car) {
        stepOutUntil_ = c.now + kStepOut;
        Engine::Vector3 away = c.Where() - car.GetTransform().Position();
        away.y = 0;
        if (glm::length(away) < 0.1f) away = {0, 0, 1};  // right at its middle: out on the near side
        stepOutTo_ = c.Where() + Engine::Maths::Normalized(away) * 4.0f;
    }

    static Garage::Tools::ToolBench* Bench(Garage::Car& car, Tool tool) {
        if (!car.CurrentLane) return nullptr;
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches())
            if (bench->ToolType == tool && bench->GetObject().ActiveInHierarchy()) return bench;
        return nullptr;
    }

    Engine::Ref<Garage::Car> car_;
    float way_ = 1;
    Engine::Vector3 lastAt_{0};
    float lastMoved_ = 0;
    float atBenchSince_ = -1, stepOutUntil_ = -1, unlinkedSince_ = -1;
    Engine::Vector3 stepOutTo_{0};
};

}  // namespace

std::unique_ptr<Goal> MakeWashingGoal() {
    return std::make_unique<WashingGoal>();
}

}  // namespace Playtest
