#pragma once
// BaseStation: every station (the entry gate and the service stations). A
// car zone with an ordered set of lanes: it picks the lane a car joins,
// queues it, moves it onto the stand, follows its requirements until its own
// check passes, lets it leave and hands it on.
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/zones/car_zone.h"

namespace Garage {

class BaseStation : public CarZone {
public:
    bool IsStation() const override { return true; }
    int DeluxeRevenueBonus() const { return _deluxeRevenueBonus; }

    float CarExitDelay = 1;  // seconds a finished car stays parked
    int Id = 0;              // index in the world's skin save, 0 to 3
    std::string StationName;

protected:
    std::vector<Engine::Ref<BaseLane>> _lanes;
    int _deluxeRevenueBonus = 0;
};

inline BaseStation* BaseLane::GetBaseStation() const {
    return _station.Get();
}

}  // namespace Garage
