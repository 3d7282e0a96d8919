#pragma once
// TakableRopeToolBench: a takable bench whose tool hangs on a hose. The rope
// runs only while the tool is away: it settles for a few seconds after the
// bench is made, then sleeps; it wakes when the tool is taken, and every
// return reels the tool back along the hose, point by point, before it
// settles on the bench and the rope sleeps again.
#include "engine/render/mesh_builder.h"
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/tools/ropes/rope.h"

namespace Garage::Tools {

class TakableRopeToolBench : public TakableToolBench {
public:
    static void Describe(Engine::TypeBuilder<TakableRopeToolBench>& type);

    static constexpr float kSettleDuration = 4;          // s of unscaled time the hose hangs free after creation
    static constexpr float kRewindStepDuration = 0.05f;  // s a rope point
    static constexpr int kRewindLastPoint = 5;           // the hose nearest the bench stays put
    static constexpr float kSettleOnBenchDuration = 0.25f;

    /// Every return reels the tool in, from anywhere.
    void OnCharacterReturnTool(bool withToolBenchTrigger) override;
    Engine::Routine OnCharacterTakeTool() override;
    Engine::Routine OnCharacterReturnToolRemotely(Engine::Callback<> callback) override;
    virtual Engine::Routine RewindRoutine();

    Rope* GetRope() const { return _rope.Get(); }

    // Settings.
    Engine::Ref<Rope> _rope;
    Engine::Ref<Engine::SplineTube> _ropeMeshGenerator;
    float _minRopeLengthForRewind = 5;

protected:
    void OnCreated() override;
    void SetRopeRunning(bool value);
};

}  // namespace Garage::Tools
