#pragma once
// What the navigation mesh is built from, and when.
//
// NavMeshSource states a box of the scene's solids: walkable ground, or an
// obstacle that only blocks. NavMeshSurface holds the agent's measures and
// builds the run's mesh from every active source of the loaded scenes, at
// its start or when asked, within its volume when it has one.

#include "engine/maths/maths.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"

namespace Engine {

class NavMeshSource final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSource>& type);

    /// The box in world space, following the object's full pose.
    void AddTo(NavGeometry& geometry) const;

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c; }
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s; }
    bool Walkable() const { return walkable_; }
    void SetWalkable(bool w) { walkable_ = w; }

private:
    Vector3 center_{0};  // in the object's local space
    Vector3 size_{1};
    bool walkable_ = false;
};

class NavMeshSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    /// Builds the run's mesh from the loaded scenes now.
    bool BuildNavMesh();
    NavMeshSettings Settings() const;

protected:
    void Start() override;

private:
    float agentRadius_ = 0.5f;
    float agentHeight_ = 2.0f;
    float agentClimb_ = 0.4f;
    float agentSlope_ = 45.0f;
    float cellSize_ = 0.15f;
    float cellHeight_ = 0.1f;
    // The box the mesh is built in, round the object's position and along
    // the world's axes; a zero size builds over every source.
    Vector3 volumeCenter_{0};
    Vector3 volumeSize_{0};
    bool buildOnStart_ = true;
};

}  // namespace Engine
