#pragma once
// Lane: a lane with a traffic light at its stand, red while a car is served
// and green once it is finished.
#include "game/flow/lanes/base_lane.h"
#include "game/flow/lanes/skins/trafic_light.h"

namespace Garage {

class Lane : public BaseLane {
public:
    static void Describe(Engine::TypeBuilder<Lane>& type);

    void OnCarIsParkedEvent() override;
    void OnCarFinished() override;

protected:
    void Start() override;

    bool _displayTrafficLight = true;
    Engine::Ref<TraficLight> _traficLight;
};

}  // namespace Garage
