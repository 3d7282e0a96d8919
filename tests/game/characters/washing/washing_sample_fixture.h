/*
 * Loads the washing scene and looks up the objects its tests act on. Loading is kept out of the
 * constructor, so a derived fixture can prepare the runtime first and then call Load; until that
 * succeeds the pointers stay null. They refer to objects found in the scene, which this fixture
 * does not own.
 */
#pragma once
// The shipped washing sample with its station, benches and worker found.
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/washing_worker_controller.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/flow/cars/washing_car_spec.h"
#include "game/flow/stations/washing_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct WashingSampleFixture : SampleFixture {
    Garage::WashingWorkerController* washer = nullptr;
    Garage::WashingStation* station = nullptr;
    Garage::Tools::SpongeToolBench* sponge = nullptr;
    Garage::Tools::WaterJetToolBench* jet = nullptr;

    explicit WashingSampleFixture(const std::string& folder) : SampleFixture("WashingSample", folder) {}

    /// Loads the sample after whatever the test set up on the runtime.
    void Load() {
        // A fatal failure inside LoadSample returns only from that function; the wrapper makes
        // Load stop too.
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        washer = scenes.FindObjectOfType<Garage::WashingWorkerController>();
        station = scenes.FindObjectOfType<Garage::WashingStation>();
        sponge = scenes.FindObjectOfType<Garage::Tools::SpongeToolBench>();
        jet = scenes.FindObjectOfType<Garage::Tools::WaterJetToolBench>();
        ASSERT_TRUE(washer && station && sponge && jet);
    }
    Garage::WashingCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::WashingCarSpec>(); }
    // The base name is qualified because this overload hides it.
    bool Seated() const { return SampleFixture::Seated(*washer); }
};

}  // namespace GameTests
