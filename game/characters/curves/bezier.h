#pragma once
// Bezier: one curve segment of two ends and up to two handles, and the
// segment bound to scene objects that the curve components draw. A segment
// with no handle is a straight line, with one a quadratic, with two a cubic.

#include <string>

#include "engine/core/ref.h"
#include "engine/maths/maths.h"
#include "engine/scene/transform.h"

namespace Curve {

class Bezier {
public:
    enum class BezierType { None = 0, Linear = 2, Quadratic = 3, Cubic = 4 };

    /// One segment's control points in some local space.
    class Points {
    public:
        Points() = default;
        Points(const Engine::Vector3& origin, const Engine::Vector3& end)
            : Origin(origin), End(end), Type(BezierType::Linear) {}
        Points(const Engine::Vector3& origin, const Engine::Vector3& end, const Engine::Vector3& handle)
            : Origin(origin), HandleA(handle), End(end), Type(BezierType::Quadratic) {}
        Points(const Engine::Vector3& origin, const Engine::Vector3& end, const Engine::Vector3& handleA,
               const Engine::Vector3& handleB)
            : Origin(origin), HandleA(handleA), HandleB(handleB), End(end), Type(BezierType::Cubic) {}

        void SetHandle(const Engine::Vector3& handle) {
            HandleA = handle;
            Type = BezierType::Quadratic;
        }
        void SetHandles(const Engine::Vector3& handleA, const Engine::Vector3& handleB) {
            HandleA = handleA;
            HandleB = handleB;
            Type = BezierType::Cubic;
        }
        /// Logs the four vectors, " | " between them.
        void ShowLog() const;

        Engine::Vector3 Origin{0};
        Engine::Vector3 HandleA{0};
        Engine::Vector3 HandleB{0};
        Engine::Vector3 End{0};
        BezierType Type = BezierType::None;
    };

    /// A segment whose ends and handles are scene objects, read in the local
    /// space of an origin object (the curve's own).
    class Group {
    public:
        Group(Engine::Transform* origin, Engine::Transform* start, Engine::Transform* handleA, Engine::Transform* end,
              Engine::Transform* handleB);

        /// The world position of t in the origin's local space.
        Engine::Vector3 GetPosition(const Engine::Transform& t) const;
        /// Points of type None when the origin, the start or the end is gone.
        Points GetPoint() const;
        /// Whether any end or handle moved since SavePositions; false while one is missing.
        bool HasChanged() const;
        /// Any of the five objects is gone, or was never given.
        bool HasMissing() const;
        void SavePositions();

    private:
        Engine::Ref<Engine::Transform> _origin, _start, _handleA, _end, _handleB;
        Engine::Vector3 _lastStart{0}, _lastHandleA{0}, _lastEnd{0}, _lastHandleB{0};
    };

    /// The point at t along the segment, t clamped to [0, 1]; zero for type None.
    static Engine::Vector3 Position(const Points& p, float t);
};

}  // namespace Curve
