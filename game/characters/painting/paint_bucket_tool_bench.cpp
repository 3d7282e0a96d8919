/*
 * Loads the gun of the character who uses the bucket and watches how long that paint stays in it.
 * OnCharacterStartTool marks the bucket used, sets the colour on the character's PaintGunState and
 * starts the glow. From then on two paths lead to Release: Update, when the gun's colour no longer
 * matches, and OnCharacterStopTool, when the tool is given back.
 */
#include "game/characters/painting/paint_bucket_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/characters/painting/paint_gun_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"

namespace Garage::Tools {

void PaintBucketToolBench::Describe(Engine::TypeBuilder<PaintBucketToolBench>& type) {
    type.Name("Garage.Tools.PaintBucketToolBench").Base<ToolBench>();
    type.Field("_paintColor", &PaintBucketToolBench::_paintColor)
        .Field("_selectedFX", &PaintBucketToolBench::_selectedFX);
}

void PaintBucketToolBench::OnCreated() {
    ToolBench::OnCreated();
    ToolType = CharacterController::EToolType::PaintGunWithColor;
}

// The character must already hold the gun bench's tool or a bucket's; with no current bench both
// casts give null and the bucket stays closed.
bool PaintBucketToolBench::CheckIfIsInteractible(CharacterController& character) {
    ToolBench* held = character.CurrentToolBench();
    return (dynamic_cast<PaintGunToolBench*>(held) || dynamic_cast<PaintBucketToolBench*>(held)) && IsInteractible;
}

PaintBucketToolBench::EPaintType PaintBucketToolBench::CharacterColor() const {
    CharacterController* c = Character();
    CharacterStates::PaintGunState* state = c ? c->PaintGunState() : nullptr;
    return state ? state->Color() : EPaintType::None;
}

bool PaintBucketToolBench::IsCharacterToolStateDifferent(CharacterController& character) {
    CharacterStates::PaintGunState* state = character.PaintGunState();
    return character.CurrentToolBench() != this || !state || state->Color() != _paintColor;
}

bool PaintBucketToolBench::IsUsable() {
    Garage::Car* car = GetCar();
    // With no car the answer is yes, unlike the overload below, which needs a car with a painting
    // spec.
    if (!car) return true;
    const PaintingCarSpec* spec = car->TryGetCarSpec<PaintingCarSpec>();
    return spec && !spec->IsFullPainted();
}

bool PaintBucketToolBench::IsUsable(CharacterController& character) {
    Garage::Car* car = GetCar();
    const PaintingCarSpec* spec = car ? car->TryGetCarSpec<PaintingCarSpec>() : nullptr;
    return spec && ToolBench::IsUsable(character) && !spec->IsFullPainted();
}

void PaintBucketToolBench::OnCharacterStartTool() {
    CharacterController* c = Character();
    if (!c) return;
    _isUsed = true;
    // A reload must not stack a second tool listener on the character.
    c->OnStopTool.Remove(static_cast<ToolBench*>(this), &ToolBench::OnCharacterStopTool);
    ToolBench::OnCharacterStartTool();
    if (CharacterStates::PaintGunState* state = c->PaintGunState()) state->SetColor(_paintColor);
    if (Engine::ParticleSystem* fx = _selectedFX.Get()) fx->Play();
}

void PaintBucketToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    // The stop may be reported under this bucket or a gun bench; a null bench, another bucket or
    // any other tool is ignored.
    if (!lastToolBench || (lastToolBench != this && !dynamic_cast<PaintGunToolBench*>(lastToolBench))) return;
    Release();
}

void PaintBucketToolBench::Update() {
    // For example, when the character of a blue bucket loads red elsewhere, Red differs from Blue
    // here and the bucket lets go at its next update.
    if (_isUsed && Character() && CharacterColor() != _paintColor) Release();
}

void PaintBucketToolBench::Release() {
    // A listener left over from an earlier character has no one to release.
    CharacterController* c = Character();
    if (!c) return;
    _isUsed = false;
    // The listener comes off the character before RemoveCharacter gives that character up; the
    // local pointer serves both steps.
    c->OnStopTool.Remove(static_cast<ToolBench*>(this), &ToolBench::OnCharacterStopTool);
    RemoveCharacter();
    if (Engine::ParticleSystem* fx = _selectedFX.Get()) fx->Stop();
}

}  // namespace Garage::Tools
