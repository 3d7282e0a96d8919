#pragma once
// RevenueMenu: the lane skin screen. A row of cards offers the three lane
// skins of a revenue level with the revenue each earns per car; a tap
// selects a card, the selected card's button validates it. The screen only
// relays the skin ids: the zone that opened it applies the choice and hides it.
#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/render/texture.h"
#include "engine/scheduling/event.h"
#include "ui/framework/menu.h"
#include "ui/screens/skins/skin_cards.h"

namespace Menus {

class RevenueMenu final : public BriskTools::Menus::MenuOf<RevenueMenu> {
public:
    /// One card: the revenue per car of that skin and its picture.
    struct SkinInfos {
        float revenue = 0;
        Engine::Ref<Engine::Sprite> overview;
    };

    static void Describe(Engine::TypeBuilder<RevenueMenu>& type);

    /// The title as given; the level as "LEVEL n".
    void SetTitleAndLevel(const std::string& title, int level);
    /// Entry i fills card i; entries past the last card are dropped.
    void SetSkinsInfo(std::span<const SkinInfos> skinsInfos);

    /// Callers keep the choice here; the screen neither sets nor reads it.
    int CurrentSkinSelected = 0;

    Engine::Event<int> SelectionSkinEvent;
    Engine::Event<int> ValidationSkinEvent;

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _level;
    SkinCards::Cards _skinButtons;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnShowStart() override;

private:
    void OnCardSelected(int id);
    void OnCardValidated(int id) { ValidationSkinEvent.Invoke(id); }
};

}  // namespace Menus
