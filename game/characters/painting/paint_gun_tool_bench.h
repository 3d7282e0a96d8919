#pragma once
// PaintGunToolBench: lends the paint gun, always empty: its colour comes
// from a bucket. It serves while the lane's car wants paint, and takes its
// gun back (with the character's brush off) once the car is painted, the
// character brings it back or leaves the lane.
#include "game/characters/benches/takable_tool_bench.h"

namespace Garage::Tools {

class PaintGunToolBench final : public TakableToolBench {
public:
    static void Describe(Engine::TypeBuilder<PaintGunToolBench>& type);

    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    void OnCharacterStartTool() override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;

protected:
    void OnCreated() override;
};

}  // namespace Garage::Tools
