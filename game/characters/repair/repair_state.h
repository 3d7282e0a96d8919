#pragma once
// RepairState: a character carrying a car part in both hands, a broken one
// taken off a car or a new one from a part bench. It walks like the
// empty-handed state with the part held up at the hand point.
#include "game/characters/repair/car_part.h"
#include "game/characters/states/base_state.h"

namespace Garage::CharacterStates {

class RepairState : public BaseState,
                    public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                    public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<RepairState>& type);

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    /// The carry point.
    Engine::Transform* ToolTransform() override;
    /// A broken part of the finished car goes back to its place at once.
    void OnCarExit(Car& car) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    /// The part now in the hands; none empties them.
    void SetCarPart(Tools::CarPart* part);
    /// The held part is fitted on the car.
    void FixPartOnCar();

    Tools::CarPart* HeldPart() const { return _heldPart.Get(); }
    Tools::CarPart* PreviousPart() const { return _previousPart.Get(); }
    /// The hands hold a broken part.
    bool HoldsBrokenPart() const;

    // Settings.
    Engine::Ref<Engine::Transform> _handHoldTransform;

private:
    Engine::Ref<Tools::CarPart> _heldPart;
    Engine::Ref<Tools::CarPart> _previousPart;
};

}  // namespace Garage::CharacterStates
