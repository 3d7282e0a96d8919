#pragma once
// RepairingStation: the three-lane station where damaged body parts are
// taken off and new ones fitted. A car passes once its repair is done and
// leaves happy; it parks without a request bubble, its broken parts say it all.
#include "game/flow/stations/station.h"

namespace Garage {

class RepairingStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<RepairingStation>& type);

    bool CheckCar(Car& car) override;

protected:
    void DisplayReaction(Car& car) override;
    void OnCarParked(Car& car) override;
};

}  // namespace Garage
