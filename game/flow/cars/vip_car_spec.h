#pragma once
// VIPCarSpec: the VIP car's side of its offer. The gate slides the car onto
// its lane; it opens its rear window, waves a hand out and shows the offer
// trigger, and a countdown screen shows how long it will wait. The player
// walking into the trigger opens a rewarded-video offer. A watched video
// closes the window, opens the roof, stands the VIP up and hands the car to
// the gate, which drives it ahead of every other car into the service flow;
// each lane then pays it double. When the countdown runs out the hand goes
// in, the window closes and the car drives off to be removed.
//
//   sliding in (4 s) -> waiting (countdown, trigger on) -> accepted -> served
//                                                       -> timed out -> gone
//
// The countdown stands still while the offer screen is up, and the car never
// leaves while its own offer is open.
#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Menus {
class RVBonusMenu;
}

namespace Garage {

class VIPCarSpec final : public CarSpec {
public:
    using Action = Engine::TweenCallback;
    static void Describe(Engine::TypeBuilder<VIPCarSpec>& type);

    static constexpr float HAND_X_DISTANCE = 0.5f;
    static constexpr float SIDEBACK_WINDOW_Y_DISTANCE = 0.5f;
    static constexpr float ROOFTOP_WINDOW_Z_DISTANCE = 1.0f;
    static constexpr float VIPGUY_Y_DISTANCE = 1.5f;
    static constexpr const char* _rvPlacementName = "VIPCarRV";
    static constexpr const char* FIRST_VIP_CAR = "FirstVIPCar";

    /// No VIP car has arrived on this device yet.
    static bool IsFirstTime();
    static void SetIsFirstTime(bool value);

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override;

    /// Puts the car _startPositionOffset further along world X and slides it
    /// back in 4 s; on arrival it parks on its lane and the countdown starts.
    void MoveToTriggerPoint();
    /// Only the player opens the offer, and never over an offer already up.
    void OnCharacterEnter(Engine::Collider& other, TriggerEvent& trigger);
    void OnRVSuccess(Menus::RVBonusMenu& menu);
    void OnMenuHide();
    void OnTimerButtonClicked();
    void OnCameraShowCarEnded(Engine::Transform& target);
    /// Accepted, but the first station has no free lane yet.
    void OnWaitAfterRVSuccess() { IsWaitingAfterRVSuccess = true; }
    void Vanish();

    // Part animations: 0.75 s on one local axis, then callback.
    Engine::TweenHandle SetActiveSideBackWindow(bool value, Action callback = {});
    Engine::TweenHandle SetActiveRoofTopWindow(bool value, Action callback = {});
    Engine::TweenHandle SetActiveHand(bool value, Action callback = {});
    Engine::TweenHandle SetActiveVIPGuy(bool value, Action callback = {});
    void SetActiveTriggerAndShape(bool value);
    /// Previews: the arrival (window open, hand out) and the accepted look.
    void Test1();
    void Test2();

    /// Seconds left on the countdown.
    float RemainingTime() const { return _remaining; }
    bool IsCountingDown() const { return _counting; }
    /// Its own offer screen is up.
    bool IsOfferOpen() const { return _offerOpen; }

    bool IsWaitingAfterRVSuccess = false;
    Engine::Event<VIPCarSpec&> RVSuccessEvent;
    Engine::Event<Car&> Vanished;
    Engine::Event<> ExitLaneEvent;

    // Settings.
    Engine::Ref<TriggerEvent> _trigger;
    Engine::Ref<Engine::Transform> _shape;
    float _startPositionOffset = 0;
    std::string _menuTitle;
    Engine::Color _menuColor{1, 1, 1, 1};
    float _availabilityCountDown = 60;
    Engine::AnimationCurve _vanishCurve;
    Engine::Ref<Engine::Transform> _handVisual, _sideBackWindow, _roofTopWindow, _vipGuy;

private:
    void OnDisabled() override;
    Engine::Routine Arrive();
    Engine::Routine Countdown();
    Engine::Routine Accepted();
    void ListenToTrigger();
    void ListenToOffer(bool listen);
    void HideCountdown();
    void QueueCameraVisit();
    void AllowCameraVisit() { _cameraCanShowCar = true; }
    /// Moves part along one local axis to value and calls back at the end.
    Engine::TweenHandle MovePart(Engine::Transform* part, int axis, float value, Action callback);

    Engine::Vector3 _handVisualStartPosition, _sideBackWindowStartPosition, _roofTopWindowStartPosition,
        _vipGuyStartPosition;
    Engine::RoutineHandle _vanishRoutine;
    Engine::RoutineHandle _arrivalRoutine;
    bool _cameraCanShowCar = true;
    bool _offerOpen = false;
    bool _counting = false;
    bool _initialised = false;
    float _remaining = 0;
};

}  // namespace Garage
