#pragma once
// BinBench: the lane's bin. A character carrying a part walks into it and,
// after a short interaction, a broken part jumps in and is gone while a new
// part flies back to its bench. Only the player may bin a new part.
#include "engine/scheduling/event.h"
#include "game/characters/benches/tool_bench.h"
#include "game/flow/cars/car_data.h"

namespace Garage::Tools {

class BinBench final : public ToolBench {
public:
    static void Describe(Engine::TypeBuilder<BinBench>& type);

    static constexpr float kUseDuration = 0.3f;  // s

    bool IsUsable() override { return true; }
    /// The character carries a broken part.
    bool IsUsable(CharacterController& character) override;
    bool CheckIfIsInteractible(CharacterController& character) override;
    void OnCarAssigned(Garage::Car& car) override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;
    /// Takes the part the character carries.
    void UseBin(CharacterController& character);

    /// Raised with the kind of every part the bin receives.
    Engine::Event<CarData::ERepairType> OnPartThrown;

    // Settings.
    float _detectionRadius = 1;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Garage::Tools
