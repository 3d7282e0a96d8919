/*
 * Runs the pumping of a car's flat tires and the body's movement while it goes on. Init reads from
 * the car's data which tires are flat, listens to those wheels' triggers and lowers the body;
 * parking at an inflating station then offers the flat wheels. OnCharacterEnter records the pumper
 * and hands OnFillTireUpdate and OnFillTireEnded to the character's tap interaction, which reports
 * back with the wheel's trigger. That trigger is the key throughout: it picks the tire, the
 * inflated flag and the pumper slot. The two inflated flags decide when the car is done.
 */
#include "game/flow/cars/tire_inflating_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/tire_inflating_station.h"

namespace Garage {

void TireInflatingCarSpec::Describe(Engine::TypeBuilder<TireInflatingCarSpec>& type) {
    type.Name("Garage.TireInflatingCarSpec").Base<CarSpec>();
    type.Field("_backTire", &TireInflatingCarSpec::_backTire)
        .Field("_frontTire", &TireInflatingCarSpec::_frontTire)
        .Field("_tweenBumpSpeed", &TireInflatingCarSpec::_tweenBumpSpeed)
        .Field("_localZBumpMin", &TireInflatingCarSpec::_localZBumpMin)
        .Field("_localZBumpMax", &TireInflatingCarSpec::_localZBumpMax)
        .Field("_localXBumpMax", &TireInflatingCarSpec::_localXBumpMax)
        .Field("_yHeigthBefore", &TireInflatingCarSpec::_yHeigthBefore)
        .Field("_yHeigthAfter", &TireInflatingCarSpec::_yHeigthAfter);
}

// Null when there is no car or it has no body renderer, so callers test the result before they
// move anything.
Engine::Transform* TireInflatingCarSpec::Body() const {
    Car* car = GetCar();
    Engine::MeshRenderer* body = car ? car->BodyMeshRenderer() : nullptr;
    return body ? &body->GetTransform() : nullptr;
}

// A null trigger matches neither wheel, even if a wheel has no trigger of its own.
bool TireInflatingCarSpec::IsBack(const TriggerEvent* trigger) const {
    return trigger && _backTire && _backTire->Trigger() == trigger;
}

bool TireInflatingCarSpec::IsFront(const TriggerEvent* trigger) const {
    return trigger && _frontTire && _frontTire->Trigger() == trigger;
}

// Any trigger that is not the back wheel's gets the front slot, a foreign one included, so callers
// check IsBack and IsFront first.
Engine::Ref<CharacterController>& TireInflatingCarSpec::PumperOf(const TriggerEvent* trigger) {
    return IsBack(trigger) ? _backCharacter : _frontCharacter;
}

void TireInflatingCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    const CarData* data = car.Data();
    // With no data a tire counts as inflated, so such a car is not flat and keeps its pose.
    _isBackTireInflated = !data || data->IsBackTireInflated();
    _isFrontTireInflated = !data || data->IsFrontTireInflated();
    _backCharacter = _frontCharacter = nullptr;
    auto setUp = [this](Wheel* wheel, bool inflated) {
        if (!wheel) return;
        if (TriggerEvent* trigger = wheel->Trigger()) {
            // Removing before adding keeps one subscription however often Init runs, and drops the
            // old one when the tire is sound this time.
            trigger->OnEnterEvent.Remove(this, &TireInflatingCarSpec::OnCharacterEnter);
            if (!inflated) trigger->OnEnterEvent.Add(this, &TireInflatingCarSpec::OnCharacterEnter);
        }
        wheel->Init(inflated, 0);
    };
    setUp(_backTire.Get(), _isBackTireInflated);
    setUp(_frontTire.Get(), _isFrontTireInflated);
    // Only a car with a flat tire sits low and leans; a sound one is left as it is.
    if (!HasFlatTire()) return;
    if (Engine::Transform* body = Body()) {
        // With the default settings the flat pose is a roll of -5 degrees at a local height of
        // -0.1.
        body->SetLocalEulerAngles({0, 0, _localZBumpMin});
        body->SetLocalPosition({0, _yHeigthBefore, 0});
    }
}

Engine::Transform* TireInflatingCarSpec::BackTireShape() const {
    Engine::Shape* shape = _backTire ? _backTire->Shape() : nullptr;
    return shape ? &shape->GetTransform() : nullptr;
}

Engine::Transform* TireInflatingCarSpec::FrontTireShape() const {
    Engine::Shape* shape = _frontTire ? _frontTire->Shape() : nullptr;
    return shape ? &shape->GetTransform() : nullptr;
}

// The back wheel comes first: with both flat the target is the back marker, and it moves to the
// front one once the back is full.
Engine::Transform* TireInflatingCarSpec::TargetPosition() const {
    if (!_isBackTireInflated) return BackTireShape();
    if (!_isFrontTireInflated) return FrontTireShape();
    return nullptr;
}

Engine::Transform* TireInflatingCarSpec::TryGetOtherTire(const TriggerEvent* trigger) const {
    if (IsFront(trigger)) return _isBackTireInflated ? nullptr : BackTireShape();
    if (IsBack(trigger)) return _isFrontTireInflated ? nullptr : FrontTireShape();
    return nullptr;
}

// The stored slot alone proves nothing, because it is not cleared when a character walks away. The
// character's current state must also be linked to a car and hold this very trigger, so a stale
// slot does not block the wheel for the next one.
CharacterController* TireInflatingCarSpec::PumpingCharacter(const TriggerEvent* trigger) const {
    CharacterController* c = IsBack(trigger)    ? _backCharacter.Get()
                             : IsFront(trigger) ? _frontCharacter.Get()
                                                : nullptr;
    auto* state = c ? dynamic_cast<CharacterStates::TireInflatingState*>(c->CurrentState()) : nullptr;
    // One who has put the pump down or gone to another wheel pumps this one no more.
    return state && state->IsLinkedToACar() && state->TireTrigger() == trigger ? c : nullptr;
}

void TireInflatingCarSpec::OnCarParked(BaseLane& lane) {
    // Parking on any other kind of lane leaves the wheels and the used and done flags untouched.
    if (!dynamic_cast<TireInflatingStation*>(lane.GetBaseStation())) return;
    _isUsed = true;
    _isDone = false;
    if (!HasFlatTire()) {
        // Nothing to pump: say so at once, or the car would wait on its stand for good.
        _isUsed = false;
        // The flags are set before the car is told, so whatever reacts to the update finds the
        // spec already done.
        _isDone = true;
        if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, false);
        return;
    }
    if (!_isBackTireInflated && _backTire) _backTire->Active();
    if (!_isFrontTireInflated && _frontTire) _frontTire->Active();
}

void TireInflatingCarSpec::OnCarExit() {
    Car* car = GetCar();
    BaseLane* lane = car ? car->CurrentLane.Get() : nullptr;
    if (!lane || !dynamic_cast<TireInflatingStation*>(lane->GetBaseStation())) return;
    // StopBodyTween may put the flat lean back, so it has to run before the body is levelled.
    StopBodyTween();
    if (Engine::Transform* body = Body()) body->SetLocalEulerAngles({0, 0, 0});
}

// A killed rock leaves the body at whatever angle it had reached. Resetting it to the lean gives
// the next rock a fixed start; without that, quick pumps would make the angle drift. With no rock
// running the body is not touched.
void TireInflatingCarSpec::StopBodyTween() {
    if (!_carBodyTween.IsActive()) return;
    _carBodyTween.Kill();
    if (Engine::Transform* body = Body()) body->SetLocalEulerAngles({0, 0, _localZBumpMin});
}

void TireInflatingCarSpec::OnCharacterEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    auto* character = collider.GetObject().GetComponent<CharacterController>();
    // Merely walking in is not enough: the character must currently be in its own tire inflating
    // state. The cast brings both pointers to the same base type for the comparison.
    if (!character || !character->TireInflatingState() ||
        character->CurrentState() != static_cast<CharacterStates::BaseState*>(character->TireInflatingState()))
        return;
    if ((IsBack(&trigger) && _isBackTireInflated) || (IsFront(&trigger) && _isFrontTireInflated)) return;
    if (!IsBack(&trigger) && !IsFront(&trigger)) return;
    // The wheel is another character's while it pumps it.
    if (CharacterController* other = PumpingCharacter(&trigger); other && other != character) return;
    // The slot is taken before the interaction starts. The same character coming back in passes
    // the check above and simply starts again.
    PumperOf(&trigger) = character;
    if (Wheel* wheel = IsBack(&trigger) ? _backTire.Get() : _frontTire.Get()) wheel->StopShiningFX();
    character->StartSpamTouchInteraction(
        &trigger, Engine::Callback<TriggerEvent*, float>::Bind(this, &TireInflatingCarSpec::OnFillTireUpdate),
        Engine::Callback<TriggerEvent*>::Bind(this, &TireInflatingCarSpec::OnFillTireEnded));
    if (Car* car = GetCar()) character->LinkToTire(*car, trigger);
}

// Runs for a pump in progress: swells the tire to the given ratio and restarts the body's rock.
void TireInflatingCarSpec::OnFillTireUpdate(TriggerEvent* trigger, float ratio) {
    if (!HasFlatTire()) return;
    const bool back = IsBack(trigger);
    if (!back && !IsFront(trigger)) return;
    if (back ? _isBackTireInflated : _isFrontTireInflated) return;  // a late pump on a full tire
    if (Wheel* wheel = back ? _backTire.Get() : _frontTire.Get()) wheel->UpdateVisual(ratio);
    Engine::Transform* body = Body();
    if (!body) return;
    // With the defaults the back wheel gives a pitch of 4, the front one -4, and the roll goes
    // from -5 up to 2.
    const Engine::Vector3 rock{back ? _localXBumpMax : -_localXBumpMax, 0, _localZBumpMax};
    StopBodyTween();
    // Two yoyo loops are one swing out and one back, so the body ends where it began: 2 x 0.099 s,
    // about 0.2 s in all.
    _carBodyTween = Engine::Tween::LocalRotate(*body, rock, _tweenBumpSpeed)
                        .SetLoops(2, Engine::LoopType::Yoyo)
                        .SetEase(Engine::Ease::InOutSine);
}

void TireInflatingCarSpec::OnFillTireEnded(TriggerEvent* trigger) {
    const bool back = IsBack(trigger);
    if (!back && !IsFront(trigger)) return;
    // A tire is filled once: an end that comes again finishes nothing.
    if (back ? _isBackTireInflated : _isFrontTireInflated) return;
    StopBodyTween();
    Engine::Transform* body = Body();
    // StopBodyTween resets the angles only if a rock was running, so the lean is set here for the
    // other case too.
    if (body) body->SetLocalEulerAngles({0, 0, _localZBumpMin});
    if (back) {
        // The flag must change before the HasFlatTire checks below, which decide between a
        // half-finished car and a done one.
        _isBackTireInflated = true;
        if (_backTire) _backTire->Unactive();
    } else {
        _isFrontTireInflated = true;
        if (_frontTire) _frontTire->Unactive();
    }
    if (body && HasFlatTire()) {
        // Tilts the body toward the tire just filled while the other is flat: 1.5 x 4 gives 6
        // degrees of pitch, positive for the back and negative for the front.
        const float tilt = 1.5f * _localXBumpMax * (back ? 1.0f : -1.0f);
        Engine::Tween::LocalRotate(*body, body->LocalEulerAngles() + Engine::Vector3(tilt, 0, 0), kTiltDuration);
    }
    // Copied out first, since the slot is emptied now but the character is still needed for the
    // unlinking at the end.
    Engine::Ref<CharacterController> pumper = PumperOf(trigger);
    PumperOf(trigger) = nullptr;
    Car* car = GetCar();
    if (!HasFlatTire()) {
        _isUsed = false;
        _isDone = true;
        if (car) car->DataUpdatedByCarSpec(true, true);
        if (body) {
            // Both tires are full: the lean is dropped at once, while the height eases from -0.1
            // to 0.1 with the defaults.
            body->SetLocalEulerAngles({0, 0, 0});
            Engine::Tween::LocalMoveY(*body, _yHeigthAfter, kTiltDuration);
        }
        return;
    }
    if (car) car->DataUpdatedByCarSpec(false, true);
    if (body) body->SetLocalPosition({0, _yHeigthBefore, 0});
    // Only the one who pumped this tire lets go of it.
    if (CharacterController* c = pumper.Get()) {
        auto* state = dynamic_cast<CharacterStates::TireInflatingState*>(c->CurrentState());
        // The pumper may have moved on to another wheel by now; unlinking it then would break off
        // that work.
        if (state && state->TireTrigger() == trigger) c->UnlinkToTire();
    }
}

}  // namespace Garage
