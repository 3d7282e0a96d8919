/*
 * Keeps one physics body per collider in step with its scene object, and turns the world's contact
 * events and query results back into colliders. A fixed step syncs the enabled colliders, steps
 * the world, then offers each event that still holds to the components on both sides, the event's
 * first side before its second. Queries sync too before they ask the world. Body indices lead back
 * to colliders through owners_, and Add and Remove must keep that table, enabled_ and each
 * collider's slot_ in agreement.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_mover.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// ---- the system -------------------------------------------------------------

PhysicsSystem::~PhysicsSystem() {
    // Colliders outlive the system only in a teardown; they keep no body then.
    for (Collider* c : owners_)
        if (c) {
            // owners_ also holds disabled colliders, which enabled_ would miss. With system_
            // cleared, their later hooks and destructors skip Remove.
            c->system_ = nullptr;
            c->body_ = {};
            c->slot_ = -1;
        }
}

void PhysicsSystem::Attach(Runtime& runtime) {
    runtime_ = &runtime;
    runtime.AddSystem(Phase::FixedStep, *this);
}

void PhysicsSystem::RunPhase(Phase phase) {
    if (phase == Phase::FixedStep) Step();
}

void PhysicsSystem::Add(Collider& c) {
    c.system_ = this;
    c.transform_ = &c.GetTransform();
    Transform& t = *c.transform_;
    const Pose pose{t.Position(), t.Rotation(), t.LossyScale()};
    c.poseVersion_ = t.PoseVersion();
    c.layer_ = c.GetObject().Layer();
    if (!c.body_) {
        c.body_ = world_.CreateBody(c.Shape(), pose, c.isTrigger_, c.GetObject().Layer(), &c);
        // The world reuses freed indices, so the table grows only for an index beyond its end.
        if (owners_.size() <= c.body_.index) owners_.resize(c.body_.index + 1, nullptr);
        owners_[c.body_.index] = &c;
    } else {
        // Sync passes over disabled colliders, so the kept body may be out of date. It is
        // refreshed before SetEnabled links it, so that it enters the broadphase at its present
        // place.
        world_.SetShape(c.body_, c.Shape());
        world_.SetPose(c.body_, pose);
        world_.SetTrigger(c.body_, c.isTrigger_);
        world_.SetLayer(c.body_, c.layer_);
        world_.SetEnabled(c.body_, true);
    }
    // Keeps a collider from being listed twice if Add runs again while it is enabled.
    if (c.slot_ < 0) {
        c.slot_ = static_cast<int32_t>(enabled_.size());
        enabled_.push_back(&c);
    }
}

void PhysicsSystem::Remove(Collider& c, bool destroy) {
    if (c.slot_ >= 0) {
        // Swap with the last and pop: with A, B and C in slots 0 to 2, removing A moves C to slot
        // 0. If c is itself the last, the -1 below must come after the slot is rewritten.
        Collider* last = enabled_.back();
        enabled_[static_cast<size_t>(c.slot_)] = last;
        last->slot_ = c.slot_;
        enabled_.pop_back();
        c.slot_ = -1;
    }
    if (!c.body_) return;
    // Both branches make the world forget the body's contacts, so events already collected for it
    // fail IsCurrent and are dropped. The destroying branch needs the index and id before it
    // clears body_.
    if (destroy) {
        owners_[c.body_.index] = nullptr;
        world_.DestroyBody(c.body_);
        c.body_ = {};
        c.system_ = nullptr;
    } else {
        world_.SetEnabled(c.body_, false);
    }
}

void PhysicsSystem::SyncOne(Collider& c) {
    if (!c.body_) return;
    Transform& t = *c.transform_;
    if (t.PoseVersion() != c.poseVersion_) {
        c.poseVersion_ = t.PoseVersion();
        world_.SetPose(c.body_, {t.Position(), t.Rotation(), t.LossyScale()});
    }
    if (const int layer = c.GetObject().Layer(); layer != c.layer_) {
        c.layer_ = layer;  // the object's layer is a plain field: it is watched here
        world_.SetLayer(c.body_, layer);
    }
}

void PhysicsSystem::Sync() {
    for (Collider* c : enabled_) SyncOne(*c);
}

void PhysicsSystem::Step() {
    Sync();
    std::vector<ContactEvent> events;
    events.swap(events_);
    // The world only appends to this list, so last step's events would be raised again without the
    // clear.
    events.clear();
    world_.Step(events);
    for (const ContactEvent& e : events) {
        // A handler may have switched either side off since the step.
        if (!world_.IsCurrent(e)) continue;
        // IsCurrent has matched both generations, so neither entry is null, and an index that was
        // freed and given to a new body cannot pass for the old one.
        Collider& first = *owners_[e.first.index];
        Collider& second = *owners_[e.second.index];
        // Stays go on every step for everything standing in a volume; most
        // sides have no one who listens, and asking is cheap.
        const bool stay = e.phase == ContactPhase::Stay;
        if (!stay || HearsStay(first)) Raise(e.phase, first, second, e);
        if (!stay || HearsStay(second)) Raise(e.phase, second, first, e);
    }
    events_.swap(events);  // keeps the capacity
}

bool PhysicsSystem::HearsStay(Collider& c) {
    SceneObject& o = c.GetObject();
    // The count and pointer are rebuilt only when the version differs; it has to change with the
    // component list, or stayHearer_ could outlive its component.
    if (c.hearersVersion_ != o.componentsVersion_) {
        c.hearersVersion_ = o.componentsVersion_;
        c.stayHearers_ = 0;
        c.stayHearer_ = nullptr;
        for (const auto& p : o.components_)
            if (p->Type().callbacks & kTriggerStay) {
                if (c.stayHearers_++ == 0) c.stayHearer_ = p.get();
            }
    }
    // None means no. Two or more means yes without asking them, as Raise checks each one itself.
    // Only a single listener is worth asking here.
    if (c.stayHearers_ != 1) return c.stayHearers_ > 1;
    // One that has not started must still be started by the raise.
    const Component& h = *c.stayHearer_;
    return h.IsActiveAndEnabled() && (!h.HasStarted() || h.HearsTriggerStay());
}

void PhysicsSystem::Raise(ContactPhase phase, Collider& self, Collider& other, const ContactEvent& e) {
    const uint32_t bit = phase == ContactPhase::Enter  ? kTriggerEnter
                         : phase == ContactPhase::Stay ? kTriggerStay
                                                       : kTriggerExit;
    SceneObject& o = self.GetObject();
    // By index: a handler may add components to the object.
    for (size_t i = 0; i < o.Components().size(); ++i) {
        Component* c = o.Components()[i].get();
        if (!(c->Type().callbacks & bit) || !c->IsActiveAndEnabled()) continue;
        // One woken inside this step starts now, before its first contact.
        if (!c->HasStarted()) Runtime::Current().EnsureStarted(*c);
        // Starting the component, or a hook called earlier in this loop, may have disabled it or
        // ended the contact, so both are checked again before the call.
        if (!c->IsActiveAndEnabled() || !world_.IsCurrent(e)) continue;
        // Asked only after the start above, as HearsStay lets a component that has not started
        // through unasked.
        if (phase == ContactPhase::Stay && !c->HearsTriggerStay()) continue;
        switch (phase) {
            case ContactPhase::Enter: c->OnTriggerEnter(other); break;
            case ContactPhase::Stay: c->OnTriggerStay(other); break;
            case ContactPhase::Exit: c->OnTriggerExit(other); break;
        }
    }
}

// ---- queries ----------------------------------------------------------------

namespace {

// A query walks all enabled colliders first, but one that has not moved or changed layer costs
// only two comparisons.
PhysicsSystem& Current() {
    PhysicsSystem& s = Runtime::Current().GetSystem<PhysicsSystem>();
    s.Sync();  // queries see poses written this frame
    return s;
}

QueryTriggers Resolve(const PhysicsSystem& s, TriggerQuery t) {
    // The run's setting counts only for Default; an explicit Ignore or Collide overrides it.
    if (t == TriggerQuery::Default) return s.queriesHitTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore;
    return t == TriggerQuery::Collide ? QueryTriggers::Collide : QueryTriggers::Ignore;
}

RaycastHit ToHit(PhysicsSystem& s, const RayHit& h) {
    // The user pointer is the Collider* that Add gave to CreateBody, so the cast must name that
    // same type.
    return {static_cast<Collider*>(s.World().User(h.body)), h.point, h.normal, h.distance};
}

}  // namespace

Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, TriggerQuery triggers) {
    PhysicsSystem& s = Current();
    RayHit h;
    // A miss leaves the caller's hit untouched. The direction may have any length, since the world
    // normalizes it, but a zero one never hits.
    if (!s.World().Raycast(origin, direction, maxDistance, layerMask, Resolve(s, triggers), h)) return false;
    hit = ToHit(s, h);
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      TriggerQuery triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

void Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                         float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
    PhysicsSystem& s = Current();
    std::vector<RayHit> found;
    s.World().RaycastAll(origin, direction, maxDistance, layerMask, Resolve(s, triggers), found);
    // Old contents are dropped even when nothing was found.
    hits.clear();
    for (const RayHit& h : found) hits.push_back(ToHit(s, h));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask,
                       TriggerQuery triggers) {
    const float length = Maths::Magnitude(end - start);
    // Written this way round, the test also turns away a not-a-number length. From (0,0,0) to
    // (3,4,0) the length is 5, which caps the ray at the end point.
    if (!(length > 0)) return false;
    return Raycast(start, end - start, hit, length, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, uint32_t layerMask, TriggerQuery triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, TriggerQuery triggers) {
    PhysicsSystem& s = Current();
    RayHit h;
    // Volumes the sphere already overlaps at the origin are not reported. The distance is how far
    // its center travels, not how far away the touched point lies.
    if (!s.World().SphereCast(origin, radius, direction, maxDistance, layerMask, Resolve(s, triggers), h)) return false;
    hit = ToHit(s, h);
    return true;
}

void Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                            TriggerQuery triggers) {
    PhysicsSystem& s = Current();
    std::vector<BodyId> found;
    s.World().OverlapSphere(center, radius, layerMask, Resolve(s, triggers), found);
    out.clear();
    for (BodyId b : found) out.push_back(static_cast<Collider*>(s.World().User(b)));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The flag is inverted, as the matrix stores which layers do collide. It governs trigger
    // contacts and capsule moves; the casts and OverlapSphere go by their own mask. Layer numbers
    // wrap at 32, so 33 means layer 1.
    Runtime::Current().GetSystem<PhysicsSystem>().World().SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !Runtime::Current().GetSystem<PhysicsSystem>().World().Layers().Collides(a, b);
}

void Physics::SetQueriesHitTriggers(bool hit) {
    Runtime::Current().GetSystem<PhysicsSystem>().queriesHitTriggers = hit;
}
Vector3 Physics::Gravity() {
    return Runtime::Current().GetSystem<PhysicsSystem>().gravity;
}

}  // namespace Engine
