#pragma once
// FuelStation: the three-lane station where cars are filled up, one pump a
// fuel on each lane. A car passes once its tank no longer waits. Until the
// station has shown its first reaction to a fill it is in its first time: every car
// asks for the fuel of one chosen pump, every fill counts as the right fuel,
// and the player's gauge always shows its perfect zone.
#include "game/flow/stations/station.h"

namespace Garage {

namespace Tools {
class FuelToolBench;
}

class FuelStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<FuelStation>& type);

    static constexpr const char* FIRST_TIME = "TutoFirstTime";

    bool CheckCar(Car& car) override;
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);

    Engine::Ref<Tools::FuelToolBench> _firstTimeFuelToolBench;

protected:
    void DisplayReaction(Car& car) override;
    void OnCarParked(Car& car) override;

private:
    std::string FirstTimeKey() const;
};

}  // namespace Garage
