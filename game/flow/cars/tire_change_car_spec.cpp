/*
 * Changes one wheel of a car on a lift. Init picks the wheel, the lift callbacks raise the car and
 * open the wheel's trigger, and contacts with that trigger reach TryStartWork. It runs once to
 * take the old tire off, ending in OnTireRemoved, and once to put the new one on, ending in
 * OnTireFitted; IsBrokenTireRemoved tells the two apart. CharacterInteractsWithTire and
 * _characterAtWork together keep the wheel to one character. The car is reported done after it has
 * come down again, or on parking when it has no wheel to change.
 */
#include "game/flow/cars/tire_change_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "game/characters/states/no_tool_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/tire_change_station.h"

namespace Garage {

namespace {
void SetObjectActive(Engine::Component* component, bool value) {
    if (component) component->GetObject().SetActive(value);
}

// Takes the tween by reference and returns the same one, so callers need a named tween, not a
// temporary.
Engine::Tween& Eased(Engine::Tween& tween, const Engine::AnimationCurve& curve) {
    // An empty curve would hold every tween at its start.
    if (!curve.Keys().empty()) tween.SetEase(curve);
    return tween;
}
}  // namespace

// BrokenTireRemoved is registered with the settings, but Init resets it for every tire, so a
// stored value doesn't last.
void TireChangeCarSpec::STire::Describe(Engine::TypeBuilder<STire>& type) {
    type.Name("Garage.TireChangeCarSpec.STire");
    type.Field("RepairedTire", &STire::RepairedTire)
        .Field("BrokenTire", &STire::BrokenTire)
        .Field("BrokenTireRemoved", &STire::BrokenTireRemoved)
        .Field("Trigger", &STire::Trigger)
        .Field("NoTireFX", &STire::NoTireFX)
        .Field("Shape", &STire::Shape)
        .Field("TutoTarget", &STire::TutoTarget);
}

void TireChangeCarSpec::Describe(Engine::TypeBuilder<TireChangeCarSpec>& type) {
    type.Name("Garage.TireChangeCarSpec").Base<CarSpec>();
    type.Field("_tires", &TireChangeCarSpec::_tires).Field("_carShadow", &TireChangeCarSpec::_carShadow);
}

// The one range check for the wheel index, on which the other methods rely. An index outside the
// list means no wheel to change: 4 on a car with four tires gives null. The pointer leads into
// _tires and must not be kept across a change to that list.
TireChangeCarSpec::STire* TireChangeCarSpec::Missing() {
    if (MissingTireIndex < 0 || MissingTireIndex >= static_cast<int32_t>(_tires.size())) return nullptr;
    return &_tires[static_cast<size_t>(MissingTireIndex)];
}

const TireChangeCarSpec::STire* TireChangeCarSpec::MissingTire() const {
    // The cast only lets const callers share the range check; nothing is modified.
    return const_cast<TireChangeCarSpec*>(this)->Missing();
}

Engine::Transform* TireChangeCarSpec::TargetPosition() const {
    const STire* tire = MissingTire();
    return tire && tire->Shape ? &tire->Shape->GetTransform() : nullptr;
}

Engine::Transform* TireChangeCarSpec::TutoTargetPosition() const {
    const STire* tire = MissingTire();
    return tire ? tire->TutoTarget.Get() : nullptr;
}

Engine::Shape* TireChangeCarSpec::TargetShape() const {
    const STire* tire = MissingTire();
    return tire ? tire->Shape.Get() : nullptr;
}

Engine::Transform* TireChangeCarSpec::GetTargetTireTrigger() const {
    const STire* tire = MissingTire();
    return tire && tire->Trigger ? &tire->Trigger->GetTransform() : nullptr;
}

void TireChangeCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    // Both calls find their wheel through MissingTireIndex, so they must run before it changes.
    // Afterwards the old wheel would keep its handlers.
    ListenToTrigger(false);
    ListenToBrokenTire(false);
    CharacterInteractsWithTire = false;
    _characterAtWork = nullptr;
    IsLifted = false;
    const CarData* data = car.Data();
    MissingTireIndex = data ? data->MissingTire() : kNoTire;
    // Every car model carries this requirement; in a world without a tire
    // change station its wheels stay as they are.
    if (!Engine::Runtime::Current().Scenes().FindObjectOfType<TireChangeStation>(true)) MissingTireIndex = kNoTire;
    for (size_t j = 0; j < _tires.size(); ++j) {
        STire& tire = _tires[j];
        // With index 2 on a car with four tires, wheel 2 shows its broken tire and effect while 0,
        // 1 and 3 show the repaired one.
        const bool missing = static_cast<int32_t>(j) == MissingTireIndex;
        SetObjectActive(tire.RepairedTire.Get(), !missing);
        SetObjectActive(tire.BrokenTire.Get(), missing);
        tire.BrokenTireRemoved = false;
        // Every broken tire gets index 0, whatever its wheel; OnBrokenTireReturn ignores the index
        // and uses the missing wheel.
        if (Tools::CarPart* broken = tire.BrokenTire.Get()) broken->Initialize(true, 0, &car);
        SetObjectActive(tire.NoTireFX.Get(), missing);
        // The trigger and shape stay hidden until OnLiftStartComplete, so nobody can work on a car
        // still on the ground.
        SetObjectActive(tire.Trigger.Get(), false);
        SetObjectActive(tire.Shape.Get(), false);
    }
    ListenToBrokenTire(true);
    IsBrokenTireRemoved = false;
    IsNewTirePlaced = false;
}

void TireChangeCarSpec::ListenToTrigger(bool listen) {
    STire* tire = Missing();
    TriggerEvent* trigger = tire ? tire->Trigger.Get() : nullptr;
    if (!trigger) return;
    // Removing first on every call means that listening twice still leaves one handler per event.
    trigger->OnEnterEvent.Remove(this, &TireChangeCarSpec::OnCharacterEnter);
    trigger->OnStayEvent.Remove(this, &TireChangeCarSpec::OnCharacterStay);
    trigger->OnExitEvent.Remove(this, &TireChangeCarSpec::OnCharacterExit);
    if (!listen) return;
    trigger->OnEnterEvent.Add(this, &TireChangeCarSpec::OnCharacterEnter);
    trigger->OnStayEvent.Add(this, &TireChangeCarSpec::OnCharacterStay);
    trigger->OnExitEvent.Add(this, &TireChangeCarSpec::OnCharacterExit);
}

void TireChangeCarSpec::ListenToBrokenTire(bool listen) {
    STire* tire = Missing();
    Tools::CarPart* broken = tire ? tire->BrokenTire.Get() : nullptr;
    if (!broken) return;
    broken->OnBrokenReturnToCar.Remove(this, &TireChangeCarSpec::OnBrokenTireReturn);
    if (listen) broken->OnBrokenReturnToCar.Add(this, &TireChangeCarSpec::OnBrokenTireReturn);
}

// Prepares the car for the lift and leaves the wheel's trigger closed. At any other kind of
// station, or in a lane without one, nothing happens.
void TireChangeCarSpec::OnCarParked(BaseLane& lane) {
    if (!dynamic_cast<TireChangeStation*>(lane.GetBaseStation())) return;
    IsLifted = false;
    _isDone = false;
    STire* tire = Missing();
    if (!tire) {
        // No wheel of this car to change: done at once, or the car would hold its lane for good.
        _isDone = true;
        if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, false);
        return;
    }
    SetObjectActive(tire->NoTireFX.Get(), false);
}

void TireChangeCarSpec::OnStartLiftUp(float duration, const Engine::AnimationCurve& curve) {
    Engine::Transform* shadow = _carShadow.Get();
    if (shadow) {
        // Scale and parent are noted before the shadow is detached, because OnStartLiftDown needs
        // both to work out the size to return to.
        _shadowStartScale = shadow->LocalScale();
        _shadowStartParent = shadow->Parent();
        shadow->SetParent(nullptr);  // it stays on the ground
    }
    Engine::Tween::LocalMoveY(GetTransform(), kLiftedHeight, duration);
    if (shadow) {
        // The shadow shrinks to half its noted scale as the car rises: 2 becomes 1.
        Engine::Tween scale = Engine::Tween::Scale(*shadow, _shadowStartScale * 0.5f, duration);
        Eased(scale, curve);
    }
}

void TireChangeCarSpec::OnLiftStartComplete() {
    // Must be set before contacts arrive, since TryStartWork and IsWheelFree turn everyone away
    // until the car is up.
    IsLifted = true;
    STire* tire = Missing();
    if (!tire) return;
    SetObjectActive(tire->Trigger.Get(), true);
    SetObjectActive(tire->Shape.Get(), true);
    tire->BrokenTireRemoved = false;
    ListenToTrigger(true);
}

void TireChangeCarSpec::OnCharacterEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    // An arrival may be refused openly, hence the true. The stay handler passes false, as it would
    // otherwise refuse a waiting character again and again.
    if (auto* character = collider.GetObject().GetComponent<CharacterController>())
        TryStartWork(*character, trigger, true);
}

void TireChangeCarSpec::OnCharacterStay(Engine::Collider& collider, TriggerEvent& trigger) {
    // One who waited in the trigger (with the new tire, for the broken one
    // to come off) starts once the wheel is ready for it; never refused here.
    if (auto* character = collider.GetObject().GetComponent<CharacterController>();
        character && CanWorkAtWheel(*character))
        TryStartWork(*character, trigger, false);
}

CharacterController* TireChangeCarSpec::CharacterAtWork() const {
    return _characterAtWork.Get();
}

bool TireChangeCarSpec::IsWheelFree() const {
    return IsLifted && !CharacterInteractsWithTire && !_characterAtWork;
}

// New tire in hand: the old one must be off. Broken tire in hand: never. Empty hands: the old one
// must still be on.
bool TireChangeCarSpec::CanWorkAtWheel(CharacterController& character) const {
    const STire* tire = MissingTire();
    if (!tire || !IsWheelFree()) return false;
    // The current state is tested, so a part counts as held only while the character is in the
    // repair state.
    auto* repair = dynamic_cast<CharacterStates::RepairState*>(character.CurrentState());
    const Tools::CarPart* held = repair ? repair->HeldPart() : nullptr;
    if (held) return IsBrokenTireRemoved && !held->IsBroken;
    return dynamic_cast<CharacterStates::NoToolState*>(character.CurrentState()) && !tire->BrokenTireRemoved;
}

void TireChangeCarSpec::TryStartWork(CharacterController& character, TriggerEvent& trigger, bool refuse) {
    // One character at the wheel: nobody else starts until the one in the
    // ring is done or gone, even if someone else's leaving cleared the flag.
    if (!IsLifted || CharacterInteractsWithTire || _characterAtWork) return;
    STire* tire = Missing();
    Car* car = GetCar();
    if (!tire || !car) return;
    // Sent before the hands are checked, so listeners also hear of arrivals that are then refused.
    CharacterEnteredEvent.Invoke();

    Engine::Callback<> completion;
    bool tireOn = false;
    auto* repair = dynamic_cast<CharacterStates::RepairState*>(character.CurrentState());
    Tools::CarPart* held = repair ? repair->HeldPart() : nullptr;
    if (IsBrokenTireRemoved && held && !held->IsBroken) {
        // Fitting: the new tire shows a little out of its hub and slides on at the end.
        if (Tools::CarPart* fitted = tire->RepairedTire.Get()) {
            Engine::Transform& t = fitted->GetTransform();
            // Kept for OnTireFitted, which slides the tire back to this place.
            _fitLocalPosition = t.LocalPosition();
            t.SetLocalPosition(_fitLocalPosition + Engine::Vector3(kFitOffset, 0, 0));
            fitted->GetObject().SetActive(true);
        }
        // Called while the repair state is still current; SetState below replaces it.
        repair->FixPartOnCar();
        completion = Engine::Callback<>::Bind(this, [this] { OnTireFitted(); });
        tireOn = true;
    } else {
        auto* noTool = dynamic_cast<CharacterStates::NoToolState*>(character.CurrentState());
        // Refuses a new tire brought before the old one is off, a broken tire in hand, and empty
        // hands once the old tire is gone.
        if (!noTool || tire->BrokenTireRemoved) {
            if (refuse) character.StartAutoInteraction(false, {}, -1);
            return;
        }
        // Removal has to know who gets the tire, so the callback holds the character; fitting
        // needs only the wheel.
        completion = Engine::Callback<>::Bind(
            this, [this, who = Engine::Ref<CharacterController>(&character)] { OnTireRemoved(who); });
    }
    // The wheel is claimed only after the last early return, so a refused character doesn't block
    // it for others.
    CharacterInteractsWithTire = true;
    _characterAtWork = &character;
    character.SetState("TireChangeState");
    character.LinkToTireChange(*car, trigger);
    character.StartTapTimingInteraction(std::move(completion), tireOn);
}

void TireChangeCarSpec::OnTireRemoved(Engine::Ref<CharacterController> character) {
    STire* tire = Missing();
    if (!tire) return;
    // Both marks are set before the event, so its listeners see the tire as off. From here on
    // CanWorkAtWheel asks for a new tire.
    tire->BrokenTireRemoved = true;
    IsBrokenTireRemoved = true;
    BrokenTireUpdate.Invoke();
    Tools::CarPart* broken = tire->BrokenTire.Get();
    CharacterController* who = character.Get();
    // With no tire or nobody to carry it there is no flight whose end would free the wheel, so it
    // is freed here.
    if (!broken || !who) {
        CharacterInteractsWithTire = false;
        _characterAtWork = nullptr;
        return;
    }
    who->SwitchCarPart(broken);
    CharacterStates::RepairState* repair = who->RepairState();
    if (repair) repair->SetCarPart(broken);
    Engine::Transform* hand = repair ? repair->ToolTransform() : nullptr;
    if (!hand) {
        CharacterInteractsWithTire = false;
        _characterAtWork = nullptr;
        return;
    }
    Engine::Ref<Engine::Transform> handRef(hand);
    Engine::Ref<Tools::CarPart> part(broken);
    // The wheel stays claimed while the tire flies, unless the character leaves the trigger first.
    // The callback tests both references again because the hand or the tire may be gone by then.
    Engine::Tween::Move(broken->GetTransform(), hand->Position(), kTireMoveDuration)
        .OnComplete(this, [this, handRef, part] {
            if (part && handRef) {
                Engine::Transform& t = part->GetTransform();
                t.SetParent(handRef.Get(), false);
                t.SetLocalPosition({0, 0, 0});
                t.SetLocalRotation({1, 0, 0, 0});
            }
            CharacterInteractsWithTire = false;
            _characterAtWork = nullptr;
        });
}

// Ends the work at the wheel but doesn't mark the car done; that waits for OnLiftEndCompleted.
void TireChangeCarSpec::OnTireFitted() {
    STire* tire = Missing();
    if (tire)
        if (Tools::CarPart* fitted = tire->RepairedTire.Get())
            Engine::Tween::LocalMove(fitted->GetTransform(), _fitLocalPosition, kTireMoveDuration);
    // Leaving the wheel still frees it; only new work there ends.
    if (TriggerEvent* trigger = tire ? tire->Trigger.Get() : nullptr) {
        trigger->OnEnterEvent.Remove(this, &TireChangeCarSpec::OnCharacterEnter);
        trigger->OnStayEvent.Remove(this, &TireChangeCarSpec::OnCharacterStay);
    }
    ListenToBrokenTire(false);
    IsNewTirePlaced = true;
    // The wheel is released before NewTirePlaced goes out, so listeners find the tire placed and
    // nobody at work.
    CharacterInteractsWithTire = false;
    _characterAtWork = nullptr;
    NewTirePlaced.Invoke(*this);
}

void TireChangeCarSpec::OnCharacterExit(Engine::Collider& collider, TriggerEvent&) {
    auto* character = collider.GetObject().GetComponent<CharacterController>();
    if (!character) return;
    // Anyone's leaving clears this flag, but only the worker's own leaving clears
    // _characterAtWork. If A is working and B walks out, the flag drops, yet A's reference still
    // keeps C from starting.
    CharacterInteractsWithTire = false;
    if (_characterAtWork.Get() == character) _characterAtWork = nullptr;
    character->StopAutoInteractionBench();
    CharacterExitEvent.Invoke();
}

void TireChangeCarSpec::OnBrokenTireReturn(int, Tools::CarPart&) {
    // After OnTireRemoved these marks are already set and setting them again changes nothing.
    IsBrokenTireRemoved = true;
    if (STire* tire = Missing()) tire->BrokenTireRemoved = true;
    BrokenTireUpdate.Invoke();
    BrokenTireReturned.Invoke(CarData::Trunk);
}

void TireChangeCarSpec::OnStartLiftDown(float duration, const Engine::AnimationCurve& curve) {
    Engine::Transform* shadow = _carShadow.Get();
    if (!shadow) return;
    const Engine::Transform* parent = _shadowStartParent.Get();
    const float parentScale = parent ? parent->LocalScale().x : 1.0f;
    // The shadow is still detached, so its noted local scale is multiplied by the former parent's.
    // A scale of 0.5 under a parent of 2 gives a target of 1. Only the parent's x is read, which
    // presumes equal scaling on all axes.
    Engine::Tween scale = Engine::Tween::Scale(*shadow, _shadowStartScale * parentScale, duration);
    Eased(scale, curve);
}

void TireChangeCarSpec::OnLiftEndCompleted() {
    // The shadow rejoins the car only once it is down, so it stays on the ground throughout the
    // descent.
    if (Engine::Transform* shadow = _carShadow.Get()) shadow->SetParent(&GetTransform());
    _isDone = true;
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, true);
}

}  // namespace Garage
