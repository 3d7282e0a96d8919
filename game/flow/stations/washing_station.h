#pragma once
// WashingStation: the three-lane station where dirty cars are soaped and
// rinsed. A car passes once it has neither dirt nor foam; once its dirt is
// gone the lane's benches hear of it (the sponge goes back). Each lane has a
// puddle that rises while its car is rinsed and drains once the car is done.
// The station's first clean car ends its first-time gesture tutorial.
#include <array>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/stations/station.h"

namespace Garage {

class WashingCarSpec;

class WashingStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<WashingStation>& type);

    static constexpr const char* FIRST_TIME = "TutoFirstTime";
    static constexpr float kRiseDuration = 6;    // s for a puddle to fill
    static constexpr float kDrainDuration = 18;  // s to dry up
    static constexpr float kDrainDelay = 4;

    bool CheckCar(Car& car) override;
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);
    Engine::Routine StartAnimWaterRoutine(Engine::Ref<WashingCarSpec> spec, bool displayWater);
    Engine::SceneObject* WaterMesh(int laneId) const;

    std::vector<Engine::Ref<Engine::SceneObject>> _waterMesh;  // one a lane, by lane id

protected:
    void OnCreated() override;
    void OnCurrentCarDataUpdated(Car& car) override;
    void DisplayReaction(Car& car) override;
    void OnCarParked(Car& car) override;

private:
    std::string FirstTimeKey() const;

    std::array<Engine::Tween, 3> _waterTween{};
    std::array<float, 3> _maxWaterScale{};
};

}  // namespace Garage
