#pragma once
// PaintingStation: the three-lane station where cars are repainted. A car
// passes once every paint zone is painted; its customer is pleased unless
// the last coat was of another colour than the one asked for. On its first
// time the station asks every car for the colour of one bucket, shows the
// painting gesture hint and pleases every customer, until the first car that
// asked for paint has been served.
#include <string>

#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/flow/stations/station.h"

namespace Garage {

class PaintingStation : public Station {
public:
    static void Describe(Engine::TypeBuilder<PaintingStation>& type);

    static constexpr const char* FIRST_TIME = "TutoFirstTime";

    bool CheckCar(Car& car) override;
    /// Stored under "TutoFirstTime_" and the station's name; unset means true.
    bool IsFirstTime() const;
    void SetIsFirstTime(bool value);

    Engine::Ref<Tools::PaintBucketToolBench> _firstTimeBucketToolBench;

protected:
    void DisplayReaction(Car& car) override;
    void OnCarParked(Car& car) override;

private:
    std::string FirstTimeKey() const;
};

}  // namespace Garage
