#pragma once
// What the curve components share: when they redraw, and 3D points laid
// flat for renderers that take 2D ones.

#include <vector>

#include "engine/maths/maths.h"

namespace Curve {

struct Curves {
    /// When a curve redraws by itself. Delay counts real time; Never and
    /// OnAsk leave it to the owner.
    enum class ERefreshMode { Never = 0, PhysicsStep = 1, EveryFrame = 2, Delay = 3, OnAsk = 4 };

    static constexpr int MIN_POINTS_COUNT = 3;
    static constexpr int MAX_POINTS_COUNT = 100;
    /// Samples a curve of this smoothness (0 to 1) spends, 3 to 100, before rounding.
    static float SampleBudget(float smoothness) {
        return Engine::Maths::Lerp(MIN_POINTS_COUNT, MAX_POINTS_COUNT, smoothness);
    }

    static Engine::Vector2 GetVector2(const Engine::Vector3& v) { return {v.x, v.y}; }
    static std::vector<Engine::Vector2> GetVector2List(const std::vector<Engine::Vector3>& points);
    /// Logs "Points size : N" and each point, " | " between them.
    static void ShowLogPoints(const std::vector<Engine::Vector3>& points);
    /// Names the refresh modes for data.
    static void DescribeEnums();
};

}  // namespace Curve
