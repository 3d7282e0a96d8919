#pragma once
// SimpleCurve: one Bezier segment between four scene objects (start, handle
// A, end, handle B), sampled into a line renderer's positions in the curve
// object's local space. A missing handle makes it a quadratic through the
// other, or a line with neither. A draw window (StartDraw to DrawAmount,
// fractions of the samples, sampled on the whole segment) shows part of it.

#include "engine/render/line_renderers.h"
#include "game/characters/curves/bezier.h"
#include "game/characters/curves/curve_point.h"
#include "game/characters/curves/refreshed_curve.h"

namespace Curve {

class SimpleCurve final : public RefreshedCurve {
public:
    static void Describe(Engine::TypeBuilder<SimpleCurve>& type);

    static constexpr int MIN_POINTS_COUNT = Curves::MIN_POINTS_COUNT;
    static constexpr int MAX_POINTS_COUNT = Curves::MAX_POINTS_COUNT;

    /// Redraws when the renderer is enabled, then saves the positions and the window.
    void RefreshCurve();
    void SetupPoints();
    void SetLinePoints();
    bool OneTransformHasChanged() const;
    bool DrawValueHasChanged() const { return DrawAmount != _previousDrawAmount || StartDraw != _previousStartDraw; }
    void SaveDrawValues();
    int GetPointsCount() const;
    void ShowLogPoints(const std::vector<Engine::Vector3>& points) const;

    // Get-named: Start is also the engine's start step.
    Engine::Transform* GetStart() const { return _start.Get(); }
    Engine::Transform* GetHandleA() const { return _handleA.Get(); }
    Engine::Transform* GetEnd() const { return _end.Get(); }
    Engine::Transform* GetHandleB() const { return _handleB.Get(); }
    void SetStart(Engine::Transform* t);
    void SetHandleA(Engine::Transform* t);
    Bezier::BezierType Type() const { return _bezierType; }
    Engine::LineRenderer* GetLineRenderer();

    float DrawAmount = 1;  // end of the drawn window
    float StartDraw = 0;

protected:
    bool SomethingChanged() const override { return OneTransformHasChanged() || DrawValueHasChanged(); }
    void AutoRefresh() override { RefreshCurve(); }
    /// Every period, moved or not.
    void DelayedLook() override { RefreshCurve(); }

private:
    void OnCreated() override;
    void SavePositions();

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _previousDrawAmount = 1, _previousStartDraw = 0;
    float _smoothness = 0.5f;  // 0 to 1: 3 to 100 samples
    Engine::Ref<Engine::Transform> _start, _handleA, _end, _handleB;
    Engine::Vector3 _startPosition{0}, _handleAPosition{0}, _endPosition{0}, _handleBPosition{0};
    Engine::Ref<CurveHandle> _startHandle, _endHandle, _aHandle, _bHandle;
    Bezier::BezierType _bezierType = Bezier::BezierType::None;
    Bezier::Points _bezierPoints;
};

}  // namespace Curve
