#pragma once
// WaterJetToolBench: lends the water gun on its hose. It needs a car on the
// lane: a free gun can be taken as soon as a car with a washing requirement
// stands there, before any soap; a held gun stays usable while foam remains.
#include "game/characters/benches/takable_rope_tool_bench.h"

namespace Garage::Tools {

class WaterJetToolBench final : public TakableRopeToolBench {
public:
    static void Describe(Engine::TypeBuilder<WaterJetToolBench>& type);

    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    bool CheckIfIsInteractible(CharacterController& character) override;

protected:
    void OnCreated() override;
};

}  // namespace Garage::Tools
