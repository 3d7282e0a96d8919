/*
 * Turns a soup of triangles into a mesh of walkable polygons with Recast, and answers position,
 * height and path queries on it with Detour. Build rasterises, filters and erodes the geometry,
 * traces polygons and packs them into one block of bytes for Use; Load hands Use a stored block
 * and so skips the costly stages. Key hashes the inputs, so that a stored block can be matched to
 * them. Queries go through detour_, which is null until Use succeeds. Build and Load both start
 * with Clear, which raises version_ and so tells holders of older paths to plan again.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace Engine {

namespace {

// Detour's own limit is six vertices by default; with more, packing the mesh fails.
constexpr int kMaxVertsPerPoly = 6;
// Sizes both the polygon and the corner arrays in FindPath. A route through more polygons is cut
// off there and reported as partial.
constexpr int kMaxPathPolys = 512;
// When a search runs out of nodes, Detour gives the way to the polygon nearest the goal so far,
// which also comes out as partial.
constexpr int kMaxQueryNodes = 4096;
// Build sets this on the polygons and the query filter asks for it; a polygon without it would
// never be found.
constexpr unsigned short kWalkFlag = 1;
// Start and end points farther than this from the mesh do not count as on it.
constexpr float kNearSearch = 2.0f;
// A destination inside a solid or off the mesh is looked for this far away,
// widening step by step.
constexpr float kFarSearch[] = {2.0f, 8.0f, 32.0f};

}  // namespace

// ---- geometry -------------------------------------------------------------

void NavGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walkable) {
    // Taken before the vertices are added, so that the indices point at the new ones.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    // One flag for each triangle, in step with each three indices; Build looks the flag up by
    // triangle number.
    walkable_.push_back(walkable);
}

void NavGeometry::AddBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation, bool walkable) {
    Matrix4 m = glm::mat4_cast(rotation);
    // The last column holds the translation, so the box is centred on the local origin in the call
    // below.
    m[3] = Vector4(centre, 1.0f);
    AddBox(m, Vector3(0), size, walkable);
}

void NavGeometry::AddBox(const Matrix4& localToWorld, const Vector3& centre, const Vector3& size, bool walkable) {
    Vector3 h = size * 0.5f;
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 6 is thus
        // -x, +y, +z, and the four corners with bit 1 set form the top face.
        Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        vertices_.push_back(Vector3(localToWorld * Vector4(centre + corner, 1.0f)));
    }
    // Recast judges a triangle walkable by the normal cross(b - a, c - a);
    // the top is wound so that it points up.
    static const int faces[6][4] = {
        {2, 6, 7, 3},  // top
        {0, 1, 5, 4},  // bottom
        {0, 2, 3, 1},  // -z
        {4, 5, 7, 6},  // +z
        {0, 4, 6, 2},  // -x
        {1, 3, 7, 5},  // +x
    };
    // Each face is split along its first and third corners, the top into 2, 6, 7 and 2, 7, 3. Two
    // triangles need two flags.
    for (const auto& f : faces) {
        indices_.insert(indices_.end(), {base + f[0], base + f[1], base + f[2]});
        indices_.insert(indices_.end(), {base + f[0], base + f[2], base + f[3]});
        walkable_.push_back(walkable);
        walkable_.push_back(walkable);
    }
}

void NavGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
    walkable_.clear();
}

float NavPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += Maths::Magnitude(corners[i] - corners[i - 1]);
    return total;
}

// ---- mesh -----------------------------------------------------------------

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    Detour() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    // Both calls accept null, so an object that Use abandoned half made is released here as well.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }

    bool Nearest(const Vector3& p, float range, dtPolyRef& ref, Vector3& out) const {
        const float extents[3] = {range, range, range};
        ref = 0;
        // A search that finds nothing still succeeds, with a zero reference, so the status alone
        // does not prove a hit.
        if (dtStatusFailed(query->findNearestPoly(&p.x, extents, &filter, &ref, &out.x)) || !ref) return false;
        // The search takes every polygon whose bounds reach the box, so the
        // point it gives may lie outside the box.
        Vector3 d = glm::abs(out - p);
        return d.x <= range && d.y <= range && d.z <= range;
    }
};

namespace {

/// Recast's working data, freed however the build ends.
struct RecastBuild {
    // False turns off Recast's own logging and timers.
    rcContext context{false};
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    // Stages that were never reached left their pointers null, which these calls accept, so Build
    // can return from any step.
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

NavMesh::NavMesh() = default;
// Defined here because destroying detour_ needs the full Detour type, which only this file has.
NavMesh::~NavMesh() = default;

bool NavMesh::IsBuilt() const {
    return detour_ != nullptr;
}

void NavMesh::Clear() {
    detour_.reset();
    packed_.clear();
    // Raised even when nothing was built, so a path planned on the earlier mesh no longer matches.
    ++version_;
}

uint64_t NavMesh::Key(const NavGeometry& geometry, const NavMeshSettings& settings) {
    // FNV-1a over the exact bytes: a mesh is only ever reused for inputs
    // that are bit for bit the same.
    uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* data, size_t size) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    constexpr uint32_t kFormat = 1;  // raise when Build makes a different mesh from the same input
    add(&kFormat, sizeof kFormat);
    const float s[] = {settings.agentRadius, settings.agentHeight, settings.agentClimb,  settings.agentSlope,
                       settings.cellSize,    settings.cellHeight,  settings.volumeMin.x, settings.volumeMin.y,
                       settings.volumeMin.z, settings.volumeMax.x, settings.volumeMax.y, settings.volumeMax.z};
    add(s, sizeof s);
    // The arrays are hashed one after another with nothing between them; the counts keep two
    // inputs apart whose bytes merely divide differently between vertices and indices.
    const uint64_t counts[] = {geometry.Vertices().size(), geometry.Indices().size(), geometry.TriangleCount()};
    add(counts, sizeof counts);
    if (!geometry.Vertices().empty()) add(geometry.Vertices().data(), geometry.Vertices().size() * sizeof(Vector3));
    if (!geometry.Indices().empty()) add(geometry.Indices().data(), geometry.Indices().size() * sizeof(int));
    // Each flag is copied into a bool of its own, which works for a bit-packed vector too.
    for (bool w : geometry.Walkable()) add(&w, 1);
    return h;
}

bool NavMesh::Load(const std::vector<unsigned char>& packed, const NavMeshSettings& settings) {
    Clear();
    // HeightAt reads the agent height from here, so the settings must be those the stored mesh was
    // built with.
    settings_ = settings;
    if (packed.empty() || !Use(packed)) {
        Log::Warning("Navigation mesh: the stored mesh cannot be read");
        return false;
    }
    return true;
}

bool NavMesh::Use(const std::vector<unsigned char>& packed) {
    // Detour keeps and frees its own copy.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(packed.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::memcpy(data, packed.data(), packed.size());
    auto d = std::make_unique<Detour>();
    d->mesh = dtAllocNavMesh();
    if (!d->mesh || dtStatusFailed(d->mesh->init(data, static_cast<int>(packed.size()), DT_TILE_FREE_DATA))) {
        if (!d->mesh) dtFree(data);
        return false;
    }
    d->query = dtAllocNavMeshQuery();
    if (!d->query || dtStatusFailed(d->query->init(d->mesh, kMaxQueryNodes))) return false;
    // Assigned only after mesh and query are both ready, so a failure leaves the mesh unbuilt
    // rather than half usable.
    detour_ = std::move(d);
    packed_ = packed;
    return true;
}

// Each failure logs its reason and returns false with the mesh empty, since the earlier one was
// dropped at the start. The stages must keep their order, as each works on the output of those
// before it.
bool NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    Clear();
    settings_ = settings;
    if (geometry.Empty()) {
        Log::Warning("Navigation mesh: no geometry to build from");
        return false;
    }

    const auto& verts = geometry.Vertices();
    // Recast wants a flat array of floats; this relies on Vector3 being three floats with no
    // padding.
    const float* v = &verts[0].x;
    const int nv = static_cast<int>(verts.size());
    const int nt = static_cast<int>(geometry.TriangleCount());

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Recast counts these in cells, and each is rounded to the cautious side: height and radius
    // up, climb down. A height of 1.9 with cells 0.25 high gives 8 cells, a climb of 0.4 gives 1,
    // and a radius of 0.5 with cells 0.2 wide gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas count cells, so their real size changes with the cell size. At 0.25 an isolated patch
    // under 64 cells, or 4 square units, is dropped, and regions under 400 cells, or 25 square
    // units, are merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(v, nv, cfg.bmin, cfg.bmax);
    // A margin around the soup keeps the outer edges from being clipped.
    for (int i = 0; i < 3; i += 2) {
        // The loop steps by two and so widens x and z only; the vertical bounds are set
        // separately.
        cfg.bmin[i] -= cfg.cs * 2;
        cfg.bmax[i] += cfg.cs * 2;
    }
    cfg.bmax[1] += settings.agentHeight;
    if (settings.Bounded()) {
        // The volume only narrows x and z, and never widens the bounds past the geometry. Bounds
        // that end up crossed mean the two do not overlap.
        cfg.bmin[0] = std::max(cfg.bmin[0], settings.volumeMin.x);
        cfg.bmin[2] = std::max(cfg.bmin[2], settings.volumeMin.z);
        cfg.bmax[0] = std::min(cfg.bmax[0], settings.volumeMax.x);
        cfg.bmax[2] = std::min(cfg.bmax[2], settings.volumeMax.z);
        if (cfg.bmin[0] >= cfg.bmax[0] || cfg.bmin[2] >= cfg.bmax[2]) {
            Log::Warning("Navigation mesh: no geometry inside its volume");
            return false;
        }
    }
    // Heights come out rounded up to whole cells from the bottom of the
    // bounds; starting the cells just above a multiple of the cell height
    // puts ground at such heights (y = 0 above all) exactly on the mesh.
    cfg.bmin[1] = (std::floor(cfg.bmin[1] / cfg.ch) - 1.0f) * cfg.ch + 0.01f * cfg.ch;
    // Needs the final bounds, so any change to them has to come before this.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastBuild b;
    auto fail = [](const char* step) {
        Log::Warning("Navigation mesh: {} failed", step);
        return false;
    };

    b.solid = rcAllocHeightfield();
    if (!b.solid ||
        !rcCreateHeightfield(&b.context, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");

    // Ground is walkable where its slope allows; solids only block.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    const int* tris = geometry.Indices().data();
    rcMarkWalkableTriangles(&b.context, cfg.walkableSlopeAngle, v, nv, tris, nt, areas.data());
    // Must follow the slope marking, which would otherwise make the flat top of a solid walkable.
    // These triangles are still rasterised, and that is how they block.
    for (int i = 0; i < nt; ++i)
        if (!geometry.Walkable()[i]) areas[i] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&b.context, v, nv, tris, areas.data(), nt, *b.solid, cfg.walkableClimb))
        return fail("rasterising");

    // Runs after all triangles are in, because the filters compare neighbouring spans. The first
    // makes a blocked span walkable when it is within the climb of walkable ground below it, so
    // low solids can be stepped on. The others then remove spans beside too deep a drop or with
    // too little headroom.
    rcFilterLowHangingWalkableObstacles(&b.context, cfg.walkableClimb, *b.solid);
    rcFilterLedgeSpans(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.solid);
    rcFilterWalkableLowHeightSpans(&b.context, cfg.walkableHeight, *b.solid);

    b.compact = rcAllocCompactHeightfield();
    if (!b.compact ||
        !rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact))
        return fail("compacting");
    // Pulls the walkable area back from its borders by the agent's radius, so that path searches
    // can treat the agent as a point.
    if (!rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact)) return fail("eroding by the radius");
    // The regions are grown from these distances, so this has to come first.
    if (!rcBuildDistanceField(&b.context, *b.compact)) return fail("the distance field");
    if (!rcBuildRegions(&b.context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");

    b.contours = rcAllocContourSet();
    if (!b.contours ||
        !rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
        return fail("contours");
    b.polys = rcAllocPolyMesh();
    if (!b.polys || !rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polys)) return fail("polygons");
    b.detail = rcAllocPolyMeshDetail();
    if (!b.detail || !rcBuildPolyMeshDetail(&b.context, *b.polys, *b.compact, cfg.detailSampleDist,
                                            cfg.detailSampleMaxError, *b.detail))
        return fail("the detail mesh");
    if (b.polys->npolys == 0) {
        Log::Warning("Navigation mesh: nothing is walkable");
        return false;
    }
    // Detour's vertex indices have 16 bits with 0xffff reserved; testing here gives the log a
    // clearer reason than a failed packing.
    if (b.polys->nverts >= 0xffff) return fail("packing (too many vertices)");

    // Recast leaves the flags at zero, which the query filter would reject.
    for (int i = 0; i < b.polys->npolys; ++i) b.polys->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params{};
    params.verts = b.polys->verts;
    params.vertCount = b.polys->nverts;
    params.polys = b.polys->polys;
    params.polyAreas = b.polys->areas;
    params.polyFlags = b.polys->flags;
    params.polyCount = b.polys->npolys;
    params.nvp = b.polys->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, b.polys->bmin);
    rcVcopy(params.bmax, b.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree of bounds lets nearest-polygon searches skip most of the mesh.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("packing");
    std::vector<unsigned char> packed(data, data + dataSize);
    dtFree(data);
    // A fresh build goes through the same loading as a stored one, and Use makes its own copy, so
    // Detour's buffer can be freed beforehand.
    if (!Use(packed)) return fail("loading the mesh");
    return true;
}

// out may be written even when the result is false, because the range test comes after the search;
// callers must go by the result.
bool NavMesh::SamplePosition(const Vector3& p, float maxDistance, Vector3& out) const {
    if (!detour_) return false;
    dtPolyRef ref;
    return detour_->Nearest(p, maxDistance, ref, out);
}

bool NavMesh::HeightAt(const Vector3& p, float& height) const {
    if (!detour_) return false;
    // Narrow sideways and one agent height up and down, so the floor underfoot is picked and not
    // one farther above or below.
    const float extents[3] = {0.05f, settings_.agentHeight, 0.05f};
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (dtStatusFailed(detour_->query->findNearestPoly(&p.x, extents, &detour_->filter, &ref, &nearest.x)) || !ref)
        return false;
    // Reads the height at p's own x and z. It fails when p lies outside the polygon, even
    // slightly, and the caller then has to keep its height.
    return dtStatusSucceed(detour_->query->getPolyHeight(ref, &p.x, &height));
}

NavPath NavMesh::FindPath(const Vector3& from, const Vector3& to) const {
    NavPath path;
    if (!detour_) return path;
    const Detour& d = *detour_;

    dtPolyRef startRef, endRef = 0;
    Vector3 start, end;
    // The start is searched for only nearby, because an agent far from the mesh has no sensible
    // first corner; the goal may be much farther off.
    if (!d.Nearest(from, kNearSearch, startRef, start)) return path;
    // Stops at the first range that succeeds: a goal 5 units off the mesh misses at 2 and is found
    // at 8.
    for (float range : kFarSearch)
        if (d.Nearest(to, range, endRef, end)) break;
    if (!endRef) return path;

    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus status = d.query->findPath(startRef, endRef, &start.x, &end.x, &d.filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return path;

    // Detour also reports success when the goal cannot be reached, and gives the way to the
    // polygon nearest it; only the last polygon tells the two apart.
    bool partial = polys[count - 1] != endRef;
    if (partial) {
        // The nearest reachable point: on the last polygon reached, closest to the goal.
        Vector3 closest;
        if (dtStatusFailed(d.query->closestPointOnPoly(polys[count - 1], &to.x, &closest.x, nullptr))) return path;
        // The straight path has to end on the last polygon of the route, so the goal is replaced
        // by this point.
        end = closest;
    }

    float straight[kMaxPathPolys * 3];
    int straightCount = 0;
    // Pulls the route taut through the polygons, leaving corners only where it bends, plus both
    // ends. The start comes first, and NavAgent::Plan drops it.
    status = d.query->findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr, &straightCount,
                                       kMaxPathPolys);
    if (dtStatusFailed(status) || straightCount == 0) return path;

    path.corners.reserve(straightCount);
    for (int i = 0; i < straightCount; ++i)
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

}  // namespace Engine
