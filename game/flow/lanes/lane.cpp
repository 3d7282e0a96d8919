/*
 * Switches a traffic light around the base lane's start, parked and finished steps; a lane without
 * a light acts like its base.
 */
#include "game/flow/lanes/lane.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

void Lane::Describe(Engine::TypeBuilder<Lane>& type) {
    type.Name("Garage.Lane").Base<BaseLane>();
    type.Field("_displayTrafficLight", &Lane::_displayTrafficLight).Field("_traficLight", &Lane::_traficLight);
}

void Lane::Start() {
    BaseLane::Start();
    if (TraficLight* light = _traficLight.Get()) {
        light->SetLight(true, true);
        if (!_displayTrafficLight) light->GetObject().SetActive(false);
    }
}

void Lane::OnCarIsParkedEvent() {
    // Changed before the base call, so parked listeners already find the light red. It changes
    // even without a current car.
    if (TraficLight* light = _traficLight.Get()) light->SetLight(false, true);
    BaseLane::OnCarIsParkedEvent();
}

void Lane::OnCarFinished() {
    // Green before the finished listeners run.
    if (TraficLight* light = _traficLight.Get()) light->SetLight(true, true);
    BaseLane::OnCarFinished();
}

}  // namespace Garage
