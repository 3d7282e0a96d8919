#include "game/flow/lanes/skins/lane_exit.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

namespace {
const int kOpen = Engine::Animator::StringToHash("Open");
}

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

void LaneExit::Open() {
    if (_isOpened) return;
    _isOpened = true;
    if (Engine::Animator* a = _animator.Get()) a->SetBool(kOpen, true);
}

void LaneExit::Close() {
    if (!_isOpened) return;
    _isOpened = false;
    if (Engine::Animator* a = _animator.Get()) a->SetBool(kOpen, false);
}

}  // namespace Garage
