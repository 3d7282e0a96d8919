/*
 * Keeps the list of enabled rope obstacles and works out where a point inside one is pushed to.
 * Obstacles join the list when enabled and leave it when disabled, and the list lives in the
 * current run's storage. Both shapes test with strict comparisons, so a point exactly on an edge
 * counts as outside.
 */
#include "game/characters/tools/ropes/rope_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/runtime.h"
#include "engine/scene/transform.h"

namespace {
struct RopeColliders {
    std::vector<Engine::Ref<RopeCollider>> list;
};
RopeColliders& Shared() {
    return Engine::Runtime::Current().GetStorage().Get<RopeColliders>();
}
}  // namespace

void RopeCollider::Describe(Engine::TypeBuilder<RopeCollider>& type) {
    type.Name("RopeCollider").Base<Engine::Component>();
}

const std::vector<Engine::Ref<RopeCollider>>& RopeCollider::List() {
    std::vector<Engine::Ref<RopeCollider>>& list = Shared().list;
    // Drops references that have gone null, so callers can use each entry without checking it. The
    // result refers to the shared list itself, so enabling or disabling an obstacle while looping
    // over it would upset the loop.
    std::erase_if(list, [](const Engine::Ref<RopeCollider>& c) { return !c; });
    return list;
}

void RopeCollider::OnEnabled() {
    Shared().list.emplace_back(this);
}

void RopeCollider::OnDisabled() {
    // Also reached while a run ends: look the list up without making one.
    Engine::Runtime* run = Engine::Runtime::TryCurrent();
    if (RopeColliders* shared = run ? run->GetStorage().Find<RopeColliders>() : nullptr)
        std::erase(shared->list, Engine::Ref<RopeCollider>(this));
}

void RopeCircleCollider::Describe(Engine::TypeBuilder<RopeCircleCollider>& type) {
    type.Name("RopeCircleCollider").Base<RopeCollider>();
    type.Field("_radius", &RopeCircleCollider::_radius);
}

void RopeCircleCollider::SetRadius(float radius) {
    _radius = std::max(MIN_RADIUS, radius);
    _sqrRadius = _radius * _radius;
}

void RopeCircleCollider::OnEnabled() {
    RopeCollider::OnEnabled();
    // _radius is also a registered field and can be set without SetRadius, so its square is worked
    // out again here.
    _sqrRadius = _radius * _radius;
}

bool RopeCircleCollider::IsPointInCollider(const Engine::Vector3& position, Engine::Vector3& newPosition) const {
    const Engine::Vector3 centre = GetTransform().Position();
    Engine::Vector3 out{position.x - centre.x, 0, position.z - centre.z};
    const float sqr = glm::dot(out, out);
    newPosition = position;
    if (!(sqr < _sqrRadius)) return false;
    // A point right on the centre has no way out of its own; it leaves along +X.
    const Engine::Vector3 direction = sqr > 0 ? out / std::sqrt(sqr) : Engine::Maths::Right;
    // With the centre at the origin and a radius of 2, a point at x 0.6, z 0.8 is 1 away and moves
    // to x 1.2, z 1.6.
    newPosition = {centre.x + _radius * direction.x, position.y, centre.z + _radius * direction.z};
    return true;
}

void RopeSquareCollider::Describe(Engine::TypeBuilder<RopeSquareCollider>& type) {
    type.Name("RopeSquareCollider").Base<RopeCollider>();
    type.Field("size", &RopeSquareCollider::size);
}

// The strips' widths are worked out only here, so a later turn or change of scale counts from the
// next enabling; the position is read at every test.
void RopeSquareCollider::OnEnabled() {
    RopeCollider::OnEnabled();
    const Engine::Transform& t = GetTransform();
    Engine::Vector3 extents = t.Rotation() * (Engine::Vector3(size.x, 0, size.y) * t.LocalScale());
    // A turned obstacle keeps both strips: a quarter turn swaps them rather than giving one a negative width.
    transformedSize = {std::abs(extents.x), 0, std::abs(extents.z)};
}

bool RopeSquareCollider::IsPointInCollider(const Engine::Vector3& position, Engine::Vector3& newPosition) const {
    const Engine::Vector3 centre = GetTransform().Position();
    float dx = position.x - centre.x, dz = position.z - centre.z;
    newPosition = position;
    const bool inX = std::abs(dx) < transformedSize.x, inZ = std::abs(dz) < transformedSize.z;
    if (!inX && !inZ) return false;
    auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
    // A point in both strips goes to a corner: with half-widths of 1, (0.5, -0.2) moves to (1,
    // -1), while (0.5, 7) is only in the first strip and moves to (1, 7). An offset of zero goes
    // to the positive side.
    if (inX) dx = transformedSize.x * sign(dx);
    if (inZ) dz = transformedSize.z * sign(dz);
    newPosition = {centre.x + dx, position.y, centre.z + dz};
    return true;
}
