#pragma once
// WorkerMenu: the worker skin screen. A worker describes the three cards of
// its next level with SkinInfos: the speed it would walk at, the skin's text
// and its picture; a card shows the text as it stands. Like the lane skin
// screen it only relays the skin ids to the zone that opened it.
#include <span>
#include <string>

#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/scheduling/event.h"
#include "ui/framework/menu.h"
#include "ui/screens/skins/skin_cards.h"

namespace Menus {

class WorkerMenu final : public BriskTools::Menus::MenuOf<WorkerMenu> {
public:
    struct SkinInfos {
        float speed = 0;
        std::string text;
        Engine::Ref<Engine::Sprite> overview;
    };

    static void Describe(Engine::TypeBuilder<WorkerMenu>& type);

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
