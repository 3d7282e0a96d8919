#pragma once
// SkinMenu: the shape the two skin screens share. A row of cards, card i
// standing for skin id i + 1; each showing starts with card 1 selected, a
// tap selects that card alone and raises SelectionSkinEvent, and the
// selected card's validation raises ValidationSkinEvent. The screen only
// relays ids: the zone that opened it applies the choice and hides it.
// T fills a card from its Info with a static FillCard.
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/core/log.h"
#include "engine/scheduling/event.h"
#include "ui/framework/menu.h"
#include "ui/screens/skins/skin_button.h"

namespace Menus {

template <class T, class Info>
class SkinMenu : public BriskTools::Menus::MenuOf<T> {
public:
    using SkinInfos = Info;

    static void Describe(Engine::TypeBuilder<SkinMenu>& type) {
        type.Name("Menus.SkinMenu").template Base<BriskTools::Menus::MenuOf<T>>();
        type.Field("_title", &SkinMenu::_title)
            .Field("_level", &SkinMenu::_level)
            .Field("_skinButtons", &SkinMenu::_skinButtons);
    }

    /// The title as given; the level as "LEVEL n".
    void SetTitleAndLevel(const std::string& title, int level) {
        if (Engine::Text* text = _title.Get()) text->SetText(title);
        if (Engine::Text* text = _level.Get()) text->SetText(fmt::format("LEVEL {0}", level));
    }
    /// Entry i fills card i; entries past the last card are dropped.
    void SetSkinsInfo(std::span<const Info> skinsInfos) {
        if (skinsInfos.size() > _skinButtons.size())
            Engine::Log::Warning("{0}.SetSkinsInfo: {1} skins for {2} cards", this->ID(), skinsInfos.size(),
                                 _skinButtons.size());
        for (size_t i = 0; i < skinsInfos.size() && i < _skinButtons.size(); ++i)
            if (Garage::SkinButton* card = _skinButtons[i].Get()) {
                card->SetOverview(skinsInfos[i].overview.Get());
                T::FillCard(*card, skinsInfos[i]);
            }
    }

    /// Callers keep the choice here; the screen neither sets nor reads it.
    int CurrentSkinSelected = 0;

    Engine::Event<int> SelectionSkinEvent;
    Engine::Event<int> ValidationSkinEvent;

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _level;
    std::vector<Engine::Ref<Garage::SkinButton>> _skinButtons;

protected:
    void OnCreated() override {
        BriskTools::Menus::MenuOf<T>::OnCreated();
        for (const auto& ref : _skinButtons)
            if (Garage::SkinButton* card = ref.Get()) {
                card->SelectionEvent.Add(this, &SkinMenu::OnCardSelected);
                card->ValidationEvent.Add(this, &SkinMenu::OnCardValidated);
            }
    }
    void OnDestroyed() override {
        for (const auto& ref : _skinButtons)
            if (Garage::SkinButton* card = ref.Get()) {
                card->SelectionEvent.Remove(this, &SkinMenu::OnCardSelected);
                card->ValidationEvent.Remove(this, &SkinMenu::OnCardValidated);
            }
        BriskTools::Menus::MenuOf<T>::OnDestroyed();
    }
    void OnShowStart() override {
        // Every showing offers the first skin first, whatever was picked last time.
        Select(1);
        BriskTools::Menus::MenuOf<T>::OnShowStart();
    }

private:
    void Select(int id) {
        for (size_t i = 0; i < _skinButtons.size(); ++i)
            if (Garage::SkinButton* card = _skinButtons[i].Get())
                card->SetActiveSelection(static_cast<int>(i) + 1 == id);
    }
    void OnCardSelected(int id) {
        Select(id);
        SelectionSkinEvent.Invoke(id);
    }
    void OnCardValidated(int id) { ValidationSkinEvent.Invoke(id); }
};

}  // namespace Menus
