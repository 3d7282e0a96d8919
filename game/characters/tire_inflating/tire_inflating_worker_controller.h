#pragma once
// TireInflatingWorkerController: the worker of a tire inflating lane. Alone
// it takes a pump, walks to the back tire, pumps it on a timer (0.5 s a pump
// at ratio 1), then the front one. Beside the player it shares: when the
// player pumps one tire it takes the other, when no tire is left for it it
// puts its pump down and sits, and when the player leaves a pump bench with
// a flat tire on the car it goes to take that pump.
#include "engine/scheduling/routine.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/workers/worker_controller.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class TireInflatingCarSpec;

class TireInflatingWorkerController final : public WorkerController {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingWorkerController>& type);

    static constexpr float kPumpDelay = 0.5f;  // s between pumps at ratio 1

    /// Pumps once every kPumpDelay / SpeedRatio s, NbSpamTouchPerTire times,
    /// then ends; only in the tire pump state, and only while it stays linked.
    void StartSpamTouchInteraction(TriggerEvent* triggerEvent, Engine::Callback<TriggerEvent*, float> onUpdate,
                                   Engine::Callback<TriggerEvent*> onEnd) override;
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnCharacterTriggeredExitTool(CharacterController& character, Tools::ToolBench& tool) override;
    /// The first holder of one of the worker's benches that is the player.
    PlayerController* FindPlayer() const;
    void OnPlayerLinkToACar(CharacterController& character, TriggerEvent& playerTrigger);
    void OnPlayerExitLane(Lane* lane);
    Engine::Routine WaitAFrameToUpdateTarget();

    PlayerController* WatchedPlayer() const { return playerController.Get(); }

    /// The player whose tire link the worker waits for.
    Engine::Ref<PlayerController> playerController;

protected:
    void Start() override;
    void OnDisabled() override;

private:
    TireInflatingCarSpec* LaneSpec();
    bool InPumpState() const;
    void StopWatchingPlayer();
    void WaitForPump(Tools::ToolBench& bench);
    void StopWaitingForPump();
    void OnPumpTaken(CharacterController& character);
    void GiveUpPump();
    Engine::Routine PumpRoutine(Engine::Ref<TriggerEvent> trigger, Engine::Callback<TriggerEvent*, float> onUpdate,
                                Engine::Callback<TriggerEvent*> onEnd);

    Engine::Ref<Tools::ToolBench> _waitedPump;
};

}  // namespace Garage
