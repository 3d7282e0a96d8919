/*
 * Builds a complete skin screen for tests and reads back which of its cards look selected.
 * MakeSkinMenu puts the screen together while its root is inactive, wires the body, the texts and
 * the cards by hand, and activates the root as its last step. It also fills a SkinMenuParts,
 * through which a test reaches the cards and their validation buttons. Selected later takes the
 * same parts and looks at each card's frame.
 */
#pragma once
// A skin screen built in code as its template lays it out: a body and three
// cards, the third with a rewarded-video validation button.
#include <array>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "ui/animations/tweens/tween_kinds.h"
#include "ui/framework/menu.h"
#include "ui/screens/skins/skin_button.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace GameTests {

// Index i holds the card with id i + 1 and its validation button. The pointers are borrowed from
// the scene and are valid only as long as its objects.
struct SkinMenuParts {
    std::array<Garage::SkinButton*, 3> cards{};
    std::array<BriskTools::Menus::Utils::MenuButton*, 3> validations{};
};

inline Engine::SceneObject& UiObject(const char* name, Engine::Transform* parent) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name, parent);
    o.AddComponent<Engine::RectTransform>();
    return o;
}

/// Makes a screen of type T with its cards, named as the registry names it, and fills `parts`.
template <class T>
T& MakeSkinMenu(const char* name, SkinMenuParts& parts) {
    using BriskTools::Menus::Utils::MenuButton;
    Engine::SceneObject& root = Engine::SceneObject::Create(name);
    // Activation waits until all is wired, so the screen never runs with a missing body or an
    // empty list of cards.
    root.SetActive(false);
    root.AddComponent<Engine::Canvas>();
    Engine::SceneObject& bodyObject = UiObject("Body", &root.GetTransform());
    bodyObject.AddComponent<Engine::CanvasGroup>();
    auto& body = bodyObject.AddComponent<BriskTools::Menus::Body>();
    body.rectTransform = bodyObject.GetComponent<Engine::RectTransform>();
    body.canvasGroup = bodyObject.GetComponent<Engine::CanvasGroup>();
    // T must offer GetBasics and the fields _title, _level and _skinButtons, which are filled
    // directly below.
    T& menu = root.AddComponent<T>();
    menu.GetBasics().Body = &body;
    menu._title = &UiObject("Title", &bodyObject.GetTransform()).AddComponent<Engine::Text>();
    menu._level = &UiObject("Level", &bodyObject.GetTransform()).AddComponent<Engine::Text>();
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& c = UiObject("Card", &bodyObject.GetTransform());
        c.AddComponent<Engine::Image>();
        auto& tap = c.AddComponent<Engine::Button>();
        auto& card = c.AddComponent<Garage::SkinButton>();
        Engine::SceneObject& v = UiObject("Validate", &c.GetTransform());
        v.AddComponent<Engine::Image>();
        v.AddComponent<Engine::Button>();
        // The rewarded button derives from MenuButton, so both branches give the same pointer type
        // and the card is wired alike in either case.
        MenuButton* validation =
            i == 2 ? &v.AddComponent<BriskTools::Menus::Utils::RewardedVideoButton>() : &v.AddComponent<MenuButton>();
        Engine::SceneObject& loup = UiObject("Loup", &c.GetTransform());
        loup.AddComponent<Engine::CanvasGroup>();
        // Ids start at 1 while the arrays start at 0, so the video card at index 2 has id 3.
        card._id = i + 1;
        card._selectionButton = &tap;
        card._validationButton = validation;
        card._selection = &UiObject("Frame", &c.GetTransform()).AddComponent<Engine::Image>();
        card._overview = &UiObject("Picture", &c.GetTransform()).AddComponent<Engine::Image>();
        card._revenue = &UiObject("Value", &c.GetTransform()).AddComponent<Engine::Text>();
        card._loup = &loup.AddComponent<TweenAnimations::TweenFade>();
        // Cards join the menu in id order, the same order as in `parts`.
        menu._skinButtons.push_back(&card);
        parts.cards[static_cast<size_t>(i)] = &card;
        parts.validations[static_cast<size_t>(i)] = validation;
    }
    root.SetActive(true);
    return menu;
}

/// Which cards show as selected, card 1 first.
inline std::vector<bool> Selected(const SkinMenuParts& parts) {
    std::vector<bool> shown;
    // A card counts as selected when its frame object is switched on. With only card 2 selected
    // the result is {false, true, false}.
    for (Garage::SkinButton* card : parts.cards) shown.push_back(card->_selection->GetObject().ActiveSelf());
    return shown;
}

}  // namespace GameTests
