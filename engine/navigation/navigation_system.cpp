#include "engine/navigation/navigation_system.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace Engine {

void NavigationSystem::Attach(Runtime& runtime) {
    runtime.AddSystem(Phase::Navigation, *this);
}

void NavigationSystem::RunPhase(Phase phase) {
    if (phase != Phase::Navigation) return;
    const float dt = Runtime::Current().GetClock().DeltaTime();
    // A snapshot: an agent may be switched off by another's move.
    std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& a : agents)
        if (NavMeshAgent* agent = a.Get(); agent && agent->IsActiveAndEnabled()) agent->Tick(dt);
}

bool NavigationSystem::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    return mesh_.Build(geometry, settings);
}

void NavigationSystem::GatherSources(NavGeometry& geometry) {
    std::vector<NavMeshSource*> sources;
    Runtime::Current().Scenes().FindObjectsOfType(sources);
    for (const NavMeshSource* s : sources)
        if (s->IsActiveAndEnabled()) s->AddTo(geometry);
    // The scene's solids: boxes keep their shape, and their tops are ground
    // where they are flat enough; round shapes block by their bounds.
    std::vector<Collider*> colliders;
    Runtime::Current().Scenes().FindObjectsOfType(colliders);
    for (const Collider* c : colliders) {
        if (!c->IsActiveAndEnabled() || c->IsTrigger() || dynamic_cast<const CharacterMover*>(c)) continue;
        if (auto* box = dynamic_cast<const BoxCollider*>(c)) {
            geometry.AddBox(box->GetTransform().LocalToWorld(), box->Center(), box->Size(), true);
        } else {
            Bounds b = c->GetBounds();
            geometry.AddBox(b.Center(), b.Size(), Quaternion(1, 0, 0, 0), false);
        }
    }
}

bool NavigationSystem::BuildFromScene(const NavMeshSettings& settings) {
    NavGeometry geometry;
    GatherSources(geometry);
    return mesh_.Build(geometry, settings);
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    Ref<NavMeshAgent> r(agent);
    if (std::find(agents_.begin(), agents_.end(), r) == agents_.end()) agents_.push_back(r);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    std::erase(agents_, Ref<NavMeshAgent>(agent));
}

}  // namespace Engine
