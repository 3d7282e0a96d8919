#include "game/characters/washing/samples/washing_sample.h"

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage::Samples {

namespace {
constexpr float kRoundDistance = 3.2f;  // how far round the car a circling worker's target is set
}

void WashingSample::Describe(Engine::TypeBuilder<WashingSample>& type) {
    type.Name("Garage.Samples.WashingSample").Base<Engine::Component>();
    type.Field("_carTemplate", &WashingSample::_carTemplate)
        .Field("_request", &WashingSample::_request)
        .Field("_zones", &WashingSample::_zones)
        .Field("_lane", &WashingSample::_lane)
        .Field("_washer", &WashingSample::_washer)
        .Field("_spongeBench", &WashingSample::_spongeBench)
        .Field("_jetBench", &WashingSample::_jetBench);
}

void WashingSample::Start() {
    Car* model = _carTemplate.Get();
    CarZone* start = _zones.empty() ? nullptr : _zones.front().Get();
    if (!model || !_request || !start) return;
    const Engine::Vector3 at = start->InsideRoad() ? start->InsideRoad()->StartPosition() : GetTransform().Position();
    Engine::SceneObject& copy =
        Engine::Instantiate(model->GetObject(), at, Engine::Maths::FromEuler({0, -90, 0}), nullptr);
    Car* car = copy.GetComponent<Car>();
    if (!car) return;
    _carInPlay = car;
    car->SetData(*_request);
    start->AssignCar(*car, CarZone::ExitCallback::Bind(this, &WashingSample::OnCarExit));
    StartRoutine(Play());
}

void WashingSample::OnCarExit(Car& car, CarZone& left) {
    for (size_t i = 0; i + 1 < _zones.size(); ++i)
        if (_zones[i].Get() == &left) {
            _zones[i + 1]->AssignCar(car, CarZone::ExitCallback::Bind(this, &WashingSample::OnCarExit));
            return;
        }
}

void WashingSample::SendTarget(Engine::Vector3 target) {
    if (WorkerController* w = _washer.Get())
        if (auto* machine = w->GetCharacterStateManager()) machine->UpdateTarget(target);
}

Engine::Routine WashingSample::Play() {
    auto inState = [this](std::string_view name) { return _washer && _washer->IsInState(name); };
    auto target = [](const Engine::Ref<Tools::ToolBench>& bench) {
        Engine::Transform* t = bench ? bench->InteractionTarget() : nullptr;
        return t ? t->Position() : (bench ? bench->GetTransform().Position() : Engine::Vector3(0));
    };
    _step = Step::WaitingForCar;
    co_await Engine::Until([this] { return !_lane || !_carInPlay || _lane->CarIsParked; });
    if (!_carInPlay || !_washer) co_return;

    _step = Step::TakingSponge;
    SendTarget(target(_spongeBench));
    co_await Engine::Until([&] { return inState("SpongeState"); });

    _step = Step::Soaping;
    SendTarget(_carInPlay ? _carInPlay->GetNearestPosition(_washer->GetTransform().Position()) : Engine::Vector3(0));
    co_await Engine::Until([&] {
        const WashingCarSpec* spec = _carInPlay ? _carInPlay->TryGetCarSpec<WashingCarSpec>() : nullptr;
        return !spec || (!spec->ThereIsDirt() && !inState("SpongeState"));
    });

    _step = Step::TakingJet;
    SendTarget(target(_jetBench));
    co_await Engine::Until([&] { return inState("WaterJetState"); });

    _step = Step::Rinsing;
    if (_carInPlay) {
        const Engine::Vector3 centre = _carInPlay->GetTransform().Position();
        const Engine::Vector3 from = _washer->GetTransform().Position() - centre;
        SendTarget(centre + Engine::Maths::Normalized(Engine::Vector3(from.x, 0, from.z)) * kRoundDistance);
    }
    co_await Engine::Until([&] {
        const WashingCarSpec* spec = _carInPlay ? _carInPlay->TryGetCarSpec<WashingCarSpec>() : nullptr;
        return !spec || spec->IsDone();
    });
    _step = Step::Done;
}

}  // namespace Garage::Samples
