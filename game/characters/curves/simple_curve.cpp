/*
 * Samples one segment into a line renderer, on request or when the base class finds a change.
 * RefreshCurve draws first and then records the four positions and the window, and those records
 * are what SomethingChanged compares with. In the Delay mode the curve is refreshed at every look,
 * with no comparison. Setting a transform doesn't redraw by itself.
 */
#include "game/characters/curves/simple_curve.h"

#include <algorithm>

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Curve {

namespace {
// The engine's vector comparison: closer than this squared distance is equal.
constexpr float kSamePositionSqr = 1e-10f;

Engine::Vector3 Where(const Engine::Ref<Engine::Transform>& t) {
    return t ? t->Position() : Engine::Vector3(0);
}
bool Moved(const Engine::Ref<Engine::Transform>& t, const Engine::Vector3& saved) {
    // A missing transform can't count as moved, so the origin that Where saves for it doesn't
    // trigger a redraw.
    if (!t) return false;
    const Engine::Vector3 d = t->Position() - saved;
    // The threshold is a squared distance: 1e-10 means a move of 0.00001.
    return glm::dot(d, d) >= kSamePositionSqr;
}
Engine::Ref<CurveHandle> HandleOn(const Engine::Ref<Engine::Transform>& t) {
    return Engine::Ref<CurveHandle>(t ? t->GetComponent<CurveHandle>() : nullptr);
}
}  // namespace

void SimpleCurve::Describe(Engine::TypeBuilder<SimpleCurve>& type) {
    type.Name("Curve.SimpleCurve").Base<RefreshedCurve>();
    type.Field("_lineRenderer", &SimpleCurve::_lineRenderer)
        .Field("DrawAmount", &SimpleCurve::DrawAmount)
        .Field("StartDraw", &SimpleCurve::StartDraw)
        .Field("_smoothness", &SimpleCurve::_smoothness)
        .Field("_start", &SimpleCurve::_start)
        .Field("_handleA", &SimpleCurve::_handleA)
        .Field("_end", &SimpleCurve::_end)
        .Field("_handleB", &SimpleCurve::_handleB);
    type.Method("RefreshCurve", &SimpleCurve::RefreshCurve);
}

void SimpleCurve::OnCreated() {
    _startHandle = HandleOn(_start);
    _aHandle = HandleOn(_handleA);
    _endHandle = HandleOn(_end);
    _bHandle = HandleOn(_handleB);
    GetLineRenderer();
    RefreshCurve();
}

Engine::LineRenderer* SimpleCurve::GetLineRenderer() {
    if (!_lineRenderer) _lineRenderer = Engine::Ref<Engine::LineRenderer>(GetComponent<Engine::LineRenderer>());
    return _lineRenderer.Get();
}

void SimpleCurve::SetStart(Engine::Transform* t) {
    // The saved position stays that of the former transform, so the next look finds a change if
    // the new one stands elsewhere.
    _start = Engine::Ref<Engine::Transform>(t);
    _startHandle = HandleOn(_start);
}

void SimpleCurve::SetHandleA(Engine::Transform* t) {
    _handleA = Engine::Ref<Engine::Transform>(t);
    _aHandle = HandleOn(_handleA);
}

void SimpleCurve::RefreshCurve() {
    if (Engine::LineRenderer* line = GetLineRenderer(); line && line->Enabled()) SetLinePoints();
    SavePositions();
    SaveDrawValues();
}

void SimpleCurve::SavePositions() {
    _startPosition = Where(_start);
    _handleAPosition = Where(_handleA);
    _endPosition = Where(_end);
    _handleBPosition = Where(_handleB);
}

void SimpleCurve::SaveDrawValues() {
    _previousDrawAmount = DrawAmount;
    _previousStartDraw = StartDraw;
}

bool SimpleCurve::OneTransformHasChanged() const {
    return Moved(_start, _startPosition) || Moved(_end, _endPosition) || Moved(_handleA, _handleAPosition) ||
           Moved(_handleB, _handleBPosition);
}

int SimpleCurve::GetPointsCount() const {
    return Engine::Maths::RoundToInt(Curves::SampleBudget(_smoothness));
}

void SimpleCurve::SetupPoints() {
    // The same segment as a chain's: a line, or a quadratic through whichever handle is there.
    _bezierPoints = Bezier::Group(&GetTransform(), _start.Get(), _handleA.Get(), _end.Get(), _handleB.Get()).GetPoint();
    _bezierType = _bezierPoints.Type;
}

void SimpleCurve::SetLinePoints() {
    // Run before the renderer is checked, so a direct call brings Type() up to date even without a
    // renderer.
    SetupPoints();
    Engine::LineRenderer* line = GetLineRenderer();
    // Without both ends the line keeps what it had.
    if (!line || _bezierType == Bezier::BezierType::None) return;
    std::vector<Engine::Vector3> positions;
    // An empty or reversed window leaves the list empty, and SetPositions then clears the line,
    // unlike the case of missing ends above.
    if (DrawAmount > 0 && DrawAmount > StartDraw) {
        const int samples = GetPointsCount();
        // Kept inside the samples whatever the window says.
        const int first = std::clamp(Engine::Maths::RoundToInt(StartDraw * static_cast<float>(samples)), 0, samples);
        const int end = std::clamp(Engine::Maths::RoundToInt(DrawAmount * static_cast<float>(samples)), first, samples);
        // With 100 samples and a window of 0.25 to 0.75, k runs from 25 to 74 and the parameter
        // from 25/99 to 74/99. Dividing by the whole segment's count less one keeps samples in
        // place as the window moves, and lets a full window end at exactly 1.
        for (int k = first; k < end; ++k)
            positions.push_back(
                Bezier::Position(_bezierPoints, static_cast<float>(k) / static_cast<float>(samples - 1)));
    }
    line->SetPositions(std::move(positions));
}

void SimpleCurve::ShowLogPoints(const std::vector<Engine::Vector3>& points) const {
    Curves::ShowLogPoints(points);
}

}  // namespace Curve
