#pragma once
// TireInflatingToolBench: lends the tire pump on its air hose. Anyone may
// take it while the lane is empty; with a car on the lane, only while the
// car still has a flat tire.
#include "game/characters/benches/takable_rope_tool_bench.h"

namespace Garage {
class TireInflatingCarSpec;
}

namespace Garage::Tools {

class TireInflatingToolBench final : public TakableRopeToolBench {
public:
    static void Describe(Engine::TypeBuilder<TireInflatingToolBench>& type);

    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    /// The next flat wheel's marker; the lane without a car or requirement.
    Engine::Transform* CarTarget() override;
    /// The back wheel's marker, or the front's once the back is full.
    Engine::Shape* CarTargetShape() override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;

protected:
    void OnCreated() override;

private:
    TireInflatingCarSpec* Spec() const;
};

}  // namespace Garage::Tools
