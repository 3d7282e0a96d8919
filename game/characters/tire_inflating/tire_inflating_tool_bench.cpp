/*
 * Answers whether the pump may be taken and where its user should go, judging by the car on the
 * lane and that car's tire requirement. The requirement is looked up anew for each question, so
 * the answers follow the car without a copy that could go stale.
 */
#include "game/characters/tire_inflating/tire_inflating_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/tire_inflating_car_spec.h"

namespace Garage::Tools {

void TireInflatingToolBench::Describe(Engine::TypeBuilder<TireInflatingToolBench>& type) {
    type.Name("Garage.Tools.TireInflatingToolBench").Base<TakableRopeToolBench>();
}

void TireInflatingToolBench::OnCreated() {
    TakableRopeToolBench::OnCreated();
    ToolType = CharacterController::EToolType::TireInflating;
}

TireInflatingCarSpec* TireInflatingToolBench::Spec() const {
    Garage::Car* car = GetCar();
    return car ? car->TryGetCarSpec<TireInflatingCarSpec>() : nullptr;
}

bool TireInflatingToolBench::IsUsable() {
    if (!GetCar()) return true;
    const TireInflatingCarSpec* spec = Spec();
    return spec && spec->HasFlatTire();
}

bool TireInflatingToolBench::IsUsable(CharacterController& character) {
    if (!GetCar()) return true;
    const TireInflatingCarSpec* spec = Spec();
    // The base bench's own rule for this character counts only with a car on the lane; a car
    // without the requirement gives false.
    return spec && ToolBench::IsUsable(character) && spec->HasFlatTire();
}

Engine::Transform* TireInflatingToolBench::CarTarget() {
    // The requirement's answer is passed on as it is, even when null; the base's target serves
    // when there is no car or no requirement.
    if (GetCar())
        if (TireInflatingCarSpec* spec = Spec()) return spec->TargetPosition();
    return ToolBench::CarTarget();
}

Engine::Shape* TireInflatingToolBench::CarTargetShape() {
    TireInflatingCarSpec* spec = Spec();
    if (!spec) return nullptr;
    // The back wheel comes first: until it is full its marker is returned, whatever the front
    // wheel's state.
    Wheel* wheel = spec->IsBackTireInflated() ? spec->FrontTire() : spec->BackTire();
    return wheel ? wheel->Shape() : nullptr;
}

void TireInflatingToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    if (!Character()) return;  // nobody holds the pump
    TakableRopeToolBench::OnCharacterStopTool(lastToolBench);
}

}  // namespace Garage::Tools
