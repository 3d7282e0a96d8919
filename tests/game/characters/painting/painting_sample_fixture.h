/*
 * Loads the painting sample and caches the scene objects its tests drive, stopping at the first
 * fatal failure. The pointers start null, so Load has to succeed before the bucket lookup or the
 * seat check is used. The parked car is asked for afresh on each call, as one car follows another.
 */
#pragma once
// The shipped painting sample with its station, gun, buckets and worker found.
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_tool_bench.h"
#include "game/characters/painting/painting_worker_controller.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/stations/painting_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct PaintingSampleFixture : SampleFixture {
    using EPaintType = Garage::CarData::EPaintType;

    Garage::PaintingWorkerController* painter = nullptr;
    Garage::PaintingStation* station = nullptr;
    Garage::Tools::PaintGunToolBench* gun = nullptr;
    std::vector<Garage::Tools::PaintBucketToolBench*> buckets;

    explicit PaintingSampleFixture(const std::string& folder) : SampleFixture("PaintingSample", folder) {}

    void Load() {
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        painter = scenes.FindObjectOfType<Garage::PaintingWorkerController>();
        station = scenes.FindObjectOfType<Garage::PaintingStation>();
        gun = scenes.FindObjectOfType<Garage::Tools::PaintGunToolBench>();
        buckets.clear();
        scenes.FindObjectsOfType(buckets);
        ASSERT_TRUE(painter && station && gun);
        ASSERT_EQ(buckets.size(), 4u);
    }
    // Returns the first bucket found with that colour, or null if none has it. Tests dereference
    // the result directly, so ask for a colour the sample holds.
    Garage::Tools::PaintBucketToolBench* Bucket(EPaintType color) const {
        for (auto* b : buckets)
            if (b->PaintColor() == color) return b;
        return nullptr;
    }
    Garage::PaintingCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::PaintingCarSpec>(); }
    bool Seated() const { return SampleFixture::Seated(*painter); }
};

}  // namespace GameTests
