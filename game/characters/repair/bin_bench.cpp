/*
 * Carries a character's visit to the bin from trigger to disposal. OnTriggerEnter asks
 * CheckIfIsInteractible and, on a yes, starts a timed interaction whose callback runs UseBin;
 * OnTriggerExit stops it. UseBin sends a broken part into the bin or a new one back home, then
 * calls SwitchTool with null and raises OnPartThrown.
 */
#include "game/characters/repair/bin_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/repair/car_part.h"
#include "game/characters/repair/repair_state.h"
#include "toolkit/vibration/vibration_manager.h"

namespace Garage::Tools {

namespace {
bool IsPlayer(const CharacterController& c) {
    return dynamic_cast<const PlayerController*>(&c) != nullptr;
}
// The state object alone is not enough: its part counts only while the character is actually in
// RepairState, otherwise the result is null.
CarPart* HeldPartOf(CharacterController& character) {
    CharacterStates::RepairState* state = character.RepairState();
    return state && character.IsInState("RepairState") ? state->HeldPart() : nullptr;
}
}  // namespace

void BinBench::Describe(Engine::TypeBuilder<BinBench>& type) {
    type.Name("Garage.Tools.BinBench").Base<ToolBench>();
    type.Field("_detectionRadius", &BinBench::_detectionRadius);
}

bool BinBench::IsUsable(CharacterController& character) {
    const CarPart* held = HeldPartOf(character);
    return held && held->IsBroken;
}

// Wider than IsUsable(character): a player holding a new part passes here but not there, while any
// other character needs a broken part.
bool BinBench::CheckIfIsInteractible(CharacterController& character) {
    const CarPart* held = HeldPartOf(character);
    if (!held) return false;
    if (!held->IsBroken && !IsPlayer(character)) return false;
    return IsInteractible;
}

void BinBench::OnCarAssigned(Garage::Car& car) {
    ToolBench::OnCarAssigned(car);
    _character = nullptr;
}

void BinBench::OnTriggerEnter(Engine::Collider& other) {
    CharacterController* c = other.GetObject().GetComponent<CharacterController>();
    if (!c) return;
    if (!CheckIfIsInteractible(*c)) {
        c->StartAutoInteraction(false, {}, -1);
        return;
    }
    _character = c;
    // The interaction ends later, so the callback holds a reference and tests it in case the
    // character is gone by then.
    Engine::Ref<CharacterController> character(c);
    c->StartAutoInteraction(true,
                            Engine::Callback<>::Bind(this,
                                                     [this, character] {
                                                         if (character) UseBin(*character);
                                                     }),
                            kUseDuration);
}

void BinBench::OnTriggerExit(Engine::Collider& other) {
    if (CharacterController* c = other.GetObject().GetComponent<CharacterController>()) c->StopAutoInteractionBench();
}

void BinBench::UseBin(CharacterController& character) {
    // The hand is read again because the part may have left it since the trigger was entered; with
    // no part, no event is raised.
    CarPart* part = HeldPartOf(character);
    if (!part) return;
    // Copied before the part is passed on, so OnPartThrown reports the kind it arrived with even
    // if an OnThrownInBin listener changes the part.
    const CarData::ERepairType type = part->RepairType;
    if (IsPlayer(character))
        if (auto* vibration = BriskTools::VibrationManager::VibrationManager::Existing())
            vibration->Vibrate(_vibrationType);
    if (part->IsBroken)
        part->ThrowInBin(GetTransform().Position(), GetTransform().Rotation());
    else
        part->ReturnToInitialPosition(false);
    if (auto* audio = _audioObject.Get()) audio->Play();
    character.SwitchTool(nullptr);
    OnPartThrown.Invoke(type);
}

void BinBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    ToolBench::OnCharacterStopTool(lastToolBench);
}

}  // namespace Garage::Tools
