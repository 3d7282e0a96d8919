/*
 * Keeps a list of points and a matching list of segments, where segment i runs from point i to the
 * next and the last returns to the first. A refresh repairs the lists, builds the segments if that
 * was not done yet, samples them into the polygon and then saves the positions, which the base
 * class's look for changes compares against. Methods that insert or rebuild must update both lists
 * together, since the sampling reads the segments alone.
 */
#include "game/characters/curves/polygon_curve.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"

namespace Curve {

void PolygonCurve::Describe(Engine::TypeBuilder<PolygonCurve>& type) {
    type.Name("Curve.PolygonCurve").Base<RefreshedCurve>();
    type.Field("m_polygon", &PolygonCurve::m_polygon)
        .Field("_smoothness", &PolygonCurve::_smoothness)
        .Field("_startPoint", &PolygonCurve::_startPoint)
        .Field("_endPoint", &PolygonCurve::_endPoint)
        .Field("_pointTemplate", &PolygonCurve::_pointTemplate)
        .Field("_curvePoints", &PolygonCurve::_curvePoints);
    type.Method("RefreshCurve", &PolygonCurve::RefreshCurve).Method("AddPoint", &PolygonCurve::AddPoint);
}

void PolygonCurve::OnCreated() {
    Initialize(false);
    if (Engine::Polygon* p = Polygon(); p && p->Enabled()) SetLinePoints();
    SavePositions();
}

Engine::Polygon* PolygonCurve::Polygon() {
    // Looked up again on each call while the reference is empty, so a polygon set in the data wins
    // and one added later is still found.
    if (!m_polygon) m_polygon = Engine::Ref<Engine::Polygon>(GetComponent<Engine::Polygon>());
    return m_polygon.Get();
}

Bezier::Group PolygonCurve::Segment(CurvePoint* a, CurvePoint* b) {
    auto transformOf = [](const Engine::Ref<CurveHandle>& h) { return h ? &h->GetTransform() : nullptr; };
    return Bezier::Group(&GetTransform(), a ? &a->GetTransform() : nullptr, a ? transformOf(a->HandleB) : nullptr,
                         b ? &b->GetTransform() : nullptr, b ? transformOf(b->HandleA) : nullptr);
}

int PolygonCurve::GetPointsCount() const {
    if (_groups.empty()) return 0;
    // With smoothness 0.5 the budget is 51.5, so two segments get 25.75, rounded to 26 each, and
    // the loop has 52 samples. The division is why an empty loop returns early.
    return Engine::Maths::RoundToInt(Curves::SampleBudget(_smoothness) / static_cast<float>(_groups.size()));
}

bool PolygonCurve::OneTransformHasChanged() const {
    return std::any_of(_groups.begin(), _groups.end(), [](const Bezier::Group& g) { return g.HasChanged(); });
}

void PolygonCurve::SavePositions() {
    for (Bezier::Group& g : _groups) g.SavePositions();
}

void PolygonCurve::SetupPoints() {
    _bezierPoints.clear();
    for (const Bezier::Group& g : _groups) _bezierPoints.push_back(g.GetPoint());
}

void PolygonCurve::SetLinePoints() {
    Engine::Polygon* polygon = Polygon();
    if (!polygon) return;
    SetupPoints();
    // This can be zero on a loop of very many segments; the inner loop then never runs, so nothing
    // is divided by zero and the polygon gets an empty list.
    const int perSegment = GetPointsCount();
    std::vector<Engine::Vector3> samples;
    samples.reserve(static_cast<size_t>(perSegment) * _bezierPoints.size());
    // No segment reaches its own end, which is the next one's first sample.
    for (const Bezier::Points& segment : _bezierPoints)
        for (int j = 0; j < perSegment; ++j)
            samples.push_back(Bezier::Position(segment, static_cast<float>(j) / static_cast<float>(perSegment)));
    polygon->SetPoints(Curves::GetVector2List(samples));
}

void PolygonCurve::RefreshCurve(bool check) {
    if (check) CheckForDestroyedParts();
    if (!_isInitialized) Initialize(false);
    if (Engine::Polygon* p = Polygon(); p && p->Enabled()) SetLinePoints();
    SavePositions();
}

void PolygonCurve::Initialize(bool refresh) {
    for (const Engine::Ref<CurvePoint>& p : _curvePoints)
        if (p) p->Init();
    _groups.clear();
    const size_t n = _curvePoints.size();
    // A loop of n points has n segments, the last one closing it; one point makes none.
    if (n >= 2)
        for (size_t i = 0; i < n; ++i)
            _groups.push_back(Segment(_curvePoints[i].Get(), _curvePoints[(i + 1) % n].Get()));
    // Set before the refresh, which would otherwise call Initialize again.
    _isInitialized = true;
    if (refresh) RefreshCurve(true);
}

void PolygonCurve::CheckForDestroyedParts() {
    const size_t before = _curvePoints.size();
    std::erase_if(_curvePoints, [](const Engine::Ref<CurvePoint>& p) { return !p; });
    const bool missing =
        std::any_of(_groups.begin(), _groups.end(), [](const Bezier::Group& g) { return g.HasMissing(); });
    // The groups are asked as well, because a part of a segment can be gone while the point list
    // is unchanged.
    if (_curvePoints.size() != before || missing) RebuildAllGroups();
}

void PolygonCurve::RebuildAllGroups() {
    // A copy, because the list is cleared and refilled while its old points are walked.
    const std::vector<Engine::Ref<CurvePoint>> previous = _curvePoints;
    _curvePoints.clear();
    _groups.clear();
    if (!_startPoint || !_endPoint) return;
    _curvePoints = {_startPoint, _endPoint};
    _groups = {Segment(_startPoint.Get(), _endPoint.Get()), Segment(_endPoint.Get(), _startPoint.Get())};
    // Re-inserted one by one after the start, which reverses their order;
    // going through them backwards keeps the loop as it was.
    for (auto it = previous.rbegin(); it != previous.rend(); ++it)
        if (*it && *it != _startPoint && *it != _endPoint) RebuildPoint(it->Get());
    _isInitialized = true;
    // Without a check, since CheckForDestroyedParts calls this method and a check could lead back
    // here.
    RefreshCurve(false);
}

void PolygonCurve::RebuildPoint(CurvePoint* p) {
    if (_curvePoints.empty() || _groups.empty()) return;
    // On a loop of start S and end E, adding P turns the segments S-E, E-S into S-P, P-E, E-S. The
    // point list is changed last, because its index 1 must still be the old neighbour E when the
    // second segment is made.
    _groups[0] = Segment(_curvePoints[0].Get(), p);
    _groups.insert(_groups.begin() + 1, Segment(p, _curvePoints[1].Get()));
    _curvePoints.insert(_curvePoints.begin() + 1, Engine::Ref<CurvePoint>(p));
}

CurvePoint* PolygonCurve::AddPoint() {
    if (!_pointTemplate) {
        Engine::Log::Warning("{}: no point template to add a point from.", GetObject().Name());
        return nullptr;
    }
    if (_curvePoints.empty()) {
        if (!_startPoint || !_endPoint) return nullptr;
        _curvePoints = {_startPoint, _endPoint};
        _groups = {Segment(_startPoint.Get(), _endPoint.Get()), Segment(_endPoint.Get(), _startPoint.Get())};
    }
    if (_groups.empty()) Initialize(false);
    // Still empty when the list has a single point, which makes no segment.
    if (_groups.empty()) return nullptr;
    const Engine::Vector3 middle = Bezier::Position(_groups[0].GetPoint(), 0.5f);
    Engine::SceneObject& object = Engine::Instantiate(*_pointTemplate, &GetTransform());
    // Numbered from zero without the start and end: the first point added to a loop of two is
    // "Point 0".
    object.SetName(fmt::format("Point {}", _curvePoints.size() - 2));
    object.GetTransform().SetLocalPosition(middle);
    CurvePoint* point = object.GetComponent<CurvePoint>();
    if (!point) {
        Engine::Log::Warning("{}: the point template has no curve point.", GetObject().Name());
        // The copy is already in the scene, so a failed attempt has to remove it.
        object.Destroy();
        return nullptr;
    }
    point->Init();
    RebuildPoint(point);
    if (point->Point == CurvePointType::Auto && point->HandleA && point->HandleB)
        point->HandleA->LinkTo(point->HandleB.Get());
    RefreshCurve(true);
    return point;
}

}  // namespace Curve
