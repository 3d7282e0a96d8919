/*
 * Decides who may take this pump's gun and where the filling happens. Position queries go to the
 * assigned car's tank and fall back to the bench when there is none. Usability looks at the car's
 * FuelCarSpec, while the match of fuels is tested apart from it, in CheckIfIsInteractible, and
 * there only for characters other than the player.
 */
#include "game/characters/fuel/fuel_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/fuel/fuel_state.h"
#include "game/characters/player/player_controller.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/fuel_car_spec.h"

namespace Garage::Tools {

namespace {
FuelCarSpec* SpecOf(Garage::Car* car) {
    return car ? car->TryGetCarSpec<FuelCarSpec>() : nullptr;
}
}  // namespace

void FuelToolBench::Describe(Engine::TypeBuilder<FuelToolBench>& type) {
    type.Name("Garage.Tools.FuelToolBench").Base<TakableRopeToolBench>();
    type.Field("_fuelType", &FuelToolBench::_fuelType);
}

void FuelToolBench::OnCreated() {
    TakableRopeToolBench::OnCreated();
    // Set after the base's own step, so that nothing there can replace it.
    ToolType = CharacterController::EToolType::Fuel;
}

Engine::Transform* FuelToolBench::CarTarget() {
    Garage::Car* car = GetCar();
    Engine::Transform* tank = car ? car->FuelTank() : nullptr;
    return tank ? tank : ToolBench::CarTarget();
}

Engine::Shape* FuelToolBench::CarTargetShape() {
    FuelCarSpec* spec = SpecOf(GetCar());
    return spec ? spec->GetFuelTankShape() : ToolBench::CarTargetShape();
}

Engine::Vector3 FuelToolBench::GetCarPosition() {
    Garage::Car* car = GetCar();
    Engine::Transform* tank = car ? car->FuelTank() : nullptr;
    return tank ? tank->Position() : GetTransform().Position();
}

bool FuelToolBench::IsUsable() {
    // With no car assigned the pump still counts as usable here, unlike in the overload for a
    // character, where a missing car gives a null spec and so false.
    if (!GetCar()) return true;
    const FuelCarSpec* spec = SpecOf(GetCar());
    return spec && spec->IsFuelEmpty();
}

bool FuelToolBench::IsUsable(CharacterController& character) {
    const FuelCarSpec* spec = SpecOf(GetCar());
    return spec && ToolBench::IsUsable(character) && spec->IsFuelEmpty();
}

bool FuelToolBench::CheckIfIsInteractible(CharacterController& character) {
    if (!IsInteractible) return false;
    if (dynamic_cast<PlayerController*>(&character)) return true;
    // A worker crossing another pump on its way must not pick up that fuel.
    const Garage::Car* car = GetCar();
    const CarData* data = car ? car->Data() : nullptr;
    return data && data->FuelType() == _fuelType;
}

bool FuelToolBench::IsCharacterToolStateDifferent(CharacterController&) {
    // The argument is ignored: the bench's own Character() is judged, and having none counts as
    // different.
    CharacterController* c = Character();
    if (!c || c->CurrentToolBench() != this) return true;
    const CharacterStates::FuelState* state = c->FuelState();
    return !state || state->FuelType() != _fuelType;
}

Engine::Routine FuelToolBench::OnCharacterTakeTool() {
    // Must come before the co_await: the base routine can span frames, and the new fuel would
    // otherwise not be set until it ended.
    if (CharacterController* c = Character()) c->SetFuelType(_fuelType);
    co_await TakableRopeToolBench::OnCharacterTakeTool();
}

}  // namespace Garage::Tools
