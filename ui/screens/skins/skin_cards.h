#pragma once
// The row of skin cards that both skin screens hold: card i stands for skin
// id i + 1, and exactly one card shows as selected.
#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "ui/screens/skins/skin_button.h"

namespace Menus::SkinCards {

using Cards = std::vector<Engine::Ref<Garage::SkinButton>>;

/// Card i is selected exactly when id is i + 1.
void Select(const Cards& cards, int id);
/// The card at position i, or none past the row or for a missing card.
Garage::SkinButton* At(const Cards& cards, size_t i);
/// The title as given, the level as "LEVEL n".
void SetTitleAndLevel(Engine::Text* titleText, Engine::Text* levelText, const std::string& title, int level);

/// Makes the screen hear every card's selection and validation.
template <class Screen>
void Listen(const Cards& cards, Screen* screen, void (Screen::*selected)(int), void (Screen::*validated)(int)) {
    for (const auto& ref : cards)
        if (Garage::SkinButton* card = ref.Get()) {
            card->SelectionEvent.Add(screen, selected);
            card->ValidationEvent.Add(screen, validated);
        }
}
template <class Screen>
void Unlisten(const Cards& cards, Screen* screen, void (Screen::*selected)(int), void (Screen::*validated)(int)) {
    for (const auto& ref : cards)
        if (Garage::SkinButton* card = ref.Get()) {
            card->SelectionEvent.Remove(screen, selected);
            card->ValidationEvent.Remove(screen, validated);
        }
}

}  // namespace Menus::SkinCards
