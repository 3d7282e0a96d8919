// The washing service: soap a parked dirty car all round with the sponge,
// then rinse it all round with the jet.
#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/washing/sponge_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "tests/playtest/goals.h"

namespace Playtest {

namespace {

using Tool = Garage::CharacterController::EToolType;

class WashingGoal final : public Goal {
public:
    const char* Name() const override { return "wash a car"; }

    bool Wanted(Context& c) override {
        // Stay with the car begun while it still needs work.
        if (Needs(c, car_.Get()) != Tool::NoTool) return true;
        car_ = nullptr;
        std::vector<Garage::BaseLane*> lanes;
        Engine::Runtime::Current().Scenes().FindObjectsOfType(lanes);
        float nearest = std::numeric_limits<float>::max();
        for (Garage::BaseLane* lane : lanes) {
            Garage::Car* car = lane->CurrentCar();
            if (!lane->IsActive || !lane->CarIsParked || Needs(c, car) == Tool::NoTool) continue;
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
        if (!c.player.IsInState(Garage::CharacterController::StateNameOf(tool))) {
            // Take the tool: stand in the bench's volume until the gauge fills.
            if (Garage::Tools::ToolBench* bench = Bench(*car, tool)) {
                Engine::Collider* trigger = bench->_trigger.Get();
                c.WalkTo((trigger ? trigger->GetTransform() : bench->GetTransform()).Position(), 0.3f);
            }
            return;
        }
        const Engine::Vector3 centre = car->GetTransform().Position();
        Engine::Vector3 out = c.Where() - centre;
        out.y = 0;
        const float distance = glm::length(out);
        out = Engine::Maths::Normalized(out);
        const Engine::Vector3 round = glm::cross(Engine::Vector3(0, 1, 0), out);  // anticlockwise from above
        if (tool == Tool::Sponge) {
            auto* sponge = c.player.GetState<Garage::CharacterStates::SpongeState>();
            if (sponge && sponge->IsLinkedToCar())
                c.stick.Steer(round - out * 0.3f, 1.2f);  // along the path, leaning on the car
            else
                c.PushToward(centre);  // touching the car links the sponge to it
            return;
        }
        // The jet aims at the point of the car nearest him: walk round it in reach.
        const float wanted = kRinseDistance;
        c.stick.Steer(round + out * ((wanted - distance) * 0.8f), 1.0f);
    }

    void Left() override { car_ = nullptr; }

private:
    static constexpr float kRinseDistance = 3;  // from the car's centre, inside the jet's reach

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

    static Garage::Tools::ToolBench* Bench(Garage::Car& car, Tool tool) {
        if (!car.CurrentLane) return nullptr;
        for (Garage::Tools::ToolBench* bench : car.CurrentLane->ToolBenches())
            if (bench->ToolType == tool && bench->GetObject().ActiveInHierarchy()) return bench;
        return nullptr;
    }

    Engine::Ref<Garage::Car> car_;
};

}  // namespace

std::unique_ptr<Goal> MakeWashingGoal() {
    return std::make_unique<WashingGoal>();
}

}  // namespace Playtest
