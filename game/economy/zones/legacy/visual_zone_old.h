#pragma once
// VisualZone_OLD: the ground display of a legacy zone, a child of it. A
// level label while the zone cannot be bought, one row per price showing
// what is left to pay while it can, a fill while the character waits, and
// nothing once the zone is unlocked.
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "game/economy/zones/legacy/unlock_zone_old.h"
#include "ui/screens/utils/price_render.h"

namespace BriskTools::UnlockZone {

class VisualZone_OLD final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VisualZone_OLD>& type);

    static constexpr float PunchScale = 0.1f;
    static constexpr float PunchDuration = 0.2f;

    void PlayerEnter();
    void PlayerExit();
    void UpdateTimer(float value);
    void PlayerInteracted();
    void UpdatePrice(Vault::Currency& currency, int value);
    /// The price rows for true, the level label for false.
    void SetDisplay(bool value);
    /// An unlocked zone shows nothing.
    void ZoneUnlocked(bool value);

    UnlockZone_OLD* Zone() const { return _unlockZoneScript.Get(); }
    const std::vector<Engine::Ref<PriceRender>>& PriceRows() const { return _priceDisplayList; }

    Engine::Ref<Engine::SceneObject> _levelDisplay;
    Engine::Ref<Engine::Text> _levelText;  // not written
    Engine::Ref<Engine::SceneObject> _priceRenderer;
    Engine::Ref<Engine::Transform> _parentTransform;
    Engine::Ref<Engine::Image> _visualFillAmount;
    Engine::Ref<Engine::SceneObject> _enterTimerDisplay;

protected:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Listen(bool on);

    Engine::Ref<UnlockZone_OLD> _unlockZoneScript;
    std::vector<Engine::Ref<PriceRender>> _priceDisplayList;
    bool _started = false;
    bool _listening = false;
};

}  // namespace BriskTools::UnlockZone
