#pragma once
// CarSplineTutorial: the gesture hint drawn around a car for the sponge and
// paint tools. A marker with a trail runs along the car's walking spline;
// the car's requirements start and stop it.
#include "engine/render/line_renderers.h"
#include "engine/scene/component.h"
#include "engine/spline/spline_follower.h"

namespace Garage {

class CarSplineTutorial final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CarSplineTutorial>& type);

    /// The follower, given the car's walking spline when it has none.
    Engine::SplineFollower* SplineController();
    /// The position is not used: the hint always starts where it was placed.
    void StartPlaying(Engine::Vector3 position);
    void Stop();

    bool IsPlaying = false;

    // Settings.
    Engine::Ref<Engine::SplineFollower> _spline;
    Engine::Ref<Engine::TrailRenderer> _trail;
    Engine::Ref<Engine::SceneObject> _arrow;

private:
    void OnCreated() override;
    void OnDisabled() override { IsPlaying = false; }

    Engine::Vector3 _startLocalPosition{0};
};

}  // namespace Garage
