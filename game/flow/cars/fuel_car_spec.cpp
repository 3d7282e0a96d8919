/*
 * Runs the fuel requirement from the empty tank to the finished fill. Init reads the request and
 * arms the trigger handlers, parking at a fuel station reveals marker and trigger, and entering or
 * staying there with a gun leads to TryStartFill. That method hands the character a callback
 * ending in OnFillFuelEnded, which judges the result, drops the subscriptions and tells the car.
 * _isFuelEmpty gates the whole path: Init sets it for a request with an unfilled tank, and the
 * first accepted report clears it. _currentCharacter says whose fill counts, _failListened whose
 * overfill event is subscribed.
 */
#include "game/flow/cars/fuel_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/character_controller.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/fuel_station.h"

namespace Garage {

void FuelCarSpec::Describe(Engine::TypeBuilder<FuelCarSpec>& type) {
    type.Name("Garage.FuelCarSpec").Base<CarSpec>();
    type.Field("_visual", &FuelCarSpec::_visual)
        .Field("_trigger", &FuelCarSpec::_trigger)
        .Field("_shiningFX", &FuelCarSpec::_shiningFX)
        .Field("_fillingToMuchFX", &FuelCarSpec::_fillingToMuchFX)
        .Field("_goodSmokeFXs", &FuelCarSpec::_goodSmokeFXs)
        .Field("_badSmokeFXs", &FuelCarSpec::_badSmokeFXs)
        .Field("FuelTankShape", &FuelCarSpec::FuelTankShape);
}

CarData::EFuelType FuelCarSpec::FuelType() const {
    const Car* car = GetCar();
    const CarData* data = car ? car->Data() : nullptr;
    return data ? data->FuelType() : CarData::EFuelType::None;
}

// Reads the request, not the progress: it stays true after a fill, whereas IsFuelEmpty turns
// false.
bool FuelCarSpec::AsksForFuel() const {
    const Car* car = GetCar();
    const CarData* data = car ? car->Data() : nullptr;
    return data && !data->IsFuel();
}

CharacterController* FuelCarSpec::CurrentCharacter() const {
    return _currentCharacter.Get();
}

void FuelCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    ListenToFillingUpFail(nullptr, false);
    _currentCharacter = nullptr;
    _isFuelEmpty = false;
    _isPerfectFillingUp = false;
    const CarData* data = car.Data();
    if (data && !data->IsFuel()) {
        _isFuelEmpty = true;
        _isWrongFuel = false;
        ListenToTrigger(true);
    }
    // Marker and trigger stay off until OnCarParked finds a fuel station under the car.
    SetMarkerShown(false);
    SetActiveGoodSmoke(false);
    SetActiveBadSmoke(false);
    // The marker's holder rides on the body, so marker, trigger and outline follow it.
    Engine::SceneObject* marker = _visual.Get();
    Engine::Transform* holder = marker ? marker->GetTransform().Parent() : nullptr;
    // The marker may hang directly on the body, which makes the body its holder; the last test
    // keeps the body from being made its own parent.
    if (Engine::MeshRenderer* body = car.BodyMeshRenderer(); holder && body && holder != &body->GetTransform())
        holder->SetParent(&body->GetTransform(), true);
}

void FuelCarSpec::ListenToTrigger(bool listen) {
    TriggerEvent* trigger = _trigger.Get();
    if (!trigger) return;
    // Once, however often the car is given a request.
    trigger->OnEnterEvent.Remove(this, &FuelCarSpec::OnCharacterEnter);
    trigger->OnStayEvent.Remove(this, &FuelCarSpec::OnCharacterStay);
    // The removals above run in both cases, so passing false simply unsubscribes.
    if (!listen) return;
    trigger->OnEnterEvent.Add(this, &FuelCarSpec::OnCharacterEnter);
    trigger->OnStayEvent.Add(this, &FuelCarSpec::OnCharacterStay);
}

void FuelCarSpec::SetMarkerShown(bool value) {
    if (Engine::SceneObject* marker = _visual.Get()) marker->SetActive(value);
    if (TriggerEvent* trigger = _trigger.Get()) trigger->GetObject().SetActive(value);
}

void FuelCarSpec::OnCarParked(BaseLane& lane) {
    if (!dynamic_cast<FuelStation*>(lane.GetBaseStation())) return;
    if (!_isFuelEmpty) {
        // A full tank has nothing to wait for: say so at once, or the car would hold its lane for good.
        _isUsed = false;
        _isDone = true;
        if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, false);
        return;
    }
    _isUsed = true;
    _isDone = false;
    SetMarkerShown(true);
    if (_shiningFX) _shiningFX->Play();
}

// Being in the fuel state is not enough: the state must also be linked, and to this very car. A
// character who put the gun down or fills another car therefore does not hold this tank.
bool FuelCarSpec::IsFilling(CharacterController& character) const {
    const CharacterStates::FuelState* state = character.FuelState();
    return state && character.CurrentState() == state && state->IsLinkedToACar() && state->GetCar() == GetCar();
}

void FuelCarSpec::OnCharacterEnter(Engine::Collider& collider, TriggerEvent&) {
    if (auto* character = collider.GetObject().GetComponent<CharacterController>()) TryStartFill(*character);
}

void FuelCarSpec::OnCharacterStay(Engine::Collider& collider, TriggerEvent&) {
    // One who came into the trigger empty-handed and took a gun there (a
    // pump stands beside the tank) never enters it again: he starts here.
    auto* character = collider.GetObject().GetComponent<CharacterController>();
    if (!character || IsFilling(*character)) return;
    const CharacterStates::FuelState* state = character->FuelState();
    // Only an unlinked gun may start from here, so a character already linked to some car is left
    // alone.
    if (state && character->CurrentState() == state && !state->IsLinkedToACar()) TryStartFill(*character);
}

void FuelCarSpec::TryStartFill(CharacterController& character) {
    Car* car = GetCar();
    if (!car || !_isFuelEmpty) return;
    CharacterStates::FuelState* state = character.FuelState();
    if (!state || character.CurrentState() != state) return;
    // One character to a tank: a fill under way keeps it. One that was
    // abandoned (its character has put the gun down) frees the tank.
    if (CharacterController* filling = _currentCharacter.Get(); filling && IsFilling(*filling)) return;
    ListenToFillingUpFail(nullptr, false);
    // Set before the interaction starts, because the callback below compares its own character
    // with this field and drops the report if they differ.
    _currentCharacter = &character;
    if (dynamic_cast<PlayerController*>(&character)) ListenToFillingUpFail(&character, true);
    // A green gun at a car that asks for red still starts the gauge, but without a perfect zone.
    const bool withPerfectZone = state->FuelType() == FuelType();
    Engine::Ref<CharacterController> who(&character);
    character.StartPressedInteraction(withPerfectZone,
                                      Engine::Callback<bool, bool>::Bind(this, [this, who](bool perfect, bool faked) {
                                          // A report from a fill the tank has since given to someone else is not this
                                          // fill's.
                                          if (who.Get() != _currentCharacter.Get()) return;
                                          OnFillFuelEnded(perfect, faked);
                                      }));
    // A player whose gauge refused to start is not held at the tank for nothing.
    if (auto* player = dynamic_cast<PlayerController*>(&character); player && !player->IsFilling()) {
        ListenToFillingUpFail(nullptr, false);
        _currentCharacter = nullptr;
        return;
    }
    if (_shiningFX) _shiningFX->Stop();
    // Linking comes last, so a player whose gauge did not start has already been turned away above
    // and is not tied to this car.
    character.LinkFuelTank(*car);
}

void FuelCarSpec::OnFillFuelEnded(bool isPerfectFillingUp, bool isFaked) {
    // The flag doubles as a latch: the first report clears it, and a second one for the same fill
    // ends here.
    if (!_isFuelEmpty) return;
    _isFuelEmpty = false;
    CharacterController* character = _currentCharacter.Get();
    if (character) character->StopPerfectZoneInteraction();
    const CharacterStates::FuelState* state = character ? character->FuelState() : nullptr;
    const bool rightFuel = state && state->FuelType() == FuelType();
    // A faked report always counts as the right fuel. With red requested and a yellow gun, an
    // ordinary report gives wrong fuel and bad smoke, a faked one good smoke.
    _isWrongFuel = !(rightFuel || isFaked);
    SetActiveGoodSmoke(!_isWrongFuel);
    SetActiveBadSmoke(_isWrongFuel);
    _isPerfectFillingUp = isPerfectFillingUp;
    ListenToFillingUpFail(nullptr, false);
    ListenToTrigger(false);
    // Cleared only now, since the fuel comparison above still needs the character's state.
    _currentCharacter = nullptr;
    _isUsed = false;
    _isDone = true;
    SetMarkerShown(false);
    // The car is told last, so whatever reacts to the report reads the final flags and finds the
    // marker hidden.
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, true);
}

void FuelCarSpec::OnPlayFillingUpFail() {
    if (!dynamic_cast<PlayerController*>(_currentCharacter.Get())) return;
    // Unsubscribing first makes the effect play at most once for each fill that was started.
    ListenToFillingUpFail(nullptr, false);
    if (_fillingToMuchFX) _fillingToMuchFX->Play();
}

// Stops listening to the earlier player before following a new one, so at most one is subscribed.
// The removal goes through _failListened because _currentCharacter may already be someone else. A
// character that is not a player is not followed.
void FuelCarSpec::ListenToFillingUpFail(CharacterController* character, bool listen) {
    if (auto* player = dynamic_cast<PlayerController*>(_failListened.Get()))
        player->FillingUpFailEvent.Remove(this, &FuelCarSpec::OnPlayFillingUpFail);
    _failListened = nullptr;
    auto* player = dynamic_cast<PlayerController*>(character);
    if (!listen || !player) return;
    player->FillingUpFailEvent.Add(this, &FuelCarSpec::OnPlayFillingUpFail);
    _failListened = player;
}

void FuelCarSpec::SetActiveGoodSmoke(bool value) {
    for (auto& fx : _goodSmokeFXs)
        if (Engine::ParticleSystem* p = fx.Get()) value ? p->Play() : p->Stop();
}

void FuelCarSpec::SetActiveBadSmoke(bool value) {
    for (auto& fx : _badSmokeFXs)
        if (Engine::ParticleSystem* p = fx.Get()) value ? p->Play() : p->Stop();
}

}  // namespace Garage
