#pragma once
// RepairState: a character carrying a car part in both hands, a broken one
// taken off a car or a new one from a part bench. It walks like the
// empty-handed state with the part held up at the hand point.
#include "game/characters/repair/car_part.h"
#include "game/characters/states/hold_up_state.h"

namespace Garage::CharacterStates {

class RepairState : public HoldUpState {
public:
    static void Describe(Engine::TypeBuilder<RepairState>& type);

    /// A broken part of the finished car goes back to its place at once.
    void OnCarExit(Car& car) override;

    /// The part now in the hands; none empties them.
    void SetCarPart(Tools::CarPart* part);
    /// The held part is fitted on the car.
    void FixPartOnCar();

    Tools::CarPart* HeldPart() const { return _heldPart.Get(); }
    Tools::CarPart* PreviousPart() const { return _previousPart.Get(); }
    /// The hands hold a broken part.
    bool HoldsBrokenPart() const;

private:
    Engine::Ref<Tools::CarPart> _heldPart;
    Engine::Ref<Tools::CarPart> _previousPart;
};

}  // namespace Garage::CharacterStates
