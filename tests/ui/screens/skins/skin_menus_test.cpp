// The skin screens: what a card's tap and validation relay, which card a
// showing starts on, and the card texts.
#include <gtest/gtest.h>

#include <vector>

#include "tests/services/services_fixture.h"
#include "tests/ui/screens/skins/skin_menu_fixture.h"
#include "ui/screens/skins/revenue_menu.h"
#include "ui/screens/skins/worker_menu.h"

using namespace GameTests;
using Menus::RevenueMenu;
using Menus::WorkerMenu;

namespace {

// Listens to a menu's two events and keeps the ids in the order they arrive, so a test can check
// which cards were relayed and also how many times and in what order.
class Ear final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Ear>& type) { type.Name("Tests.SkinMenuEar").Base<Engine::Component>(); }
    void Selected(int id) { selected.push_back(id); }
    void Validated(int id) { validated.push_back(id); }
    std::vector<int> selected, validated;
};

struct SkinMenus : ServicesFixture {
    SkinMenuParts parts;
    Ear* ear = nullptr;

    // Builds a menu of the given type with its cards in parts and the ear already subscribed. The
    // ear is attached before the test shows the menu, so a selection announced by the showing
    // itself would be recorded too. The rewarded video is marked ready first, because the video
    // card needs one to validate.
    template <class T>
    T& Make(const char* name) {
        StartRun();
        Engine::TypeRegistry::Register<Ear>();
        services->ready[Engine::AdKind::RewardedVideo] = true;
        T& menu = MakeSkinMenu<T>(name, parts);
        ear = &Engine::SceneObject::Create("Zone").AddComponent<Ear>();
        menu.SelectionSkinEvent.Add(ear, &Ear::Selected);
        menu.ValidationSkinEvent.Add(ear, &Ear::Validated);
        return menu;
    }
    // Ids count from 1 and cards from 0, so Tap(3) presses cards[2]. There is no range check: an
    // id of 0 would turn into a huge index.
    void Tap(int id) { parts.cards[static_cast<size_t>(id - 1)]->_selectionButton->onClick.Invoke(); }
    void Validate(int id) { parts.validations[static_cast<size_t>(id - 1)]->button()->onClick.Invoke(); }
};

TEST_F(SkinMenus, CardsRelayTheirIdsAndOneCardAtATimeIsSelected) {
    RevenueMenu& menu = Make<RevenueMenu>("RevenueMenu");
    EXPECT_EQ(RevenueMenu::Instance(), &menu) << "the screen caches itself";
    menu.ShowImmediately();
    EXPECT_EQ(Selected(parts), (std::vector<bool>{true, false, false}));
    Tap(3);
    EXPECT_EQ(Selected(parts), (std::vector<bool>{false, false, true}));
    Tap(2);
    EXPECT_EQ(Selected(parts), (std::vector<bool>{false, true, false}));
    // Card 1, selected by the showing, is missing from the list: only the two taps were relayed.
    EXPECT_EQ(ear->selected, (std::vector<int>{3, 2}));
    Validate(2);
    EXPECT_EQ(ear->validated, std::vector<int>{2});

    // The video card validates only once its video was watched to the end.
    Tap(3);
    Validate(3);
    services->Finish(true);
    EXPECT_EQ(ear->validated, (std::vector<int>{2, 3}));

    // Remove takes the same pair of object and method that Add was given. The taps below then
    // raise both events with nobody subscribed.
    menu.SelectionSkinEvent.Remove(ear, &Ear::Selected);
    menu.ValidationSkinEvent.Remove(ear, &Ear::Validated);
    Tap(1);
    Validate(1);
    EXPECT_EQ(Selected(parts), (std::vector<bool>{true, false, false})) << "with no listener it keeps working";
}

TEST_F(SkinMenus, EachShowingStartsWithTheFirstCardSelected) {
    WorkerMenu& menu = Make<WorkerMenu>("WorkerMenu");
    menu.ShowImmediately();
    Tap(3);
    menu.HideImmediately();
    menu.ShowImmediately();
    EXPECT_EQ(Selected(parts), (std::vector<bool>{true, false, false}));
    // Two showings and one tap leave exactly {3}. If a showing announced its own choice, the list
    // would read {1, 3, 1}.
    EXPECT_TRUE(ear->selected == std::vector<int>{3}) << "the screen's own choice of card 1 is not announced";
}

TEST_F(SkinMenus, RevenueCardsShowTheRevenueAndTheCarWorkerCardsTheirText) {
    RevenueMenu& revenue = Make<RevenueMenu>("RevenueMenu");
    revenue.SetTitleAndLevel("WASHING  LANE", 3);
    // The card text rounds to the nearest whole number rather than cutting the fraction off: 12.6
    // becomes 13, 12.4 becomes 12 and 17.5 becomes 18.
    revenue.SetSkinsInfo(std::vector<RevenueMenu::SkinInfos>{{12.6f, {}}, {12.4f, {}}, {17.5f, {}}});
    EXPECT_EQ(revenue._title->GetText(), "WASHING  LANE");
    EXPECT_EQ(revenue._level->GetText(), "LEVEL 3");
    std::vector<std::string> texts;
    for (Garage::SkinButton* card : parts.cards) texts.push_back(card->_revenue->GetText());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"+13/<sprite name=Car>", "+12/<sprite name=Car>", "+18/<sprite name=Car>"}));

    // The second menu gets its own parts, so the revenue cards stay as they were. MakeSkinMenu is
    // called directly because Make would start another run.
    SkinMenuParts workerParts;
    WorkerMenu& worker = MakeSkinMenu<WorkerMenu>("WorkerMenu", workerParts);
    // More entries than cards: the extra one is dropped, not a crash.
    worker.SetSkinsInfo(
        std::vector<WorkerMenu::SkinInfos>{{1, "SPEED +33%", {}}, {1, "B", {}}, {2, "C", {}}, {3, "D", {}}});
    EXPECT_EQ(workerParts.cards[0]->_revenue->GetText(), "SPEED +33%");
    // Entries go to cards by their position in the list, not by their leading number: the first
    // entry carries 1 and lands on cards[0], while the third carries 2 and lands on cards[2].
    EXPECT_EQ(workerParts.cards[2]->_revenue->GetText(), "C");
}

}  // namespace
