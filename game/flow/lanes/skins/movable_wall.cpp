/*
 * Slides a wall along its local y between a standing height, recorded by Init, and the sunk
 * height, by tween or at once. IsDefaultPos changes when a move starts, not when it ends, so it
 * tells where the wall is heading; the callback marks the end.
 */
#include "game/flow/lanes/skins/movable_wall.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Garage {

void MovableWall::Describe(Engine::TypeBuilder<MovableWall>& type) {
    type.Name("Garage.MovableWall").Base<Engine::Component>();
    type.Field("_hideLocalPosition", &MovableWall::_hideLocalPosition)
        .Field("_hideEase", &MovableWall::_hideEase)
        .Field("_duration", &MovableWall::_duration);
}

void MovableWall::Init() {
    _defaultLocalPosition = GetTransform().LocalPosition().y;
    IsDefaultPos = true;
}

void MovableWall::UpdateSize(bool isDefaultPos, bool withAnim, Engine::Callback<> callback) {
    if (!_isInitialized) Init();
    if (isDefaultPos == IsDefaultPos) return;
    IsDefaultPos = isDefaultPos;
    float target = isDefaultPos ? _defaultLocalPosition : _hideLocalPosition;
    if (withAnim) {
        Engine::Tween::LocalMoveY(GetTransform(), target, _duration).SetEase(_hideEase).OnComplete(this, [callback] {
            callback();
        });
    } else {
        Engine::Vector3 p = GetTransform().LocalPosition();
        // Only y changes: a wall at {3, 0, 5} with the default sunk height lands at {3, -2.32, 5}.
        GetTransform().SetLocalPosition({p.x, target, p.z});
        callback();
    }
}

}  // namespace Garage
