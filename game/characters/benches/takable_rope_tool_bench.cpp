/*
 * Adds a simulated hose to the take and return moves of the takable bench. Taking switches the
 * rope on and then runs the base move; returning replaces the move in progress with a routine that
 * puts the tool back at the hand, releases the character, and walks the tool down the rope's
 * points towards the bench. The rest pose that ends the walk is the one the base class recorded at
 * creation.
 */
#include "game/characters/benches/takable_rope_tool_bench.h"

#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/states/base_state.h"
#include "toolkit/core/extensions/number_x.h"

namespace Garage::Tools {

using BriskTools::Core::Extensions::TimeX;

void TakableRopeToolBench::Describe(Engine::TypeBuilder<TakableRopeToolBench>& type) {
    type.Name("Garage.Tools.TakableRopeToolBench").Base<TakableToolBench>();
    type.Field("_rope", &TakableRopeToolBench::_rope)
        .Field("_ropeMeshGenerator", &TakableRopeToolBench::_ropeMeshGenerator)
        .Field("_minRopeLengthForRewind", &TakableRopeToolBench::_minRopeLengthForRewind);
}

void TakableRopeToolBench::OnCreated() {
    TakableToolBench::OnCreated();
    if (Rope* rope = _rope.Get()) rope->GetObject().SetActive(true);
    Engine::Tween::DelayedCall(this, kSettleDuration, [this] { SetRopeRunning(false); }).SetUnscaled();
}

// False stops the rope alone; the tube is switched on here but not off.
void TakableRopeToolBench::SetRopeRunning(bool value) {
    if (Rope* rope = _rope.Get()) rope->SetEnabled(value);
    // The tube is also the hose's renderer: it stays on, and rebuilds only
    // when the rope moves its points.
    if (Engine::SplineTube* tube = _ropeMeshGenerator.Get(); tube && value) tube->SetEnabled(true);
}

// The rope has to run before the base move starts, so that the hose can follow the tool to the
// hand.
Engine::Routine TakableRopeToolBench::OnCharacterTakeTool() {
    SetRopeRunning(true);
    co_await TakableToolBench::OnCharacterTakeTool();
    co_await Engine::EndOfFrame();
}

void TakableRopeToolBench::OnCharacterReturnTool(bool) {
    StartToolMove(OnCharacterReturnToolRemotely(
        Engine::Callback<>::Bind(static_cast<ToolBench*>(this), &ToolBench::RemoveCharacter)));
}

// State and character are captured before the wait, because the callback releases the character
// while ReturnToolEnded still needs it. That release comes before the rewind, so the character
// need not wait for the hose, whereas ToolBackToBench is raised after it.
Engine::Routine TakableRopeToolBench::OnCharacterReturnToolRemotely(Engine::Callback<> callback) {
    Engine::Ref<CharacterStates::BaseState> state(CharacterState());
    Engine::Ref<CharacterController> character(Character());
    co_await Engine::Seconds(state ? state->HideToolDelay() : 0);
    if (Engine::Transform* t = TakeToolBackAtHand(state.Get())) {
        t->GetObject().SetActive(true);
        t->SetLocalScale({0.5f, 1, 1});
    }
    callback.Invoke();
    co_await RewindRoutine();
    ReturnToolEnded(character);
}

Engine::Routine TakableRopeToolBench::RewindRoutine() {
    Engine::SceneObject* tool = _visualTool.Get();
    Rope* rope = _rope.Get();
    if (!tool || !rope) co_return;
    std::vector<Engine::Ref<Engine::Transform>> points;
    for (Engine::Transform* p : rope->AllPoints()) points.emplace_back(p);
    const int n = static_cast<int>(points.size());
    Engine::Vector3 origin = tool->GetTransform().Position();
    Engine::Vector3 originRight = tool->GetTransform().Right();
    float t0 = Engine::Time::Now();
    // With 20 points, i runs from 18 down to 6: 13 steps of at least 0.05 s, or about 0.65 s while
    // the hose is long enough. With 7 points or fewer the loop is skipped and the tool goes
    // straight to settling.
    int i = n - 2;
    while (i > kRewindLastPoint) {
        // Tool, rope and points can be destroyed between frames, so they are looked up again on
        // each pass.
        if (!_visualTool || !_rope) co_return;
        Engine::Transform& t = _visualTool->GetTransform();
        Engine::Transform* at = points[i].Get();
        Engine::Transform* before = points[i - 1].Get();
        if (!at || !before) co_return;
        const float p = TimeX::TimeProgression(t0, kRewindStepDuration);
        t.SetPosition(origin + (at->Position() - origin) * p);
        const Engine::Vector3 right =
            originRight + (Engine::Maths::Normalized(at->Position() - before->Position()) - originRight) * p;
        // A blend of opposite directions can vanish: (1,0,0) and (-1,0,0) at p = 0.5 give zero,
        // which has no rotation, so the last one is kept.
        if (glm::length(right) > 1e-6f) t.SetRotation(Engine::Maths::FromToRotation(Engine::Maths::Right, right));
        const float length = _rope->CurrentLength();
        // Below the minimum length a step ends at once and the pass does not wait for a frame, so
        // the remaining steps run together while the hose stays that short.
        if (TimeX::IsTimeUp(t0, kRewindStepDuration) || length < _minRopeLengthForRewind) {
            t0 = Engine::Time::Now();
            origin = t.Position();
            originRight = t.Right();
            --i;
        }
        // Reel in the hose behind the tool.
        for (int k = i; k <= n - 3 && k >= 1; ++k)
            if (points[k] && points[k - 1]) points[k]->SetPosition(points[k - 1]->Position());
        if (length >= _minRopeLengthForRewind) co_await Engine::EndOfFrame();
    }
    if (_visualTool) {
        Engine::Transform& t = _visualTool->GetTransform();
        Engine::Tween::Rotate(t, _visualToolInitialRotation, kSettleOnBenchDuration);
        Engine::Tween::LocalMove(t, _visualToolInitialLocalPosition, kSettleOnBenchDuration);
    }
    // Lasts as long as the two tweens above, so the rope is still running until the tool is in
    // place.
    co_await Engine::Seconds(kSettleOnBenchDuration);
    co_await Engine::EndOfFrame();
    SetRopeRunning(false);
}

}  // namespace Garage::Tools
