#pragma once
// PolylineCurve: a chain of Bezier segments through placed curve points,
// sampled into one polyline with a colour gradient and a thickness profile
// along its whole length. A draw window (StartDraw to DrawAmount, fractions
// of the samples) shows only part of it: the water stream grows by raising
// DrawAmount. By default it redraws in the physics step, and only when a
// point, a handle or the window moved.

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/shapes.h"
#include "engine/tween/animation_curve.h"
#include "game/characters/curves/bezier.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/curves.h"
#include "game/characters/curves/refreshed_curve.h"

namespace Curve {

class PolylineCurve final : public RefreshedCurve {
public:
    static void Describe(Engine::TypeBuilder<PolylineCurve>& type);
    PolylineCurve();

    static constexpr int MIN_POINTS_COUNT = Curves::MIN_POINTS_COUNT;
    static constexpr int MAX_POINTS_COUNT = Curves::MAX_POINTS_COUNT;

    /// Brings the drawing up to date; with check, drops destroyed points first.
    void RefreshCurve(bool check = true);
    /// A new point before the last one, copied from the one before that;
    /// none on a chain of fewer than two points.
    CurvePoint* AddPoint();

    Engine::Polyline* Polyline();
    /// The renderer's thickness setting; 0 without a renderer.
    float Thickness();
    CurvePoint* End() const { return _end.Get(); }
    bool IsInitialized() const { return _isInitialized; }
    const std::vector<Engine::Ref<CurvePoint>>& Points() const { return _points; }
    /// Samples given to the renderer at the last full or windowed draw.
    int PointsCount() const { return _pointsCount; }

    int GetPointsCountPerStep() const;
    int GetPointsCount(float factor) const;
    bool OneTransformHasChanged() const;
    bool DrawValueHasChanged() const { return DrawAmount != _previousDrawAmount || StartDraw != _previousStartDraw; }
    bool LoopHasChanged() const { return _loop != _wasLooped; }
    void SavePositions();
    void SaveDrawValues();
    void ShowLogPoints(const std::vector<Engine::Vector3>& points) const;

    void Initialize();
    void RebuildGroups(bool refresh);
    void CheckForDestroyedParts();
    void SetLinePoints();

    float DrawAmount = 1;  // end of the drawn window
    float StartDraw = 0;

private:
    void OnCreated() override { RefreshCurve(true); }
    bool SomethingChanged() const override { return OneTransformHasChanged() || DrawValueHasChanged(); }
    void AutoRefresh() override { RefreshCurve(true); }
    /// Only this mode notices a change of the loop by itself.
    void DelayedLook() override;

    Engine::Ref<Engine::Polyline> m_polyline;
    bool _loop = false;
    bool _wasLooped = false;
    float _previousDrawAmount = 1, _previousStartDraw = 0;
    Engine::AnimationCurve _thicknessCurve;
    Engine::Gradient _gradient;
    float _smoothness = 0.5f;  // 0 to 1: samples per segment from 3 to 100
    int32_t _pointsCount = 3;
    Engine::Ref<CurvePoint> _start, _end;
    std::vector<Engine::Ref<CurvePoint>> _points;
    std::vector<Bezier::Group> _groups;
    std::vector<Bezier::Points> _bezierPoints;
    bool _isInitialized = false;
};

}  // namespace Curve
