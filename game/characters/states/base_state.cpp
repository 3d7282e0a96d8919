/*
 * Gives character states their common ground: the link to a lane and its car, two ways of
 * steering, the walk along the path round a car, and the turning of the model. OnCreated finds the
 * controller above this object and listens for lanes; lane events then keep _car up to date, and
 * CarPath reads the path from it. Steering writes _direction, which is a direction when steering
 * by input and a position when steering to a target. StepRoundCar moves the character along the
 * path and sets the facing that UpdateState eases the model toward.
 */
#include "game/characters/states/base_state.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"
#include "game/characters/states/no_tool_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/lane.h"
#include "game/flow/world/game_manager.h"
#include "toolkit/characters/character_animator.h"

namespace Garage::CharacterStates {

using BriskTools::CharacterController::Scripts::Runtime::CharacterAnimator;
using BriskTools::CharacterController::Scripts::Runtime::CharacterStateBase;
using BriskTools::CharacterController::Scripts::Runtime::IPlayerMovement;
using BriskTools::CharacterController::Scripts::Runtime::MoverBase;

void BaseState::Describe(Engine::TypeBuilder<BaseState>& type) {
    Engine::DescribeEnum<MovementType>(
        {{"ByDirection", MovementType::ByDirection}, {"ByTarget", MovementType::ByTarget}});
    type.Name("Garage.CharacterStates.BaseState").Base<CharacterStateBase>();
    type.Field("_visualFollowSpeed", &BaseState::_visualFollowSpeed)
        .Field("_dropDuration", &BaseState::_dropDuration)
        .Field("_grabDuration", &BaseState::_grabDuration)
        .Field("_displayToolDelay", &BaseState::_displayToolDelay)
        .Field("_hideToolDelay", &BaseState::_hideToolDelay)
        .Field("AISpeedRatio", &BaseState::AISpeedRatio);
}

// This and the functions after it hash an animator parameter name once, on the first call, and
// then return the stored number.
int BaseState::RunHash() {
    static const int h = Engine::Animator::StringToHash("Run");
    return h;
}
int BaseState::RunSpeedHash() {
    static const int h = Engine::Animator::StringToHash("RunSpeed");
    return h;
}
int BaseState::SideWalkDirectionHash() {
    static const int h = Engine::Animator::StringToHash("SideWalkDirection");
    return h;
}
int BaseState::GrabHash() {
    static const int h = Engine::Animator::StringToHash("Grab");
    return h;
}
int BaseState::DropHash() {
    static const int h = Engine::Animator::StringToHash("Drop");
    return h;
}
int BaseState::HoldUpHash() {
    static const int h = Engine::Animator::StringToHash("HoldUp");
    return h;
}
int BaseState::SpeedBonusHash() {
    static const int h = Engine::Animator::StringToHash("SpeedBonus");
    return h;
}
int BaseState::SpeedBonusRatioHash() {
    static const int h = Engine::Animator::StringToHash("SpeedBonusRatio");
    return h;
}

void BaseState::OnCreated() {
    _mover = GetComponentInParent<MoverBase>(true);
    const Engine::Vector3 p = GetTransform().Position();
    _direction = {p.x, 0, p.z};  // a target-steered state starts at its own target and stands still
    _car = nullptr;
    _character = GetComponentInParent<CharacterController>(true);
    if (CharacterController* c = _character.Get()) {
        c->AddOnEnterLaneListener(this, &BaseState::AddLane);
        c->AddOnExitLaneListener(this, &BaseState::RemoveLane);
    }
    _visualCharacterDirection = {0, 0, 0};
    _initialVisualFollowSpeed = _visualFollowSpeed;
    // A character that takes player movement steers by input; any other walks to targets and looks
    // for its navigation agent on the parent object. SteerByInput and SteerToTarget overwrite this
    // choice when called.
    if (_character && dynamic_cast<IPlayerMovement*>(_character.Get())) {
        _movementType = MovementType::ByDirection;
    } else {
        _movementType = MovementType::ByTarget;
        if (Engine::Transform* parent = GetTransform().Parent())
            _navigationAgent = parent->GetObject().GetComponent<Engine::NavMeshAgent>();
    }
}

void BaseState::OnDestroyed() {
    if (CharacterController* c = _character.Get()) {
        c->RemoveOnLaneEnterListener(this, &BaseState::AddLane);
        c->RemoveOnLaneExitListener(this, &BaseState::RemoveLane);
    }
}

void BaseState::Start() {
    StartRoutine(WaitAFrame());
}

Engine::Routine BaseState::WaitAFrame() {
    co_await Engine::EndOfFrame();
    // A car parked before this state subscribed to the lane.
    CharacterController* c = _character.Get();
    Lane* lane = c ? c->CurrentLane() : nullptr;
    // Only fills a gap: a car already set by a lane event stays, and one not yet parked is left to
    // the parked event.
    if (!_car && lane && lane->CarIsParked) _car = lane->CurrentCar();
}

Engine::Transform* BaseState::ToolTransform() {
    return &GetTransform();
}

void BaseState::AddLane(Lane* lane) {
    if (!lane) return;
    _car = lane->CurrentCar();
    lane->AddCarParkedListener(this, &BaseState::OnCarAssigned);
    // Bound through the base, yet a derived state's OnCarExit override is what runs, because the
    // method is virtual.
    lane->AddCarFinishedListener(this, &BaseState::OnCarExit);
}

void BaseState::RemoveLane(Lane* lane) {
    if (!lane) return;
    _car = nullptr;
    lane->RemoveCarParkedListener(this, &BaseState::OnCarAssigned);
    lane->RemoveCarFinishedListener(this, &BaseState::OnCarExit);
    CharacterController* c = _character.Get();
    // Leaving a lane also asks for no tool, unless the no-tool state is already the current one.
    if (c && static_cast<CharacterStateBase*>(c->GetCurrentState()) != c->NoToolState()) c->SwitchTool(nullptr);
}

void BaseState::OnCarAssigned(Car& car) {
    _car = &car;
}

void BaseState::UpdateSpeedRatio(float) {}

void BaseState::OnCarExit(Car&) {
    _car = nullptr;
}

bool BaseState::TryLinkCar(Car&) {
    return false;
}

bool BaseState::TryGetCarSideExit(Engine::Vector2&, Engine::Vector3&) {
    return false;
}

Engine::Transform* BaseState::CameraManager() {
    if (!_camera) {
        if (GameManager* game = GameManager::Existing()) _camera = game->MainCamera();
    }
    if (!_camera) {
        // Scenes without a game manager (samples) steer by their first camera.
        std::vector<Engine::Camera*> cameras;
        Engine::Runtime::Current().Scenes().FindObjectsOfType<Engine::Camera>(cameras);
        // The first camera is taken as a stopgap and one named CameraManager replaces it: for A,
        // CameraManager, B the result is CameraManager, since B fails both tests.
        for (Engine::Camera* camera : cameras)
            if (camera->GetObject().Name() == "CameraManager" || !_camera) _camera = &camera->GetTransform();
    }
    return _camera.Get();
}

void BaseState::SetSpeedBonusAnim(bool value, int index) {
    AnimationSetBool(SpeedBonusHash(), value);
    AnimationSetFloat(SpeedBonusRatioHash(), static_cast<float>(std::max(0, index)));
}

Engine::Transform* BaseState::Model() const {
    CharacterAnimator* animator = _characterAnimator.Get();
    return animator ? &animator->GetTransform() : nullptr;
}

// Maps the input onto the ground plane as the camera sees it. Both axes are scaled to unit length,
// so the strength of the input survives: (0, 0.5) gives a direction of length 0.5 along forward
// and a RunSpeed of 0.5.
void BaseState::SteerByInput(Engine::Vector2 input) {
    _movementType = MovementType::ByDirection;
    _input = input;
    Engine::Transform* camera = CameraManager();
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Vector3 up = parent ? parent->Up() : Engine::Maths::Up;
    // The camera's axes flattened on the ground the character walks on.
    auto flat = [&up](Engine::Vector3 v) { return Engine::Maths::Normalized(v - up * glm::dot(v, up)); };
    const Engine::Vector3 right = flat(camera ? camera->Right() : Engine::Maths::Right);
    const Engine::Vector3 forward = flat(camera ? camera->Forward() : Engine::Maths::Forward);
    _direction = right * input.x + forward * input.y;
    AnimationSetFloat(RunSpeedHash(), glm::length(input));
}

void BaseState::SteerToTarget(Engine::Vector3 target) {
    _movementType = MovementType::ByTarget;
    // Here _direction holds the target's position, with a height below zero raised to it: (3,
    // -0.2, 5) becomes (3, 0, 5).
    _direction = {target.x, std::max(target.y, 0.0f), target.z};
    AnimationSetFloat(RunSpeedHash(), AISpeedRatio);
}

void BaseState::UpdateRunAnimation() {
    // Steering to a target has no input to measure, so Run is set for it regardless of distance.
    AnimationSetBool(RunHash(), IsSteeredByTarget() || glm::length(_input) > 0);
}

// Starts the follower from the point of the path nearest the character. An enabled follower is
// taken to be under way already, so false can mean that as well as a missing path; StepRoundCar
// calls this on every step and relies on it.
bool BaseState::StartCarPath(Engine::SplineFollower* follower, float speed) {
    Engine::Spline* spline = CarPath();
    if (!follower || !spline || follower->Enabled()) return false;
    const Engine::Transform* parent = GetTransform().Parent();
    // Detached from the character, because StepRoundCar moves the character to the follower; as a
    // child, the follower would be carried along by that move.
    follower->GetTransform().SetParent(parent ? parent->Parent() : nullptr);
    follower->SetSpline(spline);
    follower->SetRelativePosition(spline->NearestParameter(GetTransform().Position()));
    follower->SetEnabled(true);
    follower->Play();
    if (CharacterController* c = Character()) follower->SetSpeed(speed * c->SpeedRatio());
    return true;
}

void BaseState::PauseCarPath(Engine::SplineFollower* follower, bool stop) {
    if (!follower) return;
    if (stop)
        follower->Stop();
    else
        follower->Pause();
    // StartCarPath reads a disabled follower as ready for a new start.
    follower->SetEnabled(false);
}

void BaseState::ParkCarPath(Engine::SplineFollower* follower, bool stop) {
    if (!follower) return;
    PauseCarPath(follower, stop);
    follower->GetTransform().SetParent(GetTransform().Parent());
    follower->GetTransform().SetLocalPosition({0, 0, 0});
}

Engine::Spline* BaseState::CarPath() const {
    const Car* car = _car.Get();
    return car ? car->PlayerSpline() : nullptr;
}

Engine::Transform& BaseState::PlaceFollowFrame(const Engine::SplineFollower& follower, const Engine::Spline& path,
                                               Engine::Vector3 at) {
    if (!_followTransform) _followTransform = &Engine::SceneObject::Create("FollowTransform").GetTransform();
    Engine::Transform& frame = *_followTransform;
    frame.SetPosition(at);
    const Engine::Vector3 tangent = path.TangentAtDistance(follower.Distance());
    // Where the path gives no usable tangent, the frame keeps its last heading.
    if (glm::length(tangent) > 1e-6f) frame.SetForward(tangent);
    return frame;
}

// Returns true when the character should leave the path, and then without moving it. False covers
// both a step taken and a missing follower or path.
bool BaseState::StepRoundCar(Engine::SplineFollower* follower, float speed, float exitThreshold,
                             Engine::Vector2& lastInput, float dt) {
    const Engine::Spline* path = CarPath();
    if (!follower || !path) return false;
    const bool restart = StartCarPath(follower, speed);
    if (restart) lastInput = _input;
    const Engine::Transform& frame = PlaceFollowFrame(*follower, *path, follower->GetTransform().Position());

    const bool byDirection = !IsSteeredByTarget();
    auto unit = [](Engine::Vector2 v) { return glm::length(v) > 0 ? v / glm::length(v) : v; };
    // Compared with the input that last set the course, not with the last frame's, so a slow turn
    // adds up until it passes the limit. A zero input gives a dot of 0.
    _dotInput = glm::dot(unit(lastInput), unit(_input));
    if (byDirection && (_dotInput < kInputTurnDot || restart)) {
        lastInput = _input;
        const Engine::Vector3 direction = Engine::Maths::Normalized(_direction);
        _dotDirection = glm::dot(frame.Forward(), direction);
        follower->SetDirection(_dotDirection < 0 ? Engine::SplineDirection::Backward
                                                 : Engine::SplineDirection::Forward);
        // The exit is tested only when the course is set anew, so an input held still does not
        // leave the path as it bends. A direction 30 degrees from the frame's right axis gives
        // about 0.87, which ends the walk for a threshold of 0.8.
        _dotExit = glm::dot(frame.Right(), direction);
        if (_dotExit > exitThreshold) return true;
    }
    if (_mover) _mover->SetPosition(follower->GetTransform().Position());
    _visualCharacterDirection = -frame.Right();
    const float s = follower->Direction() == Engine::SplineDirection::Forward ? 1.0f : 0.0f;
    AnimationSetFloat(SideWalkDirectionHash(), byDirection ? Engine::Maths::Lerp(0.5f, s, dt * _visualFollowSpeed) : s);
    return false;
}

void BaseState::UpdateState(float dt) {
    Engine::Transform* model = Model();
    if (!model) return;
    // Capped at 1 so that a long frame lands on the goal instead of passing it: speed 10 and 0.2 s
    // give 2, used as 1.
    const float t = std::clamp(_visualFollowSpeed * dt, 0.0f, 1.0f);
    // Zero means that no facing is asked for, and the model turns back to its parent's. With t at
    // 0.1, a yaw of 350 counts as -10 and becomes -9.
    if (_visualCharacterDirection == Engine::Vector3(0, 0, 0)) {
        // Angles read back in any range; scaling the signed angle takes the short way home.
        const Engine::Vector3 e = model->LocalEulerAngles();
        auto home = [t](float a) { return Engine::Maths::DeltaAngle(0, a) * (1 - t); };
        model->SetLocalEulerAngles({home(e.x), home(e.y), home(e.z)});
    } else {
        const Engine::Vector3 forward = model->Forward();
        const Engine::Vector3 wanted = forward + (_visualCharacterDirection - forward) * t;
        // Halfway between opposite directions the blend is close to zero and has no heading, so
        // the model keeps the one it has.
        if (glm::length(wanted) > 1e-6f) model->SetForward(wanted);
    }
    // Only the yaw is kept; pitch and roll left by either branch are dropped, so the model stays
    // upright relative to its parent.
    const Engine::Vector3 e = model->LocalEulerAngles();
    model->SetLocalEulerAngles({0, e.y, 0});
}

}  // namespace Garage::CharacterStates
