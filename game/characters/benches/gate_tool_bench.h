#pragma once
// GateToolBench: the bench at the entry barrier. It lends no tool: while a
// character stands in its volume it runs a short automatic interaction over
// and over, and each one lets the parked car through when the first station
// has room for it. The player operates it until the gate worker is hired;
// from then on only that worker does.
#include "engine/scheduling/event.h"
#include "game/characters/benches/tool_bench.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Garage::Tools {

class GateToolBench final : public ToolBench {
public:
    static void Describe(Engine::TypeBuilder<GateToolBench>& type);

    bool IsUsable() override { return true; }
    bool IsUsable(CharacterController&) override { return true; }
    bool CheckIfIsInteractible(CharacterController&) override { return true; }
    void OnCarAssigned(Car& car) override;

    /// The next zone is closed, or its lane for the car has a free slot, no bonus offer is
    /// on screen and no VIP car waits.
    bool CarCanGetPastTheBarrier();
    void LetCarPass(Car* car);
    /// The worker zone reported its lock state: the worker is hired.
    void OnWorkerUnlocked(bool unlocked);

    bool PlayerCanInteract() const { return _playerCanInteract; }
    bool InteractionOngoing() const { return _interactionOngoing; }
    Car* CurrentCar() const { return _currentCar.Get(); }

    Engine::Event<> CarPassed;

    // Settings.
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _workerZone;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Routine RepeatInteraction();
    void OnPassGaugeEnded();
    void StopRepeat();

    bool _playerCanInteract = false;
    bool _listensToWorkerZone = false;
    Engine::Ref<Car> _currentCar;
    bool _interactionOngoing = false;
    Engine::RoutineHandle _repeatInteractionRoutine;
};

}  // namespace Garage::Tools
