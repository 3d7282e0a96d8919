#pragma once
// NavMeshAgent: walks its object across the navigation mesh.
//
// Give it a destination and it walks there by itself, stops within its
// stopping distance and then stands still without turning. Asking again for
// the same destination every frame costs nothing. Position and rotation
// written to its transform stick: it goes on from there. While disabled it
// ignores destinations, stops and warps, and keeps its settings; enabled
// again, it starts from wherever its object stands.

#include "engine/navigation/nav_agent.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

class NavMeshAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    /// Walk to p, or to the reachable point nearest it. False when disabled
    /// or when no path can be found.
    bool SetDestination(const Vector3& p);
    Vector3 Destination() const { return agent_.Destination(); }
    void ResetPath();
    /// Moves the object at once (onto the mesh when enabled), dropping the path.
    void Warp(const Vector3& p);

    bool IsStopped() const { return agent_.IsStopped(); }
    void SetStopped(bool stopped);

    float Speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }

    Vector3 Velocity() const { return agent_.Velocity(); }
    /// Along the path; infinity while the path waits for a mesh.
    float RemainingDistance() const { return agent_.RemainingDistance(); }
    bool HasPath() const { return agent_.HasPath(); }
    bool PathPending() const { return agent_.PathPending(); }
    NavPathStatus PathStatus() const { return agent_.PathStatus(); }
    Vector3 SteeringTarget() const { return agent_.SteeringTarget(); }
    /// Where the path ends: the destination or the reachable point nearest it.
    Vector3 PathEnd() const { return agent_.PathEnd(); }

    /// One step of the navigation phase.
    void Tick(float dt);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void CopySettings();
    void TakeWrittenPose();

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;

    NavAgent agent_;
    Vector3 lastPosition_{0};  // the transform's position as this agent last left it
    bool placed_ = false;
};

}  // namespace Engine
