/*
 * Gives a car its data, sounds, bubble and exit timing; the lanes, stations and specs around it
 * drive it through these calls. SetData comes first: it fills the car's own data object and
 * initialises the specs found on the car, which report back through DataUpdatedByCarSpec. Parked
 * takes over the station's exit delay, and ExitStand later waits for that delay and for busy specs
 * before it calls back. The bubble calls clear the old icon before they show a new one.
 */
#include "game/flow/cars/car.h"

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/fuel_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/roads/car_spline_controller.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/stations/fuel_station.h"
#include "game/flow/stations/painting_station.h"
#include "toolkit/core/extensions/number_x.h"

namespace Garage {

namespace {
constexpr float kDrivingSoundDelay = 1.5f;  // after the start sound, unscaled
}

void Car::SBubble::Describe(Engine::TypeBuilder<SBubble>& type) {
    type.Name("Garage.Car.SBubble");
    type.Field("_mainBubble", &SBubble::_mainBubble)
        .Field("_emojiWin", &SBubble::_emojiWin)
        .Field("_emojiOk", &SBubble::_emojiOk)
        .Field("_emojiLose", &SBubble::_emojiLose)
        .Field("_emojiWaiting", &SBubble::_emojiWaiting)
        .Field("_redFuel", &SBubble::_redFuel)
        .Field("_yellowFuel", &SBubble::_yellowFuel)
        .Field("_greenFuel", &SBubble::_greenFuel)
        .Field("_bluePaint", &SBubble::_bluePaint)
        .Field("_greenPaint", &SBubble::_greenPaint)
        .Field("_redPaint", &SBubble::_redPaint)
        .Field("_yellowPaint", &SBubble::_yellowPaint);
}

void Car::Describe(Engine::TypeBuilder<Car>& type) {
    Engine::DescribeEnum<CarModel>({{"Model1", CarModel::Model1},
                                    {"Model2", CarModel::Model2},
                                    {"Model3", CarModel::Model3},
                                    {"Model4", CarModel::Model4},
                                    {"ModelVIP", CarModel::ModelVIP}});
    type.Name("Garage.Car").Base<Engine::Component>();
    type.Field("_collider", &Car::_collider)
        .Field("_exitStantDelay", &Car::_exitStantDelay)
        .Field("_playerSpline", &Car::_playerSpline)
        .Field("_moneySpawnTarget", &Car::_moneySpawnTarget)
        .Field("_readyFX", &Car::_readyFX)
        .Field("_bubble", &Car::_bubble)
        .Field("_bodyMeshRenderer", &Car::_bodyMeshRenderer)
        .Field("_otherMeshRenderers", &Car::_otherMeshRenderers)
        .Field("_audioObjectStarting", &Car::_audioObjectStarting)
        .Field("_audioObjectDriving", &Car::_audioObjectDriving)
        .Field("_audioObjectStopping", &Car::_audioObjectStopping)
        .Field("_audioObjectWaiting", &Car::_audioObjectWaiting)
        .Field("ModelType", &Car::ModelType);
}

void Car::OnCreated() {
    // The car's own delay holds until Parked replaces it with the one of a station.
    _actualDelay = _exitStantDelay;
}

void Car::OnDestroyed() {
    // SetData made this object for this car alone, so it goes with the car.
    Engine::Asset::Discard(_data.Get());
}

// The first call makes the data object and later calls refill the same one, so a car can be given
// new data without its holders losing the pointer.
void Car::SetData(const CarData& carDataRef) {
    if (!_data) _data = Engine::Ref<CarData>(&Engine::Asset::Make<CarData>(carDataRef.Name()));
    _data->Init(carDataRef);
    // Forces a new search, so specs added or removed since the last call are picked up before they
    // are initialised.
    _specsFound = false;
    for (CarSpec* spec : Specs()) spec->Init(*this);
    // Undoes an earlier DisableCollider when the car is used again.
    if (Engine::BoxCollider* c = _collider.Get()) c->SetEnabled(true);
}

std::vector<CarSpec*> Car::Specs() {
    // A flag is used instead of testing for an empty list, so a car without specs is not searched
    // on each call.
    if (!_specsFound) {
        std::vector<CarSpec*> found;
        GetComponents(found);
        _specs.clear();
        for (CarSpec* s : found) _specs.emplace_back(s);
        _specsFound = true;
    }
    std::vector<CarSpec*> out;
    // Specs destroyed since the search are left out, so callers get no null pointers.
    for (auto& s : _specs)
        if (s) out.push_back(s.Get());
    return out;
}

std::vector<Engine::MeshRenderer*> Car::OtherMeshRenderers() const {
    std::vector<Engine::MeshRenderer*> out;
    for (auto& r : _otherMeshRenderers)
        if (r) out.push_back(r.Get());
    return out;
}

// The search is repeated for as long as nothing is found, so a controller added later is still
// picked up.
CarSplineController* Car::SplineController() {
    if (!_currentSplineController)
        _currentSplineController = Engine::Ref<CarSplineController>(GetComponent<CarSplineController>());
    return _currentSplineController.Get();
}

// The texture sits on the body renderer's object, not on the car's; without a body renderer the
// result is null.
Engine::PaintableTexture* Car::GetPaintableTexture() {
    if (!_paintableTexture && _bodyMeshRenderer)
        _paintableTexture =
            Engine::Ref<Engine::PaintableTexture>(_bodyMeshRenderer->GetComponent<Engine::PaintableTexture>());
    return _paintableTexture.Get();
}

// A collider 4 long with a local z scale of 1.5 gives 6. Scales of parent objects are not
// included, and a car without a collider has length 0.
float Car::Length() const {
    const Engine::BoxCollider* c = _collider.Get();
    return c ? c->Size().z * c->GetTransform().LocalScale().z : 0.0f;
}

float Car::WashDuration() const {
    return Engine::Time::Now() - _startWashTime;
}

// Without a spline the car's own position is the answer, whatever point was asked for.
Engine::Vector3 Car::GetNearestPosition(const Engine::Vector3& position) const {
    const Engine::Spline* s = _playerSpline.Get();
    return s ? s->NearestPoint(position) : GetTransform().Position();
}

void Car::SetIsMoving(bool value) {
    // Set before the early returns, so the state is right even when no sound is started.
    _isMoving = value;
    using BriskTools::AudioManager::AudioObject;
    if (value) {
        AudioObject* start = _audioObjectStarting.Get();
        // Leaving here also avoids queuing a second delayed call while the start sound is still
        // playing.
        if (start && start->IsPlaying()) return;
        if (start) start->Play();
        // A stop does not cancel this call. If the car halts after 1 second, the call still
        // arrives at 1.5, finds _isMoving false and plays nothing.
        Engine::Tween::DelayedCall(this, kDrivingSoundDelay, &Car::PlayDrivingIfStillMoving);
    } else {
        AudioObject* stop = _audioObjectStopping.Get();
        if (stop && stop->IsPlaying()) return;
        if (AudioObject* driving = _audioObjectDriving.Get()) driving->Stop();
        if (stop) stop->Play();
    }
}

void Car::PlayDrivingIfStillMoving() {
    if (_isMoving && _audioObjectDriving) _audioObjectDriving->Play();
}

void Car::Parked(BaseLane& lane) {
    // Taken before the event, so a listener that calls ExitStand at once already gets the
    // station's delay. A lane without a station leaves the earlier delay in place.
    if (const BaseStation* station = lane.GetBaseStation()) _actualDelay = station->CarExitDelay;
    ParkedEvent.Invoke(lane);
}

// The effect needs a finished spec and the caller's wish for it, but the event goes out on each
// update, finished or not.
void Car::DataUpdatedByCarSpec(bool carSpecIsDone, bool withFX) {
    if (carSpecIsDone && withFX && _readyFX) _readyFX->Play();
    _dataUpdatedEvent.Invoke(*this);
}

// ExitEvent fires at once, while the callback comes only after the routine has waited.
void Car::ExitStand(float additionalDelay, Engine::Callback<> callback) {
    ExitEvent.Invoke();
    StartRoutine(ExitStandRoutine(additionalDelay, std::move(callback)));
}

Engine::Routine Car::ExitStandRoutine(float additionalDelay, Engine::Callback<> callback) {
    float start = Engine::Time::Now();
    // The wait comes before the test, so even a zero delay lasts until the end of a frame. The
    // delay is read again each time: 2 from the station plus 0.5 extra gives 2.5 seconds.
    do {
        co_await Engine::EndOfFrame();
    } while (!BriskTools::Core::Extensions::TimeX::IsTimeUp(start, _actualDelay + additionalDelay));
    // Works on a copy because SetData can rebuild _specs during the waits, which would invalidate
    // the loop. The references also turn empty if a spec is destroyed, which ends its wait. Specs
    // are waited for in turn, and one already passed is not checked again.
    for (auto& spec : std::vector<Engine::Ref<CarSpec>>(_specs))
        while (spec && spec->IsUsed()) co_await Engine::EndOfFrame();
    callback();
}

// An icon not set in data gives null, and DisplayBubble then plays the bubble without one.
Engine::ParticleSystem* Car::Icon(BubbleRequest request) const {
    switch (request) {
        case BubbleRequest::FuelRed: return _bubble._redFuel.Get();
        case BubbleRequest::FuelGreen: return _bubble._greenFuel.Get();
        case BubbleRequest::FuelYellow: return _bubble._yellowFuel.Get();
        case BubbleRequest::PaintBlue: return _bubble._bluePaint.Get();
        case BubbleRequest::PaintGreen: return _bubble._greenPaint.Get();
        case BubbleRequest::PaintRed: return _bubble._redPaint.Get();
        case BubbleRequest::PaintYellow: return _bubble._yellowPaint.Get();
    }
    return nullptr;
}

// The main bubble is left out on purpose of this list, as it frames whichever icon comes next. A
// newly added icon has to be listed here too, or it would stay visible beside the next one.
void Car::HideBubbleContents() {
    for (const auto* icon : {&_bubble._emojiWin, &_bubble._emojiOk, &_bubble._emojiLose, &_bubble._emojiWaiting,
                             &_bubble._redFuel, &_bubble._yellowFuel, &_bubble._greenFuel, &_bubble._bluePaint,
                             &_bubble._greenPaint, &_bubble._redPaint, &_bubble._yellowPaint})
        if (Engine::ParticleSystem* p = icon->Get()) p->GetObject().SetActive(false);
}

void Car::DisplayBubble(BubbleRequest request) {
    HideBubbleContents();
    // The icon is switched on before the main bubble plays, so it is in place from the start.
    if (Engine::ParticleSystem* icon = Icon(request)) icon->GetObject().SetActive(true);
    if (_bubble._mainBubble) _bubble._mainBubble->Play();
}

void Car::DisplayBubbleRequest(CarData::EFuelType fuel) {
    switch (fuel) {
        case CarData::EFuelType::Red: DisplayBubble(BubbleRequest::FuelRed); break;
        case CarData::EFuelType::Yellow: DisplayBubble(BubbleRequest::FuelYellow); break;
        // Green and any value without a case of its own end up here.
        default: DisplayBubble(BubbleRequest::FuelGreen); break;
    }
}

// The icon follows the actual type of the station. For another kind of station, or null, nothing
// is called, so a bubble already showing stays as it is.
void Car::DisplayBubbleRequest(BaseStation* station) {
    const CarData* data = _data.Get();
    if (!data) return;
    if (dynamic_cast<FuelStation*>(station)) {
        DisplayBubbleRequest(data->FuelType());
    } else if (dynamic_cast<PaintingStation*>(station)) {
        // The station reads the request its own way: no colour asked for shows green here, not blue.
        switch (data->PaintingRequested()) {
            case CarData::EPaintType::Red: DisplayBubble(BubbleRequest::PaintRed); break;
            case CarData::EPaintType::Yellow: DisplayBubble(BubbleRequest::PaintYellow); break;
            case CarData::EPaintType::Blue: DisplayBubble(BubbleRequest::PaintBlue); break;
            default: DisplayBubble(BubbleRequest::PaintGreen); break;
        }
    }
}

// Null for a car without a fuel spec, so callers have to test the result.
Engine::Transform* Car::FuelTank() {
    FuelCarSpec* spec = TryGetCarSpec<FuelCarSpec>();
    return spec ? spec->TargetPosition() : nullptr;
}

// Green needs its own case because the fallback here is blue, the reverse of the station overload
// above.
void Car::DisplayBubbleRequest(CarData::EPaintType paint) {
    switch (paint) {
        case CarData::EPaintType::Red: DisplayBubble(BubbleRequest::PaintRed); break;
        case CarData::EPaintType::Yellow: DisplayBubble(BubbleRequest::PaintYellow); break;
        case CarData::EPaintType::Green: DisplayBubble(BubbleRequest::PaintGreen); break;
        default: DisplayBubble(BubbleRequest::PaintBlue); break;
    }
}

void Car::DisplayBubbleReaction(BubbleFeedback feedback) {
    HideBubbleContents();
    const Engine::Ref<Engine::ParticleSystem>* emoji = nullptr;
    switch (feedback) {
        case BubbleFeedback::Happy: emoji = &_bubble._emojiWin; break;
        case BubbleFeedback::Ok: emoji = &_bubble._emojiOk; break;
        case BubbleFeedback::Angry: emoji = &_bubble._emojiLose; break;
        case BubbleFeedback::Waiting: emoji = &_bubble._emojiWaiting; break;
    }
    if (emoji && *emoji) (*emoji)->GetObject().SetActive(true);
    // Must come after the emoji is switched on, because PlayWaitingSound stays silent unless it is
    // active in the scene.
    if (feedback == BubbleFeedback::Waiting) PlayWaitingSound();
    if (_bubble._mainBubble) _bubble._mainBubble->Play();
}

// The check also makes a later call silent once another icon has replaced the waiting one or the
// car is hidden.
void Car::PlayWaitingSound() {
    Engine::ParticleSystem* waiting = _bubble._emojiWaiting.Get();
    if (waiting && waiting->GetObject().ActiveInHierarchy() && _audioObjectWaiting) _audioObjectWaiting->Play();
}

// Only the main bubble is stopped; the icon's object stays active until the next display call
// clears it.
void Car::HideBubble() {
    if (_bubble._mainBubble) _bubble._mainBubble->Stop();
}

void Car::ClearMaskController(Engine::Texture* texture, const Engine::Color& color) {
    // A car without a paintable body ignores the request.
    if (Engine::PaintableTexture* p = GetPaintableTexture()) p->Clear(texture, color);
}

// Lasts until the next SetData, which switches the collider on again.
void Car::DisableCollider() {
    if (Engine::BoxCollider* c = _collider.Get()) c->SetEnabled(false);
}

}  // namespace Garage
