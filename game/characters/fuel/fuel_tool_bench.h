#pragma once
// FuelToolBench: a pump lending the gun of one fuel on its hose. It serves
// a car whose tank waits for fuel, whatever fuel the car asks for: the fuel
// is judged when the fill ends. A character holding another pump's gun
// takes this one in its place.
#include "game/characters/benches/takable_rope_tool_bench.h"
#include "game/flow/cars/car_data.h"

namespace Garage::Tools {

class FuelToolBench final : public TakableRopeToolBench {
public:
    static void Describe(Engine::TypeBuilder<FuelToolBench>& type);

    /// The assigned car's tank point, where a character stands to fill it.
    Engine::Transform* CarTarget() override;
    Engine::Shape* CarTargetShape() override;
    Engine::Vector3 GetCarPosition() override;
    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    /// The player may take any pump; a worker only the pump of its car's fuel.
    bool CheckIfIsInteractible(CharacterController& character) override;
    /// Also true for a character holding this pump's gun with another fuel set.
    bool IsCharacterToolStateDifferent(CharacterController& character) override;
    /// Gives the character this pump's fuel before the gun flies to its hand.
    Engine::Routine OnCharacterTakeTool() override;

    CarData::EFuelType FuelType() const { return _fuelType; }

    // Settings.
    CarData::EFuelType _fuelType = CarData::EFuelType::None;

protected:
    void OnCreated() override;
};

}  // namespace Garage::Tools
