#pragma once
// PolygonCurve: a closed loop of Bezier segments through placed curve
// points, sampled into the outline of a filled polygon. A point's handle B
// leaves it and its handle A comes into it, the other way round from the
// polyline curve's chain. About 3 to 100 samples are shared by the whole
// loop, so very many segments leave none each.

#include <vector>

#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"
#include "game/characters/curves/bezier.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/refreshed_curve.h"

namespace Curve {

class PolygonCurve final : public RefreshedCurve {
public:
    static void Describe(Engine::TypeBuilder<PolygonCurve>& type);

    static constexpr int MIN_POINTS_COUNT = Curves::MIN_POINTS_COUNT;
    static constexpr int MAX_POINTS_COUNT = Curves::MAX_POINTS_COUNT;

    /// With check, drops destroyed points first; then redraws and saves the positions.
    void RefreshCurve(bool check = true);
    void Initialize(bool refresh);
    void SetupPoints();
    void SetLinePoints();
    void SavePositions();
    void CheckForDestroyedParts();
    /// The loop again from the start and end points, then the others.
    void RebuildAllGroups();
    /// Puts p right after the start.
    void RebuildPoint(CurvePoint* p);
    /// A copy of the point template in the middle of the first segment; none without a template.
    CurvePoint* AddPoint();

    /// Samples per segment: the loop's budget shared by its segments.
    int GetPointsCount() const;
    bool OneTransformHasChanged() const;
    void ShowLogPoints(const std::vector<Engine::Vector3>& points) const { Curves::ShowLogPoints(points); }

    Engine::Polygon* Polygon();
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<Engine::Ref<CurvePoint>>& Points() const { return _curvePoints; }
    size_t SegmentCount() const { return _groups.size(); }

protected:
    bool SomethingChanged() const override { return OneTransformHasChanged(); }
    void AutoRefresh() override { RefreshCurve(true); }

private:
    void OnCreated() override;
    /// The segment from a to b: a's handle B out, b's handle A in.
    Bezier::Group Segment(CurvePoint* a, CurvePoint* b);

    Engine::Ref<Engine::Polygon> m_polygon;
    float _smoothness = 0.5f;  // 0 to 1: the loop's budget of 3 to 100 samples
    Engine::Ref<CurvePoint> _startPoint, _endPoint;
    Engine::Ref<Engine::SceneObject> _pointTemplate;
    std::vector<Engine::Ref<CurvePoint>> _curvePoints;
    std::vector<Bezier::Points> _bezierPoints;
    std::vector<Bezier::Group> _groups;
    bool _isInitialized = false;
};

}  // namespace Curve
