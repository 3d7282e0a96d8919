/*
 * Answers position, direction and length queries from a spline and switches the road's visual on
 * and off. Without a spline the queries fall back to the object's own transform, a length of 0 and
 * the forward axis, so callers need no check of their own.
 */
#include "game/flow/roads/road.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/flow/roads/car_spline_controller.h"

namespace Garage {

void Road::Describe(Engine::TypeBuilder<Road>& type) {
    type.Name("Garage.Road").Base<Engine::Component>();
    type.Field("_spline", &Road::_spline).Field("_visual", &Road::_visual).Field("IsActive", &Road::IsActive);
}

Engine::Vector3 Road::StartPosition() const {
    const Engine::Spline* s = _spline.Get();
    // The count is checked too, since a spline without control points has no first or last point
    // to read.
    if (!s || s->ControlPointCount() == 0) return GetTransform().Position();
    return s->ControlPointPosition(0);
}

Engine::Vector3 Road::EndPosition() const {
    const Engine::Spline* s = _spline.Get();
    if (!s || s->ControlPointCount() == 0) return GetTransform().Position();
    return s->ControlPointPosition(s->ControlPointCount() - 1);
}

Engine::Quaternion Road::GetOrientation(float tf) const {
    const Engine::Spline* s = _spline.Get();
    return s ? s->RotationAt(tf) : GetTransform().Rotation();
}

float Road::Length() const {
    const Engine::Spline* s = _spline.Get();
    // With a length of 0, a driver with no car ahead reaches the end in its first Update: 0 - 0 is
    // within the tolerance.
    return s ? s->Length() : 0.0f;
}

Engine::Vector3 Road::GetPosition(float distance) const {
    const Engine::Spline* s = _spline.Get();
    return s ? s->PositionAtDistance(distance) : GetTransform().Position();
}

Engine::Vector3 Road::GetTangent(float distance) const {
    const Engine::Spline* s = _spline.Get();
    return s ? s->TangentAtDistance(distance) : Engine::Maths::Forward;
}

void Road::SetActive(bool value, bool visualValue) {
    // The flag and the visual are set apart, so a road can be inactive yet still shown.
    IsActive = value;
    if (Engine::SceneObject* v = _visual.Get()) v->SetActive(visualValue);
}

Engine::MeshRenderer* Road::VisualRenderer() {
    if (!_visualRenderer) {
        if (Engine::SceneObject* v = _visual.Get())
            _visualRenderer = Engine::Ref<Engine::MeshRenderer>(v->GetComponent<Engine::MeshRenderer>());
    }
    return _visualRenderer.Get();
}

void Road::SetActiveVisual(bool active) {
    // Switches only the renderer; the visual object keeps the active state that SetActive gave it.
    if (Engine::MeshRenderer* r = VisualRenderer()) r->SetEnabled(active);
}

}  // namespace Garage
