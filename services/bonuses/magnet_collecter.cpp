/*
 * Draws the colliders reported by a trigger toward this object. The trigger's events fill and thin
 * one shared list, and Update prunes that list before moving what is left. The listeners last from
 * creation to destruction, while the list is emptied at each disable and filled again by later
 * events.
 */
#include "services/bonuses/magnet_collecter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"

namespace Garage {

void MagnetCollecter::Describe(Engine::TypeBuilder<MagnetCollecter>& type) {
    type.Name("Garage.MagnetCollecter").Base<Engine::Component>();
    type.Field("_trigger", &MagnetCollecter::_trigger)
        .Field("_collider", &MagnetCollecter::_collider)
        .Field("_magnetIntensity", &MagnetCollecter::_magnetIntensity)
        .Field("_magnetRadius", &MagnetCollecter::_magnetRadius)
        .Field("_visual", &MagnetCollecter::_visual)
        .Method("SetActive", &MagnetCollecter::SetActive);
}

void MagnetCollecter::OnCreated() {
    // With no trigger set nothing is ever listed, and Update only sets the radius.
    if (TriggerEvent* trigger = _trigger.Get()) {
        trigger->OnEnterEvent.Add(this, &MagnetCollecter::OnCollectibleEnter);
        trigger->OnStayEvent.Add(this, &MagnetCollecter::OnCollectibleStay);
        trigger->OnExitEvent.Add(this, &MagnetCollecter::OnCollectibleExit);
    }
}

void MagnetCollecter::OnDestroyed() {
    if (TriggerEvent* trigger = _trigger.Get()) {
        trigger->OnEnterEvent.Remove(this, &MagnetCollecter::OnCollectibleEnter);
        trigger->OnStayEvent.Remove(this, &MagnetCollecter::OnCollectibleStay);
        trigger->OnExitEvent.Remove(this, &MagnetCollecter::OnCollectibleExit);
    }
}

// Switched off, the sphere hears no exit: what it held would be pulled again
// from wherever it is when the magnet comes back.
void MagnetCollecter::OnDisabled() {
    _collectibles.clear();
}

void MagnetCollecter::SetActive(bool value) {
    if (_visual) _visual->SetActive(value);
    GetObject().SetActive(value);
}

bool MagnetCollecter::Listed(const Engine::Collider& other) const {
    // Compares by address, so an item counts as listed only through this very collider.
    return std::find(_collectibles.begin(), _collectibles.end(), &other) != _collectibles.end();
}

void MagnetCollecter::OnCollectibleEnter(Engine::Collider& other, TriggerEvent&) {
    if (Listed(other)) return;
    Engine::Log::Info("{0}.OnCollectibleEnter", GetObject().Name());
    _collectibles.emplace_back(&other);
}

void MagnetCollecter::OnCollectibleStay(Engine::Collider& other, TriggerEvent&) {
    // Stay lists items as well as enter does: one already inside when the list was emptied may
    // send no new enter, and is picked up here.
    if (Listed(other)) return;
    Engine::Log::Info("{0}.OnCollectibleStay", GetObject().Name());
    _collectibles.emplace_back(&other);
}

void MagnetCollecter::OnCollectibleExit(Engine::Collider& other, TriggerEvent&) {
    if (!Listed(other)) return;
    Engine::Log::Info("{0}.OnCollectibleExit", GetObject().Name());
    std::erase(_collectibles, Engine::Ref<Engine::Collider>(&other));
}

void MagnetCollecter::Update() {
    // Written every frame, so a changed _magnetRadius takes effect at the next Update.
    if (Engine::SphereCollider* sphere = _collider.Get()) sphere->SetRadius(_magnetRadius);
    // A destroyed or switched-off item fires no exit: it goes from the list here.
    std::erase_if(_collectibles, [](const Engine::Ref<Engine::Collider>& item) {
        const Engine::Collider* c = item.Get();
        return !c || c->GetObject().IsDestroyPending() || !c->IsActiveAndEnabled();
    });
    const Engine::Vector3 target = GetTransform().Position();
    // At intensity 6 and a frame of 1/60 s the step is 0.1: an item 10 units away moves 1, then
    // 0.9, slowing as it nears. A frame of 0.25 s would give 1.5 and overshoot; the clamp to 1
    // lands it on the target.
    const float step = Engine::Maths::Clamp01(Engine::Time::Delta() * _magnetIntensity);
    // The refs are used unchecked here, which relies on the pruning above having dropped the empty
    // ones.
    for (const Engine::Ref<Engine::Collider>& item : _collectibles) {
        Engine::Transform& t = item->GetTransform();
        const Engine::Vector3 position = t.Position();
        t.SetPosition(position + (target - position) * step);
    }
}

}  // namespace Garage
