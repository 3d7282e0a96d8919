#pragma once
// FuelState: a character holding a fuel gun from a pump. It walks with the
// gun in hand (a worker straight to its car's tank); once the tank's trigger
// links it, it is held at the tank facing the car, pumping, until the fill
// ends and the gun goes back to its pump.
#include "game/characters/fuel/fuel_tool.h"
#include "game/characters/states/base_state.h"
#include "game/flow/cars/car_data.h"

namespace Garage::CharacterStates {

class FuelState final : public BaseState,
                        public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                        public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<FuelState>& type);

    /// The animator's "Holding" flag.
    static int FuelGun();
    static constexpr float kLinkedYaw = 180;  // degrees: facing the tank on the parked car's side

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    Engine::Transform* ToolTransform() override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    /// Holds the character at the tank of a car that waits for fuel; anything else is refused.
    void LinkToFuelTank(Car& car);
    void UnlinkToFuelTank();

    CarData::EFuelType FuelType() const { return _fuelType; }
    void SetFuelType(CarData::EFuelType value) { _fuelType = value; }
    bool IsLinkedToACar() const { return _isLinkedToACar; }
    float DisplayWaterJetDelay() const { return _displayWaterJetDelay; }
    float HideWaterJetDelay() const;
    Tools::FuelTool* Tool() const { return _tool.Get(); }

    // Settings.
    Engine::Ref<Tools::FuelTool> _tool;
    float _displayWaterJetDelay = 0.15f;  // s
    float _hideWaterJetDelay = 0.15f;     // s after the gun's display duration
    Engine::Vector3 _visualGunLocalEulerRotation{42, 320, 50};

protected:
    void OnCreated() override;

private:
    void TakeLaneCar();
    /// Where the character stands to fill its car, or its own place without one.
    Engine::Vector3 TankPoint() const;

    bool _isLinkedToACar = false;
    CarData::EFuelType _fuelType = CarData::EFuelType::None;
};

}  // namespace Garage::CharacterStates
