/*
 * Couples a NavAgent, which plans and steps, to the transform of its object. Each tick takes in
 * what others wrote to the transform, then the settings, then steps the agent and writes back only
 * what changed. lastPosition_ tells an outside write from the agent's own, so code here that moves
 * the transform while placed has to refresh it. placed_ holds between OnEnabled and OnDisabled,
 * and destinations and ticks are refused without it.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Name("Engine.NavMeshAgent").Base<Component>();
    type.Field("speed", &NavMeshAgent::speed_)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
        .Field("acceleration", &NavMeshAgent::acceleration_)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
        .Field("autoBraking", &NavMeshAgent::autoBraking_)
        .Field("updatePosition", &NavMeshAgent::updatePosition_)
        .Field("updateRotation", &NavMeshAgent::updateRotation_);
    type.Method("ResetPath", &NavMeshAgent::ResetPath);
}

void NavMeshAgent::OnEnabled() {
    NavigationSystem& nav = NavigationSystem::Get();
    nav.Add(*this);
    Transform& t = GetTransform();
    agent_.Warp(nav.Mesh(), t.Position());
    agent_.SetRotation(t.Rotation());
    // The transform's own position, not the agent's: Warp may have put the agent elsewhere on the
    // mesh, and that difference must not look like an outside write on the next tick.
    lastPosition_ = t.Position();
    placed_ = true;
}

void NavMeshAgent::OnDisabled() {
    // Get would make the system on first use; Find gives null when there is none, and then there
    // is no list to leave.
    if (NavigationSystem* nav = Runtime::Current().GetStorage().Find<NavigationSystem>()) nav->Remove(*this);
    agent_.ResetPath();
    agent_.SetStopped(false);
    placed_ = false;
}

// Runs before each plan and step, so a field changed at any time counts from the next one.
// updatePosition_ is not passed on, as only Tick reads it.
void NavMeshAgent::CopySettings() {
    NavAgentSettings& s = agent_.settings;
    s.speed = speed_;
    s.angularSpeed = angularSpeed_;
    s.acceleration = acceleration_;
    s.stoppingDistance = stoppingDistance_;
    s.autoBraking = autoBraking_;
    s.updateRotation = updateRotation_;
}

void NavMeshAgent::TakeWrittenPose() {
    // Whatever moved or turned the object since the agent last did is kept:
    // the agent goes on from there.
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    // The comparison is exact. Left at x = 2 and found at x = 5, the agent goes on from 5; found
    // at 2, it keeps its own position, which may be ahead of the transform while updatePosition_
    // is off.
    if (p != lastPosition_) {
        agent_.SetPosition(NavigationSystem::Get().Mesh(), p);
        lastPosition_ = p;
    }
    agent_.SetRotation(t.Rotation());
}

bool NavMeshAgent::SetDestination(const Vector3& p) {
    if (!IsActiveAndEnabled() || !placed_) return false;
    // The plan has to start from where the object stands now, which may have changed since the
    // last tick.
    TakeWrittenPose();
    CopySettings();
    return agent_.SetDestination(NavigationSystem::Get().Mesh(), p);
}

void NavMeshAgent::ResetPath() {
    if (IsActiveAndEnabled()) agent_.ResetPath();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (IsActiveAndEnabled()) agent_.SetStopped(stopped);
}

void NavMeshAgent::Warp(const Vector3& p) {
    Transform& t = GetTransform();
    // Without a place on the mesh only the object moves; OnEnabled later puts the agent wherever
    // it then stands.
    if (!IsActiveAndEnabled() || !placed_) {
        t.SetPosition(p);
        return;
    }
    agent_.Warp(NavigationSystem::Get().Mesh(), p);
    t.SetPosition(agent_.Position());
    lastPosition_ = t.Position();
}

void NavMeshAgent::Tick(float dt) {
    if (!placed_) return;
    TakeWrittenPose();
    CopySettings();
    // Taken after TakeWrittenPose, so that only the step's own motion counts as a change to write
    // back.
    const Vector3 before = agent_.Position();
    const Quaternion turned = agent_.Rotation();
    agent_.Step(NavigationSystem::Get().Mesh(), dt);

    Transform& t = GetTransform();
    // At rest nothing is written, so a pose set from outside stays exactly.
    if (updatePosition_ && agent_.Position() != before) {
        t.SetPosition(agent_.Position());
        // Read back rather than copied from the agent, so the exact comparison in TakeWrittenPose
        // holds even if the transform returns a slightly rounded value.
        lastPosition_ = t.Position();
    }
    if (updateRotation_ && agent_.Rotation() != turned) t.SetRotation(agent_.Rotation());
}

}  // namespace Engine
