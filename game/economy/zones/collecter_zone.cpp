/*
 * Keeps a table of the collecters inside a trigger volume and runs one polling routine for each
 * until its interaction may begin. Entering adds an entry and starts the routine; leaving, hiding
 * the zone or disabling it stops the routine, drops the entry, calls the stop hook and then raises
 * the exit event. Hooks and listeners run in the middle of this and may change the table, so the
 * code looks a collecter up again by its reference instead of trusting an Entry pointer from
 * before the call.
 */
#include "game/economy/zones/collecter_zone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "toolkit/core/extensions/number_x.h"

namespace BriskTools::UnlockZone {

using Core::Extensions::TimeX;

void CollecterZone::Describe(Engine::TypeBuilder<CollecterZone>& type) {
    type.Name("BriskTools.UnlockZone.CollecterZone").Base<Engine::Component>();
    type.Field("_autoInteraction", &CollecterZone::_autoInteraction)
        .Field("_triggerDelay", &CollecterZone::_triggerDelay)
        .Field("_isVisible", &CollecterZone::_isVisible);
}

Engine::Collider* CollecterZone::Collider() {
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    return _collider.Get();
}

void CollecterZone::OnCreated() {
    if (Engine::Collider* c = Collider()) {
        c->SetIsTrigger(true);
        c->SetEnabled(_isVisible);
    }
    _collecters.clear();
}

void CollecterZone::OnDisabled() {
    // Its waiting routines end here and no exit will come, so a collecter
    // left in the table would be ignored when it is met again.
    RemoveAllCollecters();
}

bool CollecterZone::UpdateCollider() {
    Engine::Collider* c = Collider();
    if (c) c->SetEnabled(_isVisible);
    return c && c->Enabled();
}

// With no collider UpdateCollider returns false, so the table is emptied even for true. Setting
// true again while the trigger is on leaves the collecters and their timers alone.
void CollecterZone::SetIsVisible(bool value) {
    _isVisible = value;
    if (!UpdateCollider()) RemoveAllCollecters();
}

ICollecter* CollecterZone::AsCollecter(const Engine::Ref<Engine::Component>& c) {
    return dynamic_cast<ICollecter*>(c.Get());
}

Engine::Ref<Engine::Component> CollecterZone::RefOf(ICollecter& collecter) {
    // Casts across from the interface to the component side of the same object. An ICollecter that
    // is no Component gives an empty reference, which Find and Contains treat as not inside.
    return Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&collecter));
}

CollecterZone::Entry* CollecterZone::Find(const Engine::Ref<Engine::Component>& c) {
    if (!c) return nullptr;
    for (Entry& e : _collecters)
        if (e.first == c) return &e;
    return nullptr;
}

bool CollecterZone::Contains(ICollecter* collecter) const {
    if (!collecter) return false;
    Engine::Ref<Engine::Component> ref = RefOf(*collecter);
    return ref && std::any_of(_collecters.begin(), _collecters.end(), [&](const Entry& e) { return e.first == ref; });
}

void CollecterZone::OnTriggerEnter(Engine::Collider& other) {
    ICollecter* collecter = other.GetObject().GetComponent<ICollecter>();
    if (!collecter) return;
    Engine::Ref<Engine::Component> ref = RefOf(*collecter);
    // A second enter for a collecter already in the table is dropped, so its timer keeps running
    // from the first.
    if (!ref || Find(ref)) return;
    CollecterData data(Engine::Time::Now());
    data.CanInteract = _autoInteraction;
    _collecters.emplace_back(ref, data);
    if (_autoInteraction) EventCollecterEnter.Invoke(*collecter);
    // A listener may have removed it again.
    if (Entry* e = Find(ref)) StartWaiting(*e);
}

void CollecterZone::OnTriggerExit(Engine::Collider& other) {
    ICollecter* collecter = other.GetObject().GetComponent<ICollecter>();
    if (!collecter) return;
    Engine::Ref<Engine::Component> ref = RefOf(*collecter);
    auto it = std::find_if(_collecters.begin(), _collecters.end(), [&](const Entry& e) { return e.first == ref; });
    if (it == _collecters.end()) return;
    // The handle lives in the entry, so the routine is stopped before erase destroys it. Erasing
    // before the hook and the event means Contains is already false in both.
    StopRoutine(it->second.WaitRoutine);
    _collecters.erase(it);
    OnCollecterStopInteraction(*collecter);
    Engine::Log::Info("Remove collecter {}", other.GetObject().Name());
    EventCollecterExit.Invoke(*collecter);
}

void CollecterZone::StartManualInteraction(ICollecter& collecter) {
    if (!Collider()) return;
    Entry* e = Find(RefOf(collecter));
    if (!e) return;
    e->second.CanInteract = true;
    // In automatic mode the event was already raised at entering.
    if (!_autoInteraction) EventCollecterEnter.Invoke(collecter);
}

void CollecterZone::StartWaiting(Entry& entry) {
    // One waiting routine per collecter: a restart replaces a pending one.
    StopRoutine(entry.second.WaitRoutine);
    Engine::Ref<Engine::Component> ref = entry.first;
    Engine::RoutineHandle h = StartRoutine(Wait(ref));
    // Stored through a fresh lookup, because the slot behind entry may have moved or gone if the
    // table changed meanwhile.
    if (Entry* e = Find(ref)) e->second.WaitRoutine = h;
}

Engine::Routine CollecterZone::Wait(Engine::Ref<Engine::Component> collecter) {
    while (true) {
        Entry* e = Find(collecter);
        ICollecter* c = AsCollecter(collecter);
        if (!e || !c) co_return;
        const CollecterData& data = e->second;
        // The delay decides in automatic mode: entering at 10 s with a delay of 1 s makes the
        // interaction due at about 11 s. In manual mode the flag alone counts, though the progress
        // event below still follows the delay.
        bool due = _autoInteraction ? TimeX::IsTimeUp(data.EnterTime, _triggerDelay) : data.CanInteract;
        if (due) {
            // Cleared before the hook, so a removal made from inside it does not try to stop the
            // very routine that is calling.
            e->second.WaitRoutine = {};
            OnCollecterStartInteraction(*c);
            co_return;
        }
        EventCollecterWaitingInteraction.Invoke(TimeX::TimeProgression(data.EnterTime, _triggerDelay));
        co_await Engine::EndOfFrame();
    }
}

void CollecterZone::RestartInteraction() {
    // Over a copy of the keys: the stop hook may reach back into the table.
    std::vector<Engine::Ref<Engine::Component>> keys;
    for (const Entry& e : _collecters) keys.push_back(e.first);
    for (const auto& ref : keys) {
        Entry* e = Find(ref);
        ICollecter* c = AsCollecter(ref);
        if (!e || !c) continue;
        OnCollecterStopInteraction(*c);
        if (!(e = Find(ref))) continue;
        // Back to the state of a fresh entry: manual mode needs a new StartManualInteraction,
        // automatic mode the full delay.
        e->second.CanInteract = _autoInteraction;
        e->second.EnterTime = Engine::Time::Now();
        StartWaiting(*e);
    }
    EventRestartTrigger.Invoke(*this);
}

void CollecterZone::RemoveAllCollecters() {
    // The table is emptied first, so callbacks find no one inside and a collecter added meanwhile
    // is kept. All stop hooks run before the first exit event, and the second pass resolves each
    // reference again because a callback may have destroyed the object.
    std::vector<Entry> removed = std::move(_collecters);
    _collecters.clear();
    for (Entry& e : removed) {
        StopRoutine(e.second.WaitRoutine);
        if (ICollecter* c = AsCollecter(e.first)) OnCollecterStopInteraction(*c);
    }
    for (Entry& e : removed)
        if (ICollecter* c = AsCollecter(e.first)) EventCollecterExit.Invoke(*c);
}

}  // namespace BriskTools::UnlockZone
