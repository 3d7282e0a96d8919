/*
 * Evaluates one curve segment and builds its control points from live scene transforms. GetPoint
 * reads the transforms in the origin's local space and picks the segment type by which handles
 * exist; Position then blends those points for a given t. Change tracking is separate and works on
 * world positions: HasChanged compares with what SavePositions last stored, so a move stays
 * reported until positions are saved again.
 */
#include "game/characters/curves/bezier.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Curve {

namespace {
// The engine's vector comparison: closer than this squared distance is equal.
constexpr float kSamePositionSqr = 1e-10f;

// Compares squared lengths, so the limit amounts to 1e-5 units: a shift of 0.001 gives 1e-6 and
// counts. It dereferences t, so the caller must rule out a missing object first.
bool Moved(const Engine::Ref<Engine::Transform>& t, const Engine::Vector3& saved) {
    Engine::Vector3 d = t->Position() - saved;
    return glm::dot(d, d) >= kSamePositionSqr;
}

std::string VectorText(const Engine::Vector3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
}  // namespace

void Bezier::Points::ShowLog() const {
    Engine::Log::Info("{} | {} | {} | {}", VectorText(Origin), VectorText(HandleA), VectorText(HandleB),
                      VectorText(End));
}

Engine::Vector3 Bezier::Position(const Points& p, float t) {
    t = Engine::Maths::Clamp01(t);
    float s = 1 - t;
    switch (p.Type) {
        case BezierType::Cubic:
            // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
            return p.Origin * (s * s * s) + p.HandleA * (3 * s * s * t) + p.HandleB * (3 * s * t * t) +
                   p.End * (t * t * t);
        case BezierType::Quadratic: return p.Origin * (s * s) + p.HandleA * (2 * s * t) + p.End * (t * t);
        case BezierType::Linear: return p.Origin * s + p.End * t;
        default: return Engine::Vector3(0);
    }
}

Bezier::Group::Group(Engine::Transform* origin, Engine::Transform* start, Engine::Transform* handleA,
                     Engine::Transform* end, Engine::Transform* handleB)
    : _origin(origin), _start(start), _handleA(handleA), _end(end), _handleB(handleB) {
    // Without this a fresh group would be compared with zero vectors and could report a move that
    // never happened.
    SavePositions();
}

Engine::Vector3 Bezier::Group::GetPosition(const Engine::Transform& t) const {
    return _origin ? _origin->InverseTransformPoint(t.Position()) : t.Position();
}

Bezier::Points Bezier::Group::GetPoint() const {
    if (!_origin || !_start || !_end) return {};
    Engine::Vector3 start = GetPosition(*_start), end = GetPosition(*_end);
    // The end comes second in these constructors, ahead of the handles.
    if (!_handleA && !_handleB) return {start, end};
    // A lone second handle still bends the segment, as a quadratic through it.
    if (!_handleB) return {start, end, GetPosition(*_handleA)};
    if (!_handleA) return {start, end, GetPosition(*_handleB)};
    return {start, end, GetPosition(*_handleA), GetPosition(*_handleB)};
}

bool Bezier::Group::HasMissing() const {
    return !_origin || !_start || !_handleA || !_end || !_handleB;
}

bool Bezier::Group::HasChanged() const {
    // Also keeps Moved from dereferencing an empty reference.
    if (HasMissing()) return false;
    return Moved(_start, _lastStart) || Moved(_handleA, _lastHandleA) || Moved(_end, _lastEnd) ||
           Moved(_handleB, _lastHandleB);
}

void Bezier::Group::SavePositions() {
    // A missing object keeps its last saved position.
    if (_start) _lastStart = _start->Position();
    if (_handleA) _lastHandleA = _handleA->Position();
    if (_end) _lastEnd = _end->Position();
    if (_handleB) _lastHandleB = _handleB->Position();
}

}  // namespace Curve
