/*
 * Keeps the part in a character's hands and the one before it, and puts a broken one back on its
 * car when that car finishes.
 */
#include "game/characters/repair/repair_state.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/repair/car_part.h"

namespace Garage::CharacterStates {

void RepairState::Describe(Engine::TypeBuilder<RepairState>& type) {
    type.Name("Garage.CharacterStates.RepairState").Base<HoldUpState>();
}

void RepairState::SetCarPart(Tools::CarPart* part) {
    // From empty hands the incoming part is also recorded as the previous one; with A held, taking
    // B leaves A as previous.
    _previousPart = _heldPart ? _heldPart : Engine::Ref<Tools::CarPart>(part);
    _heldPart = part;
}

void RepairState::FixPartOnCar() {
    if (Tools::CarPart* part = _heldPart.Get()) part->SetFixed(true, Character());
}

bool RepairState::HoldsBrokenPart() const {
    const Tools::CarPart* part = _heldPart.Get();
    return part && part->IsBroken;
}

void RepairState::OnCarExit(Car& car) {
    Tools::CarPart* part = _heldPart.Get();
    if (part && part->IsBroken && part->GetCar() == &car) {
        part->ReturnToInitialPosition(true);
        // Emptied before NoTool, so whatever that switch calls finds no held part.
        _heldPart = nullptr;
        if (CharacterController* c = Character()) c->NoTool(false);
    }
    BaseState::OnCarExit(car);
}

}  // namespace Garage::CharacterStates
