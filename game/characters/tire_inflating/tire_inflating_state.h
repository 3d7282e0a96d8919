#pragma once
// TireInflatingState: a character carrying the tire pump. It walks by the
// stick or toward a target like an empty-handed character; when the tire
// requirement links it to a flat wheel it stands 0.8 behind the wheel's
// trigger facing the car, with the pump deployed, and each pump strokes it,
// until the requirement lets it go or the state is left.
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scheduling/event.h"
#include "game/characters/states/base_state.h"
#include "game/characters/tire_inflating/tire_inflating_tool.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage::CharacterStates {

class TireInflatingState final : public BaseState,
                                 public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                                 public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingState>& type);

    static constexpr float kStandBehind = 0.8f;  // units from the trigger to where the pumper stands
    static constexpr float kPumpPulse = 0.1f;    // s of game time "Pump" stays on
    static constexpr float kStopDistance = 0.35f;

    static int HoldingHash();
    static int PumpingHash();
    static int PumpHash();

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;
    /// Where the carried pump is held.
    Engine::Transform* ToolTransform() override;

    void LinkToTire(Car& car, TriggerEvent& tireTrigger);
    void UnlinkToTire();
    /// One pump: the handle strokes and the arms push.
    void OnPump();

    int NbSpamTouchPerTire() const { return _nbSpamTouchPerTire; }
    bool IsLinkedToACar() const { return _isLinkedToACar; }
    TriggerEvent* TireTrigger() const { return _tireTrigger.Get(); }
    Tools::TireInflatingTool* Tool() const { return _tool.Get(); }

    /// Raised with the character and the wheel's trigger when it links to a tire.
    Engine::Event<CharacterController&, TriggerEvent&> LinkToACarEvent;

    // Settings.
    Engine::Ref<Tools::TireInflatingTool> _tool;
    int32_t _nbSpamTouchPerTire = 10;

protected:
    void OnCreated() override;

private:
    void StandAtTire();

    bool _isLinkedToACar = false;
    Engine::Ref<TriggerEvent> _tireTrigger;
};

}  // namespace Garage::CharacterStates
