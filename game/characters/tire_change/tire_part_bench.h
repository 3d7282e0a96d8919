#pragma once
// TirePartBench: the rack of new tires beside a tire change lane. It offers
// one new tire for each car the lane sends it, from the moment the car is
// called to the stand: the player may take it once the broken tire is off,
// the lane's tire change worker by its own rule. The offer ends once the
// car's tire change is done.
//
// A car that parks while the bench has none (the lane was bought after the
// car was called) is taken then, so it gets its tire.
#include "game/characters/repair/car_part_bench.h"
#include "game/flow/cars/repair_car_spec.h"  // the part bench holds one by reference

namespace Garage {
class TireChangeCarSpec;
}

namespace Garage::Tools {

class TirePartBench final : public CarPartBench {
public:
    static void Describe(Engine::TypeBuilder<TirePartBench>& type);

    /// The wheel's ground marker of the bench's car, else the lane.
    Engine::Transform* CarTarget() override;
    Engine::Shape* CarTargetShape() override;
    void OnCarAssigned(Garage::Car& car) override;
    void OnCarParked(Garage::Car& car) override;
    void OnCarFoundParked(Garage::Car&) override {}
    void OnCarUpdate(Garage::Car& car) override;
    bool CheckIfIsInteractible(CharacterController& character) override;
    /// At the wheel a character still works with this bench's tire, so the car's finish takes it back.
    bool IsCharacterToolStateDifferent(CharacterController& character) override;
    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;

    TireChangeCarSpec* Spec() const { return _spec.Get(); }

protected:
    void OnEnabled() override;

private:
    // The part bench's own listeners, so that its teardown removes them too.
    CarPartBench* AsPartBench() { return this; }

    Engine::Ref<TireChangeCarSpec> _spec;
};

}  // namespace Garage::Tools
