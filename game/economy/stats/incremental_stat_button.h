#pragma once
// IncrementalStatButton: a button that buys the next level of a stat. It
// shows the level and the next upgrade's cost, is interactable while the
// money it was last told about covers that cost, and on a click raises the
// stat's level and reports what was spent. A stat at its top level has
// nothing left to sell: the button still shows that level's cost, stays off
// and charges nothing.
//
// The stat is an asset that outlives the button, so the button stops
// listening to it when it goes.
#include <optional>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "game/economy/stats/incremental_stat.h"

namespace BriskTools::Tierkit {

class IncrementalStatButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IncrementalStatButton>& type);

    /// Stores the money and shows the stat; the affordability is applied
    /// only when it changes.
    void Refresh(float money);
    void OnClick();
    /// Spends cost from the stored money, raises the stat's level and plays the effects.
    void Upgrade(float cost);

    /// The stat cannot go past its current level.
    bool IsAtTopLevel() const;
    float Money() const { return money; }
    std::optional<bool> IsEnabled() const { return isEnabled; }

    /// Raised with the cost of the level bought, before the level rises.
    Engine::Event<float> OnUpgrade;

    Engine::Ref<IncrementalStat> stat;
    Engine::Ref<Engine::Text> levelIndexText;
    Engine::Ref<Engine::Text> costText;
    std::vector<Engine::Ref<Engine::SceneObject>> activeWhenEnabled;
    std::vector<Engine::Ref<Engine::SceneObject>> activeWhenDisabled;
    std::vector<Engine::Ref<Engine::ParticleSystem>> upgradeEffectsToInstantiate;
    std::vector<Engine::Ref<Engine::ParticleSystem>> upgradeEffectsToPlay;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLevelUpdated(int level);
    Engine::Button* GetButton();

    float money = 0;
    std::optional<bool> isEnabled;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace BriskTools::Tierkit
