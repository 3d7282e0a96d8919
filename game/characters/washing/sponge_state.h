#pragma once
// SpongeState: a character holding a sponge. When its body touches its
// lane's parked car while the car has dirt, it links to the car and walks
// round it on the car's walking path, facing it and scrubbing; the car's
// washing zones it enters are soaped. The player steers along the path with
// the stick (pushing against the way he walks turns him round, pushing away
// from the car lets go); a worker circles the car until its state ends.
#include "engine/spline/spline_follower.h"
#include "game/characters/states/base_state.h"
#include "game/characters/washing/sponge_tool.h"

namespace Garage::CharacterStates {

class SpongeState final : public BaseState,
                          public BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement,
                          public BriskTools::CharacterController::Scripts::Runtime::IAIMovement {
public:
    static void Describe(Engine::TypeBuilder<SpongeState>& type);

    static int SoapHash();
    static int LinkToACarHash();

    void EnterState(float dt, CharacterStateBase* fromState) override;
    void ExitState(float dt, CharacterStateBase* toState) override;
    void UpdateState(float dt) override;
    Engine::Transform* ToolTransform() override;
    void UpdateSpeedRatio(float ratio) override;
    void UpdateInput(Engine::Vector2 input) override;
    void UpdateTarget(Engine::Vector3 target) override;
    /// Touching the lane's car while holding the sponge: link when it has dirt.
    bool TryLinkCar(Car& car) override;
    bool TryGetCarSideExit(Engine::Vector2& startInput, Engine::Vector3& startDirection) override;

    void LinkCar(Car& car);
    void UnlinkCar();
    void SetSoapAnimation(bool value);

    bool IsLinkedToCar() const { return _isLinkedToACar; }
    Engine::SplineDirection MovementDirection() const;
    float HideSpongeDelay() const { return _hideSpongeDelay; }
    float DisplaySpongeDelay() const { return _displaySpongeDelay; }
    Engine::SplineFollower* Follower() const { return _splineController.Get(); }

    // Settings.
    Engine::Ref<Tools::SpongeTool> _sponge;
    Engine::Ref<Engine::SplineFollower> _splineController;
    float _splineFollowSpeed = 4;  // units a second at ratio 1
    float _exitThreshold = 0.65f;  // dot of the push away from the car that lets go
    float _hideSpongeDelay = 0.15f;
    float _displaySpongeDelay = 0.15f;

protected:
    void OnCreated() override;

private:
    void Wash();
    void FollowSplineCar();

    Engine::Vector3 _currentCarTangent{0};
    Engine::Vector2 _lastIntput{0};
    bool _isLinkedToACar = false;
    float _dt = 0;
    // Kept from the exit for the empty-handed state that follows.
    bool _leftLinked = false;
    bool _leftBackward = false;
};

}  // namespace Garage::CharacterStates
