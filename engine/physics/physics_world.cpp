#include "engine/physics/physics_world.h"

#include "engine/physics/overlap.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Below this a dimension is treated as this: a zero scale must not make a
// degenerate shape that gives not-a-number in the narrowphase.
constexpr float kMinExtent = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr int kMaxSlideIterations = 4;
constexpr int kMaxRecoverIterations = 4;
constexpr int kTriggerBit = 1 << 5;  // beside the layer in an object's second user index
// What a broadphase pair held at the last step.
constexpr int kUnknown = 0, kApart = 1, kTouching = 2;

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

void LayerMatrix::Set(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

struct PhysicsWorld::Body {
    uint32_t generation = 0;
    uint32_t serial = 0;       // creation order
    uint32_t epoch = 0;        // bumped whenever its contacts are forgotten
    uint64_t changedStep = 0;  // the step that must test its pairs afresh
    bool alive = false;
    bool enabled = false;
    bool linked = false;  // in the collision world
    bool trigger = false;
    int layer = 0;
    void* user = nullptr;
    ShapeDesc shape;
    Pose pose;
    // The Bullet shape is made for these scaled dimensions.
    ShapeDesc built;
    bool hasBuilt = false;
    WorldVolume volume;  // the shape where it stands, for trigger tests
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;
};

struct PhysicsWorld::Backend {
    // Pairs are kept only where a trigger is involved and the layers meet:
    // solid against solid is never a contact.
    struct PairFilter final : btOverlapFilterCallback {
        const PhysicsWorld* world = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
            const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
            const Body& a = *world->bodies_[static_cast<uint32_t>(o0->getUserIndex())];
            const Body& b = *world->bodies_[static_cast<uint32_t>(o1->getUserIndex())];
            return world->Filter(a, b);
        }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    PairFilter filter;
};

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<Backend>()) {
    backend_->filter.world = this;
    backend_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&backend_->filter);
    // Static volumes cost nothing per step: bounds are refreshed by SetPose.
    backend_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_)
        if (b && b->linked) backend_->world.removeCollisionObject(b->object.get());
}

// ---- bodies ---------------------------------------------------------------

PhysicsWorld::Body* PhysicsWorld::Find(BodyId id) {
    if (id.index >= bodies_.size()) return nullptr;
    Body* b = bodies_[id.index].get();
    return b && b->alive && b->generation == id.generation ? b : nullptr;
}

const PhysicsWorld::Body* PhysicsWorld::Find(BodyId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

BodyId PhysicsWorld::CreateBody(const ShapeDesc& shape, const Pose& pose, bool trigger, int layer, void* user) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies_.size());
        bodies_.push_back(std::make_unique<Body>());
    }
    Body& b = *bodies_[index];
    b.generation = b.generation + 1 == 0 ? 1 : b.generation + 1;
    b.serial = ++serial_;
    b.alive = true;
    b.enabled = true;
    b.trigger = trigger;
    b.layer = layer & 31;
    b.user = user;
    b.shape = shape;
    b.pose = pose;
    b.hasBuilt = false;
    b.object = std::make_unique<btCollisionObject>();
    b.object->setUserIndex(static_cast<int>(index));
    b.object->setUserIndex3(static_cast<int>(b.serial));
    Mark(b);
    Sync(b);  // not yet linked: places the object, and Link makes its bounds
    Link(b);
    return {index, b.generation};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    Body* b = Find(id);
    if (!b) return;
    Forget(id.index);
    Unlink(*b);
    b->alive = false;
    b->enabled = false;
    b->user = nullptr;
    b->object.reset();
    b->btShape.reset();
    free_.push_back(id.index);
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
    Body* b = Find(id);
    if (!b || b->enabled == enabled) return;
    b->enabled = enabled;
    if (enabled) {
        Link(*b);
    } else {
        Forget(id.index);
        Unlink(*b);
    }
}

void PhysicsWorld::SetPose(BodyId id, const Pose& pose) {
    Body* b = Find(id);
    if (!b || b->pose == pose) return;
    b->pose = pose;
    Sync(*b);
}

const Pose& PhysicsWorld::GetPose(BodyId id) const {
    static const Pose none;
    const Body* b = Find(id);
    return b ? b->pose : none;
}

void PhysicsWorld::SetShape(BodyId id, const ShapeDesc& shape) {
    Body* b = Find(id);
    if (!b || b->shape == shape) return;
    b->shape = shape;
    Sync(*b);
}

void PhysicsWorld::SetTrigger(BodyId id, bool trigger) {
    Body* b = Find(id);
    if (!b || b->trigger == trigger) return;
    // Which side hears first depends on the flag, so the pair starts over.
    Forget(id.index);
    b->trigger = trigger;
    Mark(*b);
    Relink(*b);
}

bool PhysicsWorld::IsTrigger(BodyId id) const {
    const Body* b = Find(id);
    return b && b->trigger;
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
    Body* b = Find(id);
    if (!b || b->layer == (layer & 31)) return;
    b->layer = layer & 31;
    Mark(*b);
    Relink(*b);  // pairs the new layer no longer meets end with a stop event
}

int PhysicsWorld::Layer(BodyId id) const {
    const Body* b = Find(id);
    return b ? b->layer : 0;
}

void* PhysicsWorld::User(BodyId id) const {
    const Body* b = Find(id);
    return b ? b->user : nullptr;
}

void PhysicsWorld::GetBounds(BodyId id, Vector3& min, Vector3& max) const {
    const Body* b = Find(id);
    if (!b) {
        min = max = Vector3(0);
        return;
    }
    btVector3 lo, hi;
    b->btShape->getAabb(b->object->getWorldTransform(), lo, hi);
    min = FromBt(lo);
    max = FromBt(hi);
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers) {
    if (layers == layers_) return;
    layers_ = layers;
    // The pair cache filtered with the old matrix; rebuild it.
    for (auto& b : bodies_)
        if (b && b->alive && b->linked) Relink(*b);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    LayerMatrix m = layers_;
    m.Set(a, b, collide);
    SetLayers(m);
}

bool PhysicsWorld::Filter(const Body& a, const Body& b) const {
    return (a.trigger || b.trigger) && layers_.Collides(a.layer, b.layer);
}

void PhysicsWorld::Touch(Body& b) {
    b.changedStep = step_ + 1;
}

void PhysicsWorld::Mark(Body& b) {
    // Queries read layer and trigger flag from the object itself.
    b.object->setUserIndex2(b.layer | (b.trigger ? kTriggerBit : 0));
    b.object->setCollisionFlags(b.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
}

void PhysicsWorld::Link(Body& b) {
    if (b.linked) return;
    backend_->world.addCollisionObject(b.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.linked = true;
    Touch(b);
}

void PhysicsWorld::Unlink(Body& b) {
    if (!b.linked) return;
    backend_->world.removeCollisionObject(b.object.get());
    b.linked = false;
}

void PhysicsWorld::Relink(Body& b) {
    if (!b.linked) return;
    Unlink(b);
    Link(b);
}

void PhysicsWorld::Forget(uint32_t index) {
    Body& b = *bodies_[index];
    ++b.epoch;
    std::erase_if(contacts_, [index](const Contact& c) { return c.first == index || c.second == index; });
}

void PhysicsWorld::Rebuild(Body& b) {
    // Scaled dimensions: the box scales per axis, the sphere by its largest
    // axis, the capsule's radius by the largest of its two cross axes.
    const Vector3 s = b.pose.scale;
    ShapeDesc d = b.shape;
    d.center = Vector3(0);
    switch (d.kind) {
        case ShapeKind::Box: d.size = glm::max(glm::abs(b.shape.size * s), Vector3(2 * kMinExtent)); break;
        case ShapeKind::Sphere:
            d.radius = std::max(std::fabs(b.shape.radius) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z)), kMinExtent);
            break;
        case ShapeKind::Capsule: {
            const int axis = std::clamp(b.shape.direction, 0, 2);
            d.direction = axis;
            const float cross = MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            d.radius = std::max(std::fabs(b.shape.radius) * cross, kMinExtent);
            d.height = std::max(std::fabs(b.shape.height * s[axis]), 2 * d.radius);
            break;
        }
    }
    if (b.hasBuilt && d == b.built) return;
    b.built = d;
    b.hasBuilt = true;
    std::unique_ptr<btCollisionShape> shape;
    switch (d.kind) {
        case ShapeKind::Box: {
            const btVector3 half = ToBt(d.size * 0.5f);
            auto box = std::make_unique<btBoxShape>(half);
            box->setMargin(std::min(kBoxMargin, half.minAxis() == 0 ? 0 : half[half.minAxis()] * 0.5f));
            shape = std::move(box);
            break;
        }
        case ShapeKind::Sphere: shape = std::make_unique<btSphereShape>(d.radius); break;
        case ShapeKind::Capsule: {
            const float between = d.height - 2 * d.radius;
            if (d.direction == 0)
                shape = std::make_unique<btCapsuleShapeX>(d.radius, between);
            else if (d.direction == 2)
                shape = std::make_unique<btCapsuleShapeZ>(d.radius, between);
            else
                shape = std::make_unique<btCapsuleShape>(d.radius, between);
            break;
        }
    }
    b.object->setCollisionShape(shape.get());
    b.btShape = std::move(shape);
}

void PhysicsWorld::Sync(Body& b) {
    Rebuild(b);
    btTransform t;
    t.setRotation(ToBt(b.pose.rotation));
    t.setOrigin(ToBt(b.pose.position + b.pose.rotation * (b.shape.center * b.pose.scale)));
    b.object->setWorldTransform(t);
    WorldVolume& v = b.volume;
    v.kind = b.built.kind;
    v.center = b.pose.position + b.pose.rotation * (b.shape.center * b.pose.scale);
    v.axes = glm::mat3_cast(b.pose.rotation);
    v.half = b.built.size * 0.5f;
    v.radius = b.built.radius;
    if (v.kind == ShapeKind::Capsule) {
        const Vector3 axis = v.axes[b.built.direction] * (b.built.height * 0.5f - b.built.radius);
        v.a = v.center - axis;
        v.b = v.center + axis;
    }
    if (b.linked) {
        btVector3 lo, hi;
        b.btShape->getAabb(t, lo, hi);
        backend_->broadphase.setAabb(b.object->getBroadphaseHandle(), lo, hi, &backend_->dispatcher);
    }
    Touch(b);
}

// ---- stepping -------------------------------------------------------------

bool PhysicsWorld::Overlaps(Body& a, Body& b) {
    return Engine::Overlaps(a.volume, b.volume);
}

void PhysicsWorld::Step(std::vector<ContactEvent>& out) {
    ++step_;
    pairsTested_ = 0;
    scratch_.clear();
    // Keeps the trees balanced and drops pairs whose bounds parted; new pairs
    // were found as bodies moved.
    backend_->broadphase.calculateOverlappingPairs(&backend_->dispatcher);
    btBroadphasePairArray& pairs = backend_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    const int count = pairs.size();
    for (int i = 0; i < count; ++i) {
        btBroadphasePair& p = pairs[i];
        // A pair's last answer is kept on the pair itself, which the pair
        // cache makes zero when it adds one and which nothing else here uses.
        int& last = p.m_internalTmpValue;
        if (!TestAabbAgainstAabb2(p.m_pProxy0->m_aabbMin, p.m_pProxy0->m_aabbMax, p.m_pProxy1->m_aabbMin,
                                  p.m_pProxy1->m_aabbMax)) {
            last = kApart;
            continue;  // the broadphase drops parted pairs a few at a time
        }
        const auto ia =
            static_cast<uint32_t>(static_cast<btCollisionObject*>(p.m_pProxy0->m_clientObject)->getUserIndex());
        const auto ib =
            static_cast<uint32_t>(static_cast<btCollisionObject*>(p.m_pProxy1->m_clientObject)->getUserIndex());
        Body& a = *bodies_[ia];
        Body& b = *bodies_[ib];
        // The trigger hears first; between two triggers, the older one.
        const bool aFirst = a.trigger != b.trigger ? a.trigger : a.serial < b.serial;
        Contact c;
        c.first = aFirst ? ia : ib;
        c.second = aFirst ? ib : ia;
        const Body& f = aFirst ? a : b;
        const Body& s = aFirst ? b : a;
        c.key = (static_cast<uint64_t>(f.serial) << 32) | s.serial;
        bool overlap;
        if (a.changedStep < step_ && b.changedStep < step_ && last != kUnknown) {
            // Neither moved: last step's answer holds. A body whose contacts
            // are forgotten leaves the pair cache, and its pairs with it.
            overlap = last == kTouching;
        } else {
            overlap = Overlaps(a, b);
            ++pairsTested_;
        }
        last = overlap ? kTouching : kApart;
        if (overlap) scratch_.push_back(c);
    }
    std::sort(scratch_.begin(), scratch_.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

    auto emit = [&](ContactPhase phase, const Contact& c) {
        ContactEvent e;
        e.phase = phase;
        e.first = {c.first, bodies_[c.first]->generation};
        e.second = {c.second, bodies_[c.second]->generation};
        e.firstEpoch = bodies_[c.first]->epoch;
        e.secondEpoch = bodies_[c.second]->epoch;
        out.push_back(e);
    };
    // Old and new are both sorted by key, so one merge per group keeps each
    // group in key order: stops, then begins, then continuing ones.
    auto merge = [&](bool wantOld, bool wantNew, ContactPhase phase) {
        size_t i = 0, j = 0;
        while (i < contacts_.size() || j < scratch_.size()) {
            if (j == scratch_.size() || (i < contacts_.size() && contacts_[i].key < scratch_[j].key)) {
                if (wantOld && !wantNew) emit(phase, contacts_[i]);
                ++i;
            } else if (i == contacts_.size() || scratch_[j].key < contacts_[i].key) {
                if (wantNew && !wantOld) emit(phase, scratch_[j]);
                ++j;
            } else {
                if (wantOld && wantNew) emit(phase, scratch_[j]);
                ++i, ++j;
            }
        }
    };
    merge(true, false, ContactPhase::Exit);
    merge(false, true, ContactPhase::Enter);
    merge(true, true, ContactPhase::Stay);
    contacts_.swap(scratch_);
}

bool PhysicsWorld::IsCurrent(const ContactEvent& e) const {
    const Body* a = Find(e.first);
    const Body* b = Find(e.second);
    return a && b && a->enabled && b->enabled && a->epoch == e.firstEpoch && b->epoch == e.secondEpoch;
}

// ---- queries --------------------------------------------------------------

namespace {

/// What a query or a move may touch, read from the objects' user indices.
struct QueryFilter {
    uint32_t layerMask = kAllLayers;
    bool triggers = false;
    const btCollisionObject* self = nullptr;

    bool Passes(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        const int flags = o->getUserIndex2();
        if (!triggers && (flags & kTriggerBit)) return false;
        return (layerMask >> (flags & 31)) & 1u;
    }
};

struct QueryHit {
    const btCollisionObject* object;
    float fraction;
    btVector3 normal;
    btVector3 point;
};

bool ByFraction(const QueryHit& a, const QueryHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.object->getUserIndex3() < b.object->getUserIndex3();
}

/// Rays that keep the nearest hit, or all of them.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    bool all = false;
    btVector3 from, to;
    std::vector<QueryHit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;  // starts inside: not a hit
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        QueryHit h{r.m_collisionObject, static_cast<float>(r.m_hitFraction), n.normalized(),
                   from.lerp(to, r.m_hitFraction)};
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // Equal distances go to the older body, so the answer never depends on tree order.
        if (!hits.empty() && !ByFraction(h, hits.front())) return m_closestHitFraction;
        hits.assign(1, h);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

/// Convex sweeps; the closest hit that is not moving away from the surface.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    btVector3 direction{0, 0, 0};  // when set, hits on surfaces we leave are ignored
    bool skipStartInside = false;
    bool hit = false;
    QueryHit best{};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n =
            (normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal)
                .normalized();
        if (skipStartInside && r.m_hitFraction <= 0) return m_closestHitFraction;
        if (!direction.isZero() && n.dot(direction) >= -1e-4f) return m_closestHitFraction;
        QueryHit h{r.m_hitCollisionObject, static_cast<float>(r.m_hitFraction), n, r.m_hitPointLocal};
        if (hit && !ByFraction(h, best)) return m_closestHitFraction;
        best = h;
        hit = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct ContactsCallback final : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<const btCollisionObject*> touched;
    // Deepest penetration, for pushing a capsule out.
    float deepest = 0;
    btVector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() >= 0) return 0;
        const bool probeIs0 = w0->getCollisionObject() == probe;
        touched.push_back(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject());
        if (cp.getDistance() < deepest) {
            deepest = static_cast<float>(cp.getDistance());
            // The normal is on object 1 and points toward object 0.
            push = probeIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
};

}  // namespace

BodyId PhysicsWorld::IdOf(const void* object) const {
    const auto index = static_cast<uint32_t>(static_cast<const btCollisionObject*>(object)->getUserIndex());
    return {index, bodies_[index]->generation};
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                           QueryTriggers triggers, RayHit& hit) const {
    const Vector3 dir = Maths::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    RayCallback cb;
    cb.filter = {layerMask, triggers == QueryTriggers::Collide, nullptr};
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    backend_->world.rayTest(cb.from, cb.to, cb);
    if (cb.hits.empty()) return false;
    const QueryHit& h = cb.hits.front();
    hit = {IdOf(h.object), FromBt(h.point), FromBt(h.normal), h.fraction * length};
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                              QueryTriggers triggers, std::vector<RayHit>& hits) const {
    hits.clear();
    const Vector3 dir = Maths::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return;
    const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    RayCallback cb;
    cb.filter = {layerMask, triggers == QueryTriggers::Collide, nullptr};
    cb.all = true;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    backend_->world.rayTest(cb.from, cb.to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), ByFraction);
    for (const QueryHit& h : cb.hits)
        hits.push_back({IdOf(h.object), FromBt(h.point), FromBt(h.normal), h.fraction * length});
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              uint32_t layerMask, QueryTriggers triggers, RayHit& hit) const {
    const Vector3 dir = Maths::Normalized(direction);
    if (dir == Vector3(0) || !(maxDistance > 0)) return false;
    const float length = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    btSphereShape sphere(std::max(radius, kMinExtent));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCallback cb;
    cb.filter = {layerMask, triggers == QueryTriggers::Collide, nullptr};
    cb.skipStartInside = true;
    backend_->world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.hit) return false;
    hit = {IdOf(cb.best.object), FromBt(cb.best.point), FromBt(cb.best.normal), cb.best.fraction * length};
    return true;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask, QueryTriggers triggers,
                                 std::vector<BodyId>& out) const {
    out.clear();
    btSphereShape sphere(std::max(radius, kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    ContactsCallback cb;
    cb.filter = {layerMask, triggers == QueryTriggers::Collide, &probe};
    cb.probe = &probe;
    backend_->world.contactTest(&probe, cb);
    std::sort(cb.touched.begin(), cb.touched.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getUserIndex3() < b->getUserIndex3();
    });
    cb.touched.erase(std::unique(cb.touched.begin(), cb.touched.end()), cb.touched.end());
    for (const btCollisionObject* o : cb.touched) out.push_back(IdOf(o));
}

// ---- capsule moves --------------------------------------------------------

CapsuleMoveResult PhysicsWorld::MoveCapsule(BodyId id, const Vector3& motion, const CapsuleMoveSettings& settings) {
    CapsuleMoveResult result;
    Body* b = Find(id);
    if (!b || !b->enabled) return result;
    btCollisionObject& self = *b->object;
    const auto* shape = static_cast<const btConvexShape*>(b->btShape.get());
    QueryFilter filter{layers_.Row(b->layer), false, &self};
    const btTransform start = self.getWorldTransform();
    btTransform t = start;
    const float skin = std::max(settings.skinWidth, 0.0f);
    const float minGroundY = std::cos(Maths::Clamp(settings.slopeLimit, 0.0f, 90.0f) * Maths::Deg2Rad);

    // Out of anything that was put on it (a wall moved onto the capsule, a
    // position written into a solid).
    for (int i = 0; i < kMaxRecoverIterations; ++i) {
        ContactsCallback cb;
        cb.filter = filter;
        cb.probe = &self;
        backend_->world.contactTest(&self, cb);
        if (cb.deepest >= 0) break;
        t.setOrigin(t.getOrigin() + cb.push * (-cb.deepest + skin * 0.5f));
        self.setWorldTransform(t);
    }

    // One sweep-and-slide pass along `delta`; returns the flags it met.
    // `walls`: every surface met blocks like a wall (the walk across at step
    // height, where ground is met by the step down).
    auto slide = [&](btVector3 delta, bool vertical, bool walls) {
        uint32_t flags = kCollidedNone;
        const btVector3 original = delta;
        for (int i = 0; i < kMaxSlideIterations; ++i) {
            const btScalar length = delta.length();
            if (length < 1e-6f) break;
            const btVector3 dir = delta / length;
            btTransform to = t;
            to.setOrigin(t.getOrigin() + delta);
            SweepCallback cb;
            cb.filter = filter;
            cb.direction = dir;
            backend_->world.convexSweepTest(shape, t, to, cb);
            if (!cb.hit) {
                t = to;
                break;
            }
            const btScalar travel = std::max(btScalar(0), length * cb.best.fraction - skin);
            t.setOrigin(t.getOrigin() + dir * travel);
            btVector3 n = cb.best.normal;
            if (walls)
                flags |= kCollidedSides;
            else if (n.y() >= minGroundY)
                flags |= kCollidedBelow;
            else if (n.y() <= -0.7f)
                flags |= kCollidedAbove;
            else
                flags |= kCollidedSides;
            if (!vertical && (walls || (n.y() < minGroundY && n.y() > -0.7f))) {
                // Too steep to walk up: it blocks like a wall.
                n.setY(0);
                if (n.fuzzyZero()) break;
                n.normalize();
            }
            delta = delta - dir * travel;
            delta -= n * delta.dot(n);
            // Never slide back against the asked motion.
            if (delta.dot(original) <= 0) break;
        }
        return flags;
    };

    const btVector3 up(0, 1, 0);
    // Down by `distance`. A capsule resting a skin above the ground must
    // still find it, so the sweep looks a little further than it moves.
    bool steepLanding = false;
    auto drop = [&](btScalar distance) {
        const btScalar reach = distance + 2 * skin;
        btTransform to = t;
        to.setOrigin(t.getOrigin() - up * reach);
        SweepCallback cb;
        cb.filter = filter;
        cb.direction = -up;
        backend_->world.convexSweepTest(shape, t, to, cb);
        if (cb.hit && cb.best.normal.y() < minGroundY) steepLanding = true;
        if (!cb.hit || cb.best.normal.y() < minGroundY) return slide(-up * distance, true, false);
        // At most a skin further than asked: it settles on the ground.
        const btScalar travel = std::max(btScalar(0), reach * cb.best.fraction - skin);
        t.setOrigin(t.getOrigin() - up * travel);
        return static_cast<uint32_t>(kCollidedBelow);
    };
    const btVector3 m = ToBt(motion);
    const btVector3 horizontal(m.x(), 0, m.z());
    uint32_t flags = kCollidedNone;
    auto walk = [&] {
        flags |= slide(horizontal, false, false);
        if (m.y() > 0) flags |= slide(up * m.y(), true, false);
        if (m.y() < 0) flags |= drop(-m.y());
    };
    if (settings.stepOffset > 0 && !horizontal.fuzzyZero()) {
        // Up by the step offset, across, then down again: ledges lower than
        // the offset are climbed, and the ground does not brake the walk.
        const btTransform before = t;
        flags |= slide(up * (settings.stepOffset + std::max(btScalar(0), m.y())), true, false) & kCollidedAbove;
        const btScalar lifted = t.getOrigin().y() - before.getOrigin().y() - std::max(btScalar(0), m.y());
        flags |= slide(horizontal, false, true);
        flags |= drop(std::max(btScalar(0), lifted) - std::min(btScalar(0), m.y()));
        if (steepLanding && t.getOrigin().y() > before.getOrigin().y() + skin) {
            // Small steps must not carry it up a slope steeper than the limit.
            t = before;
            flags = kCollidedNone;
            walk();
        }
    } else {
        walk();
    }

    const btVector3 moved = t.getOrigin() - start.getOrigin();
    result.moved = FromBt(moved);
    result.flags = flags;
    b->pose.position += result.moved;
    Sync(*b);
    return result;
}

}  // namespace Engine
