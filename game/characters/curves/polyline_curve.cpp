/*
 * Turns a list of points into one segment per neighbouring pair, samples the segments into arrays
 * of positions, colours and widths, and hands the drawn window of them to the renderer.
 * RefreshCurve is the way in: it initializes on first use, repairs the chain, draws, then saves
 * the positions, the window and the loop flag for the next comparison. The groups are derived from
 * the point list, so a change to the points needs RebuildGroups before the next draw.
 */
#include "game/characters/curves/polyline_curve.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Curve {

void PolylineCurve::Describe(Engine::TypeBuilder<PolylineCurve>& type) {
    type.Name("Curve.PolylineCurve").Base<RefreshedCurve>();
    type.Field("m_polyline", &PolylineCurve::m_polyline)
        .Field("_loop", &PolylineCurve::_loop)
        .Field("DrawAmount", &PolylineCurve::DrawAmount)
        .Field("StartDraw", &PolylineCurve::StartDraw)
        .Field("_thicknessCurve", &PolylineCurve::_thicknessCurve)
        .Field("_gradient", &PolylineCurve::_gradient)
        .Field("_smoothness", &PolylineCurve::_smoothness)
        .Field("_start", &PolylineCurve::_start)
        .Field("_end", &PolylineCurve::_end)
        .Field("_points", &PolylineCurve::_points);
    type.Method("RefreshCurve", &PolylineCurve::RefreshCurve);
}

// Full thickness all along until the data says otherwise.
PolylineCurve::PolylineCurve() : _thicknessCurve(Engine::AnimationCurve::Constant(0, 1, 1)) {}

Engine::Polyline* PolylineCurve::Polyline() {
    if (!m_polyline) m_polyline = Engine::Ref<Engine::Polyline>(GetComponent<Engine::Polyline>());
    return m_polyline.Get();
}

float PolylineCurve::Thickness() {
    Engine::Polyline* p = Polyline();
    return p ? p->Thickness() : 0.0f;
}

int PolylineCurve::GetPointsCountPerStep() const {
    return GetPointsCount(1);
}

int PolylineCurve::GetPointsCount(float factor) const {
    float perStep = Curves::SampleBudget(_smoothness);
    // With smoothness 0.2 and factor 1, 22.4 becomes 22; with factor 0.1, 2.24 becomes 2 and is
    // raised to 3. The floor keeps the divisors in SetLinePoints, perSegment - 1 and total - 1,
    // above zero.
    return std::max(MIN_POINTS_COUNT, Engine::Maths::RoundToInt(perStep * factor));
}

bool PolylineCurve::OneTransformHasChanged() const {
    return std::any_of(_groups.begin(), _groups.end(), [](const Bezier::Group& g) { return g.HasChanged(); });
}

void PolylineCurve::SavePositions() {
    for (Bezier::Group& g : _groups) g.SavePositions();
}

void PolylineCurve::SaveDrawValues() {
    _previousDrawAmount = DrawAmount;
    _previousStartDraw = StartDraw;
    _wasLooped = _loop;
}

void PolylineCurve::ShowLogPoints(const std::vector<Engine::Vector3>& points) const {
    Curves::ShowLogPoints(points);
}

void PolylineCurve::RefreshCurve(bool check) {
    if (!_isInitialized) Initialize();
    if (check) CheckForDestroyedParts();
    if (Engine::Polyline* p = Polyline(); p && p->Enabled()) SetLinePoints();
    SavePositions();
    SaveDrawValues();
}

void PolylineCurve::Initialize() {
    if (_start && _start->HasSingleHandle()) _start->DuplicateHandle();
    if (_end && _end->HasSingleHandle()) _end->DuplicateHandle();
    // A list from the data is used as it stands. An empty one becomes start, end, or with the loop
    // start, end, start, which gives two segments.
    if (_points.empty()) {
        _points = {_start, _end};
        if (_loop) _points.push_back(_start);
    }
    // Set first, because RebuildGroups(true) calls RefreshCurve, which would otherwise initialize
    // again without end.
    _isInitialized = true;
    RebuildGroups(true);
}

void PolylineCurve::RebuildGroups(bool refresh) {
    auto transformOf = [](const Engine::Ref<CurveHandle>& h) { return h ? &h->GetTransform() : nullptr; };
    _groups.clear();
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list. Three points
    // give two segments.
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        CurvePoint* a = _points[i].Get();
        CurvePoint* b = _points[i + 1].Get();
        _groups.emplace_back(&GetTransform(), a ? &a->GetTransform() : nullptr, a ? transformOf(a->HandleA) : nullptr,
                             b ? &b->GetTransform() : nullptr, b ? transformOf(b->HandleB) : nullptr);
    }
    if (refresh) RefreshCurve(true);
}

void PolylineCurve::CheckForDestroyedParts() {
    size_t before = _points.size();
    std::erase_if(_points, [](const Engine::Ref<CurvePoint>& p) { return !p; });
    bool missing = std::any_of(_groups.begin(), _groups.end(), [](const Bezier::Group& g) { return g.HasMissing(); });
    // After a removal the neighbours are joined: A, gone, C becomes the one segment A-C. No
    // refresh is asked for, since RefreshCurve goes on to draw and asking would re-enter this
    // check.
    if (_points.size() != before || missing) RebuildGroups(false);
}

void PolylineCurve::SetLinePoints() {
    Engine::Polyline* line = Polyline();
    if (!line) return;
    _bezierPoints.clear();
    for (const Bezier::Group& g : _groups) _bezierPoints.push_back(g.GetPoint());

    bool flat = line->Geometry() == Engine::PolylineGeometry::Flat2D;
    auto hand = [&](const std::vector<Engine::Vector3>& points) {
        if (flat)
            line->SetPoints(Curves::GetVector2List(points));
        else
            line->SetPoints(points);
    };
    const int segments = static_cast<int>(_bezierPoints.size());
    // Nothing to show, as with an amount of 0.3 and a start of 0.5: the renderer gets an empty
    // list, so the old line doesn't stay. _pointsCount keeps its last value.
    if (DrawAmount <= 0 || DrawAmount <= StartDraw || segments == 0) {
        hand({});
        return;
    }

    const float window = Engine::Maths::Clamp01(DrawAmount - StartDraw);
    const int perSegment = GetPointsCountPerStep();
    const int total = perSegment * segments;
    _pointsCount = total;
    std::vector<Engine::Vector3> positions(static_cast<size_t>(total));
    std::vector<Engine::Color> colors(positions.size());
    std::vector<float> widths(positions.size());
    for (int i = 0; i < segments; ++i) {
        // An inner segment stops a step short: its end is the next one's first sample.
        const float steps = static_cast<float>(i == segments - 1 ? perSegment - 1 : perSegment);
        // Two segments of three samples get 0, 1/3, 2/3 and then 0, 1/2, 1, so the joint is
        // sampled once and the chain's end is reached.
        for (int j = 0; j < perSegment; ++j) {
            const int k = i * perSegment + j;
            positions[k] = Bezier::Position(_bezierPoints[i], Engine::Maths::Clamp01(static_cast<float>(j) / steps));
            // Measured over the whole chain and by sample number, not by distance or within the
            // window, so a sample keeps its colour and width as the window grows.
            const float u = Engine::Maths::Clamp01(static_cast<float>(k) / static_cast<float>(total - 1));
            colors[k] = _gradient.Evaluate(u);
            widths[k] = _thicknessCurve.Evaluate(u);
        }
    }

    int first = 0, end = total;
    if (window < 1) {
        // Kept inside the samples whatever the window says.
        first = std::clamp(Engine::Maths::RoundToInt(StartDraw * static_cast<float>(total)), 0, total);
        // Of 100 samples, a start of 0.2 and an amount of 0.6 keep 20 to 59, so 40 are drawn. With
        // first as the lower bound the range can't turn negative.
        end = std::clamp(Engine::Maths::RoundToInt(DrawAmount * static_cast<float>(total)), first, total);
        _pointsCount = end - first;
    }
    hand(std::vector<Engine::Vector3>(positions.begin() + first, positions.begin() + end));
    // Set after the points, and counted from the window's first sample: with a window starting at
    // sample 20, that sample is the renderer's point 0.
    for (int k = first; k < end; ++k) {
        line->SetPointColor(static_cast<size_t>(k - first), colors[k]);
        line->SetPointThickness(static_cast<size_t>(k - first), widths[k]);
    }
}

CurvePoint* PolylineCurve::AddPoint() {
    if (_points.size() < 2 || !_points[_points.size() - 2] || !_points.back()) return nullptr;
    CurvePoint* prev = _points[_points.size() - 2].Get();
    CurvePoint* last = _points.back().Get();
    const Engine::Vector3 prevLocal = prev->GetTransform().LocalPosition();
    const Engine::Vector3 lastLocal = last->GetTransform().LocalPosition();

    Engine::SceneObject& object = Engine::Instantiate(prev->GetObject(), &GetTransform());
    object.SetName(fmt::format("Point {}", _points.size()));
    object.GetTransform().SetLocalPosition(lastLocal);
    CurvePoint* copy = object.GetComponent<CurvePoint>();
    if (copy) {
        // The copy's handles are settled before RebuildGroups reads them.
        if (copy->HasSingleHandle()) copy->DuplicateHandle();
        if (copy->HandleB) copy->HandleB->LinkTo(copy->HandleA.Get());
        _points.insert(_points.end() - 1, Engine::Ref<CurvePoint>(copy));
    }
    last->GetTransform().SetLocalPosition({lastLocal.x - prevLocal.x, lastLocal.y - prevLocal.y, lastLocal.z});
    RebuildGroups(true);
    return copy;
}

void PolylineCurve::DelayedLook() {
    // The refresh saves the loop flag too, so one flip of it leads to one redraw.
    _hasChanged = SomethingChanged() || LoopHasChanged();
    if (_hasChanged) RefreshCurve(true);
}

}  // namespace Curve
