/*
 * Plays a VIP car's visit, from sliding in to driving off or accepting the player. Arrive brings
 * the car to its spot, parks it and starts Countdown; at a gate OnCarParked opens the side window,
 * puts the hand out and then enables the trigger. A player who enters gets a rewarded video offer.
 * If the time runs out, Countdown packs the parts away, drives off and raises Vanished; a watched
 * video stops that routine and plays Accepted instead. _counting tells whether an offer may open,
 * and _offerOpen holds the departure back while one is up.
 */
#include "game/flow/cars/vip_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/base_station.h"
#include "services/ads/ads_controller.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace {
constexpr float kSlideDuration = 4;       // s, in and out
constexpr float kPartDuration = 0.75f;    // s, each part animation
constexpr float kTick = 1;                // s of game time a countdown step
constexpr float kDelayBeforeLeaving = 1;  // s between the countdown's end and the hand going in
constexpr float kCameraVisitHold = 1.5f;  // s the visit rests on the car
constexpr float kCameraCooldown = 2;      // unscaled s before the next visit may be asked
namespace Prefs = BriskTools::Core::Extensions::PrefsX;

/// The offer screen is out of the way: its seconds count.
bool OfferScreenDown() {
    Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Instance();
    // With no menu at all nothing covers the game, so the time counts.
    return !menu || menu->IsHiddenOrAlmost();
}
}  // namespace

void VIPCarSpec::Describe(Engine::TypeBuilder<VIPCarSpec>& type) {
    type.Name("Garage.VIPCarSpec").Base<CarSpec>();
    type.Field("_trigger", &VIPCarSpec::_trigger)
        .Field("_shape", &VIPCarSpec::_shape)
        .Field("_startPositionOffset", &VIPCarSpec::_startPositionOffset)
        .Field("_menuTitle", &VIPCarSpec::_menuTitle)
        .Field("_menuColor", &VIPCarSpec::_menuColor)
        .Field("_availabilityCountDown", &VIPCarSpec::_availabilityCountDown)
        .Field("_vanishCurve", &VIPCarSpec::_vanishCurve)
        .Field("_handVisual", &VIPCarSpec::_handVisual)
        .Field("_sideBackWindow", &VIPCarSpec::_sideBackWindow)
        .Field("_roofTopWindow", &VIPCarSpec::_roofTopWindow)
        .Field("_vipGuy", &VIPCarSpec::_vipGuy);
    type.Method("Test1", &VIPCarSpec::Test1).Method("Test2", &VIPCarSpec::Test2);
}

bool VIPCarSpec::IsFirstTime() {
    // True until something is stored, so a new save starts with the first visit still to come.
    return Prefs::GetBool(FIRST_VIP_CAR, true);
}

void VIPCarSpec::SetIsFirstTime(bool value) {
    Prefs::SetBool(FIRST_VIP_CAR, value);
}

void VIPCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    IsWaitingAfterRVSuccess = false;
    _cameraCanShowCar = true;
    // The trigger stays off until the hand is out; otherwise a player standing there could get the
    // offer too early.
    SetActiveTriggerAndShape(false);
    ListenToTrigger();
    // Rest positions are taken once: a car given a new request keeps its parts where they are.
    if (!_initialised) {
        _initialised = true;
        if (Engine::Transform* hand = _handVisual.Get()) {
            // The hand is placed in the scene where it should be seen. It is moved back by
            // HAND_X_DISTANCE and that hidden spot becomes its start; repeating this on a later
            // Init would push it further away each time.
            hand->SetLocalPosition(hand->LocalPosition() - Engine::Vector3(HAND_X_DISTANCE, 0, 0));
            _handVisualStartPosition = hand->LocalPosition();
        }
        if (Engine::Transform* window = _sideBackWindow.Get()) _sideBackWindowStartPosition = window->LocalPosition();
        if (Engine::Transform* roof = _roofTopWindow.Get()) _roofTopWindowStartPosition = roof->LocalPosition();
        if (Engine::Transform* guy = _vipGuy.Get()) {
            // Same scheme as the hand, but downward: the stored start is VIPGUY_Y_DISTANCE below
            // the placed height.
            guy->SetLocalPosition(guy->LocalPosition() - Engine::Vector3(0, VIPGUY_Y_DISTANCE, 0));
            _vipGuyStartPosition = guy->LocalPosition();
        }
    }
    if (Engine::Transform* hand = _handVisual.Get()) hand->GetObject().SetActive(false);
    if (Engine::Transform* guy = _vipGuy.Get()) guy->GetObject().SetActive(false);
}

void VIPCarSpec::ListenToTrigger() {
    TriggerEvent* trigger = _trigger.Get();
    if (!trigger) return;
    trigger->OnEnterEvent.Remove(this, &VIPCarSpec::OnCharacterEnter);  // once, however often Init runs
    trigger->OnEnterEvent.Add(this, &VIPCarSpec::OnCharacterEnter);
}

void VIPCarSpec::MoveToTriggerPoint() {
    StopRoutine(_arrivalRoutine);
    _arrivalRoutine = StartRoutine(Arrive());
}

Engine::Routine VIPCarSpec::Arrive() {
    Engine::Transform& t = GetTransform();
    // Where the car stands when the routine starts is its parking spot. With x at 3 and an offset
    // of 10 it jumps to 13 and slides back to 3.
    const float restX = t.Position().x;
    Engine::Vector3 from = t.Position();
    from.x += _startPositionOffset;
    t.SetPosition(from);
    if (Car* car = GetCar()) car->SetIsMoving(true);
    co_await Engine::Tween::MoveX(t, restX, kSlideDuration).Wait();
    // The car is fetched again, as it may have gone during the four seconds of sliding.
    Car* car = GetCar();
    if (!car) co_return;
    car->SetIsMoving(false);
    if (BaseLane* lane = car->CurrentLane.Get()) car->Parked(*lane);
    // An earlier countdown is stopped first, or two routines would both take seconds off
    // _remaining.
    StopRoutine(_vanishRoutine);
    _vanishRoutine = StartRoutine(Countdown());
}

void VIPCarSpec::OnCarParked(BaseLane& lane) {
    const BaseStation* station = lane.GetBaseStation();
    // Lanes whose station is not a gate get no window, hand or trigger.
    if (!station || !station->IsGate()) return;
    if (IsFirstTime()) {
        if (CameraFlowManager* cameras = CameraFlowManager::Instance())
            cameras->AddTarget(&GetCar()->GetTransform(), 0, kCameraVisitHold,
                               CameraFlowManager::VisitCallback::Bind(this, &VIPCarSpec::OnCameraShowCarEnded));
        SetIsFirstTime(false);
    }
    // Each step starts in the completion of the one before, so the trigger comes on after two part
    // animations, 1.5 s in all. The countdown does not wait for this.
    SetActiveSideBackWindow(false, Action::Bind(this, [this] {
                                SetActiveHand(true, Action::Bind(this, [this] { SetActiveTriggerAndShape(true); }));
                            }));
}

void VIPCarSpec::OnCarExit() {
    _isUsed = false;
    ExitLaneEvent.Invoke();
}

// Counts the offer's time down, then takes the car away. OnRVSuccess stops it from outside, so
// nothing after a wait here is certain to run.
Engine::Routine VIPCarSpec::Countdown() {
    _counting = true;
    _remaining = _availabilityCountDown;
    if (Menus::VIPCarTimerMenu* timer = Menus::VIPCarTimerMenu::Instance()) {
        timer->Show();
        // Removed before it is added, so a second countdown does not make one click count twice.
        timer->ButtonClicked.Remove(this, &VIPCarSpec::OnTimerButtonClicked);
        timer->ButtonClicked.Add(this, &VIPCarSpec::OnTimerButtonClicked);
        timer->UpdateTimer(_remaining);
    }
    // The first step is at once, so the screen reads 59 from its first frame.
    while (_remaining > 0) {
        // The tick goes on while the offer screen is up, but takes nothing off. Starting from 60
        // with no offer, 59 shows at once, 0 shows after 59 s and the loop ends after 60 s.
        if (OfferScreenDown()) {
            _remaining -= 1;
            if (Menus::VIPCarTimerMenu* timer = Menus::VIPCarTimerMenu::Existing()) timer->UpdateTimer(_remaining);
        }
        co_await Engine::Seconds(kTick);
    }
    // Its own offer may still be up: the video can yet be watched.
    while (_offerOpen) co_await Engine::NextFrame();
    // Cleared before the waits below, so that a player who enters while the car is packing up gets
    // no offer.
    _counting = false;
    HideCountdown();
    SetActiveTriggerAndShape(false);
    co_await Engine::Seconds(kDelayBeforeLeaving);
    // The hand must be in before the window closes, so each animation is awaited: with the delay
    // that makes 2.5 s before the car drives.
    co_await SetActiveHand(false).Wait();
    co_await SetActiveSideBackWindow(true).Wait();
    Engine::Transform& t = GetTransform();
    // Adding the same offset that Arrive used takes the car back out on the side it came from.
    auto drive = Engine::Tween::MoveX(t, t.Position().x + _startPositionOffset, kSlideDuration);
    // A curve without keys has no shape to follow, so a plain ease-in stands in for it.
    if (_vanishCurve.Keys().empty())
        drive.SetEase(Engine::Ease::InQuad);
    else
        drive.SetEase(_vanishCurve);
    if (Car* car = GetCar()) car->SetIsMoving(true);
    co_await drive.Wait();
    Vanish();
}

// May be called repeatedly: the click listener goes in any case, and the screen is hidden only if
// it is not already hidden or nearly so.
void VIPCarSpec::HideCountdown() {
    if (Menus::VIPCarTimerMenu* timer = Menus::VIPCarTimerMenu::Existing()) {
        timer->ButtonClicked.Remove(this, &VIPCarSpec::OnTimerButtonClicked);
        if (!timer->IsHiddenOrAlmost()) timer->Hide();
    }
}

void VIPCarSpec::Vanish() {
    // The car is not removed here; that is left to whoever listens to the event.
    if (Car* car = GetCar()) Vanished.Invoke(*car);
}

void VIPCarSpec::OnCharacterEnter(Engine::Collider& other, TriggerEvent&) {
    // Other characters walking through the trigger do not open the offer.
    if (!other.GetComponent<PlayerController>()) return;
    // No offer once the video has been watched, nor before the countdown starts or after it has
    // ended.
    if (IsDone() || !_counting) return;
    Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Instance();
    if (!menu) return;
    // One offer at a time: another one's screen, or ours, is up or on its way.
    if (menu->IsShownOrAlmost()) return;
    if (AdsController* ads = AdsController::Instance()) ads->OnVipCarMenuShown();
    ListenToOffer(true);
    menu->SetPlacementName(_rvPlacementName);
    menu->SetColor(_menuColor);
    menu->SetTitle(_menuTitle);
    menu->SetTimer(-1);
    // Set before the screen is shown, so a countdown that reaches zero meanwhile waits for the
    // offer to close.
    _offerOpen = true;
    menu->Show(Action::Bind(this, &VIPCarSpec::OnMenuHide));
}

// The offer screen is shared with other offers. Listening just while this car's own offer is up
// keeps a video watched for something else from counting here. The removal comes first, so turning
// it on twice still leaves one listener.
void VIPCarSpec::ListenToOffer(bool listen) {
    Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Existing();
    if (!menu) return;
    menu->RewardedVideoSuccessEvent.Remove(this, &VIPCarSpec::OnRVSuccess);
    if (listen) menu->RewardedVideoSuccessEvent.Add(this, &VIPCarSpec::OnRVSuccess);
}

// The offer closed: releasing _offerOpen lets a countdown that is already at zero carry on and
// take the car away.
void VIPCarSpec::OnMenuHide() {
    _offerOpen = false;
    ListenToOffer(false);
    if (AdsController* ads = AdsController::Existing()) ads->OnVipCarMenuHidden();
}

// The video was watched: closes both screens, marks the request done and swaps the departure for
// the accepted scene.
void VIPCarSpec::OnRVSuccess(Menus::RVBonusMenu& menu) {
    ListenToOffer(false);
    if (AdsController* ads = AdsController::Existing()) ads->OnVipCarMenuHidden();
    _offerOpen = false;
    if (!menu.IsHiddenOrAlmost()) menu.Hide();
    HideCountdown();
    _isUsed = false;
    _isDone = true;
    // The countdown may be sitting in its wait for _offerOpen, which has just been cleared. Left
    // running, it would go on next frame and drive the car off during the accepted scene.
    StopRoutine(_vanishRoutine);
    // The stopped routine never reaches its own reset of this flag, so it is done here.
    _counting = false;
    StartRoutine(Accepted());
    RVSuccessEvent.Invoke(*this);
}

// Plays the parts one after another: hand in, side window up, roof open, then the guy rises. With
// 0.75 s each, he starts after 2.25 s.
Engine::Routine VIPCarSpec::Accepted() {
    SetActiveTriggerAndShape(false);
    co_await SetActiveHand(false).Wait();
    co_await SetActiveSideBackWindow(true).Wait();
    co_await SetActiveRoofTopWindow(false).Wait();
    SetActiveVIPGuy(true);
}

void VIPCarSpec::OnTimerButtonClicked() {
    // Further clicks are ignored while a visit is pending, so the camera does not queue the same
    // car over and over.
    if (!_cameraCanShowCar) return;
    _cameraCanShowCar = false;
    QueueCameraVisit();
}

void VIPCarSpec::QueueCameraVisit() {
    Car* car = GetCar();
    CameraFlowManager* cameras = CameraFlowManager::Instance();
    if (!car || !cameras) return;
    cameras->AddTarget(&car->GetTransform(), 0, kCameraVisitHold,
                       CameraFlowManager::VisitCallback::Bind(this, &VIPCarSpec::OnCameraShowCarEnded));
}

void VIPCarSpec::OnCameraShowCarEnded(Engine::Transform&) {
    // The cooldown starts when the visit ends, not when it is asked for. The visit queued on the
    // first parking ends here too.
    Engine::Tween::DelayedCall(this, kCameraCooldown, &VIPCarSpec::AllowCameraVisit);
}

// Moves a part to a local position along one axis, 0 for x, 1 for y and anything else for z, then
// runs the callback. The returned handle lets a routine await the same step.
Engine::TweenHandle VIPCarSpec::MovePart(Engine::Transform* part, int axis, float value, Action callback) {
    if (!part) {
        // Nothing to move: the step still ends, a frame later as a tween would.
        return Engine::Tween::DelayedCall(this, 0, [callback] { callback.Invoke(); });
    }
    Engine::Tween tween = axis == 0   ? Engine::Tween::LocalMoveX(*part, value, kPartDuration)
                          : axis == 1 ? Engine::Tween::LocalMoveY(*part, value, kPartDuration)
                                      : Engine::Tween::LocalMoveZ(*part, value, kPartDuration);
    tween.OnComplete(this, [callback] { callback.Invoke(); });
    return tween;
}

// Active means the window is in place, that is closed; false lowers it by
// SIDEBACK_WINDOW_Y_DISTANCE. Targets come from the stored rest position, so repeated calls do not
// add up.
Engine::TweenHandle VIPCarSpec::SetActiveSideBackWindow(bool value, Action callback) {
    const float rest = _sideBackWindowStartPosition.y;
    return MovePart(_sideBackWindow.Get(), 1, value ? rest : rest - SIDEBACK_WINDOW_Y_DISTANCE, std::move(callback));
}

// True is closed here as well; false slides the roof open along z.
Engine::TweenHandle VIPCarSpec::SetActiveRoofTopWindow(bool value, Action callback) {
    const float rest = _roofTopWindowStartPosition.z;
    return MovePart(_roofTopWindow.Get(), 2, value ? rest : rest + ROOFTOP_WINDOW_Z_DISTANCE, std::move(callback));
}

Engine::TweenHandle VIPCarSpec::SetActiveHand(bool value, Action callback) {
    Engine::Transform* hand = _handVisual.Get();
    // Switched on for both directions, so the hand can be seen going in as well as coming out.
    if (hand) hand->GetObject().SetActive(true);
    const float rest = _handVisualStartPosition.x;
    return MovePart(hand, 0, value ? rest + HAND_X_DISTANCE : rest, Action::Bind(this, [this, value, callback] {
                        // Hidden only after the move has ended, and before the caller's callback,
                        // so the next step finds the hand already gone.
                        if (Engine::Transform* h = _handVisual.Get()) h->GetObject().SetActive(value);
                        callback.Invoke();
                    }));
}

Engine::TweenHandle VIPCarSpec::SetActiveVIPGuy(bool value, Action callback) {
    Engine::Transform* guy = _vipGuy.Get();
    if (guy) guy->GetObject().SetActive(true);
    // The stored start is the lowered one, so adding the distance brings him back to the height he
    // was placed at.
    const float rest = _vipGuyStartPosition.y;
    return MovePart(guy, 1, value ? rest + VIPGUY_Y_DISTANCE : rest - VIPGUY_Y_DISTANCE,
                    Action::Bind(this, [this, value, callback] {
                        if (Engine::Transform* g = _vipGuy.Get()) g->GetObject().SetActive(value);
                        callback.Invoke();
                    }));
}

// The marker and the trigger switch together, so the ground shows a spot just when entering it can
// do something.
void VIPCarSpec::SetActiveTriggerAndShape(bool value) {
    if (Engine::Transform* shape = _shape.Get()) shape->GetObject().SetActive(value);
    if (TriggerEvent* trigger = _trigger.Get()) trigger->GetObject().SetActive(value);
}

// Plays the opening of OnCarParked without its gate check or the first-time camera visit.
void VIPCarSpec::Test1() {
    SetActiveSideBackWindow(false, Action::Bind(this, [this] {
                                SetActiveHand(true, Action::Bind(this, [this] { SetActiveTriggerAndShape(true); }));
                            }));
}

// Plays the accepted scene alone: no flags change, the countdown is not stopped and RVSuccessEvent
// is not raised.
void VIPCarSpec::Test2() {
    SetActiveTriggerAndShape(false);
    StartRoutine(Accepted());
}

void VIPCarSpec::OnDisabled() {
    // Quitting tears the screens down too: none can play its hide any more.
    if (Engine::Runtime::Current().IsQuitting()) return;
    // The car is being removed: the countdown goes, an offer for it closes,
    // and nothing of the offer screens listens to it any more.
    HideCountdown();
    // The listener goes before the menu is hidden, so nothing the screen still reports can start
    // the accepted scene on a car being removed.
    ListenToOffer(false);
    if (_offerOpen) {
        // Tells the ads side that the menu is gone only if this car's own offer was up; another
        // offer's screen is left alone.
        _offerOpen = false;
        if (Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Existing(); menu && !menu->IsHiddenOrAlmost()) menu->Hide();
        if (AdsController* ads = AdsController::Existing()) ads->OnVipCarMenuHidden();
    }
    _counting = false;
}

}  // namespace Garage
