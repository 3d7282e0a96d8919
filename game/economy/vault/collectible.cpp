/*
 * Carries a pickup from lying in the world to being credited. A touch selects a collecter,
 * TryMoveToCurrentCollecter switches the trigger off and either collects at once or starts the Fly
 * routine, and Collect tells the collecter, raises Collected and removes the item. The number of
 * running flights and the random state are shared through the runtime's storage, so a flight that
 * was counted must be given back through EndFlight. CurrencyCollectible adds the payment as a
 * listener of Collected.
 */
#include "game/economy/vault/collectible.h"

#include <bit>

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine_scheduler.h"
#include "game/economy/vault/vault.h"
#include "toolkit/core/patterns/object_pooler.h"

void Collectible::Describe(Engine::TypeBuilder<Collectible>& type) {
    Engine::DescribeEnum<Mode>({{"Instant", Mode::Instant}, {"Lerp", Mode::Lerp}, {"Bump", Mode::Bump}});
    type.Name("Collectible").Base<Engine::Component>();
    type.Field("CollectMode", &Collectible::CollectMode)
        .Field("_radius", &Collectible::_radius)
        .Field("_trajectoryDuration", &Collectible::_trajectoryDuration)
        .Field("_animPercentageThreshold", &Collectible::_animPercentageThreshold)
        .Field("_lerpCurve", &Collectible::_lerpCurve)
        .Field("_addScaleDown", &Collectible::_addScaleDown)
        .Field("_bumpLocalOffset", &Collectible::_bumpLocalOffset)
        .Field("_bumpDuration", &Collectible::_bumpDuration)
        .Field("_addRotationForBump", &Collectible::_addRotationForBump)
        .Field("_visuals", &Collectible::_visuals);
}

Collectible::Shared& Collectible::GetShared() {
    return Engine::Runtime::Current().GetStorage().Get<Shared>();
}

int Collectible::FlightCount() {
    return GetShared().flights;
}

float Collectible::NextRandom() {
    // xorshift32; the draw is the state before it advances, its top 23 bits
    // as the fraction of a float in [1, 2), minus 1.
    uint32_t& x = GetShared().random;
    // A state of 0x80000000 shifts to 0x400000, giving the bits 0x3FC00000, which is 1.5, and so a
    // draw of 0.5. The state must not be 0, since the three xor shifts would keep it there.
    const float value = std::bit_cast<float>(0x3F800000u | (x >> 9)) - 1.0f;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return value;
}

Engine::SphereCollider& Collectible::GetCollider() {
    if (!_collider) {
        Engine::SphereCollider* c = GetComponent<Engine::SphereCollider>();
        if (!c) c = &GetObject().AddComponent<Engine::SphereCollider>();
        _collider = c;
        c->SetIsTrigger(true);
        c->SetRadius(_radius);
    }
    return *_collider;
}

void Collectible::Initialize() {
    Engine::SphereCollider& c = GetCollider();
    c.SetIsTrigger(true);
    c.SetRadius(_radius);
    c.SetEnabled(true);  // a reused item lies with its trigger on again
    _lerpCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

void Collectible::OnCreated() {
    // Taken before a flight can shrink the item, because OnEnabled puts this scale back for a
    // reuse.
    _restScale = GetTransform().LocalScale();
}

void Collectible::OnEnabled() {
    _collecter.Reset();
    _waiting.clear();
    GetTransform().SetLocalScale(_restScale);  // a flight shrinks it
    Initialize();
}

void Collectible::OnDisabled() {
    // CurrencyCollectible::Initialize subscribes again when it runs, so a reused item must not
    // keep its old listeners.
    Collected.Clear();
    StopFlight();
}

void Collectible::Start() {
    Shared& s = GetShared();
    // The first item to start sets up the shared state; without the flag, later ones would restart
    // the random sequence and zero the count while flights are running.
    if (s.started) return;
    s.started = true;
    s.random = RandomSeed;
    s.flights = 0;
}

ICollecter* Collectible::AsCollecter(const Engine::Ref<Engine::Component>& c) {
    // ICollecter is not a Component, so references are kept as Component and cast across here; a
    // null pointer casts to null.
    return dynamic_cast<ICollecter*>(c.Get());
}

ICollecter* Collectible::CurrentCollecter() const {
    return AsCollecter(_collecter);
}

// ---- collecter detection ------------------------------------------------------

void Collectible::OnTriggerEnter(Engine::Collider& other) {
    auto* collecter = other.GetObject().GetComponent<ICollecter>();
    if (!collecter) return;
    Engine::Ref<Engine::Component> ref(dynamic_cast<Engine::Component*>(collecter));
    if (collecter->Active())
        _collecter = ref;
    else
        _waiting.push_back(ref);
    TryMoveToCurrentCollecter();
}

void Collectible::OnTriggerStay(Engine::Collider&) {
    if (CurrentCollecter() || _waiting.empty()) return;
    // A collecter that was inactive on touch gets the item once it answers that it is active, the
    // earliest arrival first.
    for (auto it = _waiting.begin(); it != _waiting.end(); ++it) {
        ICollecter* c = AsCollecter(*it);
        if (c && c->Active()) {
            _collecter = *it;
            _waiting.erase(it);
            TryMoveToCurrentCollecter();
            // The erase has invalidated the iterator, and the item may already be collected, so
            // the loop must end here.
            return;
        }
    }
}

void Collectible::OnTriggerExit(Engine::Collider& other) {
    auto* collecter = other.GetObject().GetComponent<ICollecter>();
    if (!collecter) return;
    Engine::Ref<Engine::Component> ref(dynamic_cast<Engine::Component*>(collecter));
    if (ref == _collecter) {
        _collecter.Reset();
        return;
    }
    auto it = std::find(_waiting.begin(), _waiting.end(), ref);
    if (it != _waiting.end()) _waiting.erase(it);
}

// ---- flight -------------------------------------------------------------------

void Collectible::StopFlight() {
    if (_flight) StopRoutine(_flight);
    _flight = {};
    EndFlight();
}

void Collectible::EndFlight() {
    // Both StopFlight and the end of Fly come here; the flag lets one flight lower the count once.
    if (!_inFlightCount) return;
    _inFlightCount = false;
    if (Engine::Runtime* rt = Engine::Runtime::TryCurrent())
        if (Shared* s = rt->GetStorage().Find<Shared>()) --s->flights;
}

void Collectible::TryMoveToCurrentCollecter() {
    if (!CurrentCollecter()) return;
    GetCollider().SetEnabled(false);
    StopFlight();
    Shared& s = GetShared();
    if (CollectMode == Mode::Instant || s.flights >= MAX_COLLECTIBLE_ANIMATION_COUNT) {
        Collect();
        return;
    }
    // Counted before the routine starts, because with durations of 0 Fly can run through to
    // Collect inside StartRoutine. The assignment then stores the handle of a finished routine,
    // which the check below clears.
    ++s.flights;
    _inFlightCount = true;
    _flight = StartRoutine(Fly(_collecter));
    if (!Engine::Runtime::Current().Routines().IsRunning(_flight)) {
        _flight = {};
        EndFlight();
    }
}

Engine::Routine Collectible::FlyTo(Engine::Ref<Engine::Component> collecter, Engine::Vector3 from) {
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 s0 = t.LocalScale();
    Engine::Vector3 target = from;
    float time = 0;
    while (time < _trajectoryDuration) {
        const float e = _lerpCurve.Evaluate(time / _trajectoryDuration);
        const float c = Engine::Maths::Clamp01(e);
        if (ICollecter* to = AsCollecter(collecter)) target = to->Position();  // it may be moving
        // Computed from the start point rather than added up, so a moving target is followed: from
        // 0 with c at 0.25, a target of 10 gives 2.5 and one of 20 gives 5.
        t.SetPosition(from + (target - from) * c);
        if (_addScaleDown) t.SetLocalScale(s0 + (Engine::Vector3(SCALE_DOWN) - s0) * c);
        co_await Engine::NextFrame();
        // Tested after the wait so that the position just set lasts a frame: with a threshold of
        // 0.9, an e of 0.92 is shown and then ends the flight.
        if (e > _animPercentageThreshold) break;
        time += Engine::Time::Delta();
    }
}

Engine::Routine Collectible::Fly(Engine::Ref<Engine::Component> collecter) {
    Engine::Transform& t = GetTransform();
    Engine::Vector3 start = t.Position();
    if (CollectMode == Mode::Bump) {
        Engine::Vector3 d(0);
        if (ICollecter* from = AsCollecter(collecter)) d = start - from->Position();
        d.y = 0;
        d = Engine::Maths::Normalized(d);
        const Engine::Vector3 side = glm::cross(Engine::Maths::Up, d);
        // Named variables fix the order of the draws, which constructor arguments would not. r1
        // scales the height from 0.5 up to 2 and r2 the sideways offset from 1 down to -1: draws
        // of 0.5 and 0.25 give 1.25 and 0.5.
        const float r1 = NextRandom(), r2 = NextRandom();
        const Engine::Vector3 bump = start + d * _bumpLocalOffset.z +
                                     Engine::Maths::Up * (_bumpLocalOffset.y * (0.5f + 1.5f * r1)) +
                                     side * (_bumpLocalOffset.x * (1 - 2 * r2));
        const float r3 = NextRandom(), r4 = NextRandom(), r5 = NextRandom();
        const Engine::Vector3 turn(RANDOM_EULER_RANGE * r3, RANDOM_EULER_RANGE * r4, RANDOM_EULER_RANGE * r5);
        const Engine::Vector3 e0 = t.EulerAngles();
        float time = 0;
        while (time < _bumpDuration) {
            const float c = Engine::Maths::Clamp01(_lerpCurve.Evaluate(time / _bumpDuration));
            t.SetPosition(start + (bump - start) * c);
            if (_addRotationForBump) t.SetEulerAngles(e0 + (turn - e0) * c);
            co_await Engine::NextFrame();
            time += Engine::Time::Delta();
        }
        // The loop ends on time and may stop short of the bump point; the flight starts from the
        // exact point all the same.
        start = bump;
    }
    co_await FlyTo(collecter, start);
    // _flight must be empty before Collect, whose Destroy can disable the item: OnDisabled would
    // otherwise stop the routine that is still running here.
    _flight = {};
    EndFlight();
    // OnTriggerExit may have cleared the collecter during the flight, so the one it started with
    // is put back.
    _collecter = collecter;
    Collect();
}

// ---- collection ---------------------------------------------------------------

void Collectible::Collect() {
    // Active() was asked when the flight started: the collecter that took the
    // item is credited, even if it became inactive on the way.
    if (ICollecter* c = CurrentCollecter()) {
        c->OnCollect(*this);
        // Must come before Destroy, since OnDisabled clears the listeners.
        Collected.Invoke(*c, *this);
    }
    Destroy();
}

void Collectible::Destroy() {
    // A pooled item goes back to its pool: a sweep through a full pile would
    // otherwise destroy thousands of objects in one frame, and the next
    // income would copy them all again.
    if (BriskTools::Core::DesignPatterns::ObjectPooler::IsInUse(GetObject()))
        BriskTools::Core::DesignPatterns::ObjectPooler::Destroy(&GetObject());
    else
        GetObject().Destroy();
}

void Collectible::CreateVisuals(const Engine::SceneObject* visualTemplate) {
    if (Engine::SceneObject* old = _visuals.Get()) old->Destroy();
    _visuals.Reset();
    if (visualTemplate) _visuals = &Engine::Instantiate(*visualTemplate, &GetTransform());
}

void Collectible::SetVisuals(Engine::SceneObject* visuals) {
    if (Engine::SceneObject* old = _visuals.Get(); old && old != visuals) old->Destroy();
    _visuals = visuals;
    if (!visuals) return;
    visuals->GetTransform().SetParent(&GetTransform(), true);
    visuals->GetTransform().SetLocalPosition(Engine::Vector3(0));
    visuals->GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

// ---- currency collectible -----------------------------------------------------

namespace BriskTools::Vault {

void CurrencyCollectible::Describe(Engine::TypeBuilder<CurrencyCollectible>& type) {
    type.Name("BriskTools.Vault.CurrencyCollectible").Base<::Collectible>();
    type.Field("Currency", &CurrencyCollectible::Currency).Field("Amount", &CurrencyCollectible::Amount);
}

void CurrencyCollectible::Initialize() {
    ::Collectible::Initialize();
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(Currency.Get(), index)) {
        // An item whose currency is not in the vault's table removes itself before it gets a
        // payment listener.
        GetObject().Destroy();
        return;
    }
    Collected.Add(this, &CurrencyCollectible::Credit);
}

void CurrencyCollectible::Collect() {
    ::Collectible::Collect();
}

void CurrencyCollectible::Credit(ICollecter& collecter, ::Collectible&) {
    // Without an account nothing is credited, yet Collect still removes the item.
    if (AccountPtr account = collecter.Account()) account->Gain(Currency.Get(), Amount, collecter.Position());
}

}  // namespace BriskTools::Vault
