// The goal of a finished world: once its first-time flows are all done and
// the next world is open, tap the worlds button, then the next world's card.
// Asked to go back to an earlier world, or over to any open one, it goes
// there the same way.
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/economy/ftue/ftue_manager.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/playtest/found.h"
#include "tests/playtest/goals.h"
#include "ui/screens/utils/menu_button.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace Playtest {

namespace {

using BriskTools::Menus::Utils::MenuButton;

/// The button on the object of that name, when it shows.
MenuButton* ShownButton(const std::vector<MenuButton*>& buttons, const char* name) {
    for (MenuButton* b : buttons)
        if (b->GetObject().Name() == name && b->GetObject().ActiveInHierarchy()) return b;
    return nullptr;
}

class NextWorldGoal final : public Goal {
public:
    const char* Name() const override { return "go to the next world"; }
    bool OnScreen() const override { return true; }
    bool Wanted(Context&) override {
        Garage::GameManager* game = Garage::GameManager::Existing();
        if (!game || game->IsLevelLoading() || !game->CurrentWorld()) return false;
        if (const int back = WorldToRevisit(); back >= 0) {
            next_ = back;
            return game->LevelIndex() != back;
        }
        if (const int to = WorldToVisit(); to >= 0) {
            next_ = to;
            if (game->LevelIndex() != to) return true;
            WorldToVisit() = -1;
        }
        next_ = game->LevelIndex() + 1;
        if (next_ >= static_cast<int>(Menus::WorldsMenu::SequenceWorlds().size())) return false;
        const auto* save = game->GetWorldSave(next_);
        if (!save || !save->IsUnlocked) return false;
        const std::vector<Garage::FTUEManager*>& flows = Found<Garage::FTUEManager>(true);
        for (Garage::FTUEManager* flow : flows)
            if (flow->CurrentStep() < flow->StepCount()) return false;
        return !flows.empty();
    }
    void Act(Context& c) override {
        c.stick.Release();
        if (c.now < nextTap_) return;
        const std::vector<MenuButton*>& buttons = Found<MenuButton>();
        Menus::WorldsMenu* menu = Menus::WorldsMenu::Instance();
        MenuButton* target = nullptr;
        if (menu && menu->IsShownOrAlmost()) {
            // The screen is up: the next world's card, once its play button shows.
            for (const auto& ref : menu->WorldButtons())
                if (Garage::WorldButton* card = ref.Get(); card && card->Id == next_) {
                    std::vector<MenuButton*> inCard;
                    card->GetObject().GetComponentsInChildren(inCard);
                    target = ShownButton(inCard, "Play");
                }
            // Cards are laid out as the screen opens: one opened before the
            // world was unlocked still shows it locked until it opens again.
            if (!target || !target->IsInteractable()) target = ShownButton(buttons, "Close");
        } else {
            target = ShownButton(buttons, "WorldsButton");
        }
        if (!target) return;
        const Engine::Vector3 at = target->GetTransform().Position();
        c.stick.Tap({at.x, at.y});
        nextTap_ = c.now + kBetweenTaps;
    }

private:
    static constexpr float kBetweenTaps = 1;  // s of game time: the screen pops in before the next tap
    int next_ = 0;
    float nextTap_ = 0;
};

/// The worlds screen opened by a stray touch, while no world is to be
/// chosen: closed again, as it holds the player while it is up.
class CloseWorldsGoal final : public Goal {
public:
    const char* Name() const override { return "close the worlds screen"; }
    bool OnScreen() const override { return true; }
    bool Wanted(Context&) override {
        Menus::WorldsMenu* menu = Menus::WorldsMenu::Existing();
        return menu && menu->IsShownOrAlmost();
    }
    void Act(Context& c) override {
        c.stick.Release();
        if (c.now < nextTap_) return;
        if (MenuButton* close = ShownButton(Found<MenuButton>(), "Close")) {
            const Engine::Vector3 at = close->GetTransform().Position();
            c.stick.Tap({at.x, at.y});
            nextTap_ = c.now + kBetweenTaps;
        }
    }

private:
    static constexpr float kBetweenTaps = 1;  // s of game time
    float nextTap_ = 0;
};

}  // namespace

int& WorldToRevisit() {
    static int world = -1;
    return world;
}

int& WorldToVisit() {
    static int world = -1;
    return world;
}

std::unique_ptr<Goal> MakeNextWorldGoal() {
    return std::make_unique<NextWorldGoal>();
}

std::unique_ptr<Goal> MakeCloseWorldsGoal() {
    return std::make_unique<CloseWorldsGoal>();
}

}  // namespace Playtest
