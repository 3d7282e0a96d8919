/*
 * Filters a trigger collider's enter, stay and exit callbacks by layer and forwards those that
 * pass to listeners.
 */
#include "game/flow/triggers/trigger_event.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Garage {

void TriggerEvent::Describe(Engine::TypeBuilder<TriggerEvent>& type) {
    type.Name("Garage.TriggerEvent").Base<Engine::Component>();
    type.Field("m_triggerWithLayers", &TriggerEvent::m_triggerWithLayers)
        .Field("m_onEnter", &TriggerEvent::m_onEnter)
        .Field("m_drawArea", &TriggerEvent::m_drawArea)
        .Field("m_areaColor", &TriggerEvent::m_areaColor);
}

// An object with no collider leaves the reference empty.
void TriggerEvent::InitCollider() {
    Engine::Collider* c = GetComponent<Engine::Collider>();
    m_collider = Engine::Ref<Engine::Collider>(c);
    if (c) c->SetIsTrigger(true);
}

bool TriggerEvent::Passes(const Engine::Collider& other) const {
    // Layer 3 gives bit 8, so a mask of 8 or 12 accepts it and 4 does not. The modulo keeps the
    // shift below 32, beyond which it would be undefined.
    uint32_t bit = 1u << (static_cast<uint32_t>(other.GetObject().Layer()) % 32u);
    return (m_triggerWithLayers & bit) != 0;
}

void TriggerEvent::OnTriggerEnter(Engine::Collider& other) {
    if (!Passes(other)) return;
    // Code listeners run before the event set up through reflection; stay and exit have only the
    // former.
    OnEnterEvent.Invoke(other, *this);
    m_onEnter.Invoke();
}

void TriggerEvent::OnTriggerStay(Engine::Collider& other) {
    if (Passes(other)) OnStayEvent.Invoke(other, *this);
}

void TriggerEvent::OnTriggerExit(Engine::Collider& other) {
    if (Passes(other)) OnExitEvent.Invoke(other, *this);
}

}  // namespace Garage
