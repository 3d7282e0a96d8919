/*
 * Gathers the handles found among a point's children into a list without duplicates, takes the
 * first two as A and B, and links or unlinks them by the point's type. Init adds to what is
 * already set, while Recollect starts from nothing and leaves links alone. The list order matters,
 * because GetLink answers with the first suitable entry. Init replaces the base version without
 * calling it, so it does not look up a curve, point or partner for the point itself.
 */
#include "game/characters/curves/curve_point.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Curve {

void CurvePoint::Describe(Engine::TypeBuilder<CurvePoint>& type) {
    Engine::DescribeEnum<CurvePointType>({{"Free", CurvePointType::Free}, {"Auto", CurvePointType::Auto}});
    type.Name("Curve.CurvePoint").Base<CurveHandle>();
    type.Field("Point", &CurvePoint::Point)
        .Field("IsEdge", &CurvePoint::IsEdge)
        .Field("_curveHandles", &CurvePoint::_curveHandles)
        .Field("AutoInit", &CurvePoint::AutoInit)
        .Field("HandleA", &CurvePoint::HandleA)
        .Field("HandleB", &CurvePoint::HandleB);
}

void CurvePoint::ChildHandles(std::vector<CurveHandle*>& out) const {
    GetObject().GetComponentsInChildren(out, true);
    // A point is a CurveHandle as well; left in the result, it could become its own handle A.
    std::erase(out, static_cast<const CurveHandle*>(this));
}

void CurvePoint::Add(CurveHandle* h) {
    Engine::Ref<CurveHandle> r(h);
    if (std::find(_curveHandles.begin(), _curveHandles.end(), r) == _curveHandles.end()) _curveHandles.push_back(r);
}

void CurvePoint::Init() {
    if (AutoInit) {
        std::vector<CurveHandle*> children;
        ChildHandles(children);
        for (CurveHandle* h : children) {
            Add(h);
            if (!HandleA) {
                HandleA = Engine::Ref<CurveHandle>(h);
            } else if (!HandleB && HandleA.Get() != h) {
                // Handle A may already be set and also appear among the children. With A set and
                // children A and X, A is passed over and X becomes B; without the check A would be
                // linked to itself.
                HandleB = Engine::Ref<CurveHandle>(h);
                if (Point == CurvePointType::Auto) HandleB->LinkTo(HandleA.Get());
            }
        }
        // Dead references go before the count, so that one live handle makes an edge and two do
        // not.
        std::erase_if(_curveHandles, [](const Engine::Ref<CurveHandle>& h) { return !h; });
        IsEdge = _curveHandles.size() < 2;
        return;
    }
    if (HandleA && HandleB) {
        if (Point == CurvePointType::Auto)
            HandleB->LinkTo(HandleA.Get());
        else
            HandleA->Unlink();
    }
    IsEdge = false;
}

void CurvePoint::Recollect(bool edge) {
    // Handles that were destroyed or moved to another parent drop out here, as only current
    // children are added back.
    _curveHandles.clear();
    HandleA = {};
    HandleB = {};
    std::vector<CurveHandle*> children;
    ChildHandles(children);
    for (CurveHandle* h : children) {
        Add(h);
        if (!HandleA)
            HandleA = Engine::Ref<CurveHandle>(h);
        else if (!HandleB)
            HandleB = Engine::Ref<CurveHandle>(h);
    }
    // Taken from the caller, not from the number of handles found.
    IsEdge = edge;
}

void CurvePoint::DuplicateHandle() {
    if (!HandleA) return;
    Point = CurvePointType::Auto;
    Engine::SceneObject& copy = Engine::Instantiate(HandleA->GetObject(), &GetTransform());
    copy.SetName("HandleB");
    copy.GetTransform().SetLocalPosition(HandleA->GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(HandleA->GetTransform().LocalRotation());
    HandleB = Engine::Ref<CurveHandle>(copy.GetComponent<CurveHandle>());
    if (HandleB) {
        // Either handle may not have met its point yet when this runs during a load.
        HandleA->SetPoint(this);
        HandleB->SetPoint(this);
        Add(HandleB.Get());
        // The link and A's point must both be set before mirroring, or SetLinkPosition returns
        // without moving anything. With the point at x = 0 and A at x = 1, the copy goes from 1 to
        // -1.
        HandleB->LinkTo(HandleA.Get());
        // The copy starts on top of handle A; mirror it now, so that A stays where it was placed.
        HandleA->SetLinkPosition();
    }
    IsEdge = false;
}

CurveHandle* CurvePoint::GetLink(const CurveHandle* h) const {
    // With handles A and B, asking for A gives B and the reverse; a null h gives the first live
    // handle.
    for (const Engine::Ref<CurveHandle>& c : _curveHandles)
        if (c && c.Get() != h) return c.Get();
    return nullptr;
}

}  // namespace Curve
