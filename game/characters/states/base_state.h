#pragma once
// BaseState: the base of every game character state. It knows the character,
// its mover and the car of the lane the character stands on; it turns the
// visible model toward a wanted direction; and it holds the timings a tool
// state uses when its tool is grabbed, shown, hidden and dropped. It also
// reads the stick and targets for the states that walk, and walks the tool
// states that go round a car along its walking path.
//
// Every game state starts steered by target; the first joystick input or
// target the machine hands over sets the mode really used.
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/routine.h"
#include "engine/spline/spline_follower.h"
#include "game/characters/character_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "toolkit/characters/character_state_base.h"
#include "toolkit/characters/mover_base.h"

namespace Garage::CharacterStates {

class BaseState : public BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase,
                  public BriskTools::CharacterController::Scripts::Runtime::IUpdatable {
public:
    enum class MovementType : int32_t { ByDirection = 0, ByTarget = 1 };

    static void Describe(Engine::TypeBuilder<BaseState>& type);

    /// The model turning step; the machine calls it each frame while current.
    void UpdateState(float dt) override;
    /// Where a taken tool is held; the state's own transform here.
    virtual Engine::Transform* ToolTransform();
    /// The character entered or left a lane: follow that lane's car.
    virtual void AddLane(Lane* lane);
    virtual void RemoveLane(Lane* lane);
    /// The lane reports a parked car.
    virtual void OnCarAssigned(Car& car);
    /// A worker's speed ratio changed; states that follow a car's path scale it.
    virtual void UpdateSpeedRatio(float ratio);
    /// The lane reports its car finished.
    virtual void OnCarExit(Car& car);
    /// The character touched its lane's car: a state that works round the car
    /// links to it and answers true.
    virtual bool TryLinkCar(Car& car);
    /// Leaving this state while walking round a car: the input held and the
    /// world direction to keep walking in while the stick stays that way.
    virtual bool TryGetCarSideExit(Engine::Vector2& startInput, Engine::Vector3& startDirection);

    float GrabDuration() const { return _grabDuration; }
    float DropDuration() const { return _dropDuration; }
    float DisplayToolDelay() const { return _displayToolDelay; }
    float HideToolDelay() const { return _hideToolDelay; }
    Engine::Vector2 Input() const { return _input; }
    Engine::Vector3 VisualCharacterDirection() const { return _visualCharacterDirection; }
    MovementType GetMovementType() const { return _movementType; }
    float DotInput() const { return _dotInput; }
    float DotDirection() const { return _dotDirection; }
    float DotExit() const { return _dotExit; }
    Car* GetCar() const { return _car.Get(); }
    CharacterController* Character() const { return _character.Get(); }
    BriskTools::CharacterController::Scripts::Runtime::MoverBase* Mover() const { return _mover.Get(); }
    /// The camera joystick directions are read against, found once.
    Engine::Transform* CameraManager();
    void SetSpeedBonusAnim(bool value, int index);

    // Animator parameters every state shares.
    static int RunHash();
    static int RunSpeedHash();
    static int SideWalkDirectionHash();
    static int GrabHash();
    static int DropHash();
    static int HoldUpHash();
    static int SpeedBonusHash();
    static int SpeedBonusRatioHash();

    // Settings.
    float _visualFollowSpeed = 6;  // fraction a second, at most 1 a step
    float _dropDuration = 0.5f;    // s
    float _grabDuration = 0.5f;
    float _displayToolDelay = 0.1f;
    float _hideToolDelay = 0.05f;
    /// "RunSpeed" while walking to a target; workers set half their speed ratio.
    float AISpeedRatio = 0.5f;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;
    /// The object that carries the character's animator: the visible model.
    Engine::Transform* Model() const;

    // Steering, as every state that walks reads its input.
    /// The stick's camera-relative walking direction; steers by direction from now on.
    void SteerByInput(Engine::Vector2 input);
    /// A target point, raised to the ground; steers by target from now on.
    void SteerToTarget(Engine::Vector3 target);
    bool IsSteeredByTarget() const { return _movementType == MovementType::ByTarget; }
    /// "Run": always while walking to a target, while the stick is pushed otherwise.
    void UpdateRunAnimation();

    // Walking round the car on its walking path, for the tool states that do.
    /// A disabled follower is put on the car's walking path at the point nearest
    /// the state and played at `speed` times the character's ratio; true then.
    bool StartCarPath(Engine::SplineFollower* follower, float speed);
    /// Pauses the follower (or stops it, with `stop`) and disables it.
    static void PauseCarPath(Engine::SplineFollower* follower, bool stop = false);
    /// Pauses or stops the follower and puts it back under the character, at its feet.
    void ParkCarPath(Engine::SplineFollower* follower, bool stop = false);
    /// The car's walking path; none without a car.
    Engine::Spline* CarPath() const;
    /// The "FollowTransform" frame, made on first use, placed at `at` and looking
    /// along the path's own way round where the follower stands, whichever way it runs.
    Engine::Transform& PlaceFollowFrame(const Engine::SplineFollower& follower, const Engine::Spline& path,
                                        Engine::Vector3 at);
    /// A new walking direction round the car is read once the stick turns past this dot product.
    static constexpr float kInputTurnDot = 0.95f;
    /// One step round the car on its path for a state linked to it: starts the
    /// follower, lets the stick pick the way round (read again once it turns
    /// past kInputTurnDot from `lastInput`), stands the character on the
    /// follower facing the car and sets the side-walk blend. True when the
    /// stick pushes away from the car past `exitThreshold`: the state lets go.
    bool StepRoundCar(Engine::SplineFollower* follower, float speed, float exitThreshold, Engine::Vector2& lastInput,
                      float dt);

    Engine::Ref<Engine::Transform> _camera;
    Engine::Ref<BriskTools::CharacterController::Scripts::Runtime::MoverBase> _mover;
    Engine::Vector2 _input{0};
    /// ByDirection: the world walking direction; ByTarget: the target point.
    Engine::Vector3 _direction{0};
    Engine::Ref<CharacterController> _character;
    Engine::Ref<Car> _car;
    Engine::Vector3 _visualCharacterDirection{0};  // zero: back to the character's own forward
    float _initialVisualFollowSpeed = 6;
    MovementType _movementType = MovementType::ByTarget;
    Engine::Ref<Engine::NavMeshAgent> _navigationAgent;
    Engine::Ref<Engine::Transform> _followTransform;
    // The last three dot products of a step round the car, kept for
    // inspection: the stick against the input at the last change of way,
    // and, at a change, the push along the path and away from the car.
    float _dotInput = 0, _dotDirection = 0, _dotExit = 0;

private:
    Engine::Routine WaitAFrame();
};

}  // namespace Garage::CharacterStates
