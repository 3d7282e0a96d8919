/*
 * Turns scene components into input for a mesh build. A source adds one box to a triangle soup; a
 * surface packs its fields into NavMeshSettings and hands them to the NavigationSystem, which
 * gathers the sources itself. The mesh belongs to that system, so a build from a second surface
 * replaces the first one's.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void NavMeshSource::Describe(TypeBuilder<NavMeshSource>& type) {
    type.Name("Engine.NavMeshSource").Base<Component>();
    type.Field("center", &NavMeshSource::center_)
        .Field("size", &NavMeshSource::size_)
        .Field("walkable", &NavMeshSource::walkable_);
}

void NavMeshSource::AddTo(NavGeometry& geometry) const {
    geometry.AddBox(GetTransform().LocalToWorld(), center_, size_, walkable_);
}

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Name("Engine.NavMeshSurface").Base<Component>();
    type.Field("agentRadius", &NavMeshSurface::agentRadius_)
        .Field("agentHeight", &NavMeshSurface::agentHeight_)
        .Field("agentClimb", &NavMeshSurface::agentClimb_)
        .Field("agentSlope", &NavMeshSurface::agentSlope_)
        .Field("cellSize", &NavMeshSurface::cellSize_)
        .Field("cellHeight", &NavMeshSurface::cellHeight_)
        .Field("volumeCenter", &NavMeshSurface::volumeCenter_)
        .Field("volumeSize", &NavMeshSurface::volumeSize_)
        .Field("buildOnStart", &NavMeshSurface::buildOnStart_);
    type.Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
}

NavMeshSettings NavMeshSurface::Settings() const {
    NavMeshSettings s;
    s.agentRadius = agentRadius_;
    s.agentHeight = agentHeight_;
    s.agentClimb = agentClimb_;
    s.agentSlope = agentSlope_;
    s.cellSize = cellSize_;
    s.cellHeight = cellHeight_;
    const Vector3 center = GetTransform().Position() + volumeCenter_;
    // Only the object's position counts, not its rotation or scale. At (10, 0, 0) with no offset
    // and a size of (20, 4, 20), the box runs from (0, -2, -10) to (20, 2, 10). A zero size makes
    // both corners equal, which Bounded() reports as no limit.
    s.volumeMin = center - volumeSize_ * 0.5f;
    s.volumeMax = center + volumeSize_ * 0.5f;
    return s;
}

bool NavMeshSurface::BuildNavMesh() {
    return NavigationSystem::Get().BuildFromScene(Settings());
}

void NavMeshSurface::Start() {
    // Starts run after every object of the scene is created and enabled, so
    // every source is in place.
    if (buildOnStart_) BuildNavMesh();
}

}  // namespace Engine
