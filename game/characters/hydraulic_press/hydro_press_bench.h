#pragma once
// HydroPressBench: a takable bench that lends a hydraulic press. No car
// requirement asks for the press and no tool type stands for it, so taking
// it leads to no state by itself: a scene that places the bench requests
// the HydroPressState it walks in. With no service defined for the press,
// it is never of use to a car: asked, the bench says so in the log and
// answers false, which puts a held press down when its lane's car changes.
#include "game/characters/benches/takable_tool_bench.h"

namespace Garage::Tools {

class HydroPressBench final : public TakableToolBench {
public:
    static void Describe(Engine::TypeBuilder<HydroPressBench>& type);

    bool IsUsable() override;
    /// The general rule: a car is assigned and the bench is free or the character's.
    bool IsUsable(CharacterController& character) override;
};

}  // namespace Garage::Tools
