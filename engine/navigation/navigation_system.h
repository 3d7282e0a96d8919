#pragma once
// The run's navigation: its mesh and its agents, stepped in the frame's
// navigation phase, before updates of priority 0 and below.

#include <filesystem>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/runtime.h"

namespace Engine {

class NavMeshAgent;

class NavigationSystem final : public System {
public:
    /// The running engine's, made on first use.
    static NavigationSystem& Get() { return Runtime::Current().GetSystem<NavigationSystem>(); }

    void Attach(Runtime& runtime);
    void RunPhase(Phase phase) override;

    NavMesh& Mesh() { return mesh_; }
    /// Builds the mesh from given triangles.
    bool Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    /// Builds the mesh from every active NavMeshSource and solid of the
    /// loaded scenes. A mesh baked with the content from the very same
    /// triangles and settings (content/navmeshes/KEY.navmesh) is read
    /// instead of built.
    bool BuildFromScene(const NavMeshSettings& settings = {});
    /// Where each mesh built from a scene is also written, for baking.
    void SetBakeFolder(std::filesystem::path folder) { bakeFolder_ = std::move(folder); }
    /// Adds the active NavMeshSources of the loaded scenes to a soup.
    static void GatherSources(NavGeometry& geometry);

    // Agents join when enabled and leave when disabled; they step in the
    // order they joined.
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

private:
    NavMesh mesh_;
    std::filesystem::path bakeFolder_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace Engine
