#pragma once
// TireChangeState: a character working at a car's wheel, taking the broken
// tire off or putting the new one on. It stands at a fixed spot beside the
// wheel with the drill out and faces the car; neither the stick nor a
// target moves it until the work ends and another state takes over.
#include "engine/scene/scene_object.h"
#include "game/characters/states/base_state.h"
#include "game/flow/cars/tire_change_car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage::CharacterStates {

class TireChangeState final : public BaseState,
                              public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                              public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<TireChangeState>& type);

    static int DrillHash();
    /// The spot is this far beyond the wheel's trigger along world z, facing back.
    static constexpr float kWheelSpotOffset = 0.8f;
    static constexpr float kWheelSpotYaw = 180;  // degrees

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    void LinkToTire(Car& car, TriggerEvent& tireTrigger);
    void UnlinkToTire();

    TireChangeCarSpec* Spec() const { return _spec.Get(); }
    TriggerEvent* TireTrigger() const { return _tireTrigger.Get(); }

    // Settings.
    Engine::Ref<Engine::SceneObject> _drill;

protected:
    void OnCreated() override;

private:
    /// The lane's current car, when the state holds none.
    void TakeLaneCar();

    Engine::Ref<TriggerEvent> _tireTrigger;
    Engine::Ref<TireChangeCarSpec> _spec;
    bool _agentWasEnabled = false;
};

}  // namespace Garage::CharacterStates
