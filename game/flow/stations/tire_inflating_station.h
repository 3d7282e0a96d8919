#pragma once
// TireInflatingStation: the three-lane station where flat tires are pumped
// up. A car passes once both of its tires are full, or at once when it asks
// for no pumping at all.
#include <string>

#include "game/flow/stations/station.h"

namespace Garage {

class TireInflatingStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingStation>& type);

    static constexpr const char* FIRST_TIME = "TutoFirstTime";

    /// True for a car with no tire to pump or with both tires full.
    bool CheckCar(Car& car) override;
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);

protected:
    void DisplayReaction(Car& car) override;
    void OnCarParked(Car& car) override;

private:
    std::string FirstTimeKey() const;
};

}  // namespace Garage
