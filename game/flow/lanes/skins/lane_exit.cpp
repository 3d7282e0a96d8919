/*
 * Opens the door while a player stands in the exit trigger and closes it after a delay once the
 * list of colliders is empty. SetTriggerEvent subscribes the enter and exit handlers: enter lists
 * the player and opens at once, exit unlists him and schedules Close, and Close checks the list
 * again when it runs. _isOpened mirrors the animator flag, so a repeated Open or Close does
 * nothing.
 */
#include "game/flow/lanes/skins/lane_exit.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"

namespace Garage {

namespace {
const int kOpen = Engine::Animator::StringToHash("Open");
constexpr float kCloseDelay = 1;  // s of unscaled time after a player leaves
}  // namespace

void LaneExit::Describe(Engine::TypeBuilder<LaneExit>& type) {
    type.Name("Garage.LaneExit").Base<MovableWall>();
    type.Field("_animator", &LaneExit::_animator)
        .Field("_autoCloseAfterCarExit", &LaneExit::_autoCloseAfterCarExit)
        .Field("_trigger", &LaneExit::_trigger);
}

void LaneExit::OnCreated() {
    MovableWall::OnCreated();
    _isOpened = false;
    if (Engine::Animator* a = _animator.Get()) a->SetBool(kOpen, false);
}

void LaneExit::OnDestroyed() {
    SetTriggerEvent(nullptr);
    MovableWall::OnDestroyed();
}

// The handlers come off the old trigger before the new one is stored, so handing over the same
// trigger again does not subscribe twice. A null trigger only detaches, which OnDestroyed relies
// on.
void LaneExit::SetTriggerEvent(TriggerEvent* trigger) {
    if (TriggerEvent* old = _trigger.Get()) {
        old->OnEnterEvent.Remove(this, &LaneExit::OnCharacterEnter);
        old->OnExitEvent.Remove(this, &LaneExit::OnCharacterExit);
    }
    _characters.clear();
    _trigger = Engine::Ref<TriggerEvent>(trigger);
    if (trigger) {
        trigger->OnEnterEvent.Add(this, &LaneExit::OnCharacterEnter);
        trigger->OnExitEvent.Add(this, &LaneExit::OnCharacterExit);
    }
}

void LaneExit::OnCharacterEnter(Engine::Collider& other, TriggerEvent&) {
    if (!other.GetObject().GetComponent<PlayerController>()) return;
    // Listed once, however often he comes back in before leaving, so that one
    // exit frees the door.
    bool listed = false;
    for (auto& c : _characters) listed = listed || c.Get() == &other;
    if (!listed) _characters.emplace_back(&other);
    Open();
}

void LaneExit::OnCharacterExit(Engine::Collider& other, TriggerEvent&) {
    std::erase_if(_characters, [&](const Engine::Ref<Engine::Collider>& c) { return !c || c.Get() == &other; });
    // Close decides when the delay ends, not now: a player who leaves at 0 s and is back at 0.5 s
    // is listed again, so the call at 1 s leaves the door open.
    Engine::Tween::DelayedCall(this, kCloseDelay, &LaneExit::Close);
}

void LaneExit::Open() {
    if (_isOpened) return;
    _isOpened = true;
    if (Engine::Animator* a = _animator.Get()) a->SetBool(kOpen, true);
}

void LaneExit::Close() {
    std::erase_if(_characters, [](const Engine::Ref<Engine::Collider>& c) { return !c; });
    if (!_isOpened || !_characters.empty()) return;
    _isOpened = false;
    if (Engine::Animator* a = _animator.Get()) a->SetBool(kOpen, false);
}

}  // namespace Garage
