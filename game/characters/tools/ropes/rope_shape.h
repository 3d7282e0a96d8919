#pragma once
// RopeShape: a rope (see base_rope.h) drawn as a thin line by a polyline
// curve instead of a tube. Each control point of the rope carries one point
// of the curve, made when the rope makes its points, so the line follows
// the simulation; the curve's two end points are kept on the rope's ends.

#include "game/characters/curves/polyline_curve.h"
#include "game/characters/tools/ropes/base_rope.h"

class RopeShape final : public BaseRope {
public:
    static void Describe(Engine::TypeBuilder<RopeShape>& type);

    /// The curve's line thickness; 0 without a curve.
    float Thickness() const override;
    Curve::PolylineCurve* GetPolylineCurve() const { return _polylineCurve.Get(); }

protected:
    /// One line thickness over the whole coil, whatever the number of turns.
    float CoilHeight() const override { return Thickness(); }
    void OnPointsRefilled() override;
    void FixedUpdate() override;

private:
    /// The curve's first and last points onto the rope's, and a redraw when
    /// points of trimmed control points have gone.
    void FollowRope();

    Engine::Ref<Curve::PolylineCurve> _polylineCurve;
};
