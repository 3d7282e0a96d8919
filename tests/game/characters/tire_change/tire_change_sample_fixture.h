#pragma once
// The shipped tire change sample, loaded as each test starts, with its
// station, lift, rack, bin and worker found, and the player's tap-timing
// ring played by touch.
#include "game/characters/repair/bin_bench.h"
#include "game/characters/tire_change/tire_change_worker_controller.h"
#include "game/characters/tire_change/tire_part_bench.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/stations/car_lift.h"
#include "game/flow/stations/tire_change_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct TireChangeSampleFixture : SampleFixture {
    Garage::TireChangeWorkerController* worker = nullptr;
    Garage::TireChangeStation* station = nullptr;
    Garage::CarLift* lift = nullptr;
    Garage::Tools::TirePartBench* rack = nullptr;
    Garage::Tools::BinBench* bin = nullptr;

    explicit TireChangeSampleFixture(const std::string& folder) : SampleFixture("TireChangeSample", folder) {}

    void SetUp() override {
        SampleFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        worker = scenes.FindObjectOfType<Garage::TireChangeWorkerController>();
        station = scenes.FindObjectOfType<Garage::TireChangeStation>();
        lift = scenes.FindObjectOfType<Garage::CarLift>();
        rack = scenes.FindObjectOfType<Garage::Tools::TirePartBench>();
        bin = scenes.FindObjectOfType<Garage::Tools::BinBench>();
        ASSERT_TRUE(worker && station && lift && rack && bin);
    }

    Garage::TireChangeCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::TireChangeCarSpec>(); }
    bool Seated() const { return SampleFixture::Seated(*worker); }

    /// Plays the player's tap-timing ring to its end: a tap each time the
    /// cursor comes over a target still to hit.
    bool PlayRing(float seconds = 12) {
        Garage::TapTimingInteractionUI* ring = player->_tapTimingInteractionUI.Get();
        if (!ring) return false;
        return FramesUntil(
            [&] {
                if (!player->IsTapTiming()) return true;
                for (const auto& target : ring->Targets()) {
                    float gap = std::abs(ring->CursorDegrees() - target.Degrees);
                    gap = std::min(gap, 360 - gap);
                    if (!target.Triggered && gap < 3 && ring->CanMove()) {
                        Tap();
                        break;
                    }
                }
                return false;
            },
            seconds);
    }
};

}  // namespace GameTests
