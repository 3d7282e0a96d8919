/*
 * Drives a row of cards by position, matching one-based skin ids to zero-based indices and
 * skipping empty references.
 */
#include "ui/screens/skins/skin_cards.h"

#include <fmt/format.h>

namespace Menus::SkinCards {

void Select(const Cards& cards, int id) {
    // Id 2 selects the card at index 1 and unselects the others; id 0 leaves none selected.
    for (size_t i = 0; i < cards.size(); ++i)
        if (Garage::SkinButton* card = cards[i].Get()) card->SetActiveSelection(static_cast<int>(i) + 1 == id);
}

Garage::SkinButton* At(const Cards& cards, size_t i) {
    return i < cards.size() ? cards[i].Get() : nullptr;
}

void SetTitleAndLevel(Engine::Text* titleText, Engine::Text* levelText, const std::string& title, int level) {
    if (titleText) titleText->SetText(title);
    if (levelText) levelText->SetText(fmt::format("LEVEL {0}", level));
}

}  // namespace Menus::SkinCards
