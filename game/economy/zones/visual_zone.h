#pragma once
// VisualZone: the on-ground look of one unlock zone. A bordered pad with a
// level label while the zone is closed, one price row per price of the
// current level showing what is left to pay while it is open, a fill while
// the player waits, and a burst with a sound at each level-up. It only
// listens to its zone.
//
// Row i shows vault currency i, so a zone lists its prices in vault
// currency order from currency 0, one price per currency.

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/economy/zones/unlock_zone.h"
#include "toolkit/audio/audio_data.h"
#include "ui/screens/utils/price_render.h"

namespace BriskTools::UnlockZone {

class VisualZone final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VisualZone>& type);

    static constexpr float PunchScale = 0.1f;
    static constexpr float PunchDuration = 0.2f;
    static constexpr float RVScaleDuration = 0.15f;

    Engine::Rectangle* Shape() const { return _shapeBorder.Get(); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }
    const std::vector<Engine::Ref<PriceRender>>& PriceRows() const { return _priceDisplayList; }

    void Refresh(bool isCallback);
    void RefreshAfterLoadingSave();
    void SetActive(bool value, bool withAnim);
    /// Closed look (label) for false, open look (price rows) for true.
    void SetDisplay(bool value);
    void PlayerEnter(ICollecter& collecter);
    void PlayerExit(ICollecter& collecter);
    void UpdateTimer(float value);
    void UpdatePrice(Vault::Currency& currency, int value);
    void OnConditionSuccess(UnlockZone& zone);
    void HideForRV();
    void ResetAfterRVPassed();

    /// A live copy of the row template under parent, at rest there; its PriceRender, or null.
    static PriceRender* MakePriceRow(const Engine::SceneObject& rowTemplate, Engine::Transform* parent);
    /// The icon picture's name of the currency's first collectible, for price texts.
    static const char* IconName(const Vault::Currency* currency);

    Engine::Ref<UnlockZone> _unlockZone;
    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Engine::Transform> _baseVisual;
    Engine::Ref<Engine::Rectangle> _shapeBorder;
    Engine::Ref<Engine::SceneObject> _levelDisplay;
    Engine::Ref<Engine::Text> _levelText;
    /// Template of one price row, carrying a PriceRender.
    Engine::Ref<Engine::SceneObject> _priceRenderer;
    Engine::Ref<Engine::Transform> _parentTransform;
    Engine::Ref<Engine::Image> _visualFillAmount;
    Engine::Ref<Engine::SceneObject> _enterTimerDisplay;
    Engine::Ref<Engine::ParticleSystem> _onConditionSuccessFX;
    Engine::Ref<AudioManager::AudioData> _onConditionSuccessAudio;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Start() override;
    void Update() override;

    Engine::Routine RefreshRoutine(bool isCallback);
    Engine::Routine HideRootAtEndOfFrame();
    void ClearRows();

    std::vector<Engine::Ref<PriceRender>> _priceDisplayList;
    bool _isActive = true;
};

}  // namespace BriskTools::UnlockZone
