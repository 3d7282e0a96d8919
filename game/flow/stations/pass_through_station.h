#pragma once
// PassThroughStation: a three-lane station with no service of its own. A car
// is finished as soon as it parks, once none of its requirements is in use,
// so the station only takes its lane's revenue and hands the car on. A world
// uses it where a station is laid out before its service exists.
#include "game/flow/stations/station.h"

namespace Garage {

class PassThroughStation final : public Station {
public:
    static void Describe(Engine::TypeBuilder<PassThroughStation>& type);

    /// Finished once no requirement holds the car.
    bool CheckCar(Car& car) override;

protected:
    void OnCarParked(Car& car) override;
    void DisplayReaction(Car& car) override;
};

}  // namespace Garage
