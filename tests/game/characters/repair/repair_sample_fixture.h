/*
 * Adds the repair lane's own lookups to the shared sample fixture. SetUp must have built the
 * runtime before Load runs, and Load boots the scene before searching it. The raw pointers it
 * stores are not owned here, and a second Load replaces them.
 */
#pragma once
// The shipped repair sample with its station, part benches, bin and worker found.
#include "game/characters/repair/bin_bench.h"
#include "game/characters/repair/car_part_bench.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/repair/repair_worker_controller.h"
#include "game/flow/cars/repair_car_spec.h"
#include "game/flow/stations/repairing_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct RepairSampleFixture : SampleFixture {
    Garage::RepairWorkerController* mechanic = nullptr;
    Garage::RepairingStation* station = nullptr;
    Garage::Tools::BinBench* bin = nullptr;
    std::vector<Garage::Tools::CarPartBench*> benches;  // door, trunk, hood

    explicit RepairSampleFixture(const std::string& folder) : SampleFixture("RepairSample", folder) {}

    void Load() {
        // A fatal assert only returns from its own function, so this wrapper is what stops Load
        // when the boot fails.
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        mechanic = scenes.FindObjectOfType<Garage::RepairWorkerController>();
        station = scenes.FindObjectOfType<Garage::RepairingStation>();
        bin = scenes.FindObjectOfType<Garage::Tools::BinBench>();
        ASSERT_TRUE(mechanic && station && bin);
        benches.clear();  // a test that starts over finds them anew
        // Keeps the worker's own bench order, which tests index as 0, 1 and 2.
        for (auto& b : mechanic->_availabledBenches) benches.push_back(b.Get());
        ASSERT_EQ(benches.size(), 3u);
    }
    // Null until a car has parked, or when that car has no repair spec.
    Garage::RepairCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::RepairCarSpec>(); }
    static Garage::Tools::CarPart* Held(Garage::CharacterController& c) {
        Garage::CharacterStates::RepairState* state = c.RepairState();
        return state ? state->HeldPart() : nullptr;
    }
    // The base name is needed because this method hides the one taking a worker.
    bool Seated() const { return SampleFixture::Seated(*mechanic); }
};

}  // namespace GameTests
