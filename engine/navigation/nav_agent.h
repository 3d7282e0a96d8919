#pragma once
// NavAgent: one walker on a navigation mesh, stepped by the frame's clock.
//
// It plans a path when its destination changes, walks it with its speed,
// acceleration and turning rate, brakes so that it halts on the end, and then
// stands still without turning. An unreachable destination leads to the
// nearest reachable point. Agents ignore each other. The NavMeshAgent
// component keeps one of these in step with its object's transform; this
// class knows nothing of scenes, so it can be tested on its own.

#include <cstdint>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/navigation/nav_mesh.h"

namespace Engine {

struct NavAgentSettings {
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second per second, also for braking
    float stoppingDistance = 0.0f;
    bool autoBraking = true;  // slow down before the end instead of halting at full speed
    bool updateRotation = true;
};

class NavAgent {
public:
    /// Stops within this of the end even with a stopping distance of zero.
    static constexpr float kArrivalTolerance = 0.01f;

    NavAgentSettings settings;

    const Vector3& Position() const { return position_; }
    const Quaternion& Rotation() const { return rotation_; }
    const Vector3& Velocity() const { return velocity_; }

    /// Places the agent at once on the mesh point nearest p and drops its
    /// path. False (the agent is put at p) when no mesh is near.
    bool Warp(const NavMesh& mesh, const Vector3& p);
    /// Takes a pose written from outside: the agent goes on from there,
    /// planning again toward its destination.
    void SetPosition(const NavMesh& mesh, const Vector3& p);
    void SetRotation(const Quaternion& q) { rotation_ = q; }

    /// Plans a path to p at once when the mesh is built, or as soon as it is.
    /// The same destination again does not plan again. False when the mesh
    /// is built but gives no path.
    bool SetDestination(const NavMesh& mesh, const Vector3& p);
    /// The destination as asked; the path may end short of it.
    const Vector3& Destination() const { return destination_; }
    void ResetPath();

    /// Moves along the path for dt seconds; plans first if the mesh changed.
    void Step(const NavMesh& mesh, float dt);

    bool HasPath() const { return hasPath_; }
    bool PathPending() const { return pending_; }
    NavPathStatus PathStatus() const { return status_; }
    /// Along the path to its end; infinity while pending, 0 with no path.
    float RemainingDistance() const;
    /// The point the path ends at: the destination, or the nearest reachable point.
    Vector3 PathEnd() const { return corners_.empty() ? position_ : corners_.back(); }
    /// The corner being walked toward.
    Vector3 SteeringTarget() const { return corners_.empty() ? position_ : corners_.front(); }
    /// Arrived: on the path's end, within the stopping distance.
    bool Arrived() const { return hasPath_ && !pending_ && RemainingDistance() <= ArrivalDistance(); }

    /// Paths planned so far, for profiling: repeating a destination adds none.
    uint32_t PlanCount() const { return planCount_; }

    bool IsStopped() const { return stopped_; }
    /// A stopped agent keeps its path and halts where it is.
    void SetStopped(bool stopped);

private:
    void Plan(const NavMesh& mesh);
    float ArrivalDistance() const;

    Vector3 position_{0};
    Quaternion rotation_{1, 0, 0, 0};
    Vector3 velocity_{0};
    float currentSpeed_ = 0;
    Vector3 destination_{0};
    std::vector<Vector3> corners_;  // still ahead, the path's end last
    NavPathStatus status_ = NavPathStatus::Invalid;
    uint64_t meshVersion_ = 0;
    uint32_t planCount_ = 0;
    bool hasDestination_ = false;
    bool hasPath_ = false;
    bool pending_ = false;
    bool stopped_ = false;
};

}  // namespace Engine
