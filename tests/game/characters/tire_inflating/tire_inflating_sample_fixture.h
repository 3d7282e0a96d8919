/*
 * Gives tire inflating tests a loaded sample and direct pointers to the objects they act on.
 * Loading is kept apart from SetUp, so a derived fixture calls Load() itself, after any
 * preparation of its own. The pointers are null until then, and Seated() dereferences the worker
 * unchecked.
 */
#pragma once
// The shipped tire inflating sample with its station, pump benches and
// worker found.
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/tire_inflating/tire_inflating_tool_bench.h"
#include "game/characters/tire_inflating/tire_inflating_worker_controller.h"
#include "game/flow/cars/tire_inflating_car_spec.h"
#include "game/flow/stations/tire_inflating_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct TireInflatingSampleFixture : SampleFixture {
    Garage::TireInflatingWorkerController* pumper = nullptr;
    Garage::TireInflatingStation* station = nullptr;
    Garage::Tools::TireInflatingToolBench* pumpA = nullptr;  // at the lane's entry, by the player
    Garage::Tools::TireInflatingToolBench* pumpB = nullptr;

    explicit TireInflatingSampleFixture(const std::string& folder) : SampleFixture("TireInflatingSample", folder) {}

    void Load() {
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        pumper = scenes.FindObjectOfType<Garage::TireInflatingWorkerController>();
        station = scenes.FindObjectOfType<Garage::TireInflatingStation>();
        std::vector<Garage::Tools::TireInflatingToolBench*> benches;
        scenes.FindObjectsOfType<Garage::Tools::TireInflatingToolBench>(benches);
        // The side of x = 0 decides which pointer is filled: above zero is pumpA, anything else
        // pumpB. Two benches on the same side would overwrite one pointer and leave the other
        // null, which the assert below catches.
        for (auto* b : benches) (b->GetTransform().Position().x > 0 ? pumpA : pumpB) = b;
        ASSERT_TRUE(pumper && station && pumpA && pumpB);
    }

    Garage::TireInflatingCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::TireInflatingCarSpec>(); }
    bool Seated() const { return SampleFixture::Seated(*pumper); }
    Garage::CharacterStates::TireInflatingState* PlayerPump() const { return player->TireInflatingState(); }
};

}  // namespace GameTests
