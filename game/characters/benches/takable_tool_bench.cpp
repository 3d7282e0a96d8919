/*
 * Moves a visible tool between its bench and a character's hand. Starting the tool switches the
 * character's state and runs the take routine; stopping it picks a return routine by whether the
 * character is still at the bench. Each move goes through StartToolMove, which stops the one
 * before, so a return can interrupt a take. Both returns wait for the state's hide delay, put the
 * tool back under the bench, start tweens towards the pose recorded at creation, and then release
 * the character.
 */
#include "game/characters/benches/takable_tool_bench.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/states/base_state.h"
#include "game/flow/cars/car.h"

namespace Garage::Tools {

namespace {
// A wait of zero or less is one frame's end, as the tool states set them.
Engine::WaitAwaiter DelayOrEndOfFrame(float seconds) {
    return seconds > 0 ? Engine::Seconds(seconds) : Engine::EndOfFrame();
}
}  // namespace

void TakableToolBench::Describe(Engine::TypeBuilder<TakableToolBench>& type) {
    type.Name("Garage.Tools.TakableToolBench").Base<ToolBench>();
    type.Field("_visualTool", &TakableToolBench::_visualTool)
        .Field("_handToHandReturnDuration", &TakableToolBench::_handToHandReturnDuration)
        .Field("_remoteReturnPower", &TakableToolBench::_remoteReturnPower)
        .Field("_remoteReturnDuration", &TakableToolBench::_remoteReturnDuration)
        .Field("_remoteReturnEase", &TakableToolBench::_remoteReturnEase);
}

void TakableToolBench::OnCreated() {
    ToolBench::OnCreated();
    // This rest pose is the target of the returns, so it must be read before the first take moves
    // the tool. The position is local to the bench.
    if (Engine::SceneObject* tool = _visualTool.Get()) {
        _visualToolInitialLocalPosition = tool->GetTransform().LocalPosition();
        _visualToolInitialRotation = tool->GetTransform().Rotation();
    }
}

Engine::Vector3 TakableToolBench::GetCarPosition() {
    Garage::Car* car = GetCar();
    // Without a car the bench's own position stands in, so callers get a usable point either way.
    return car ? car->GetNearestPosition(GetTransform().Position()) : GetTransform().Position();
}

CharacterStates::BaseState* TakableToolBench::CharacterState() const {
    CharacterController* c = Character();
    return c ? c->CurrentState() : nullptr;
}

void TakableToolBench::StartToolMove(Engine::Routine routine) {
    StopRoutine(_toolMoveRoutine);
    _toolMoveRoutine = StartRoutine(std::move(routine));
}

void TakableToolBench::OnCharacterStartTool() {
    ToolBench::OnCharacterStartTool();
    // The switch is requested before the take routine starts, because after its first wait that
    // routine reads the hand from the character's current state.
    if (CharacterController* c = Character()) c->SwitchTool(this);
    StartToolMove(OnCharacterTakeTool());
}

Engine::Routine TakableToolBench::OnCharacterTakeTool() {
    Engine::Ref<CharacterController> character(Character());
    CharacterStates::BaseState* leaving = CharacterState();
    // The delay comes from the state being left, while the hand and grab time below come from the
    // one that follows it.
    co_await DelayOrEndOfFrame(leaving ? leaving->DisplayToolDelay() : 0);
    // The switch asked for at the start has taken effect: the hand is the new state's.
    Engine::Ref<CharacterStates::BaseState> state(character ? character->CurrentState() : nullptr);
    Engine::SceneObject* tool = _visualTool.Get();
    Engine::Transform* hand = state ? state->ToolTransform() : nullptr;
    if (!tool || !hand) co_return;
    const float grab = state->GrabDuration();
    Engine::Tween::Move(tool->GetTransform(), hand->Position(), grab);
    Engine::Tween::Rotate(tool->GetTransform(), hand->Rotation(), grab);
    co_await Engine::Seconds(grab);
    // The state may have gone during the grab, so the hand is looked up again before the tool is
    // attached to it.
    hand = state ? state->ToolTransform() : nullptr;
    if (!_visualTool || !hand) co_return;
    Engine::Transform& t = _visualTool->GetTransform();
    // The tween aimed at where the hand was when the grab began. Parenting first and then zeroing
    // the local position closes any gap left by a hand that moved meanwhile.
    t.SetParent(hand);
    t.SetLocalPosition({0, 0, 0});
    t.SetRotation(hand->Rotation());
    t.SetLocalScale({1, 1, 1});
    co_await Engine::EndOfFrame();
}

void TakableToolBench::OnCharacterStopTool(ToolBench* lastToolBench) {
    CharacterController* c = Character();
    // A stop meant for another bench, or one with no character, is ignored and leaves the tool
    // where it is.
    if (lastToolBench != this || !c) return;
    ToolBench::OnCharacterStopTool(lastToolBench);
    if (!IsCharacterToolStateDifferent(*c)) c->SwitchTool(nullptr);
    OnCharacterReturnTool(IsTriggering());
}

void TakableToolBench::OnCharacterReturnTool(bool withToolBenchTrigger) {
    auto release = Engine::Callback<>::Bind(static_cast<ToolBench*>(this), &ToolBench::RemoveCharacter);
    StartToolMove(withToolBenchTrigger ? OnCharacterReturnToolHandToHand(release)
                                       : OnCharacterReturnToolRemotely(release));
}

Engine::Transform* TakableToolBench::TakeToolBackAtHand(CharacterStates::BaseState* state) {
    Engine::SceneObject* tool = _visualTool.Get();
    if (!tool) return nullptr;
    Engine::Transform& t = tool->GetTransform();
    // The bench becomes the parent again before any return tween, since the recorded rest position
    // is in the bench's space. Without a state or hand the pose is not set here, and the tool is
    // still returned to the caller.
    t.SetParent(&GetTransform());
    if (Engine::Transform* hand = state ? state->ToolTransform() : nullptr)
        t.SetPositionAndRotation(hand->Position(), hand->Rotation());
    return &t;
}

void TakableToolBench::ReturnToolEnded(Engine::Ref<CharacterController> character) {
    // A return by any other character, or by one destroyed during the wait, raises no event.
    if (character && dynamic_cast<PlayerController*>(character.Get())) ToolBackToBench.Invoke(*this);
}

Engine::Routine TakableToolBench::OnCharacterReturnToolHandToHand(Engine::Callback<> callback) {
    Engine::Ref<CharacterStates::BaseState> state(CharacterState());
    Engine::Ref<CharacterController> character(Character());
    co_await DelayOrEndOfFrame(state ? state->HideToolDelay() : 0);
    if (Engine::Transform* t = TakeToolBackAtHand(state.Get())) {
        Engine::Tween::LocalMove(*t, _visualToolInitialLocalPosition, _handToHandReturnDuration);
        Engine::Tween::Rotate(*t, _visualToolInitialRotation, _handToHandReturnDuration);
    }
    // Runs as soon as the tweens are started, not when they end, so the character is released and
    // the event raised while the tool is still travelling. It also runs when there is no tool, so
    // the character is not kept waiting for one.
    callback.Invoke();
    ReturnToolEnded(character);
}

Engine::Routine TakableToolBench::OnCharacterReturnToolRemotely(Engine::Callback<> callback) {
    Engine::Ref<CharacterStates::BaseState> state(CharacterState());
    // Held separately because the callback may clear the bench's own character before
    // ReturnToolEnded looks at it.
    Engine::Ref<CharacterController> character(Character());
    co_await Engine::Seconds(state ? state->HideToolDelay() : 0);  // a zero wait still lasts a frame
    if (Engine::Transform* t = TakeToolBackAtHand(state.Get())) {
        Engine::Tween::LocalJump(*t, _visualToolInitialLocalPosition, _remoteReturnPower, 1, _remoteReturnDuration)
            .SetEase(_remoteReturnEase);
        Engine::Tween::Rotate(*t, _visualToolInitialRotation, _remoteReturnDuration).SetEase(_remoteReturnEase);
    }
    callback.Invoke();
    ReturnToolEnded(character);
}

}  // namespace Garage::Tools
