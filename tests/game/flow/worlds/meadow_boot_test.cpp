// The shipped game from its boot scene: Meadow loads behind the cover and the
// loading screen, the money counter and the in-game screen are up once it is
// revealed, and the first two cars stop at the gate and wait there while its
// first station is still unbought; money lying in a lane's pile is there
// again after a quit; and the cars are heard where they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_stack.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "services/ads/advertisement.h"
#include "tests/services/services_fixture.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/currency/vault_currencies_menu.h"
#include "ui/screens/worlds/in_game_menu.h"
#include "ui/screens/worlds/loading_menu.h"
#include "ui/screens/worlds/worlds_menu.h"

namespace GameTests {
namespace {

// Boots the shipped content from its boot scene and checks the live game after enough frames for
// Meadow to load and settle. Each test calls StartRun, then LoadBoot, then Frame, and only after
// that reaches the world, the player and the menus, because these exist only once the scenes are
// up. Most checks read state straight from the scene, while two tests listen in: one to the
// player's account, one to the audio output. The last test goes through the boot twice to compare
// what one run leaves for the next.
struct MeadowBootTest : ServicesFixture {
    MeadowBootTest() { content = GARAGE_CONTENT_DIR; }

    // Matches the object's exact name among the lanes found in the loaded scenes and gives null
    // when none fits, so callers assert the result before using it. Look the lane up again after
    // each StartRun instead of keeping the pointer.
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
    // 1800 frames, half a minute at 60 a second, cover the load, the reveal and the drive of both
    // cars up to the gate.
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
    // An exact count: a third car turning up within the half minute fails here just as a missing
    // one does.
    ASSERT_EQ(cars.size(), 2u);
    std::vector<Garage::BaseLane*> lanes;
    rt->Scenes().FindObjectsOfType(lanes);
    Garage::BaseLane* gateLane = nullptr;
    for (auto* l : lanes)
        if (l->GetObject().Name() == "GateLane") gateLane = l;
    ASSERT_NE(gateLane, nullptr);
    ASSERT_NE(gateLane->CurrentCar(), nullptr);
    EXPECT_TRUE(gateLane->CarIsParked) << "the first car waits at the barrier";
    // The waiting count leaves out the current car, so the two cars found above split into one
    // parked and one waiting.
    EXPECT_EQ(gateLane->NbWaitingCars(), 1) << "the second queues behind it";
}

TEST_F(MeadowBootTest, ThePlayerStandsStillWhileTheWorldsScreenIsUp) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 5);
    Garage::PlayerController* player = Garage::GameManager::Existing()->CurrentWorld()->Player();
    ASSERT_NE(player, nullptr);
    // Without this check first, a player locked ever since the load would pass the next one for
    // the wrong reason.
    EXPECT_FALSE(player->IsLocked());
    Menus::WorldsMenu* worlds = Menus::WorldsMenu::Instance();
    ASSERT_NE(worlds, nullptr);
    worlds->Show();
    Frame(60);
    EXPECT_TRUE(player->IsLocked()) << "touches on the cards must not walk him";
    worlds->Hide();
    Frame(60);
    EXPECT_FALSE(player->IsLocked());
}

TEST_F(MeadowBootTest, TheConsolesGainIsPaidWhereThePlayerStands) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 5);
    Garage::WorldLevel* world = Garage::GameManager::Existing()->CurrentWorld();
    ASSERT_NE(world, nullptr);
    Garage::PlayerController* player = world->Player();
    ASSERT_NE(player, nullptr);
    // A gain wrongly reported at the origin would pass the distance check below if he stood there;
    // being more than 1 away tells the two apart.
    ASSERT_GT(glm::length(player->Position()), 1.0f) << "he must not stand at the origin for this to show";
    float amount = 0;
    Engine::Vector3 at{0};
    // Serves only as the owner of the subscription, so that RemoveAll can take out this one
    // listener by it.
    Engine::SceneObject& ear = Engine::SceneObject::Create("Ear");
    world->PlayerAccount()->Changed.Add(&ear, [&](BriskTools::Vault::Currency&, float a, Engine::Vector3 p) {
        amount = a;
        at = p;
    });
    // No frame runs between subscribing and removing, so the gain must be announced within this
    // call, and nothing earned in a later frame can overwrite the two values.
    Garage::GameManager::Existing()->DebugGain(250);
    // The listener writes to locals of this test, so it has to go before they do.
    world->PlayerAccount()->Changed.RemoveAll(&ear);
    EXPECT_EQ(amount, 250);
    EXPECT_LT(glm::distance(at, player->Position()), 0.01f);
}

TEST_F(MeadowBootTest, TheLevelBasedBannerComesAtTheWorldsLevelUpToItsMark) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 5);
    auto* ads = BriskTools::PylonManager::Advertisement::Existing();
    ASSERT_NE(ads, nullptr);
    // The mark is set to 2, so the first LevelUp (1) stays under it and the second (2) meets it.
    services->Arrive({{"LevelBaseBanner", "true"}, {"ShowBannerAt", "2"}});
    Frame(60);
    Garage::WorldLevel* world = Garage::GameManager::Existing()->CurrentWorld();
    world->LevelUp();
    Frame();
    EXPECT_FALSE(ads->IsBannerDisplayed()) << "level 1 is below the mark";
    world->LevelUp();
    Frame();
    EXPECT_TRUE(ads->IsBannerDisplayed()) << "the world's level reached 2";
}

// What the host is asked to play, and from where it is heard.
struct HeardOutput : Engine::AudioOutput {
    struct Start {
        std::string clip;
        Engine::VoiceSettings settings;
    };
    // Grows over the whole run, in the order the sounds were started.
    std::vector<Start> starts;
    Engine::Vector3 listener{0};
    void Start(uint64_t, const Engine::AudioClip& clip, float, const Engine::VoiceSettings& s) override {
        starts.push_back({clip.Name(), s});
    }
    // Later changes to a voice are dropped, so a recorded position is where the sound began, not
    // where it moved to.
    void Update(uint64_t, const Engine::VoiceSettings&) override {}
    void SetPaused(uint64_t, bool) override {}
    void Stop(uint64_t) override {}
    void SetListener(const Engine::Vector3& p, const Engine::Quaternion&) override { listener = p; }
};

TEST_F(MeadowBootTest, TheMusicPlaysFlatAndACarIsHeardFromTheCameraWhereTheCarIs) {
    StartRun();
    HeardOutput heard;
    // Set before the boot scene loads, so that the opening music is caught too.
    Engine::AudioSystem::Get().SetOutput(&heard);
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 30);
    // Detached before the first assertion: a failing ASSERT returns at once, and the audio system
    // would be left pointing at a destroyed local.
    Engine::AudioSystem::Get().SetOutput(nullptr);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(glm::length(heard.listener - camera->GetTransform().Position()), 0.01f) << "the camera has the ears";

    // Both start false and are checked after the loop, so a run in which neither clip was started
    // fails instead of passing unnoticed.
    bool music = false, carNearACar = false;
    std::vector<Garage::Car*> cars;
    rt->Scenes().FindObjectsOfType(cars);
    for (const auto& start : heard.starts) {
        if (start.clip == "IntroSound") {
            music = true;
            EXPECT_EQ(start.settings.spatialBlend, 0) << "the music plays for the whole scene";
        }
        if (start.clip == "BrakeSound") {
            EXPECT_GT(start.settings.spatialBlend, 0) << "a car's stop is heard from where it stops";
            // One brake sound within 3 units of some car is enough, since the cars are looked up
            // only at the end and may have rolled on since braking.
            for (auto* car : cars)
                carNearACar |= glm::length(start.settings.position - car->GetTransform().Position()) < 3;
        }
    }
    EXPECT_TRUE(music);
    EXPECT_TRUE(carNearACar) << "a car braking at the gate is heard from the gate";
}

TEST_F(MeadowBootTest, TheFeesLyingInTheGatesPileAreThereAgainAfterAQuit) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Frame(60 * 30);
    Garage::BaseLane* gate = Lane("GateLane");
    ASSERT_TRUE(gate && gate->GetAccount());
    // Copied as a string, because the account is fetched anew from the second run's lane.
    const std::string id = gate->GetAccount()->Id;
    // The money is put in directly: nobody opens the gate in this test, so no fee is added and the
    // balance must come back as exactly 20.
    gate->GetAccount()->Gain(BriskTools::Vault::Vault::MainCurrency(), 20, {0, 0, 0});
    Frame(60 * 2);

    // The second start stands for the quit and relaunch.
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
    // Notes are added up over every stack under the lane, since a restored balance alone would not
    // prove that the pile is shown again.
    size_t notes = 0;
    for (auto* pile : piles) notes += pile->Items().size();
    EXPECT_GT(notes, 0u) << "the pile shows them";
}

}  // namespace
}  // namespace GameTests
