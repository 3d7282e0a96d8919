/*
 * Mirrors an elastic's bends as control points of a spline. Changes in the number of bends arrive
 * through the elastic's events, while the two end points are refreshed each physics step and after
 * every bend. The event handlers rely on RefreshStartEnd to put the spline's last point back on
 * the end.
 */
#include "game/characters/tools/ropes/elastic_visual.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace {
// A spline keeps its start and end points whatever bends come off.
constexpr size_t kEndPoints = 2;
}  // namespace

void ElasticVisual::Describe(Engine::TypeBuilder<ElasticVisual>& type) {
    type.Name("ElasticVisual").Base<Engine::Component>();
    type.Field("spline", &ElasticVisual::spline).Field("endTarget", &ElasticVisual::endTarget);
    type.Method("RefreshStartEnd", &ElasticVisual::RefreshStartEnd).Method("UpdateEnd", &ElasticVisual::UpdateEnd);
}

// Without an Elastic on the same object the reference stays null, and the other methods then skip
// their work on the elastic.
void ElasticVisual::OnCreated() {
    elastic = Engine::Ref<Elastic>(GetComponent<Elastic>());
}

void ElasticVisual::OnEnabled() {
    if (!elastic) return;
    elastic->OnAddTangle.Add(this, &ElasticVisual::OnBendAdded);
    elastic->OnRemoveLastTangle.Add(this, &ElasticVisual::OnBendRemoved);
}

void ElasticVisual::OnDisabled() {
    if (!elastic) return;
    elastic->OnAddTangle.Remove(this, &ElasticVisual::OnBendAdded);
    elastic->OnRemoveLastTangle.Remove(this, &ElasticVisual::OnBendRemoved);
}

bool ElasticVisual::Drawing() const {
    return spline && spline->GetObject().ActiveInHierarchy();
}

// The spline reads the end before UpdateEnd moves it, so that move shows at the next refresh.
void ElasticVisual::FixedUpdate() {
    RefreshStartEnd();
    if (endTarget) UpdateEnd();
}

void ElasticVisual::RefreshStartEnd() {
    if (!Drawing() || !elastic || spline->ControlPointCount() < kEndPoints) return;
    if (Engine::Transform* start = elastic->GetStart()) spline->SetControlPointPosition(0, start->Position());
    if (Engine::Transform* end = elastic->End())
        spline->SetControlPointPosition(spline->ControlPointCount() - 1, end->Position());
}

void ElasticVisual::UpdateEnd() {
    if (endTarget && elastic && elastic->End()) elastic->End()->SetPosition(endTarget->Position());
}

void ElasticVisual::OnBendAdded(const Elastic::TanglePoint& bend) {
    if (!Drawing()) return;
    // A spline missing its ends gets them first, so that the bend lands between them.
    while (spline->ControlPointCount() < kEndPoints) spline->AddControlPoint(bend.Position);
    // The old end point becomes the bend and the new point becomes the end. From S, E a bend B
    // gives S, E, B, then S, B, B, and after the refresh S, B, E.
    spline->AddControlPoint(bend.Position);
    spline->SetControlPointPosition(spline->ControlPointCount() - 2, bend.Position);
    RefreshStartEnd();
}

void ElasticVisual::OnBendRemoved(const Elastic::TanglePoint&) {
    if (!Drawing()) return;
    // Bends come off the end of the line; the start and end points stay.
    if (spline->ControlPointCount() > kEndPoints) spline->RemoveControlPoint(spline->ControlPointCount() - 1);
    RefreshStartEnd();
}
