/*
 * Builds the world cards and drives their lock looks, button presses and colour tweens. Init makes
 * a card per description, fills it with SetInfos, then sets its look with SetLock. A press travels
 * from the card's button through ButtonPressedEvent to the menu, which hides itself and asks the
 * game manager to switch. The card's index in the list serves as its id, as the key to its world
 * save and as the argument of that switch, so the list must keep the sequence's order. While
 * shown, the menu also holds the player locked.
 */
#include "ui/screens/worlds/worlds_menu.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/levels/level_manager.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"

namespace Garage {

namespace {
Engine::Color WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

void WorldButton::Describe(Engine::TypeBuilder<WorldButton>& type) {
    type.Name("Garage.WorldButton").Base<Engine::Component>();
    type.Field("_titleText", &WorldButton::_titleText)
        .Field("_stationsText", &WorldButton::_stationsText)
        .Field("_bkg", &WorldButton::_bkg)
        .Field("_image", &WorldButton::_image)
        .Field("_button", &WorldButton::_button)
        .Field("_buttonText", &WorldButton::_buttonText)
        .Field("_buttonLockImage", &WorldButton::_buttonLockImage)
        .Field("_lockFilter", &WorldButton::_lockFilter)
        .Field("_lockColorBkg", &WorldButton::_lockColorBkg)
        .Field("_lockColorTitle", &WorldButton::_lockColorTitle)
        .Field("_lockColorStations", &WorldButton::_lockColorStations)
        .Field("_animDuration", &WorldButton::_animDuration)
        .Field("_animPunchScale", &WorldButton::_animPunchScale)
        .Field("_animEase", &WorldButton::_animEase)
        .Field("ButtonPressedEvent", &WorldButton::ButtonPressedEvent);
    type.Method("TestUnlockButtonWithAnim", &WorldButton::TestUnlockButtonWithAnim, {"editor"})
        .Method("TestLockButton", &WorldButton::TestLockButton, {"editor"});
}

void WorldButton::OnCreated() {
    if (auto* b = _button.Get()) b->Clicked.Add(this, &WorldButton::OnClicked);
}

void WorldButton::OnDestroyed() {
    if (auto* b = _button.Get()) b->Clicked.Remove(this, &WorldButton::OnClicked);
}

void WorldButton::OnClicked() {
    // Disabled before the event goes out, so a quick second tap can't ask for the switch again;
    // ShowButton sets the state anew.
    if (auto* b = _button.Get()) b->SetInteractable(false);
    ButtonPressedEvent.Invoke(Id);
}

// Must run before SetLock on a fresh card: the colours read here are the ones unlocking returns
// to, and after a lock they would be the lock greys. With null data the id and these colours are
// still set, but the template's texts and picture stay.
void WorldButton::SetInfos(int id, const LevelData* data) {
    Id = id;
    if (auto* t = _titleText.Get()) _initialTitleColor = t->GetColor();
    if (auto* t = _stationsText.Get()) _initialStationsColor = t->GetColor();
    if (auto* f = _lockFilter.Get()) _initialLockFilterColor = f->GetColor();
    if (!data) return;
    _initialBkgColor = data->Color();
    if (auto* b = _bkg.Get()) b->SetColor(_initialBkgColor);
    if (auto* t = _titleText.Get()) t->SetText(data->WorldName());
    std::string stations;
    const std::vector<std::string>& names = data->StationsNames();
    // The line break goes before every name but the first, so "A" and "B" give two lines with no
    // empty one at the end.
    for (size_t i = 0; i < names.size(); ++i) stations += (i ? "\n" : "") + names[i];
    if (auto* t = _stationsText.Get()) t->SetText(stations);
    if (auto* i = _image.Get()) i->SetSprite(data->Overview());
}

// The two flags are independent: a locked world can show its button, which then carries the lock
// picture and doesn't react, while the world being played has its button hidden though unlocked.
void WorldButton::ShowButton(bool showButton, bool unlocked) {
    if (auto* b = _button.Get()) {
        b->GetObject().SetActive(showButton);
        b->SetInteractable(unlocked);
    }
    if (auto* t = _buttonText.Get()) t->GetObject().SetActive(unlocked);
    if (auto* l = _buttonLockImage.Get()) l->GetObject().SetActive(!unlocked);
}

void WorldButton::SetLock(bool isLocked, bool showButton, bool withAnim) {
    if (withAnim) {
        if (isLocked)
            PlayLockAnim(showButton);
        else
            PlayUnlockAnim(showButton);
        // The animations set the final look themselves; running on would jump straight to it.
        return;
    }
    if (auto* f = _lockFilter.Get()) f->GetObject().SetActive(isLocked);
    if (auto* b = _bkg.Get()) b->SetColor(isLocked ? _lockColorBkg : _initialBkgColor);
    if (auto* t = _titleText.Get()) t->SetColor(isLocked ? _lockColorTitle : _initialTitleColor);
    if (auto* t = _stationsText.Get()) t->SetColor(isLocked ? _lockColorStations : _initialStationsColor);
    ShowButton(showButton, !isLocked);
}

namespace {
// The tween starts from the graphic's present colour, so callers set the starting colour first.
Engine::Tween ColorTo(Engine::Graphic& g, const Engine::Color& to, float duration) {
    return Engine::Tween::To(&g, &Engine::Graphic::GetColor, &Engine::Graphic::SetColor, to, duration);
}
}  // namespace

void WorldButton::PlayUnlockAnim(bool showButton) {
    Engine::Tween::PunchScale(GetTransform(), Engine::Vector3(1) * _animPunchScale, _animDuration, 10, 1);
    if (auto* f = _lockFilter.Get()) {
        f->GetObject().SetActive(true);
        f->SetColor(_initialLockFilterColor);
        // The callback holds a reference it can test, as the image may be gone when the fade ends.
        Engine::Ref<Engine::Image> filter(f);
        ColorTo(*f, WithAlpha(_initialLockFilterColor, 0), _animDuration).SetEase(_animEase).OnComplete(this, [filter] {
            if (filter) filter->GetObject().SetActive(false);
        });
    }
    if (auto* b = _bkg.Get()) {
        b->SetColor(_lockColorBkg);
        ColorTo(*b, _initialBkgColor, _animDuration).SetEase(_animEase);
    }
    if (auto* t = _titleText.Get()) {
        t->SetColor(_lockColorTitle);
        ColorTo(*t, _initialTitleColor, _animDuration).SetEase(_animEase);
    }
    // Stored because EndUnlockAnim takes no arguments, and before the branch below, which may call
    // it at once.
    _pendingShowButton = showButton;
    // The stations text's fade also times the button: it changes to its unlocked look when this
    // tween completes. With no such text nothing would complete, so the change is made directly.
    if (auto* t = _stationsText.Get()) {
        t->SetColor(_lockColorStations);
        ColorTo(*t, _initialStationsColor, _animDuration)
            .SetEase(_animEase)
            .OnComplete(this, &WorldButton::EndUnlockAnim);
    } else {
        EndUnlockAnim();
    }
}

void WorldButton::EndUnlockAnim() {
    ShowButton(_pendingShowButton, true);
}

void WorldButton::PlayLockAnim(bool showButton) {
    if (auto* f = _lockFilter.Get()) {
        f->GetObject().SetActive(true);
        // The filter fades in from a clear version of the world's own colour up to the filter's
        // usual alpha, so the tint doesn't pass through another hue.
        f->SetColor(WithAlpha(_initialBkgColor, 0));
        ColorTo(*f, WithAlpha(_initialBkgColor, _initialLockFilterColor.a), _animDuration).SetEase(_animEase);
    }
    if (auto* b = _bkg.Get()) {
        b->SetColor(_initialBkgColor);
        ColorTo(*b, _lockColorBkg, _animDuration).SetEase(_animEase);
    }
    if (auto* t = _titleText.Get()) {
        t->SetColor(_initialTitleColor);
        ColorTo(*t, _lockColorTitle, _animDuration).SetEase(_animEase);
    }
    if (auto* t = _stationsText.Get()) {
        t->SetColor(_initialStationsColor);
        ColorTo(*t, _lockColorStations, _animDuration).SetEase(_animEase);
    }
    // Unlike unlocking, the button changes at once, so it can't be pressed during the fade.
    ShowButton(showButton, false);
}

}  // namespace Garage

namespace Menus {

using BriskTools::LevelManager::LevelManager;

void WorldsMenu::Describe(Engine::TypeBuilder<WorldsMenu>& type) {
    type.Name("Menus.WorldsMenu").Base<MenuOf<WorldsMenu>>();
    type.Field("_worldsParent", &WorldsMenu::_worldsParent)
        .Field("_worldButtonRef", &WorldsMenu::_worldButtonRef)
        .Field("_closeButton", &WorldsMenu::_closeButton);
}

// Entries of another type stay in the list as null, which keeps each index equal to its place in
// the sequence. Without a level manager or sequence the list is empty.
std::vector<Garage::LevelData*> WorldsMenu::SequenceWorlds() {
    std::vector<Garage::LevelData*> worlds;
    LevelManager* levels = LevelManager::Existing();
    auto* sequence = levels ? levels->GetLevelSequence() : nullptr;
    if (!sequence) return worlds;
    for (const auto& entry : sequence->GetSceneLevelsData())
        worlds.push_back(dynamic_cast<Garage::LevelData*>(entry.Get()));
    return worlds;
}

void WorldsMenu::Start() {
    if (auto* b = _closeButton.Get()) b->Clicked.Add(this, &WorldsMenu::OnCloseClicked);
}

void WorldsMenu::OnDestroyed() {
    if (auto* b = _closeButton.Get()) b->Clicked.Remove(this, &WorldsMenu::OnCloseClicked);
    MenuOf::OnDestroyed();
}

// While the screen is up, touches on its cards must not walk the player
// behind it.
static Garage::PlayerController* CurrentPlayer() {
    Garage::GameManager* game = Garage::GameManager::Existing();
    Garage::WorldLevel* world = game ? game->CurrentWorld() : nullptr;
    return world ? world->Player() : nullptr;
}

void WorldsMenu::OnShowEnd() {
    MenuOf::OnShowEnd();
    // A repeated call finds the player locked already and leaves _heldPlayer as it was, so the
    // later hide still frees him.
    if (Garage::PlayerController* player = CurrentPlayer(); player && !player->IsLocked()) {
        player->SetLock(true);
        _heldPlayer = player;
    }
}

void WorldsMenu::OnHideStart() {
    MenuOf::OnHideStart();
    // The reference is emptied as it is read, so a second hide can't undo a lock that something
    // else has set since.
    if (Garage::PlayerController* player = std::exchange(_heldPlayer, nullptr).Get()) player->SetLock(false);
}

void WorldsMenu::Init(const std::vector<Garage::LevelData*>& worldsData) {
    for (const Engine::Ref<Garage::WorldButton>& card : _worldButtons)
        if (Garage::WorldButton* c = card.Get()) {
            // Unhooked before destruction, so an old card can no longer reach this menu.
            c->ButtonPressedEvent.Remove(this, &WorldsMenu::OnWorldPressed);
            c->GetObject().Destroy();
        }
    // Cleared ahead of the template check, so a missing template leaves an empty list and no
    // references to destroyed cards.
    _worldButtons.clear();
    Garage::WorldButton* ref = _worldButtonRef.Get();
    if (!ref) {
        Engine::Log::Error("{0}: no world card template", GetObject().Name());
        return;
    }
    for (int i = 0; i < static_cast<int>(worldsData.size()); ++i) {
        Garage::LevelData* data = worldsData[static_cast<size_t>(i)];
        Garage::WorldButton& card = Engine::Instantiate(*ref, _worldsParent.Get());
        card.GetObject().SetActive(true);
        card.SetInfos(i, data);
        const bool locked = IsLockedWorld(i, data);
        const bool active = IsActiveWorld(data);
        // The played world gets no button, as there is nothing to switch to. With _justUnlockIndex
        // 1, card 1 animates to whichever state its save gives, and the others are set at once.
        card.SetLock(locked, !active, i == _justUnlockIndex);
        // Used up here, so the next rebuild doesn't replay the animation; an index past the end of
        // the list stays pending.
        if (i == _justUnlockIndex) _justUnlockIndex = -1;
        card.ButtonPressedEvent.Add(this, &WorldsMenu::OnWorldPressed);
        // Object names count from 1 while ids count from 0: id 0 is "WorldButton 1".
        card.GetObject().SetName("WorldButton " + std::to_string(i + 1));
        _worldButtons.emplace_back(&card);
    }
}

// A world with no save counts as locked. When a game manager exists its answer stands, even a null
// one; the description's save isn't tried then.
bool WorldsMenu::IsLockedWorld(int index, const Garage::LevelData* levelData) {
    Garage::GameManager* game = Garage::GameManager::Existing();
    // Without a game manager (a sample scene) the description's own save answers.
    const auto* save = game ? game->GetWorldSave(index) : levelData ? levelData->Save() : nullptr;
    const bool unlocked = save && save->IsUnlocked;
    Engine::Log::Info("IsLockedWorld({0}) {1}.Save.IsUnlocked => {2}", levelData ? levelData->Id() : std::string(),
                      save ? save->Name() : std::string(), unlocked ? "True" : "False");
    return !unlocked;
}

bool WorldsMenu::IsActiveWorld(const Garage::LevelData* levelData) {
    LevelManager* levels = LevelManager::Existing();
    const auto* active = levels ? levels->GetActiveLevelData<Garage::LevelData>() : nullptr;
    const std::string id = levelData ? levelData->Id() : std::string();
    const std::string activeId = active ? active->Id() : std::string();
    // Worlds are matched by id, not by pointer. Both pointers are tested too, since two missing
    // descriptions would otherwise match on their empty ids.
    const bool result = levelData && active && id == activeId;
    Engine::Log::Info("IsActiveWorld({0}) {1} => {2}", id, activeId, result ? "True" : "False");
    return result;
}

void WorldsMenu::OnWorldPressed(int id) {
    // Hiding comes before the switch, so the menu is told to close while the old world is still
    // current.
    Hide();
    if (Garage::GameManager* game = Garage::GameManager::Existing()) game->SwitchStand(id);
}

}  // namespace Menus
