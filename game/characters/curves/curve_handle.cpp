/*
 * Resolves a handle's curve, point and partner on creation, then polls its transform's pose
 * version in Update. When the pose differs and the point is Auto, SetLinkPosition moves the
 * partner and refreshes the curve. A link is stored on both handles, so LinkTo and Unlink write to
 * the partner too.
 */
#include "game/characters/curves/curve_handle.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/simple_curve.h"

namespace Curve {

void CurveHandle::Describe(Engine::TypeBuilder<CurveHandle>& type) {
    // Points and handles are set up before the curves above them, which read them when created.
    type.Name("Curve.CurveHandle").Base<Gizmo>().Priority(-1);
    type.Field("_curve", &CurveHandle::_curve)
        .Field("_link", &CurveHandle::_link)
        .Field("_point", &CurveHandle::_point);
}

void CurveHandle::Init() {
    Engine::Transform* parent = GetTransform().Parent();
    if (!_curve && parent)
        _curve = Engine::Ref<SimpleCurve>(parent->GetObject().GetComponentInParent<SimpleCurve>(true));
    if (!_point) {
        _point = Engine::Ref<CurvePoint>(parent ? parent->GetComponent<CurvePoint>() : nullptr);
    }
    // Must follow the point lookup. The point answers from the handles it has collected so far, so
    // the link stays empty if it has no other one yet.
    if (_point && !_link) _link = Engine::Ref<CurveHandle>(_point->GetLink(this));
}

SimpleCurve* CurveHandle::GetCurve() const {
    return _curve.Get();
}

void CurveHandle::LinkTo(CurveHandle* other) {
    _link = Engine::Ref<CurveHandle>(other);
    if (other) other->_link = Engine::Ref<CurveHandle>(this);
}

void CurveHandle::Unlink() {
    // The partner is reachable only through _link, so its side is cleared first.
    if (_link) _link->_link = {};
    _link = {};
}

void CurveHandle::SetLinkPosition() {
    CurveHandle* partner = _link.Get();
    if (!partner || !_point) return;
    Engine::Vector3 centre = _point->GetTransform().Position();
    // With the point at x = 5 and this handle at x = 3, the partner lands at 5 + (5 - 3) = 7.
    partner->GetTransform().SetPosition(centre + (centre - GetTransform().Position()));
    // Both look unmoved now, so the partner does not mirror back.
    _seenPose = GetTransform().PoseVersion();
    partner->_seenPose = partner->GetTransform().PoseVersion();
    if (_curve) _curve->RefreshCurve();
}

void CurveHandle::Update() {
    uint64_t pose = GetTransform().PoseVersion();
    bool changed = pose != _seenPose;
    // Stored even when nothing is mirrored, so a move made while the point is Free is not replayed
    // once it turns Auto.
    _seenPose = pose;
    if (changed && _point && _point->Point == CurvePointType::Auto && _link) SetLinkPosition();
}

}  // namespace Curve
