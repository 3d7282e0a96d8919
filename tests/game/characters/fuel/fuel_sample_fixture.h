#pragma once
// The shipped fuel sample with its station, pumps and worker found.
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/fuel/fuel_tool_bench.h"
#include "game/characters/fuel/fuel_worker_controller.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/stations/fuel_station.h"
#include "tests/game/characters/sample_fixture.h"

namespace GameTests {

struct FuelSampleFixture : SampleFixture {
    using Fuel = Garage::CarData::EFuelType;

    Garage::FuelWorkerController* fueler = nullptr;
    Garage::FuelStation* station = nullptr;
    std::vector<Garage::Tools::FuelToolBench*> pumps;  // red, yellow, green

    explicit FuelSampleFixture(const std::string& folder) : SampleFixture("FuelSample", folder) {
        releaseFrames = 1;  // the fill tests count their frames to the gold zone up to the lift
    }

    /// Loads the sample after whatever the test set up on the runtime.
    void Load() {
        ASSERT_NO_FATAL_FAILURE(LoadSample());
        auto& scenes = rt->Scenes();
        fueler = scenes.FindObjectOfType<Garage::FuelWorkerController>();
        station = scenes.FindObjectOfType<Garage::FuelStation>();
        ASSERT_TRUE(fueler && station);
        for (auto& bench : fueler->_toolBenches)
            pumps.push_back(dynamic_cast<Garage::Tools::FuelToolBench*>(bench.Get()));
        ASSERT_EQ(pumps.size(), 3u);
    }
    /// A finger down on the spot: the stick stays home, the fill runs.
    void Hold() { Push({0, 0}); }
    /// Walks the player by the stick until `there` holds, then lets go.
    template <class F>
    bool WalkUntil(Engine::Vector2 by, F there, float seconds) {
        Push(by);
        const bool ok = FramesUntil(there, seconds);
        Release();
        return ok;
    }
    Garage::FuelCarSpec* ParkedSpec() const { return ParkedSpecOf<Garage::FuelCarSpec>(); }
    Garage::Tools::FuelToolBench* Pump(Fuel fuel) const {
        for (auto* p : pumps)
            if (p->FuelType() == fuel) return p;
        return nullptr;
    }
    bool Seated() const { return SampleFixture::Seated(*fueler); }
    /// Walks the player from where he stands into a pump's volume and holds
    /// still until its gun is his.
    bool TakePump(Garage::Tools::FuelToolBench& pump) {
        const Engine::Vector3 target = pump.InteractionTarget()->Position();
        for (int i = 0; i < 240; ++i) {
            if (pump.Character() == player) break;
            const Engine::Vector3 d = target - Where(*player);
            if (glm::length(Engine::Vector2(d.x, d.z)) < 0.25f) {
                Release();
                Frames(1);
                continue;
            }
            const Engine::Vector2 dir = glm::normalize(Engine::Vector2(-d.x, -d.z));
            Push(dir * 100.0f);
        }
        Release();
        return FramesUntil([&] { return player->IsInState("FuelState") && player->CurrentToolBench() == &pump; }, 3);
    }
    /// Walks the player toward a point until `there` holds.
    template <class F>
    bool WalkTo(Engine::Vector3 target, F there, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !there(); ++i) {
            const Engine::Vector3 d = target - Where(*player);
            const Engine::Vector2 flat(-d.x, -d.z);
            if (glm::length(flat) < 0.05f) break;
            Push(glm::normalize(flat) * 100.0f);
        }
        const bool ok = there();
        Release();
        return ok;
    }
};

}  // namespace GameTests
