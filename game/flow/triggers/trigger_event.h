#pragma once
// TriggerEvent: one trigger volume turned into three listener lists. Only
// colliders whose object is on one of the chosen layers are passed on, so a
// zone can hear the player alone, characters, or money.
#include <cstdint>

#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"

namespace Garage {

class TriggerEvent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TriggerEvent>& type);

    uint32_t TriggerWithLayers() const { return m_triggerWithLayers; }
    void SetTriggerWithLayers(uint32_t mask) { m_triggerWithLayers = mask; }
    /// Finds the collider on this object, keeps it and makes it a trigger.
    void InitCollider();
    Engine::Collider* GetCollider() const { return m_collider.Get(); }

    /// Each listener hears the other collider and this volume, so that one
    /// handler can serve several volumes.
    Engine::Event<Engine::Collider&, TriggerEvent&> OnEnterEvent;
    Engine::Event<Engine::Collider&, TriggerEvent&> OnStayEvent;  // once a physics step
    Engine::Event<Engine::Collider&, TriggerEvent&> OnExitEvent;

private:
    void OnCreated() override { InitCollider(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    bool HearsTriggerStay() const override { return !OnStayEvent.Empty(); }
    bool Passes(const Engine::Collider& other) const;

    uint32_t m_triggerWithLayers = 0;  // none: every volume sets its own
    Engine::Event<> m_onEnter;         // bound in data; raised on entries only
    bool m_drawArea = true;            // kept for content; the game draws nothing
    Engine::Color m_areaColor{0, 1, 0, 1};
    Engine::Ref<Engine::Collider> m_collider;
};

}  // namespace Garage
