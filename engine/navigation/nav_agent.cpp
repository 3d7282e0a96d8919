/*
 * Keeps one agent's destination, path and motion. SetDestination stores the goal and Plan turns it
 * into corners; Step then uses these up from the front while position, speed and velocity advance
 * together. The mesh is passed in, not held, and meshVersion_ records which state of it the path
 * was planned on. While the mesh is unbuilt the path stays pending, and the first Step after the
 * version changes plans again.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// How far a warped or written position may be from the mesh and still be put on it.
constexpr float kSnapRange = 2.0f;

bool SamePoint(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    // The limit is on the squared distance, so points closer than 0.00001 units count as the same.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

bool NavAgent::Warp(const NavMesh& mesh, const Vector3& p) {
    ResetPath();
    velocity_ = Vector3(0);
    currentSpeed_ = 0;
    meshVersion_ = mesh.Version();
    Vector3 onMesh;
    bool found = mesh.SamplePosition(p, kSnapRange, onMesh);
    position_ = found ? onMesh : p;
    return found;
}

void NavAgent::SetPosition(const NavMesh& mesh, const Vector3& p) {
    Vector3 onMesh;
    position_ = mesh.SamplePosition(p, kSnapRange, onMesh) ? onMesh : p;
    // The old corners led from the old position. The speed is kept, so an agent moved from outside
    // does not start again from rest.
    if (hasDestination_) Plan(mesh);
}

// A destination that gave no path is remembered too: asking again on an unchanged mesh returns
// false without another search.
bool NavAgent::SetDestination(const NavMesh& mesh, const Vector3& p) {
    // Asked every frame with the same point, this must cost nothing.
    if (hasDestination_ && !pending_ && meshVersion_ == mesh.Version() && SamePoint(p, destination_))
        return hasPath_ || !mesh.IsBuilt();
    destination_ = p;
    hasDestination_ = true;
    Plan(mesh);
    return hasPath_ || pending_;
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    hasPath_ = false;
    pending_ = false;
    corners_.clear();
    status_ = NavPathStatus::Invalid;
}

void NavAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        currentSpeed_ = 0;
        velocity_ = Vector3(0);
    }
}

void NavAgent::Plan(const NavMesh& mesh) {
    meshVersion_ = mesh.Version();
    corners_.clear();
    hasPath_ = false;
    pending_ = !mesh.IsBuilt();
    status_ = NavPathStatus::Invalid;
    if (pending_) return;
    ++planCount_;
    NavPath path = mesh.FindPath(position_, destination_);
    status_ = path.status;
    if (path.status == NavPathStatus::Invalid) return;
    // The first corner is where the agent stands.
    corners_.assign(path.corners.begin() + (path.corners.size() > 1 ? 1 : 0), path.corners.end());
    hasPath_ = true;
}

float NavAgent::ArrivalDistance() const {
    return std::max(settings.stoppingDistance, kArrivalTolerance);
}

float NavAgent::RemainingDistance() const {
    if (pending_) return std::numeric_limits<float>::infinity();
    if (!hasPath_ || corners_.empty()) return 0.0f;
    float total = Maths::Magnitude(corners_.front() - position_);
    for (size_t i = 1; i < corners_.size(); ++i) total += Maths::Magnitude(corners_[i] - corners_[i - 1]);
    return total;
}

void NavAgent::Step(const NavMesh& mesh, float dt) {
    // Comes before the dt test, so a pending path is planned even by a step of no time.
    if (hasDestination_ && meshVersion_ != mesh.Version()) Plan(mesh);
    if (dt <= 0) return;
    if (!hasPath_ || stopped_) {
        velocity_ = Vector3(0);
        currentSpeed_ = 0;
        return;
    }
    const float remaining = RemainingDistance();
    const float toStop = remaining - settings.stoppingDistance;
    if (remaining <= ArrivalDistance()) {
        velocity_ = Vector3(0);
        currentSpeed_ = 0;
        return;
    }

    const NavAgentSettings& s = settings;
    // An acceleration of zero or less means full speed at once. The braking cap below is v =
    // sqrt(2 * a * s): with acceleration 8 and 1 unit left, at most 4 units a second.
    currentSpeed_ = s.acceleration > 0 ? Maths::MoveTowards(currentSpeed_, s.speed, s.acceleration * dt) : s.speed;
    // Brake at the same rate, so that the speed reaches zero on the end.
    if (s.autoBraking && s.acceleration > 0)
        currentSpeed_ = std::min(currentSpeed_, std::sqrt(2.0f * s.acceleration * std::max(toStop, 0.0f)));
    float travel = std::min(currentSpeed_ * dt, std::max(toStop, 0.0f));
    // A step that would end within the arrival distance goes all the way, so the agent does not
    // halt a hair short of its end.
    if (remaining - travel <= ArrivalDistance()) travel = std::max(toStop, 0.0f);

    const Vector3 before = position_;
    Vector3 heading(0);
    float left = travel;
    // One step may pass several corners: with 5 to travel and the next corner 3 away, the other 2
    // go along the following segment.
    while (left > 0 && !corners_.empty()) {
        Vector3 segment = corners_.front() - position_;
        float length = Maths::Magnitude(segment);
        // A segment of no length has no direction; the heading of the one before is kept.
        if (length > 1e-6f) heading = segment / length;
        if (length <= left) {
            position_ = corners_.front();
            left -= length;
            if (corners_.size() == 1) break;  // the end stays, so the path keeps its end point
            corners_.erase(corners_.begin());
        } else {
            position_ += heading * left;
            left = 0;
        }
    }
    // Straight lines between corners may cross slopes; stand on the surface.
    float height;
    if (mesh.HeightAt(position_, height)) position_.y = height;

    // Taken from the real displacement after the height is set, so climbing counts and a shortened
    // step shows its true speed.
    velocity_ = (position_ - before) / dt;
    if (RemainingDistance() <= ArrivalDistance()) {
        currentSpeed_ = 0;
        velocity_ = Vector3(0);
    }
    // Flattened so that slopes turn the agent about the vertical only and never tilt it.
    Vector3 flat(heading.x, 0, heading.z);
    if (s.updateRotation && travel > 0 && Maths::Magnitude(flat) > 1e-4f)
        rotation_ = Maths::RotateTowards(rotation_, Maths::LookRotation(flat), s.angularSpeed * dt);
}

}  // namespace Engine
