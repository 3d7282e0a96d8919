/*
 * Shows and hides a moving marker with a trail and an arrow. StartPlaying puts the marker back
 * where it was created and sets the spline follower going, and Stop halts the follower and sinks
 * the marker. A start may interrupt a drop that is still running, so both work from the position
 * stored at creation and on the same transform.
 */
#include "game/economy/ftue/car_spline_tutorial.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/flow/cars/car.h"

namespace Garage {

namespace {
constexpr float kDropDepth = 10;  // the hint sinks out of sight under the car
constexpr float kDropDuration = 0.5f;
}  // namespace

void CarSplineTutorial::Describe(Engine::TypeBuilder<CarSplineTutorial>& type) {
    type.Name("Garage.CarSplineTutorial").Base<Engine::Component>();
    type.Field("_spline", &CarSplineTutorial::_spline)
        .Field("_trail", &CarSplineTutorial::_trail)
        .Field("_arrow", &CarSplineTutorial::_arrow);
}

void CarSplineTutorial::OnCreated() {
    if (Engine::TrailRenderer* trail = _trail.Get()) trail->SetEnabled(false);
    // Taken before any drop can move the object; each start returns to it.
    _startLocalPosition = GetTransform().LocalPosition();
    if (Engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
}

Engine::SplineFollower* CarSplineTutorial::SplineController() {
    Engine::SplineFollower* follower = _spline.Get();
    // A spline that is already set is kept. Without a Car above, the follower is returned with
    // none.
    if (follower && !follower->GetSpline())
        if (Car* car = GetComponentInParent<Car>(true)) follower->SetSpline(car->PlayerSpline());
    return follower;
}

void CarSplineTutorial::StartPlaying(Engine::Vector3) {
    // Comes first: a drop still running from Stop would go on moving the marker after the reset
    // below.
    Engine::Tween::KillTweensOf(GetTransform());
    GetTransform().SetLocalPosition(_startLocalPosition);
    if (Engine::TrailRenderer* trail = _trail.Get()) {
        trail->Clear();
        trail->SetEnabled(true);
    }
    IsPlaying = true;
    if (Engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(true);
    if (Engine::SplineFollower* follower = SplineController()) {
        follower->SetEnabled(true);
        follower->Play();
    }
}

void CarSplineTutorial::Stop() {
    IsPlaying = false;
    // Halted before the drop, so that the follower does not pull the marker back to the spline
    // while it sinks.
    if (Engine::SplineFollower* follower = _spline.Get()) follower->SetEnabled(false);
    Engine::Transform& self = GetTransform();
    Engine::Tween::LocalMoveY(self, self.LocalPosition().y - kDropDepth, kDropDuration)
        .SetEase(Engine::Ease::InBack)
        .OnComplete(this, [this] {
            if (Engine::SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
            if (Engine::TrailRenderer* trail = _trail.Get()) trail->SetEnabled(false);
        });
}

}  // namespace Garage
