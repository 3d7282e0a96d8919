#include "game/characters/tools/ropes/rope_shape.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

void RopeShape::Describe(Engine::TypeBuilder<RopeShape>& type) {
    type.Name("RopeShape").Base<BaseRope>();
    type.Field("_polylineCurve", &RopeShape::_polylineCurve)
        .Field("_target", &RopeShape::target)
        .Field("_start", &RopeShape::start)
        .Field("_spline", &RopeShape::spline)
        .Field("_tensionParameter", &RopeShape::tensionParameter)
        .Field("_maxLenght", &RopeShape::maxLenght)
        .Field("_segmentCount", &RopeShape::segmentCount)
        .Field("_gravityFactor", &RopeShape::gravityFactor)
        .Field("_wrapOnStart", &RopeShape::wrapOnStart)
        .Field("wrapTurnCount", &RopeShape::wrapTurnCount)
        .Field("OnReachMaxlenght", &RopeShape::OnReachMaxlenght)
        .Field("OnExitMaxlenght", &RopeShape::OnExitMaxlenght);
    type.Method("UpdateDisplay", &RopeShape::UpdateDisplay).Method("Wrap", &RopeShape::Wrap);
}

float RopeShape::Thickness() const {
    return _polylineCurve ? _polylineCurve->Thickness() : 0.0f;
}

void RopeShape::OnPointsRefilled() {
    if (!_polylineCurve) return;
    // A rope enabled before its curve is created finds the curve's chain
    // still unmade, and a chain without its two ends takes no points.
    if (!_polylineCurve->IsInitialized()) _polylineCurve->Initialize();
    for (Engine::Transform* control : Points()) {
        Curve::CurvePoint* point = _polylineCurve->AddPoint();
        // A curve of fewer than two points takes none.
        if (!point) return;
        point->GetTransform().SetParent(control, false);
        point->GetTransform().SetLocalPosition(Engine::Vector3(0));
    }
    FollowRope();
}

void RopeShape::FixedUpdate() {
    BaseRope::FixedUpdate();
    if (target) FollowRope();
}

void RopeShape::FollowRope() {
    if (!_polylineCurve) return;
    const std::vector<Engine::Transform*> controls = Points();
    const auto& chain = _polylineCurve->Points();
    if (controls.empty() || chain.size() < 2) return;
    if (chain.front()) chain.front()->GetTransform().SetPosition(controls.front()->Position());
    if (chain.back()) chain.back()->GetTransform().SetPosition(controls.back()->Position());
    // Trimming destroys control points with the curve points they carry; the
    // curve only notices when something else moves, so tell it now.
    if (std::any_of(chain.begin(), chain.end(), [](const Engine::Ref<Curve::CurvePoint>& p) { return !p; }))
        _polylineCurve->RefreshCurve(true);
}
