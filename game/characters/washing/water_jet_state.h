#pragma once
// WaterJetState: a character holding the water gun. Near its lane's parked
// car the gun's aim point slides onto the car's jet path, at the point
// nearest the character, and the character turns to face the car; the
// player walks freely at an aiming pace, a worker circles the car just
// outside its walking path. The state never turns the stream on (the
// washing zones do, when the aim reaches foam); it turns it off when the
// player walks out of reach, a worker gets a new target, or it ends.
//
// The car's requirement is read again whenever the car changes, so the next
// car on the lane is aimed at, not the one that left.
#include "engine/spline/spline_follower.h"
#include "game/characters/states/base_state.h"
#include "game/characters/washing/water_jet_tool.h"

namespace Garage {
class WashingCarSpec;
}

namespace Garage::CharacterStates {

class WaterJetState final : public BaseState,
                            public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                            public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<WaterJetState>& type);

    static int WaterGunHash();
    static constexpr float kFollowOffset = 1.5f;  // a worker stands this far outside the walking path

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    Engine::Transform* ToolTransform() override;
    void UpdateSpeedRatio(float ratio) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;

    void ResetSplineController();
    float DisplayWaterJetDelay() const { return _displayWaterJetDelay; }
    float HideWaterJetDelay() const;
    WashingCarSpec* GetWashingCarSpec() const;
    Tools::WaterJetTool* Gun() const { return _gun.Get(); }

    // Settings.
    Engine::Ref<Tools::WaterJetTool> _gun;
    float _visualFollowSpeedWithWaterGunOn = 100;
    float _carDistanceMax = 4;        // units from the car's centre
    float _waterJetTargetSpeed = 10;  // fraction a second of the way to the jet path
    float _speed = 3;                 // walking speed while aiming
    float _hideWaterJetDelay = 0.15f;
    float _displayWaterJetDelay = 0.15f;
    Engine::Ref<Engine::SplineFollower> _splineController;
    float _splineFollowSpeed = 4;

protected:
    void OnCreated() override;

private:
    void FollowSplineCar(float dt);
    void TakeLaneCar();
    void StopAiming();
    /// Hides the gun, ends the hold and the aiming pace, and plays the drop.
    void PutGunAway();

    Engine::Vector3 _currentCarTangent{0};
    Engine::Ref<WashingCarSpec> _washingCarSpec;
};

}  // namespace Garage::CharacterStates
