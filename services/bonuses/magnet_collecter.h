#pragma once
// MagnetCollecter: the player's money magnet. While it is on, every money
// item inside its sphere is drawn toward it a little each frame; collecting
// the items when they reach the player is theirs and the player's business.
// Items that leave the sphere, are switched off or destroyed are let go.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class MagnetCollecter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MagnetCollecter>& type);

    /// Switches the magnet, its visual and its sphere on or off.
    void SetActive(bool value);
    /// The items being pulled.
    const std::vector<Engine::Ref<Engine::Collider>>& Collectibles() const { return _collectibles; }

    Engine::Ref<TriggerEvent> _trigger;  // its layers choose the items
    Engine::Ref<Engine::SphereCollider> _collider;
    float _magnetIntensity = 6;  // share of the way covered per second
    float _magnetRadius = 60;
    Engine::Ref<Engine::SceneObject> _visual;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

private:
    void OnCollectibleEnter(Engine::Collider& other, TriggerEvent& trigger);
    void OnCollectibleStay(Engine::Collider& other, TriggerEvent& trigger);
    void OnCollectibleExit(Engine::Collider& other, TriggerEvent& trigger);
    bool Listed(const Engine::Collider& other) const;

    std::vector<Engine::Ref<Engine::Collider>> _collectibles;
};

}  // namespace Garage
