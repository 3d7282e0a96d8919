#pragma once
// PaintGunState: a character holding the paint gun. When its body touches
// its lane's parked car with a loaded gun while the car still wants paint,
// it links to the car and walks round it on the car's walking path, facing
// it and spraying; the car's paint zones it enters take the gun's colour.
// The player steers along the path with the stick (pushing against the way
// he walks turns him round, pushing away from the car lets go); a worker
// circles the car until it is done.
#include "engine/spline/spline_follower.h"
#include "game/characters/painting/paint_gun_tool.h"
#include "game/characters/states/base_state.h"

namespace Garage::CharacterStates {

class PaintGunState final : public BaseState,
                            public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                            public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    using EPaintType = CarData::EPaintType;

    static void Describe(Engine::TypeBuilder<PaintGunState>& type);

    static int GunPainterHash();
    static int LinkToACarHash();
    /// How far the model stands back from the walking path, away from the car, while linked.
    static constexpr float kModelBackOffset = 0.5f;

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    Engine::Transform* ToolTransform() override;
    void UpdateSpeedRatio(float ratio) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;
    /// Touching the lane's car with a loaded gun: link when it wants paint.
    bool TryLinkCar(Car& car) override;

    EPaintType Color() const;
    void SetColor(EPaintType color);
    void LinkCar(Car& car);
    void UnlinkCar(bool updateBool);
    void SetSoapAnimation(bool value);

    bool IsLinkedToCar() const { return _isLinkedToACar; }
    Engine::SplineDirection MovementDirection() const;
    Engine::SplineFollower* Follower() const { return _splineController.Get(); }
    Tools::PaintGunTool* Gun() const { return _paintGun.Get(); }

    // Settings.
    Engine::Ref<Tools::PaintGunTool> _paintGun;
    Engine::Ref<Engine::SplineFollower> _splineController;
    float _splineFollowSpeed = 4;  // units a second at ratio 1
    float _exitThreshold = 0.65f;  // dot of the push away from the car that lets go

protected:
    void OnCreated() override;

private:
    void Paint();
    void FollowSplineCar();

    Engine::Vector3 _currentCarTangent{0};
    Engine::Vector2 _lastIntput{0};
    bool _isLinkedToACar = false;
    float _dt = 0;
};

}  // namespace Garage::CharacterStates
