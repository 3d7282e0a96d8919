#pragma once
// InfinitySwipe: a tutorial hint that runs a finger picture round an endless
// horizontal figure-eight about where it was laid out, inviting a swipe. The
// vertical swing runs twice as fast as the horizontal one.

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class InfinitySwipe final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InfinitySwipe>& type);

    float _xAmp = 100;  // local units
    float _yAmp = 50;   // local units
    float speed = 2;    // radians a second
    Engine::Ref<Engine::Transform> _fingerTransform;

    /// The picture's local position when the hint was created.
    Engine::Vector2 StartPosition() const { return _startPosition; }
    /// Where the picture is at t seconds of game time.
    Engine::Vector3 PositionAt(float t) const;

protected:
    void OnCreated() override;
    void Update() override;

private:
    Engine::Vector2 _startPosition{0};
};
