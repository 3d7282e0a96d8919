#pragma once
// SpongeToolBench: lends the sponge. It can be taken before a car arrives;
// with a car parked it serves while the car still has dirt, and takes its
// sponge back (with the character's brush off) once the dirt is gone.
#include "game/characters/benches/takable_tool_bench.h"

namespace Garage::Tools {

class SpongeToolBench final : public TakableToolBench {
public:
    static void Describe(Engine::TypeBuilder<SpongeToolBench>& type);

    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;

protected:
    void OnCreated() override;
};

}  // namespace Garage::Tools
