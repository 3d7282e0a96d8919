// The shipped game from its boot scene: Meadow loads behind the cover and the
// loading screen, the money counter and the in-game screen are up once it is
// revealed, and the first two cars stop at the gate and wait there while its
// first station is still unbought; and money lying in a lane's pile is there
// again after a quit.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_stack.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "tests/services/services_fixture.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/currency/vault_currencies_menu.h"
#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/loading_menu.h"

namespace GameTests {
namespace {

struct MeadowBootTest : ServicesFixture {
    MeadowBootTest() { content = GARAGE_CONTENT_DIR; }

    Garage::BaseLane* Lane(const std::string& name) {
        std::vector<Garage::BaseLane*> lanes;
        rt->Scenes().FindObjectsOfType(lanes);
        for (auto* l : lanes)
            if (l->GetObject().Name() == name) return l;
        return nullptr;
    }
};

TEST_F(MeadowBootTest, TheGameBootsIntoMeadowAndTwoCarsQueueAtTheGate) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame();
    ASSERT_NE(Garage::GameManager::Existing(), nullptr);
    EXPECT_TRUE(Menus::LoadingMenu::Instance()->IsShownOrAlmost()) << "the loading screen covers the load";
    Frame(60 * 30);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    Garage::WorldLevel* world = Garage::GameManager::Existing()->CurrentWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetObject().Name(), "World");
    ASSERT_TRUE(world->PlayerAccount());
    EXPECT_FALSE(Menus::LoadingMenu::Instance()->IsShownOrAlmost());
    EXPECT_TRUE(Menus::InGameMenu::Instance()->IsShownOrAlmost());
    EXPECT_TRUE(Menus::VaultCurrenciesMenu::Instance()->IsShownOrAlmost()) << "the money counter stays up";
    EXPECT_FALSE(BriskTools::Menus::Transitions::Transitioner::Instance()->IsClosed());

    std::vector<Garage::Car*> cars;
    rt->Scenes().FindObjectsOfType(cars);
    ASSERT_EQ(cars.size(), 2u);
    std::vector<Garage::BaseLane*> lanes;
    rt->Scenes().FindObjectsOfType(lanes);
    Garage::BaseLane* gateLane = nullptr;
    for (auto* l : lanes)
        if (l->GetObject().Name() == "GateLane") gateLane = l;
    ASSERT_NE(gateLane, nullptr);
    ASSERT_NE(gateLane->CurrentCar(), nullptr);
    EXPECT_TRUE(gateLane->CarIsParked) << "the first car waits at the barrier";
    EXPECT_EQ(gateLane->NbWaitingCars(), 1) << "the second queues behind it";
}

TEST_F(MeadowBootTest, TheFeesLyingInTheGatesPileAreThereAgainAfterAQuit) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 30);
    Garage::BaseLane* gate = Lane("GateLane");
    ASSERT_TRUE(gate && gate->GetAccount());
    const std::string id = gate->GetAccount()->Id;
    gate->GetAccount()->Gain(BriskTools::Vault::Vault::MainCurrency(), 20, {0, 0, 0});
    Frame(60 * 2);

    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 30);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    gate = Lane("GateLane");
    ASSERT_TRUE(gate && gate->GetAccount());
    EXPECT_EQ(gate->GetAccount()->Id, id);
    EXPECT_EQ(gate->GetAccount()->Get(0), 20) << "the two fees the first station is bought with";
    std::vector<BriskTools::Vault::VaultStack*> piles;
    gate->GetObject().GetComponentsInChildren(piles, true);
    size_t notes = 0;
    for (auto* pile : piles) notes += pile->Items().size();
    EXPECT_GT(notes, 0u) << "the pile shows them";
}

}  // namespace
}  // namespace GameTests
