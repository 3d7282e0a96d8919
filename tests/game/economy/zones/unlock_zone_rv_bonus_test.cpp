// The rewarded offer that stands in for an unlock zone, in shipped Meadow:
// once the washing station is bought with nothing left, the flow's camera
// tour turns the next zone, which the player cannot afford, into a disc
// that counts down. Standing on it opens the offer screen; only a video
// watched to its end pays, once; whatever else happens frees the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/zones/unlock_conditions.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/economy/zones/unlock_zone_rv_bonus.h"
#include "game/economy/zones/visual_zone.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "game/flow/world/game_manager.h"
#include "game/flow/world/world_level.h"
#include "services/ads/advertisement.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "tests/services/services_fixture.h"
#include "ui/screens/utils/rewarded_video_button.h"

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

}  // namespace
}  // namespace GameTests
