/*
 * Turns scene transforms into a measured curve and edits the set of points it runs through.
 * CollectPoints alone decides which transforms count; the indexed accessors, the editing methods
 * and Curve() all go through it, so they agree on order and numbering. Curve() keeps its last
 * result and measures again only when the points, their pose versions or the closed flag differ.
 */
#include "engine/spline/spline.h"

#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

void Spline::Describe(TypeBuilder<Spline>& type) {
    type.Name("Engine.Spline").Base<Component>();
    type.Field("closed", &Spline::closed_).Field("points", &Spline::points_);
}

void Spline::CollectPoints(std::vector<Transform*>& out) const {
    if (!points_.empty()) {
        // Indices count live points, not slots: with slots A, dead, B, index 1 is B. A list
        // holding only dead Refs yields no points and does not fall back to the children.
        for (const Ref<Transform>& p : points_)
            if (Transform* t = p.Get()) out.push_back(t);
        return;
    }
    const std::vector<Transform*>& children = GetTransform().Children();
    out.insert(out.end(), children.begin(), children.end());
}

size_t Spline::ControlPointCount() const {
    std::vector<Transform*> pts;
    CollectPoints(pts);
    return pts.size();
}

Transform* Spline::GetControlPoint(size_t i) const {
    std::vector<Transform*> pts;
    CollectPoints(pts);
    return i < pts.size() ? pts[i] : nullptr;
}

Vector3 Spline::ControlPointPosition(size_t i) const {
    Transform* t = GetControlPoint(i);
    return t ? t->Position() : GetTransform().Position();
}

void Spline::SetControlPointPosition(size_t i, const Vector3& world) {
    if (Transform* t = GetControlPoint(i)) t->SetPosition(world);
}

Transform& Spline::AddControlPoint(const Vector3& world) {
    size_t index = ControlPointCount();
    SceneObject& o = SceneObject::Create("Point " + std::to_string(index), &GetTransform());
    o.GetTransform().SetPosition(world);
    // A non-empty list hides the children, so the new object must be listed as well. When the list
    // is empty, being a child is enough; listing it would drop the other children from the curve.
    if (!points_.empty()) points_.emplace_back(o.GetTransform());
    return o.GetTransform();
}

void Spline::RemoveControlPoint(size_t i) {
    Transform* t = GetControlPoint(i);
    if (!t) return;
    if (!points_.empty()) {
        // Dead Refs are skipped when collecting, so find the live one by identity.
        std::erase(points_, Ref<Transform>(t));
    } else {
        t->SetParent(nullptr);  // off the children at once; destruction waits for the frame's end
    }
    t->GetObject().Destroy();
}

const SplineCurve& Spline::Curve() const {
    std::vector<Transform*> pts;
    CollectPoints(pts);
    if (pts.empty()) pts.push_back(&GetTransform());

    // The sizes must match before the loop indexes measured_ and versions_ by i.
    bool same = measuredOnce_ && measuredClosed_ == closed_ && measured_.size() == pts.size();
    for (size_t i = 0; same && i < pts.size(); ++i)
        same = measured_[i] == Ref<Transform>(pts[i]) && versions_[i] == pts[i]->PoseVersion();
    if (same) return curve_;

    std::vector<Vector3> positions;
    positions.reserve(pts.size());
    measured_.clear();
    versions_.clear();
    for (Transform* t : pts) {
        positions.push_back(t->Position());
        measured_.emplace_back(t);
        versions_.push_back(t->PoseVersion());
    }
    curve_.SetPoints(std::move(positions), closed_);
    measuredClosed_ = closed_;
    measuredOnce_ = true;
    return curve_;
}

}  // namespace Engine
