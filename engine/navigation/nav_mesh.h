#pragma once
// NavMesh: the walkable surface of a scene and the paths across it.
//
// A mesh is built once from a triangle soup in world space (the ground and
// every solid standing on it), shrunk by the agent's radius so that a path
// keeps clear of walls, and then answers nearest-point and path queries.
// Building and querying are deterministic: the same soup gives the same mesh
// and the same paths.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/maths/maths.h"

namespace Engine {

/// Triangles in world space, each either walkable ground or a solid that
/// only blocks (its top is never walked on).
class NavGeometry {
public:
    /// Ground counts as walkable when cross(b - a, c - a) points up enough.
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walkable = true);
    /// A box of the given full size around centre, turned by rotation.
    void AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation, bool walkable);
    /// A box given in the local space of a pose (scale included).
    void AddBox(const Matrix4& localToWorld, const Vector3& centre, const Vector3& size, bool walkable);

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }     // three per triangle
    const std::vector<bool>& Walkable() const { return walkable_; }  // one per triangle
    size_t TriangleCount() const { return walkable_.size(); }
    bool Empty() const { return walkable_.empty(); }
    void Clear();

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    std::vector<bool> walkable_;
};

struct NavMeshSettings {
    float agentRadius = 0.5f;  // the mesh keeps this far from walls
    float agentHeight = 2.0f;  // clearance needed under overhangs
    float agentClimb = 0.4f;   // highest step walked up
    float agentSlope = 45.0f;  // steepest walkable ground, degrees
    float cellSize = 0.15f;    // horizontal voxel size; smaller is finer and slower
    float cellHeight = 0.1f;
    // Where the mesh is built, seen from above: ground past it is left out,
    // so a wide floor costs no more than the part of it that is walked on.
    // An empty box (the default) builds over everything.
    Vector3 volumeMin{0};
    Vector3 volumeMax{0};
    bool Bounded() const { return volumeMax.x > volumeMin.x && volumeMax.z > volumeMin.z; }
};

enum class NavPathStatus {
    Complete,  // ends at the asked point (or the mesh point nearest it)
    Partial,   // the point cannot be reached; ends at the nearest reachable point
    Invalid,   // no mesh, or no mesh near the start
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;  // from the start to the end, both included
    float Length() const;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Replaces the mesh. False (with a logged reason) when nothing walkable
    /// came out; the mesh is then empty.
    bool Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});
    /// The built mesh in Detour's packed form, to be stored and read back
    /// with Load; empty when nothing is built.
    const std::vector<unsigned char>& Packed() const { return packed_; }
    /// Replaces the mesh with one packed by Build with these settings. False
    /// (the mesh then empty) when the data is not such a mesh.
    bool Load(const std::vector<unsigned char>& packed, const NavMeshSettings& settings);
    /// Names what a build takes in: the same triangles and settings give the
    /// same key, and so the same mesh.
    static uint64_t Key(const NavGeometry& geometry, const NavMeshSettings& settings);
    void Clear();
    bool IsBuilt() const;
    const NavMeshSettings& Settings() const { return settings_; }
    /// Increases with every build and clear, so agents know to plan again.
    uint64_t Version() const { return version_; }

    /// The mesh point nearest p, searched within maxDistance of it on each axis.
    bool SamplePosition(const Vector3& p, float maxDistance, Vector3& out) const;
    /// The mesh height under p (or nearest above or below it), within a
    /// small vertical range; false off the mesh.
    bool HeightAt(const Vector3& p, float& height) const;
    /// The shortest path from near `from` to near `to`. A point off the mesh
    /// is replaced by the mesh point nearest it; one that cannot be reached
    /// gives a partial path to the nearest reachable point.
    NavPath FindPath(const Vector3& from, const Vector3& to) const;

private:
    struct Detour;
    bool Use(const std::vector<unsigned char>& packed);

    std::unique_ptr<Detour> detour_;
    std::vector<unsigned char> packed_;
    NavMeshSettings settings_;
    uint64_t version_ = 0;
};

}  // namespace Engine
