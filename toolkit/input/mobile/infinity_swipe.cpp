/*
 * Places the finger from game time alone, not from its last position, so an uneven frame rate does
 * not bend the path. The centre is read once, in OnCreated.
 */
#include "toolkit/input/mobile/infinity_swipe.h"

#include <cmath>

#include "engine/core/time.h"

void InfinitySwipe::Describe(Engine::TypeBuilder<InfinitySwipe>& type) {
    type.Name("InfinitySwipe").Base<Engine::Component>();
    type.Field("_xAmp", &InfinitySwipe::_xAmp)
        .Field("_yAmp", &InfinitySwipe::_yAmp)
        .Field("speed", &InfinitySwipe::speed)
        .Field("_fingerTransform", &InfinitySwipe::_fingerTransform);
}

void InfinitySwipe::OnCreated() {
    if (Engine::Transform* finger = _fingerTransform.Get()) _startPosition = Engine::Vector2(finger->LocalPosition());
}

Engine::Vector3 InfinitySwipe::PositionAt(float t) const {
    // At t = 0 the finger is _xAmp to the right of the centre; with speed 2 one full loop takes pi
    // seconds.
    return {_startPosition.x + std::cos(speed * t) * _xAmp, _startPosition.y + std::sin(2 * speed * t) * _yAmp, 0};
}

void InfinitySwipe::Update() {
    if (Engine::Transform* finger = _fingerTransform.Get()) finger->SetLocalPosition(PositionAt(Engine::Time::Now()));
}
