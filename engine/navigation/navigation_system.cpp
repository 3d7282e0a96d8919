/*
 * Holds the run's mesh and its agents, ticks the agents in the navigation phase and builds the
 * mesh from the scene. A scene build gathers sources and colliders into one triangle soup, names a
 * file after the soup and settings, and loads the stored mesh of that name if it is intact.
 * Otherwise it builds, and stores the result when a bake folder is set.
 */
#include "engine/navigation/navigation_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace Engine {

void NavigationSystem::Attach(Runtime& runtime) {
    runtime.AddSystem(Phase::Navigation, *this);
}

void NavigationSystem::RunPhase(Phase phase) {
    if (phase != Phase::Navigation) return;
    const float dt = Runtime::Current().GetClock().DeltaTime();
    // A snapshot: an agent may be switched off by another's move.
    std::vector<Ref<NavMeshAgent>> agents = agents_;
    // Each reference is resolved only at its turn, so an agent that an earlier one destroyed or
    // disabled this frame is skipped. One that joins during the loop first ticks in the next
    // frame.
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
        // A trigger blocks nobody, and a character walks about: taken in, it would leave a blocked
        // spot where it happened to stand at build time.
        if (!c->IsActiveAndEnabled() || c->IsTrigger() || dynamic_cast<const CharacterMover*>(c)) continue;
        if (auto* box = dynamic_cast<const BoxCollider*>(c)) {
            geometry.AddBox(box->GetTransform().LocalToWorld(), box->Center(), box->Size(), true);
        } else {
            Bounds b = c->GetBounds();
            // The bounds already lie along the world's axes, so the box is not turned. A sphere of
            // radius 1 blocks as a box of 2 by 2 by 2, corners included.
            geometry.AddBox(b.Center(), b.Size(), Quaternion(1, 0, 0, 0), false);
        }
    }
}

namespace {

// A stored mesh is its packed bytes after their FNV-1a hash, so that a file
// cut short or damaged is never handed to Detour, which trusts its counts.
uint64_t HashOf(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    // The cast matters where char is signed: a byte of 0xFF would otherwise widen to 64 set bits
    // and change the whole hash instead of its low byte.
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

bool ReadStored(const std::filesystem::path& path, std::vector<unsigned char>& packed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint64_t hash = 0;
    // A file of exactly eight bytes has a hash but no mesh, so it is refused too. packed is left
    // untouched on every failure.
    if (file.size() <= sizeof hash) return false;
    // The hash is stored in the machine's own byte order, so WriteStored and this read have to
    // agree on it.
    std::memcpy(&hash, file.data(), sizeof hash);
    const std::string_view bytes = std::string_view(file).substr(sizeof hash);
    if (HashOf(bytes) != hash) return false;
    packed.assign(bytes.begin(), bytes.end());
    return true;
}

void WriteStored(const std::filesystem::path& path, const std::vector<unsigned char>& packed) {
    const std::string_view bytes(reinterpret_cast<const char*>(packed.data()), packed.size());
    const uint64_t hash = HashOf(bytes);
    std::string file(reinterpret_cast<const char*>(&hash), sizeof hash);
    file += bytes;
    // The error is dropped because the write below reports its own failure. A mesh that cannot be
    // stored is still used for this run.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!Files::WriteAtomically(path, file)) Log::Error("Navigation mesh: {} cannot be written", path.string());
}

}  // namespace

bool NavigationSystem::BuildFromScene(const NavMeshSettings& settings) {
    NavGeometry geometry;
    GatherSources(geometry);
    // With no triangles there is nothing to look up, but Build still runs so that the previous
    // mesh is replaced by an empty one and the reason is logged.
    if (geometry.Empty()) return mesh_.Build(geometry, settings);
    // Padded to 16 hex digits, so names have one length: a key of 255 gives
    // 00000000000000ff.navmesh.
    const std::string file = fmt::format("{:016x}.navmesh", NavMesh::Key(geometry, settings));
    const std::filesystem::path& content = Runtime::Current().GetOptions().contentDir;
    // The tests run in this order, and any failure falls through to a build. A failed Load leaves
    // the mesh empty, which the Build below makes good.
    if (std::vector<unsigned char> packed;
        !content.empty() && ReadStored(content / "navmeshes" / file, packed) && mesh_.Load(packed, settings))
        return true;
    const bool built = mesh_.Build(geometry, settings);
    if (built && !bakeFolder_.empty()) WriteStored(bakeFolder_ / file, mesh_.Packed());
    return built;
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    Ref<NavMeshAgent> r(agent);
    // Joining twice has no effect; a second entry would step the agent twice a frame.
    if (std::find(agents_.begin(), agents_.end(), r) == agents_.end()) agents_.push_back(r);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    std::erase(agents_, Ref<NavMeshAgent>(agent));
}

}  // namespace Engine
