/*
 * Lends the paint gun without paint and takes it back. Starting hides the gun on the bench and
 * empties the one in the character's hand; stopping shows the bench's gun again and switches off
 * the character's painter object. Usability rests on the car still having paint work left.
 */
#include "game/characters/painting/paint_gun_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"

namespace Garage::Tools {

void PaintGunToolBench::Describe(Engine::TypeBuilder<PaintGunToolBench>& type) {
    type.Name("Garage.Tools.PaintGunToolBench").Base<TakableToolBench>();
}

void PaintGunToolBench::OnCreated() {
    TakableToolBench::OnCreated();
    ToolType = CharacterController::EToolType::PaintGunWithoutColor;
}

bool PaintGunToolBench::IsUsable() {
    Garage::Car* car = GetCar();
    // No car, or a car without a painting spec, leaves spec null and the bench unusable.
    const PaintingCarSpec* spec = car ? car->TryGetCarSpec<PaintingCarSpec>() : nullptr;
    return spec && !spec->IsFullPainted();
}

bool PaintGunToolBench::IsUsable(CharacterController& character) {
    Garage::Car* car = GetCar();
    const PaintingCarSpec* spec = car ? car->TryGetCarSpec<PaintingCarSpec>() : nullptr;
    return spec && ToolBench::IsUsable(character) && !spec->IsFullPainted();
}

// The gun keeps its colour while hidden. Without the reset to None, a newly taken gun would still
// hold the paint of its last use and could link to a car before a bucket loads it.
void PaintGunToolBench::OnCharacterStartTool() {
    TakableToolBench::OnCharacterStartTool();
    if (Engine::SceneObject* visual = _visualTool.Get()) visual->SetActive(false);
    // The switch takes effect at the machine's next update: reach the state directly.
    if (CharacterController* c = Character())
        if (auto* state = c->PaintGunState()) state->SetColor(CarData::EPaintType::None);
}

void PaintGunToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    if (!lastToolBench || (lastToolBench != this && !dynamic_cast<PaintBucketToolBench*>(lastToolBench))) return;
    CharacterController* c = Character();
    if (!c) return;
    if (Engine::SceneObject* visual = _visualTool.Get()) visual->SetActive(true);
    if (Engine::Painter* brush = c->Painter()) brush->GetObject().SetActive(false);
    // Passes this bench rather than lastToolBench, so a stop reported under a bucket is handled as
    // this gun's return.
    TakableToolBench::OnCharacterStopTool(this);
}

}  // namespace Garage::Tools
