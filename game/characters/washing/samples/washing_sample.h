#pragma once
// WashingSample: one washing lane at work. A dirty car drives onto the lane
// and parks; a worker takes the sponge, soaps the car walking round it,
// takes the water gun once the sponge is back and rinses the car until it
// drives off clean. The worker is steered only by the targets any worker
// gets, so the lane runs through the game's own rules.
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/zones/car_zone.h"

namespace Garage::Samples {

class WashingSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WashingSample>& type);

    enum class Step { WaitingForCar, TakingSponge, Soaping, TakingJet, Rinsing, Done };
    Step CurrentStep() const { return _step; }
    Car* CurrentCar() const { return _carInPlay.Get(); }

    Engine::Ref<Car> _carTemplate;
    Engine::Ref<CarData> _request;
    std::vector<Engine::Ref<CarZone>> _zones;  // in driving order
    Engine::Ref<BaseLane> _lane;
    Engine::Ref<WorkerController> _washer;
    Engine::Ref<Tools::ToolBench> _spongeBench, _jetBench;

protected:
    void Start() override;

private:
    void OnCarExit(Car& car, CarZone& left);
    void SendTarget(Engine::Vector3 target);
    Engine::Routine Play();

    Engine::Ref<Car> _carInPlay;
    Step _step = Step::WaitingForCar;
};

}  // namespace Garage::Samples
