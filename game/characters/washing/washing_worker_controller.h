#pragma once
// WashingWorkerController: the worker of a washing lane. Alone it soaps each
// car with the sponge, then rinses it with the jet. With the player on the
// lane it shares: when the player goes for the sponge it takes the jet (or
// waits at its seat if the jet is held) and rinses what the player soaps;
// when the player lets the sponge go, it drops its tool and takes the sponge.
//
// _defaultIndex 0 gives the sponge to the player and takes the jet in its
// place; any other value keeps the worker on its plan when the player
// claims or returns the sponge.
#include "game/characters/washing/sponge_tool_bench.h"
#include "game/characters/washing/water_jet_tool_bench.h"
#include "game/characters/workers/worker_controller.h"

namespace Garage {

class WashingWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<WashingWorkerController>& type);

    /// The player claimed one of the worker's benches.
    void OnCharacterTriggeredEnterTool(CharacterController& character, Tools::ToolBench& bench) override;
    /// Someone left one of the worker's benches.
    void OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& bench) override;
    /// The player's tool is on its way back: the worker plans again half a second later.
    void OnToolReturnedToBench(Tools::ToolBench& bench) override;

    Engine::Ref<Tools::SpongeToolBench> _sponge;
    Engine::Ref<Tools::WaterJetToolBench> _waterJetBench;
    int32_t _defaultIndex = 0;

protected:
    void Start() override;

private:
    /// The lane reports its car parked and the car still needs washing.
    bool HasParkedWashingCar();
    /// True while the worker is on its way to the jet bench.
    bool TargetsJetBench() const;
    void AfterToolReturned(Engine::Ref<Tools::ToolBench> bench);
};

}  // namespace Garage
