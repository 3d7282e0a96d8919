/*
 * Simulates a rope by moving spline control points directly, keeping no velocities between steps.
 * UpdateDisplay settles the number of points and their spacing, which the other methods take as
 * given. FixedUpdate compares the target's distance from the second-to-last point with
 * tensionParameter, then runs either the taut pass or the slack pass. What carries over from one
 * step to the next is the points' own positions and _isMaxLength.
 */
#include "game/characters/tools/ropes/base_rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "game/characters/tools/ropes/rope_collider.h"

namespace {
constexpr float kMinLength = 0.0001f;
constexpr int kMinSegments = 2;
// The passes need a start, a point before the target and the target.
constexpr size_t kSimulatedPoints = 3;

// Keeps the direction of v. With length 2.5, (0, 3, 4) has magnitude 5 and becomes (0, 1.5, 2).
// For a length of zero or more, a zero vector comes back as it is and is never divided by its
// magnitude.
Engine::Vector3 ClampLength(const Engine::Vector3& v, float length) {
    float m = Engine::Maths::Magnitude(v);
    return m > length ? v * (length / m) : v;
}
}  // namespace

// No fields are registered here, because the derived ropes register the shared members under
// different names, such as target and _target.
void BaseRope::Describe(Engine::TypeBuilder<BaseRope>& type) {
    type.Name("BaseRope").Base<Engine::Component>();
}

float BaseRope::CurrentLength() const {
    return spline ? spline->Length() : 0.0f;
}

void BaseRope::SetMaxLength(float value) {
    maxLenght = std::max(kMinLength, value);
    UpdateDisplay();
}

void BaseRope::SetSegmentCount(int value) {
    segmentCount = std::max(kMinSegments, value);
    UpdateDisplay();
}

// Clamped again because segmentCount is also a registered field, which can be set without going
// through SetSegmentCount.
int BaseRope::Wanted() const {
    return std::max(kMinSegments, segmentCount);
}

std::vector<Engine::Transform*> BaseRope::Points() const {
    std::vector<Engine::Transform*> out;
    if (!spline) return out;
    size_t n = spline->ControlPointCount();
    for (size_t i = 0; i < n; ++i) out.push_back(spline->GetControlPoint(i));
    return out;
}

int BaseRope::LastPoint() const {
    return spline ? static_cast<int>(spline->ControlPointCount()) - 1 : -1;
}

// Gives -2 without a spline or without points and -1 with a single point; BeforeLastPointPosition
// turns both into a zero vector.
int BaseRope::BeforeLastPoint() const {
    return spline ? static_cast<int>(spline->ControlPointCount()) - 2 : -2;
}

Engine::Vector3 BaseRope::BeforeLastPointPosition() const {
    int i = BeforeLastPoint();
    return i >= 0 ? spline->ControlPointPosition(static_cast<size_t>(i)) : Engine::Vector3(0);
}

std::vector<Engine::Transform*> BaseRope::AllPoints() const {
    std::vector<Engine::Transform*> points = Points();
    if (spline) points.resize(std::min(points.size(), spline->Curve().SegmentCount()));
    return points;
}

void BaseRope::UpdateDisplay() {
    const int wanted = Wanted();
    _lengthBetweenSegments = maxLenght / static_cast<float>(wanted);
    if (!spline) return;
    const size_t count = static_cast<size_t>(wanted);
    // Growing discards every point and stacks the full count on the spline's own position, so the
    // rope loses its shape. Shrinking only drops points from the end and leaves the others where
    // they are.
    if (spline->ControlPointCount() < count) {
        while (spline->ControlPointCount() > 0) spline->RemoveControlPoint(spline->ControlPointCount() - 1);
        const Engine::Vector3 origin = spline->GetTransform().Position();
        for (size_t i = 0; i < count; ++i) spline->AddControlPoint(origin);
        OnPointsRefilled();
    }
    while (spline->ControlPointCount() > count) spline->RemoveControlPoint(spline->ControlPointCount() - 1);
}

// With 20 wanted points and 3 turns, (20 - 2) / 3 gives 6 points a turn, so a step of 60 degrees
// and a radius of about 0.95.
void BaseRope::Wrap() {
    std::vector<Engine::Transform*> points = Points();
    // No turns is no coil, and a start is needed to coil round.
    if (!start || wrapTurnCount <= 0 || points.size() < kSimulatedPoints) return;
    const float height = CoilHeight();
    // Points a turn; at least one, or the angle step would be infinite.
    const int perTurn = std::max(1, (Wanted() - 2) / wrapTurnCount);
    const float radius = static_cast<float>(perTurn) / (2 * Engine::Maths::Pi);  // about a unit between points
    const float step = 2 * Engine::Maths::Pi / static_cast<float>(perTurn);
    const Engine::Vector3 centre = start->Position();
    const Engine::Quaternion turn = start->Rotation();
    // Leaves out the first point and the last two, which UpdateStartEnd and FixedUpdate place.
    for (size_t i = 1; i + 2 < points.size(); ++i) {
        const float angle = static_cast<float>(i - 1) * step;
        const float rise = height * static_cast<float>(i) / static_cast<float>(Wanted());
        points[i]->SetPosition(centre +
                               turn * Engine::Vector3(radius * std::cos(angle), rise, radius * std::sin(angle)));
    }
}

void BaseRope::UpdateStartEnd() {
    std::vector<Engine::Transform*> points = Points();
    if (points.empty()) return;
    if (start) points.front()->SetPosition(start->Position());
    // With two points the one before the target is the start itself.
    if (target && points.size() >= kSimulatedPoints) points[points.size() - 2]->SetPosition(target->Position());
}

// Pushes at most once per call: a point moved out of one obstacle is not tested against the rest
// of the list.
void BaseRope::CheckCollision(Engine::Transform& point) {
    const Engine::Vector3 position = point.Position();
    for (const Engine::Ref<RopeCollider>& obstacle : RopeCollider::List()) {
        Engine::Vector3 moved;
        if (obstacle->IsPointInCollider(position, moved)) {
            point.SetPosition(moved);
            return;
        }
    }
}

void BaseRope::OnEnabled() {
    if (!target) {
        Engine::Log::Warning("No target attached to the rope.");
        return;
    }
    // Enabling comes before the first frame: the points must exist before they are placed.
    UpdateDisplay();
    if (wrapOnStart) Wrap();
    UpdateStartEnd();
}

void BaseRope::FixedUpdate() {
    if (!target) return;
    std::vector<Engine::Transform*> p = Points();
    const size_t n = p.size();
    if (n < 2) return;
    const Engine::Vector3 goal = target->Position();
    p[n - 1]->SetPosition(goal);
    // Read before this step moves the point, since the gap left by earlier steps decides between
    // taut and slack.
    const Engine::Vector3 beforeLast = p[n - 2]->Position();
    const float distance = Engine::Maths::Magnitude(goal - beforeLast);
    // A distance equal to tensionParameter changes nothing, so each event fires once per crossing.
    // At 1.5, a slack rope goes taut at 1.6 and slackens again at 1.4.
    if (_isMaxLength && distance < tensionParameter) {
        _isMaxLength = false;
        OnExitMaxlenght.Invoke();
    } else if (!_isMaxLength && distance > tensionParameter) {
        _isMaxLength = true;
        OnReachMaxlenght.Invoke();
    }
    if (n < kSimulatedPoints) {
        // Too short to hang: it only runs from its start to its target.
        if (start) p[0]->SetPosition(start->Position());
        return;
    }
    const float s = _lengthBetweenSegments;
    if (_isMaxLength) {
        p[n - 2]->SetPosition(p[n - 3]->Position() + Engine::Maths::Normalized(goal - beforeLast) * s);
        CheckCollision(*p[n - 2]);
        // Each point moves to the middle of its neighbours, using the one before as already moved
        // in this step. Repeated over the steps, this irons out the bends.
        for (size_t i = 1; i + 3 <= n; ++i) {
            p[i]->SetPosition((p[i + 1]->Position() + p[i - 1]->Position()) * 0.5f);
            CheckCollision(*p[i]);
        }
        return;
    }
    UpdateStartEnd();
    // From the target back to the start, each point is drawn to within s of the next one. It stops
    // at 1, so the start stays put and the unsigned index never passes below zero.
    for (size_t i = n - 3; i >= 1; --i) {
        const Engine::Vector3 next = p[i + 1]->Position();
        p[i]->SetPosition(next + ClampLength(p[i]->Position() - next, s));
    }
    const float floor = Thickness();
    // From the start outwards, gravity is added before the clamp, so sagging does not stretch the
    // rope. With s = 1 and gravityFactor 0.1, a point one unit along x from its neighbour ends
    // about 0.995 along and 0.0995 down. The second-to-last point is included, so a target out of
    // reach leaves the gap that the next step measures.
    for (size_t i = 1; i + 2 <= n; ++i) {
        const Engine::Vector3 previous = p[i - 1]->Position();
        const Engine::Vector3 pull = p[i]->Position() - previous + Engine::Vector3(0, -1, 0) * gravityFactor;
        Engine::Vector3 placed = previous + ClampLength(pull, s);
        placed.y = std::max(placed.y, floor);
        p[i]->SetPosition(placed);
        CheckCollision(*p[i]);
    }
}
