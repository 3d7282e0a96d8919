#pragma once
// ToolState: the older form of the fuel gun state, which a character may
// still carry beside FuelState. It walks and links to a tank as FuelState
// does; linked, it stands the character a unit in front of the tank through
// the mover, so its footsteps pace as it is held there, and it leaves the
// gun in the pose the hand gives it. The hand's point is its own, not the
// gun's: the gun is reached as FuelTransform.
#include "game/characters/fuel/fuel_tool.h"
#include "game/characters/states/base_state.h"
#include "game/flow/cars/car_data.h"

namespace Garage::CharacterStates {

class ToolState final : public BaseState,
                        public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                        public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<ToolState>& type);

    /// The animator's "Holding" flag.
    static int FuelGun();
    static constexpr float kLinkedYaw = 180;      // degrees
    static constexpr float kTankStandOffset = 1;  // units along world forward from the tank

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    /// Holds the character at the tank of a car that waits for fuel; anything else is refused.
    void LinkToFuelTank(Car& car);
    void UnlinkToFuelTank();

    /// The gun's visual; the hand's point (ToolTransform) stays the state's own.
    Engine::Transform* FuelTransform() const;
    CarData::EFuelType FuelType() const { return _fuelType; }
    void SetFuelType(CarData::EFuelType value) { _fuelType = value; }
    bool IsLinkedToACar() const { return _isLinkedToACar; }
    float DisplayWaterJetDelay() const { return _displayWaterJetDelay; }
    float HideWaterJetDelay() const;

    // Settings.
    Engine::Ref<Tools::FuelTool> _tool;
    float _displayWaterJetDelay = 0.15f;  // s
    float _hideWaterJetDelay = 0.15f;     // s after the gun's display duration

protected:
    void OnCreated() override;

private:
    Engine::Vector3 TankPoint() const;

    bool _isLinkedToACar = false;
    CarData::EFuelType _fuelType = CarData::EFuelType::None;
};

}  // namespace Garage::CharacterStates
