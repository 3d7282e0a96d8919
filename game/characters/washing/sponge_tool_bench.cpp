/*
 * Ties the use of a bench to the dirt on its car: with no car it is open to anyone, and with one
 * it needs a washing spec that still reports dirt.
 */
#include "game/characters/washing/sponge_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/washing_car_spec.h"

namespace Garage::Tools {

void SpongeToolBench::Describe(Engine::TypeBuilder<SpongeToolBench>& type) {
    type.Name("Garage.Tools.SpongeToolBench").Base<TakableToolBench>();
}

void SpongeToolBench::OnCreated() {
    TakableToolBench::OnCreated();
    // Set after the base's creation step, so the sponge type is the one that stands.
    ToolType = CharacterController::EToolType::Sponge;
}

bool SpongeToolBench::IsUsable() {
    Garage::Car* car = GetCar();
    if (!car) return true;
    const WashingCarSpec* spec = car->TryGetCarSpec<WashingCarSpec>();
    return spec && spec->ThereIsDirt();
}

bool SpongeToolBench::IsUsable(CharacterController& character) {
    Garage::Car* car = GetCar();
    if (!car) return true;
    const WashingCarSpec* spec = car->TryGetCarSpec<WashingCarSpec>();
    // The qualified call runs ToolBench's own check for this character; it is not asked when there
    // is no car.
    return spec && ToolBench::IsUsable(character) && spec->ThereIsDirt();
}

void SpongeToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    CharacterController* c = Character();
    // With no character on the bench the base's stop step is skipped too.
    if (!c) return;
    if (Engine::Painter* brush = c->Painter()) brush->GetObject().SetActive(false);
    TakableToolBench::OnCharacterStopTool(lastToolBench);
}

}  // namespace Garage::Tools
