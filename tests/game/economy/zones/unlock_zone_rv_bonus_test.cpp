// The rewarded offer that stands in for an unlock zone, in shipped Meadow:
// once the washing station is bought with nothing left, the flow's camera
// tour turns the next zone, which the player cannot afford, into a disc
// that counts down. Standing on it opens the offer screen; only a video
// watched to its end pays, once; whatever else happens frees the player.
// Each of the five speed pickups dresses the player in its own look. And a
// switch to Desert and back in the middle of any offer, bonus or countdown
// ends it with its world.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/economy/zones/visual_zone.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "services/ads/ads_controller.h"
#include "services/ads/advertisement.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"
#include "services/bonuses/magnet_rv_bonus.h"
#include "services/bonuses/speed_rv_bonus.h"
#include "services/bonuses/worker_rv_bonus.h"
#include "tests/services/services_fixture.h"
#include "ui/framework/transitions/transitioner.h"
#include "ui/screens/utils/rewarded_video_button.h"
#include "ui/screens/worlds/loading_menu.h"

namespace GameTests {
namespace {

using BriskTools::UnlockZone::UnlockZone;
using Garage::UnlockZoneRVBonus;
using Menus::RVBonusMenu;

struct MeadowOffer : ServicesFixture {
    MeadowOffer() { content = GARAGE_CONTENT_DIR; }

    Garage::WorldLevel* world = nullptr;
    Garage::PlayerController* player = nullptr;

    void TearDown() override {
        for (const std::string& e : Errors()) ADD_FAILURE() << e;
    }
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
    template <class T>
    T& Named(const std::string& name) {
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType(found, true);
        for (T* t : found)
            if (t->GetObject().Name() == name) return *t;
        ADD_FAILURE() << "no " << name;
        return *found.front();
    }
    /// Meadow up, its washing station bought with the player's last money,
    /// and the camera tour of the flow's next step over. Returns the zone
    /// that the tour turned into its offer.
    UnlockZone* BuyTheStationAndWaitForAnOffer() {
        StartRun();
        rt->Scenes().LoadBoot("Boot");
        Seconds(30);
        world = Garage::GameManager::Existing()->CurrentWorld();
        if (!world) return nullptr;
        player = world->Player();
        // An automatic interstitial would stop game time: the fake services never close it.
        BriskTools::PylonManager::Advertisement::Existing()->SetAutoAds(false);
        world->PlayerAccount()->Store(0, 0);
        Named<UnlockZone>("WashingStationZone").LevelUp(false);
        for (int i = 0; i < 60 * 20; ++i) {
            Frame();
            std::vector<UnlockZone*> zones;
            rt->Scenes().FindObjectsOfType(zones);
            for (UnlockZone* z : zones)
                if (z->IsOfferRunning() && Visits() == 0 && !player->IsLocked()) return z;
        }
        return nullptr;
    }
    static size_t Visits() {
        auto* cams = Garage::CameraFlowManager::Existing();
        return cams ? cams->QueuedCount() : 0;
    }
    static UnlockZoneRVBonus& OfferOf(UnlockZone& zone) { return *zone._rvUnlockBonus; }
    static bool TriggerOn(UnlockZone& zone) { return zone.Collider() && zone.Collider()->Enabled(); }
    static RVBonusMenu* Screen() { return RVBonusMenu::Existing(); }
    static bool ScreenUp() { return Screen() && Screen()->IsShownOrAlmost(); }
    /// Walks onto the disc (a direct move, the finger up) and waits for the screen.
    void StepOn(UnlockZone& zone) {
        player->GetTransform().SetPosition(OfferOf(zone).GetTransform().Position());
        for (int i = 0; i < 60 && !(ScreenUp() && Screen()->State() == RVBonusMenu::States::Shown); ++i) Frame();
    }
    void StepOff() {
        player->GetTransform().SetPosition(player->GetTransform().Position() + Engine::Vector3(0, 0, 6));
        Seconds(1.5f);  // out of its trigger, and past its pause after a close
    }
    BriskTools::Menus::Utils::RewardedVideoButton& WatchButton() {
        std::vector<BriskTools::Menus::Utils::RewardedVideoButton*> found;
        rt->Scenes().FindObjectsOfType(found);
        for (auto* b : found)
            if (b->GetTransform().IsChildOf(Screen()->GetTransform())) return *b;
        ADD_FAILURE() << "the offer screen has no video button";
        return *found.front();
    }
    void Close() {
        Screen()->Hide();
        Seconds(1);
    }
    int Interstitials(const std::string& placement) const {
        return static_cast<int>(
            std::count(services->shown.begin(), services->shown.end(), "interstitial:" + placement));
    }

    /// Switches to world `index` and plays until it is revealed.
    void SwitchTo(int index) {
        auto& game = *Garage::GameManager::Existing();
        game.SwitchStand(index);
        Frame();
        for (int i = 0; i < 60 * 30 && (game.IsLevelLoading() || Menus::LoadingMenu::Instance()->IsShownOrAlmost() ||
                                        BriskTools::Menus::Transitions::Transitioner::Instance()->IsClosed());
             ++i)
            Frame();
        Seconds(1);
        world = game.CurrentWorld();
        ASSERT_TRUE(world);
        ASSERT_EQ(game.SaveData()->CurrentWorldToLoad, index);
        player = world->Player();
    }
    /// Nothing of the last world's offers and bonuses is left over this one.
    void ExpectNothingLeftOver(const std::string& after) {
        for (const std::string& e : Errors()) ADD_FAILURE() << after << ": " << e;
        EXPECT_FALSE(ScreenUp()) << after;
        EXPECT_FALSE(Menus::VIPCarTimerMenu::Instance()->IsShownOrAlmost()) << after;
        EXPECT_FALSE(Menus::SpeedBonusTimerMenu::Instance()->IsShownOrAlmost()) << after;
        EXPECT_FALSE(Menus::MagnetBonusTimerMenu::Instance()->IsShownOrAlmost()) << after;
        EXPECT_FALSE(Menus::WorkerBonusTimerMenu::Instance()->IsShownOrAlmost()) << after;
        ASSERT_TRUE(player) << after;
        EXPECT_FALSE(player->IsLocked()) << after;
        EXPECT_FLOAT_EQ(player->SpeedRatio(), 1) << after;
    }
    /// One of the spawner's own pickups of kind T (the first, unless named), put down where the player stands.
    template <class T>
    T& PickupAtThePlayer(T* which = nullptr) {
        std::vector<T*> all;
        Garage::AdsController::Instance()->GetComponentsInChildren(all, true);
        EXPECT_FALSE(all.empty());
        T& pickup = which ? *which : *all.front();
        pickup.GetTransform().SetPosition(player->GetTransform().Position() + Engine::Vector3(0, 0, 3));
        pickup.Display(60);
        // A pickup opens for a player standing still with his finger up,
        // and a new world's player has not lifted it yet.
        Engine::InputSystem::Get().PointerDown(0, {270, 700});
        Frame();
        Engine::InputSystem::Get().PointerUp(0, {270, 700});
        Frame();
        player->GetTransform().SetPosition(pickup.GetTransform().Position());
        for (int i = 0; i < 120 && !(ScreenUp() && Screen()->State() == RVBonusMenu::States::Shown); ++i) Frame();
        return pickup;
    }
    /// Opens a pickup's offer and watches its video to the end.
    template <class T>
    void Take(T* which = nullptr) {
        PickupAtThePlayer<T>(which);
        ASSERT_TRUE(ScreenUp());
        WatchButton().button()->onClick.Invoke();
        services->Finish(true);
        Seconds(1.5f);
        ASSERT_FALSE(ScreenUp());
        StepOff();
    }
};

TEST_F(MeadowOffer, OnlyAVideoWatchedToItsEndPaysAndEveryOtherEndFreesThePlayer) {
    UnlockZone* zone = BuyTheStationAndWaitForAnOffer();
    ASSERT_NE(zone, nullptr) << "the tour offers the zone the player cannot afford";
    UnlockZoneRVBonus& offer = OfferOf(*zone);
    const int level = zone->Level();
    EXPECT_TRUE(offer.GetObject().ActiveInHierarchy());
    EXPECT_FALSE(TriggerOn(*zone)) << "the zone takes no payment while its offer stands in";

    // No video to be had: the screen opens, its button waits, and closing frees him.
    services->ready[Engine::AdKind::RewardedVideo] = false;
    Seconds(2.5f);
    StepOn(*zone);
    ASSERT_TRUE(ScreenUp());
    EXPECT_TRUE(player->IsLocked());
    EXPECT_FALSE(WatchButton().IsInteractable());
    Close();
    EXPECT_FALSE(player->IsLocked());
    EXPECT_TRUE(offer.IsPlaying()) << "a closed offer runs on";
    EXPECT_EQ(zone->Level(), level);

    // A video closed before its end pays nothing; he stays until he closes the screen.
    services->ready[Engine::AdKind::RewardedVideo] = true;
    StepOff();
    Seconds(2.5f);
    StepOn(*zone);
    ASSERT_TRUE(ScreenUp());
    WatchButton().button()->onClick.Invoke();
    services->Finish(false);
    Frame(5);
    EXPECT_EQ(zone->Level(), level);
    EXPECT_TRUE(offer.IsPlaying());
    Close();
    EXPECT_FALSE(player->IsLocked());

    // Watched to its end: one level, the offer gone, him free, no interstitial.
    StepOff();
    StepOn(*zone);
    ASSERT_TRUE(ScreenUp());
    services->answerTwice = true;  // a service that answers twice still pays once
    WatchButton().button()->onClick.Invoke();
    services->Finish(true);
    Seconds(2);
    EXPECT_EQ(zone->Level(), level + 1);
    EXPECT_FALSE(offer.GetObject().ActiveSelf());
    EXPECT_FALSE(ScreenUp());
    // The level gained passes the step, whose camera tour holds him a while.
    for (int i = 0; i < 60 * 20 && Visits() > 0; ++i) Frame();
    Seconds(1);
    EXPECT_FALSE(player->IsLocked());
    EXPECT_EQ(Interstitials(zone->Account()->Id), 0);
    EXPECT_EQ(zone->Level(), level + 1) << "once";

    // The spent offer serves again: its trigger and body are back, and it opens.
    auto* prices = dynamic_cast<BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone->GetConditionsData());
    ASSERT_TRUE(prices && zone->Level() < static_cast<int>(prices->PriceConditions().size()));
    zone->SwitchToRVBonus(&prices->PriceConditions()[zone->Level()].Prices.front(), 20);
    ASSERT_TRUE(offer.IsPlaying());
    EXPECT_TRUE(offer.IsActive());
    EXPECT_NEAR(offer.GetTransform().Find("Body")->LocalScale().x, 1, 1e-3f);
    Seconds(1);
    EXPECT_TRUE(offer.GetObject().ActiveSelf()) << "the last one's shrink does not switch it off";
    StepOff();
    StepOn(*zone);
    EXPECT_TRUE(ScreenUp());
}

TEST_F(MeadowOffer, TheOfferWaitsWhileItsScreenIsUpAndEachEndGivesTheZoneBack) {
    UnlockZone* zone = BuyTheStationAndWaitForAnOffer();
    ASSERT_NE(zone, nullptr);
    UnlockZoneRVBonus& offer = OfferOf(*zone);
    auto* prices = dynamic_cast<BriskTools::UnlockZone::UnlockConditionsByPriceData*>(zone->GetConditionsData());
    ASSERT_NE(prices, nullptr);
    const float price = prices->GetAmount(*zone, 0);
    const BriskTools::Vault::Price* first = &prices->PriceConditions()[zone->Level()].Prices.front();
    auto& visual = *zone->GetObject().GetComponentInChildren<BriskTools::UnlockZone::VisualZone>(true);
    Engine::Transform& base = *visual._baseVisual;
    auto backOnItsPad = [&] {
        EXPECT_TRUE(TriggerOn(*zone));
        EXPECT_TRUE(base.GetObject().ActiveSelf());
        EXPECT_NEAR(base.LocalScale().x, 1, 1e-3f);
    };

    // Money earned with the screen up (over another offer) ends nothing;
    // once it closes, the offer ends within a second and the zone is back.
    RVBonusMenu::Instance()->Show();
    Seconds(0.5f);
    world->PlayerAccount()->Store(0, price);
    Seconds(3);
    EXPECT_TRUE(offer.IsPlaying());
    Screen()->Hide();
    Seconds(1.5f);
    EXPECT_FALSE(offer.IsPlaying());
    backOnItsPad();

    // An offer that ends at once, as he can pay: the display does not shrink away.
    zone->SwitchToRVBonus(first, 20);
    EXPECT_FALSE(offer.IsPlaying());
    Seconds(1);
    backOnItsPad();

    // A second offer on the zone works like the first: a 20 s countdown with
    // 10 s of screen ends 1 + 20 + 10 s after it starts. Locked meanwhile,
    // the zone keeps its trigger off after it.
    world->PlayerAccount()->Store(0, 0);
    zone->SwitchToRVBonus(first, 20);
    ASSERT_TRUE(offer.IsPlaying());
    EXPECT_TRUE(offer.IsActive()) << "its trigger is back";
    EXPECT_NEAR(offer.GetTransform().Find("Body")->LocalScale().x, 1, 1e-3f) << "its body is back";
    StepOn(*zone);
    ASSERT_TRUE(ScreenUp()) << "the reused offer opens its screen";
    Seconds(10);
    Close();
    StepOff();
    zone->SetIsLocked(true);
    Seconds(17);
    EXPECT_TRUE(offer.IsPlaying()) << "about 30 s after it started";
    Seconds(3);
    EXPECT_FALSE(offer.IsPlaying()) << "about 33 s after it started";
    EXPECT_FALSE(TriggerOn(*zone));
    zone->SetIsLocked(false);
    backOnItsPad();
}

TEST_F(MeadowOffer, ASwitchOfWorldsEndsEveryOfferBonusAndCountdownWithItsWorld) {
    UnlockZone* zone = BuyTheStationAndWaitForAnOffer();
    ASSERT_NE(zone, nullptr);
    const std::string zoneName = zone->GetObject().Name();

    // The zone's offer screen is up.
    StepOn(*zone);
    ASSERT_TRUE(ScreenUp());
    SwitchTo(1);
    ExpectNothingLeftOver("the zone's offer");

    // A VIP car counts down in Desert, its offer up.
    Garage::AdsController::Instance()->VIPCarSpawnRequested.Invoke();
    Seconds(6);
    std::vector<Garage::VIPCarSpec*> vips;
    rt->Scenes().FindObjectsOfType(vips);
    ASSERT_EQ(vips.size(), 1u);
    ASSERT_TRUE(Menus::VIPCarTimerMenu::Instance()->IsShownOrAlmost());
    // The first VIP car on this device gets a camera visit, which holds the player.
    for (int i = 0; i < 60 * 20 && (Visits() > 0 || player->IsLocked()); ++i) Frame();
    player->GetTransform().SetPosition(vips.front()->_trigger->GetTransform().Position() - Engine::Vector3(0, 1, 0));
    Seconds(0.5f);
    ASSERT_TRUE(ScreenUp());
    SwitchTo(0);
    ExpectNothingLeftOver("the VIP car's offer");
    // Meadow's zone is whole again: its offer, or the zone itself, takes the player.
    UnlockZone& again = Named<UnlockZone>(zoneName);
    EXPECT_TRUE(again.IsOfferRunning() ? OfferOf(again).IsActive() : TriggerOn(again));

    // The speed, magnet and worker bonuses run, and a VIP car counts down.
    Take<Garage::SpeedRVBonus>();
    Take<Garage::MagnetRVBonus>();
    Take<Garage::WorkerRVBonus>();
    EXPECT_GT(player->SpeedRatio(), 1);
    EXPECT_TRUE(Menus::MagnetBonusTimerMenu::Instance()->IsShownOrAlmost());
    EXPECT_TRUE(Menus::WorkerBonusTimerMenu::Instance()->IsShownOrAlmost());
    Garage::AdsController::Instance()->VIPCarSpawnRequested.Invoke();
    Seconds(6);
    ASSERT_TRUE(Menus::VIPCarTimerMenu::Instance()->IsShownOrAlmost());
    SwitchTo(1);
    ExpectNothingLeftOver("the running bonuses");

    // A pickup's offer is up; back in Meadow a speed pickup is offered again.
    PickupAtThePlayer<Garage::SpeedRVBonus>();
    ASSERT_TRUE(ScreenUp());
    SwitchTo(0);
    ExpectNothingLeftOver("a pickup's offer");
    Take<Garage::SpeedRVBonus>();
    EXPECT_GT(player->SpeedRatio(), 1) << "the new world's pickups work";
}

// A zone's trigger that was off as the player walked out never tells him he
// left: he must still pick money up once he is out of it.
TEST_F(MeadowOffer, APlayerWhoLeftAZoneWhileItsTriggerWasOffCollectsAgain) {
    StartRun();
    rt->Scenes().LoadBoot("Boot");
    Seconds(30);
    world = Garage::GameManager::Existing()->CurrentWorld();
    ASSERT_NE(world, nullptr);
    player = world->Player();
    BriskTools::PylonManager::Advertisement::Existing()->SetAutoAds(false);
    world->PlayerAccount()->Store(0, 0);
    UnlockZone& zone = Named<UnlockZone>("WashingStationZone");
    player->GetTransform().SetPosition(zone.GetTransform().Position());
    Seconds(2);
    ASSERT_TRUE(zone.Contains(player));
    ASSERT_FALSE(player->Active()) << "standing in a zone he pays into, he picks nothing up";
    zone.Collider()->SetEnabled(false);
    Seconds(0.5f);
    player->GetTransform().SetPosition(zone.GetTransform().Position() + Engine::Vector3(0, 0, 8));
    Seconds(0.5f);
    zone.Collider()->SetEnabled(true);
    Seconds(0.5f);
    EXPECT_TRUE(player->Active());
}

TEST_F(MeadowOffer, EachSpeedPickupDressesThePlayerInItsOwnLookUntilTheBoostIsOver) {
    ASSERT_NE(BuyTheStationAndWaitForAnOffer(), nullptr);
    std::vector<Garage::SpeedRVBonus*> kinds;
    Garage::AdsController::Instance()->GetComponentsInChildren(kinds, true);
    ASSERT_EQ(kinds.size(), 5u) << "shoes, car, horse, jetpack and plane";
    ASSERT_EQ(player->NbSpeedBonusSkins(), 5);
    auto lookShown = [&](size_t kind) {
        for (const Engine::Ref<Engine::SceneObject>& o : player->_speedBonusVisuals[kind].VisualObjects)
            if (!o || !o->ActiveInHierarchy()) return false;
        return true;
    };
    auto* gauge = Menus::SpeedBonusTimerMenu::Instance();
    for (Garage::SpeedRVBonus* pickup : kinds) {
        const auto kind = static_cast<size_t>(pickup->SpeedType());
        SCOPED_TRACE(pickup->GetObject().Name());
        // Put down where he stands, it is his even while another boost runs.
        Take(pickup);
        EXPECT_GT(player->SpeedRatio(), 1);
        for (size_t other = 0; other < 5; ++other) EXPECT_EQ(lookShown(other), other == kind) << other;
        EXPECT_TRUE(gauge->IsShownOrAlmost());
    }
    Seconds(player->SpeedBonusDuration() + 1);
    EXPECT_FLOAT_EQ(player->SpeedRatio(), 1);
    for (size_t kind = 0; kind < 5; ++kind) EXPECT_FALSE(lookShown(kind)) << kind;
    EXPECT_FALSE(gauge->IsShownOrAlmost());
}

}  // namespace
}  // namespace GameTests
