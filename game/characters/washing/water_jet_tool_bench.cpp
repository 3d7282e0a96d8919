/*
 * Decides when the water gun can be used, from the washing requirement of the car on the lane. All
 * the checks fail without a car, and both IsUsable forms also need its WashingCarSpec.
 */
#include "game/characters/washing/water_jet_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage::Tools {

void WaterJetToolBench::Describe(Engine::TypeBuilder<WaterJetToolBench>& type) {
    type.Name("Garage.Tools.WaterJetToolBench").Base<TakableRopeToolBench>();
}

void WaterJetToolBench::OnCreated() {
    TakableRopeToolBench::OnCreated();
    // Set after the base call, so this value stands whatever the base assigns.
    ToolType = CharacterController::EToolType::WaterJet;
}

bool WaterJetToolBench::IsUsable() {
    Garage::Car* car = GetCar();
    const WashingCarSpec* spec = car ? car->TryGetCarSpec<WashingCarSpec>() : nullptr;
    return spec && spec->ThereIsSoap();
}

bool WaterJetToolBench::IsUsable(CharacterController& character) {
    Garage::Car* car = GetCar();
    const WashingCarSpec* spec = car ? car->TryGetCarSpec<WashingCarSpec>() : nullptr;
    // With no holder the soap test is skipped; once Character() is set, the gun is usable only
    // while ThereIsSoap() holds.
    return spec && ToolBench::IsUsable(character) && (!Character() || spec->ThereIsSoap());
}

bool WaterJetToolBench::CheckIfIsInteractible(CharacterController&) {
    return GetCar() && IsInteractible;
}

}  // namespace Garage::Tools
