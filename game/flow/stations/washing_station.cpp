/*
 * Tracks a car from dirt through foam to clean and animates its lane's puddle alongside. Each data
 * update goes through OnCurrentCarDataUpdated, which finishes the car, informs the lane or does
 * neither, then starts a water routine. That routine waits out full foam before replacing the
 * lane's tween. Mesh, tween and full scale share the lane id as index, so the three must stay
 * aligned.
 */
#include "game/flow/stations/washing_station.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

void WashingStation::Describe(Engine::TypeBuilder<WashingStation>& type) {
    type.Name("Garage.WashingStation").Base<Station>();
    type.Field("_waterMesh", &WashingStation::_waterMesh);
}

std::string WashingStation::FirstTimeKey() const {
    return std::string(FIRST_TIME) + "_" + GetObject().Name();
}

bool WashingStation::IsFirstTime() const {
    return PrefsX::GetBool(FirstTimeKey(), true);
}

void WashingStation::SetIsFirstTime(bool value) {
    PrefsX::SetBool(FirstTimeKey(), value);
}

void WashingStation::OnCreated() {
    Station::OnCreated();
    // Bounded by both containers: with five meshes only the first three are prepared.
    for (size_t i = 0; i < _waterMesh.size() && i < _maxWaterScale.size(); ++i) {
        Engine::SceneObject* water = _waterMesh[i].Get();
        if (!water) continue;
        // The full size must be saved before the scale is zeroed, or the puddle would have nothing
        // to rise to. Only x is kept, so the puddle is scaled evenly.
        _maxWaterScale[i] = water->GetTransform().LocalScale().x;
        water->GetTransform().SetLocalScale({0, 0, 0});
        _waterTween[i] = {};
    }
}

Engine::SceneObject* WashingStation::WaterMesh(int laneId) const {
    return laneId >= 0 && laneId < static_cast<int>(_waterMesh.size()) ? _waterMesh[laneId].Get() : nullptr;
}

bool WashingStation::CheckCar(Car& car) {
    const WashingCarSpec* spec = car.TryGetCarSpec<WashingCarSpec>();
    return spec && !spec->ThereIsDirt() && !spec->ThereIsSoap();
}

void WashingStation::DisplayReaction(Car& car) {
    const WashingCarSpec* spec = car.TryGetCarSpec<WashingCarSpec>();
    if (!spec) return;
    car.DisplayBubbleReaction(spec->ThereIsDirt() || spec->ThereIsSoap() ? Car::BubbleFeedback::Angry
                                                                         : Car::BubbleFeedback::Happy);
}

void WashingStation::OnCarParked(Car& car) {
    // The hint follows the flag as it stood on arrival, before the base parking step runs.
    if (WashingCarSpec* spec = car.TryGetCarSpec<WashingCarSpec>()) spec->ActivateSplineTutorial(IsFirstTime());
    BaseStation::OnCarParked(car);
}

// Dirt left: only the water routine starts. Dirt gone but foam left: the lane is told as well.
// Both gone: the first visit ends and the base class takes over.
void WashingStation::OnCurrentCarDataUpdated(Car& car) {
    WashingCarSpec* spec = car.TryGetCarSpec<WashingCarSpec>();
    if (!spec) return;
    const bool ok = CheckCar(car);
    if (ok) {
        SetIsFirstTime(false);
        BaseStation::OnCurrentCarDataUpdated(car);
    } else if (!spec->ThereIsDirt()) {
        if (BaseLane* lane = car.CurrentLane.Get()) lane->OnCarUpdated();
    }
    StartRoutine(StartAnimWaterRoutine(Engine::Ref<WashingCarSpec>(spec), !ok));
}

// The spec is tested on every frame of the wait because the car may vanish meanwhile. displayWater
// is fixed at the call, so a later update starts its own routine.
Engine::Routine WashingStation::StartAnimWaterRoutine(Engine::Ref<WashingCarSpec> spec, bool displayWater) {
    while (spec && spec->IsFullSoap()) co_await Engine::EndOfFrame();
    if (!spec) co_return;
    Engine::Log::Info("car.IsFullSoap == false");
    Car* car = spec->GetCar();
    BaseLane* lane = car ? car->CurrentLane.Get() : nullptr;
    if (!lane) co_return;
    const int i = lane->Id;
    Engine::SceneObject* water = WaterMesh(i);
    if (!water || i >= static_cast<int>(_waterTween.size())) co_return;
    Engine::Tween& running = _waterTween[i];
    // One tween per lane: the old one stops where it is, and the new one continues from the
    // current scale. Draining waits 4 s and then takes 18, ending 22 s after it starts; rising
    // begins at once and takes 6.
    if (running.IsActive()) running.Kill(false);
    running = Engine::Tween::Scale(water->GetTransform(), displayWater ? _maxWaterScale[i] : 0.0f,
                                   displayWater ? kRiseDuration : kDrainDuration)
                  .SetDelay(displayWater ? 0.0f : kDrainDelay);
}

}  // namespace Garage
