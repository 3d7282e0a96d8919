#pragma once
// TireChangeStation: the three-lane station where a broken tire is changed
// on a lift. A car passes once its new tire is on and the lift is down; it
// leaves without a reaction bubble.
#include "game/flow/stations/station.h"

namespace Garage {

class TireChangeStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<TireChangeStation>& type);

    bool CheckCar(Car& car) override;

protected:
    void DisplayReaction(Car&) override {}
};

}  // namespace Garage
