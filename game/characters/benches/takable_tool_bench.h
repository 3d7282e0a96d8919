#pragma once
// TakableToolBench: a bench whose tool the character carries. The tool model
// rests on the bench, flies into the hand of the character's tool state when
// the use starts, and goes back to its rest pose when it ends: sliding from
// the hand while the character stands at the bench, jumping back in an arc
// from anywhere else. The bench is free again as soon as the return starts.
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine.h"
#include "engine/tween/ease.h"
#include "game/characters/benches/tool_bench.h"

namespace Garage::CharacterStates {
class BaseState;
}

namespace Garage::Tools {

class TakableToolBench : public ToolBench {
public:
    static void Describe(Engine::TypeBuilder<TakableToolBench>& type);

    /// The nearest point of the car's walking path.
    Engine::Vector3 GetCarPosition() override;
    void OnCharacterStartTool() override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;

    /// Starts the return: hand to hand while at the bench, remote otherwise.
    virtual void OnCharacterReturnTool(bool withToolBenchTrigger);
    virtual Engine::Routine OnCharacterTakeTool();
    virtual Engine::Routine OnCharacterReturnToolHandToHand(Engine::Callback<> callback);
    virtual Engine::Routine OnCharacterReturnToolRemotely(Engine::Callback<> callback);

    Engine::SceneObject* VisualTool() const { return _visualTool.Get(); }
    Engine::Vector3 VisualToolRestPosition() const { return _visualToolInitialLocalPosition; }

    /// Raised when a tool the player used is on its way back.
    Engine::Event<ToolBench&> ToolBackToBench;

    // Settings.
    Engine::Ref<Engine::SceneObject> _visualTool;
    float _handToHandReturnDuration = 0.25f;  // s
    float _remoteReturnPower = 2.5f;          // arc height
    float _remoteReturnDuration = 1;          // s
    Engine::Ease _remoteReturnEase = Engine::Ease::InOutQuad;

protected:
    void OnCreated() override;
    /// Replaces the running take or return.
    void StartToolMove(Engine::Routine routine);
    /// The claiming character's state as a game state, or null.
    CharacterStates::BaseState* CharacterState() const;
    void ReturnToolEnded(Engine::Ref<CharacterController> character);
    /// The start of every return: the tool model back under the bench, where
    /// the state's hand holds it. Null without a model.
    Engine::Transform* TakeToolBackAtHand(CharacterStates::BaseState* state);

    Engine::RoutineHandle _toolMoveRoutine;
};

}  // namespace Garage::Tools
