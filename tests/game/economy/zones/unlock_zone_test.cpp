// Unlock zones: paced payment, level-ups and their save, locking while
// paying, and the price conditions.
#include <memory>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/render/renderer.h"
#include "services/ads/advertisement.h"
#include "services/ads/advertisement_remote_values.h"
#include "services/analytics/analytics.h"
#include "tests/game/economy/zones/zone_fixture.h"
#include "tests/services/fake_services.h"
#include "toolkit/core/patterns/before_scene_load.h"

using namespace GameTests;

// The third argument of MakeZone sets the pace: at 10, a price of 1000 goes in steps of 100, and a
// step is cut to what the payer still has or what is still due. The step follows the full price
// and not the remainder, so the second visit also pays by 100: 750 falls to 50 in seven steps and
// the eighth takes the last 50.
TEST_F(ZoneFixture, PaymentComesInInstalmentsAndResumesFromWhatWasPaid) {
    StartZoneRun(250);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({1000}, {money})}), 10);
    Enter(zone);
    Frame(60);
    EXPECT_EQ(zoneLog->lefts, (std::vector<int>{900, 800, 750})) << "100, 100, then the last 50";
    EXPECT_EQ(player->account->Get(money), 0);
    EXPECT_EQ(zone.Account()->Get(money), 250);
    EXPECT_FALSE(zone.IsPaying(*player)) << "out of money: the routine ended";
    EXPECT_TRUE(zone.Contains(player)) << "the player stays inside";

    // The routine has ended with the player still registered, so he walks out and back in to start
    // a new payment. The frames between let the zone notice the exit.
    Leave();
    Frame(3);
    player->account->Store(0, 1000);
    zoneLog->lefts.clear();
    Enter(zone);
    Frame(120);
    EXPECT_EQ(zoneLog->lefts, (std::vector<int>{650, 550, 450, 350, 250, 150, 50, 0}));
    EXPECT_EQ(zoneLog->levelUps, (std::vector<int>{1}));
    EXPECT_EQ(zone.Level(), 1);
    EXPECT_EQ(zone.Account()->Get(money), 0) << "a level-up empties the zone";
    EXPECT_EQ(player->account->Get(money), 250);
}

// A restart must bring back both the level and the 500 paid toward the next one. The zone file
// does not carry that amount: its records hold only Id, IsLocked and Level.
TEST_F(ZoneFixture, ALevelUpIsSavedWithTheVaultAndRestoredAfterARestart) {
    StartZoneRun(1500);
    std::vector<Level> table{Costs({1000}, {money}), Costs({2000}, {money})};
    UnlockZone& zone = MakeZone("Wash", Prices(table));
    Enter(zone);
    Frame(30);
    ASSERT_EQ(zone.Level(), 1);
    EXPECT_EQ(ReadFile(ZoneFile()), R"({"zoneSaveDatas":[{"Id":"Wash","IsLocked":false,"Level":1}]})");
    // The vault is written at once, not after the payer's throttle delay.
    EXPECT_NE(ReadFile(VaultFile()).find("500"), std::string::npos) << ReadFile(VaultFile());

    // A second, partial payment into the next level, then a quit.
    Frame(60);
    EXPECT_EQ(zone.Account()->Get(money), 500);

    StartZoneRun();
    UnlockZone& again = MakeZone("Wash", Prices(table));
    UnlockZone& fresh = MakeZone("Paint", Prices(table), 100, 10);
    EXPECT_EQ(again.Level(), 1);
    EXPECT_TRUE(again.IsSaveLoaded());
    EXPECT_EQ(zoneLog->loads, 1) << "only the zone with a record is loaded";
    EXPECT_EQ(again.Account()->Get(money), 500) << "the partial payment counts toward level 2";
    EXPECT_EQ(player->account->Get(money), 0);
    EXPECT_EQ(fresh.Level(), 0);
    EXPECT_FALSE(fresh.IsSaveLoaded());
    EXPECT_EQ(
        ReadFile(ZoneFile()),
        R"({"zoneSaveDatas":[{"Id":"Wash","IsLocked":false,"Level":1},{"Id":"Paint","IsLocked":false,"Level":0}]})")
        << "a zone without a record is registered once the file holds any";
}

// Making a zone when no save file exists must not create one. The file first appears at LevelUp
// and takes the lock flag as it stands then.
TEST_F(ZoneFixture, AFreshInstallRegistersNoZoneUntilItsFirstLevelUp) {
    StartZoneRun();
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({10}, {money})}));
    EXPECT_FALSE(std::filesystem::exists(ZoneFile()));
    EXPECT_EQ(zoneLog->loads, 0);
    zone.SetIsLocked(true);
    zone.LevelUp(false);
    EXPECT_EQ(ReadFile(ZoneFile()), R"({"zoneSaveDatas":[{"Id":"Wash","IsLocked":true,"Level":1}]})");

    // The saved lock flag is never applied.
    StartZoneRun();
    UnlockZone& again = MakeZone("Wash", Prices({Costs({10}, {money})}));
    EXPECT_EQ(again.Level(), 1);
    EXPECT_FALSE(again.IsLocked());
}

// SetIsLocked and SetActive take effect inside the call, as the checks right after them run
// without a frame between. Finding the player again after the unlock does take frames.
TEST_F(ZoneFixture, LockingWhilePayingStopsThePaymentAndDropsThePlayer) {
    StartZoneRun(1000);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({1000}, {money})}), 10);
    Enter(zone);
    Frame(14);  // two instalments
    ASSERT_TRUE(zone.IsPaying(*player));
    zone.SetIsLocked(true);
    EXPECT_FALSE(zone.IsPaying(*player));
    EXPECT_FALSE(zone.Contains(player));
    EXPECT_EQ(zoneLog->exits, 1);
    // Read after the lock, so that the comparison below catches even one late step.
    const float paid = zone.Account()->Get(money);
    Frame(60);
    EXPECT_EQ(zone.Account()->Get(money), paid) << "nothing moves into a locked zone";

    // Unlocking with the player still inside registers him afresh.
    zone.SetIsLocked(false);
    Frame(3);
    EXPECT_TRUE(zone.Contains(player));
    EXPECT_TRUE(zone.IsPaying(*player));

    // Deactivation drops him the same way.
    zone.SetActive(false, false);
    EXPECT_FALSE(zone.Contains(player));
    EXPECT_EQ(zoneLog->exits, 2);
}

// Costs pairs amounts with currencies by position: 100 money and 20 gems. Each price is settled on
// its own, so the money goes in while the gems are missing, and the routine then ends because
// nothing more can be paid.
TEST_F(ZoneFixture, ALevelIsPaidOnlyWhenEveryOneOfItsPricesIs) {
    StartZoneRun(500);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({100, 20}, {money, gems})}));
    Enter(zone);
    Frame(30);
    EXPECT_EQ(zone.Account()->Get(money), 100);
    EXPECT_EQ(zone.Level(), 0) << "no gems paid yet";
    EXPECT_FALSE(zone.IsPaying(*player));

    Leave();
    Frame(3);
    // Slot 0 of an account is money and slot 1 is gems. Of these 50 gems 20 are due, which leaves
    // the 30 checked below.
    player->account->Store(1, 50);
    Enter(zone);
    Frame(30);
    EXPECT_EQ(zone.Level(), 1);
    EXPECT_EQ(player->account->Get(money), 400) << "money already paid is not paid again";
    EXPECT_EQ(player->account->Get(gems), 30);
}

// Levels index the table from 0, so level 3 is the first one past three entries. There both flows
// list no prices and take no money. They part in CheckCurrentCondition: ByLevels reports Ended
// with either balance, while the looping flow compares the account with the last entry, so 0 gives
// False and 3 gives True.
TEST_F(ZoneFixture, PriceTablesEndOrLoopAsTheirFlowSays) {
    StartZoneRun(10);
    std::vector<Level> table{Costs({1}, {money}), Costs({2}, {money}), Costs({3}, {money})};
    struct Case {
        Flow flow;
        EReturnCondition pastTheEnd;
    };
    for (Case c : {Case{Flow::ByLevels, EReturnCondition::Ended},
                   Case{Flow::ByLevelsWithLoopOnLastCondition, EReturnCondition::False}}) {
        auto& prices = Prices(table, c.flow);
        UnlockZone& zone = MakeZone("Zone" + std::to_string(int(c.flow)), prices, 100, 10.0f * (int(c.flow) + 1));
        zone.SetLevel(3);
        UnlockConditionsByPriceData::UnlockPriceConditionArgs args(player, &zone, 100);
        EXPECT_TRUE(prices.GetPrices(zone).empty());
        EXPECT_EQ(prices.TryExecute(args), EReturnCondition::False) << "no payment past the table";
        EXPECT_EQ(prices.CheckCurrentCondition(args), c.pastTheEnd) << "the loop reads the last entry, 3";
        zone.Account()->Store(0, 3);
        EXPECT_EQ(prices.CheckCurrentCondition(args),
                  c.flow == Flow::ByLevels ? EReturnCondition::Ended : EReturnCondition::True);
    }
    EXPECT_EQ(player->account->Get(money), 10);

    // Half a unit: the instalment is raised to 1, pays the half and ends the level.
    auto& half = Prices({Costs({0.5f}, {money})});
    UnlockZone& zone = MakeZone("Half", half, 100, 50);
    UnlockConditionsByPriceData::UnlockPriceConditionArgs args(player, &zone, 100);
    EXPECT_EQ(half.TryExecute(args), EReturnCondition::Ended);
    EXPECT_EQ(player->account->Get(money), 9.5f);
    EXPECT_EQ(zoneLog->lefts, (std::vector<int>{0}));
}

// TryExecute is called without entering the zone, so the result is the condition's own and not the
// routine's. A balance of 0 must not be logged as a payment of nothing.
TEST_F(ZoneFixture, ACollecterWithNoMoneyPaysNothingAndSeesNothing) {
    StartZoneRun(0);
    auto& prices = Prices({Costs({100}, {money})});
    UnlockZone& zone = MakeZone("Wash", prices);
    UnlockConditionsByPriceData::UnlockPriceConditionArgs args(player, &zone, 100);
    EXPECT_EQ(prices.TryExecute(args), EReturnCondition::False);
    EXPECT_TRUE(zoneLog->lefts.empty());
    EXPECT_EQ(zone.Account()->Get(money), 0);
}

// With no exit to tell it, the zone has to forget the player by itself. If it still held him, he
// would not count as a new arrival after the switch back on, and payment would not restart.
TEST_F(ZoneFixture, AZoneSwitchedOffAndOnTakesPaymentFromThePlayerStillInside) {
    StartZoneRun(1000);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({1000}, {money})}), 10);
    Enter(zone);
    Frame(8);
    ASSERT_GT(zone.Account()->Get(money), 0);
    zone.GetObject().SetActive(false);  // its routines end and no exit comes
    Frame(3);
    EXPECT_FALSE(zone.Contains(player));
    const float paid = zone.Account()->Get(money);
    zone.GetObject().SetActive(true);
    Frame(20);
    EXPECT_GT(zone.Account()->Get(money), paid) << "met afresh, the player pays on";
}

// The file is written before the run starts, so that the zone finds its record when it is made. As
// an index, -3 would fall before the start of the price table; read as 0, it puts the price of 10
// on sale.
TEST_F(ZoneFixture, ANegativeSavedLevelReadsAsZero) {
    WriteFile(ZoneFile(), R"({"zoneSaveDatas":[{"Id":"Wash","IsLocked":false,"Level":-3}]})");
    StartZoneRun(100);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({10}, {money})}));
    EXPECT_EQ(zone.Level(), 0);
    Enter(zone);
    Frame(10);
    EXPECT_EQ(zone.Level(), 1) << "the first level is on sale";
}

// Two counts are compared: interstitials shown, which must stay at one, and Wash_LvlUp events,
// which come with both level-ups and carry the new level as their value.
TEST_F(ZoneFixture, ALevelUpIsReportedAndOnlyAPaidOneAsksForAnInterstitial) {
    StartZoneRun(100);
    auto services = std::make_unique<FakeServices>();
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    BriskTools::PylonManager::Analytics::SetLevel(1);
    BriskTools::PylonManager::Analytics::ProgressionStart();
    Engine::SceneObject::Create("Ads").AddComponent<BriskTools::PylonManager::Advertisement>();
    // The value has to be in place before OnRemoteConfigsUpdated is called, since that call makes
    // the ads take it up.
    BriskTools::PylonManager::AdvertisementRemoteValues::Get()._firstInterAt = 0;
    BriskTools::PylonManager::Advertisement::OnRemoteConfigsUpdated();  // no first-ad delay
    Frame(130);                                                         // the ads have seen one ready
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({10}, {money}), Costs({1000}, {money})}));
    Enter(zone);
    // 10 of the 100 pays for level 1. The 90 left cannot cover 1000, so level 2 comes from the
    // direct call below and not from a payment.
    Frame(10);
    ASSERT_EQ(zone.Level(), 1);
    EXPECT_EQ(services->shown, std::vector<std::string>{"interstitial:Wash"});
    services->Finish(true);

    zone.LevelUp(true);  // bought with a video
    EXPECT_EQ(services->shown.size(), 1u);
    std::vector<std::optional<float>> levels;
    for (size_t i = 0; i < services->designs.size(); ++i)
        if (services->designs[i] == "Wash_LvlUp") levels.push_back(services->designValues[i]);
    EXPECT_EQ(levels, (std::vector<std::optional<float>>{1.0f, 2.0f}));
}

// The gameplay view trails the player from above on the +Z side. However
// long the payment, no flying note passes in front of him: each is either
// over his head on the screen or behind his body.
TEST_F(ZoneFixture, APaymentsNotesNeverHideThePayer) {
    struct Case {
        const char* where;
        Engine::Vector3 at;  // the payer, in the zone of 2.6 at the origin
    };
    for (const Case& c : {Case{"in the middle", {0, 0, 0}}, Case{"on the far edge", {0, 0, -1.2f}},
                          Case{"on the near edge", {0.8f, 0, 1.2f}}}) {
        SCOPED_TRACE(c.where);
        // Without this, the second case would load Wash at level 1 from the first, past its
        // one-entry table, and no notes would fly.
        ClearData();
        StartZoneRun(1000);
        Engine::SceneObject& eye = Engine::SceneObject::Create("CameraManager");
        eye.SetTag(Engine::Camera::MainTag);
        Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
        eye.GetTransform().SetPosition(c.at + Engine::Vector3(0, 16, 13));
        eye.GetTransform().SetForward(-Engine::Vector3(0, 16, 13));
        UnlockZone& zone = MakeZone("Wash", Prices({Costs({1000}, {money})}), 5);
        MovePlayer(c.at);
        // His outline on the screen, from his feet to the top of a cap.
        const Engine::Vector3 feet = camera.WorldToScreenPoint(c.at);
        const Engine::Vector3 head = camera.WorldToScreenPoint(c.at + Engine::Vector3(0, 1.9f, 0));
        const float halfWidth = std::abs(camera.WorldToScreenPoint(c.at + Engine::Vector3(0.6f, 0, 0)).x - feet.x);
        int notesSeen = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Frame();
            std::vector<Engine::MeshRenderer*> notes;
            rt->Scenes().FindObjectsOfType(notes);
            // Each MeshRenderer found is taken for a note, so the scene must hold no other mesh.
            for (Engine::MeshRenderer* note : notes) {
                const Engine::Vector3 p = note->GetTransform().Position();
                const Engine::Vector3 seen = camera.WorldToScreenPoint(p);
                ++notesSeen;
                // How high on him it shows, 0 at his feet and 1 at his cap, and his depth there.
                const float up = (seen.y - feet.y) / (head.y - feet.y);
                const bool overHim = std::abs(seen.x - feet.x) < halfWidth && up > 0 && up < 1;
                // A smaller z is nearer the eye. His depth is taken on a straight line from feet
                // to head: with the eye 16 up and 13 back, the feet are about 20.6 away along the
                // view and the head about 19.1, so halfway up him a note nearer than about 19.9 is
                // in front.
                EXPECT_FALSE(overHim && seen.z < feet.z + up * (head.z - feet.z))
                    << "a note at (" << p.x << ", " << p.y << ", " << p.z << ") in front of him, frame " << frame;
            }
        }
        // A note is counted once per frame, so ten frames in the air add ten. Without this check
        // the test would also pass with no notes at all.
        EXPECT_GT(notesSeen, 100) << "the notes flew";
        EXPECT_EQ(zone.Level(), 1);
    }
}
