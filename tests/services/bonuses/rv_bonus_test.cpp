// The bonus pickups as the player meets them: the two trigger modes, the
// lifetime that stands still under the offer, the offer that pays once for
// a watched video and nothing otherwise, the spots and the magnet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/text.h"
#include "game/economy/vault/collectible.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/bonuses/bonus_spot_container.h"
#include "services/bonuses/magnet_collecter.h"
#include "services/bonuses/money_rv_bonus.h"
#include "tests/services/bonuses/bonus_fixture.h"

namespace {

using Garage::RVBonus;
using BonusType = Garage::RVBonus::BonusType;
// Pickups sit at kOn unless a test places them elsewhere, and kAway, 8 units along x, counts as
// having left them.
const Engine::Vector3 kOn{0, 0, 0};
const Engine::Vector3 kAway{8, 0, 0};

// Adds to the fixture a record of what the pickups report and readers for the offer's labels.
struct PickupTest : GameTests::BonusFixture {
    std::vector<BonusType> triggered;
    // The list is shared by all pickups heard and holds the kinds in the order they were
    // triggered, so a test that boots more than once has to clear it between rounds.
    void Hear(RVBonus& bonus) {
        bonus.BonusTriggered.Add(&bonus, [this](BonusType t) { triggered.push_back(t); });
    }
    std::string Shown(const char* name) { return Find<Engine::Text>(*Offer(), name)->GetText(); }
    // The text's parent is what gets hidden, so the test asks for the parent's own flag; the
    // text's own flag would not tell.
    bool TimerShown() {
        return Find<Engine::Text>(*Offer(), "time")->GetTransform().Parent()->GetObject().ActiveSelf();
    }
};

}  // namespace

TEST_F(PickupTest, StandingStillOnItOpensTheOfferOnceAndAgainOnlyAfterLeaving) {
    Boot();
    // The third argument picks the trigger mode. With true the offer waits until the player stops,
    // with false walking onto the pickup is enough, as the next test shows.
    RVBonus& car = Place("Car", kOn, true);
    car.Display(30);
    Frame();

    Press();  // walking across it
    WalkTo(kOn, 20);
    EXPECT_FALSE(OfferUp());
    Release();  // and stopping
    Frame(3);
    ASSERT_TRUE(OfferUp());
    EXPECT_TRUE(player->IsLocked());
    EXPECT_EQ(Shown("title"), " COINS");
    EXPECT_EQ(Shown("time"), "2 MIN");  // the player's 120 s of speed

    CloseOffer();
    EXPECT_FALSE(player->IsLocked());
    // Two seconds are longer than the one-second wait the next test checks, so what holds the
    // offer back here is that he has not left, not the time.
    Seconds(2);
    EXPECT_FALSE(OfferUp()) << "still standing there: not again";

    WalkTo(kAway);
    WalkTo(kOn);
    EXPECT_TRUE(OfferUp()) << "back on it after leaving";
}

TEST_F(PickupTest, WalkingOntoItOpensTheOfferAndNotAgainWithinASecondOfItsClosing) {
    Boot();
    auto& chest = Place<Garage::MoneyRVBonus>("Chest", kOn, false);
    chest.Display(30);
    Press();
    WalkTo(kOn);
    ASSERT_TRUE(OfferUp()) << "no need to stop";
    EXPECT_EQ(Shown("title"), "250 COINS");
    EXPECT_FALSE(TimerShown());

    CloseOffer();
    // These frames and both walks must together take less than a second, or the step back on would
    // rightly open the offer.
    Frame(10);
    WalkTo(kAway);
    WalkTo(kOn);
    EXPECT_FALSE(OfferUp()) << "within a second of its closing";
    // He steps off before the second passes, so that the last walk is a new entry made after the
    // wait.
    WalkTo(kAway);
    Seconds(1);
    WalkTo(kOn);
    EXPECT_TRUE(OfferUp());
}

TEST_F(PickupTest, TheLifetimeStandsStillWhileTheOfferIsUp) {
    Boot();
    RVBonus& car = Place("Car", kOn);
    car.Display(30);
    Seconds(5);
    WalkTo(kOn);
    ASSERT_TRUE(OfferUp());
    Seconds(20);
    CloseOffer();
    WalkTo(kAway);
    // 5 s before the offer and 24 s after it make 29 of the 30, and the next 2 s go past the end.
    // Had the 20 s under the offer counted, 25 would be gone at closing and the pickup would end
    // long before this check.
    Seconds(24);  // 30 s of closed-offer time come about 50 s after the display
    EXPECT_TRUE(car.IsActive());
    Seconds(2);
    EXPECT_FALSE(car.IsActive());
    // The pickup stops being active first, and its object gets another half second to be switched
    // off.
    Seconds(0.5f);
    EXPECT_FALSE(car.GetObject().ActiveSelf());
}

TEST_F(PickupTest, AWatchedVideoPaysOnceFreesThePlayerAndTakesThePickupAway) {
    Boot();
    auto& chest = Place<Garage::MoneyRVBonus>("Chest", kOn);
    Hear(chest);
    chest.Display(30);
    WalkTo(kOn);
    ASSERT_TRUE(OfferUp());
    Watch();
    EXPECT_EQ(Money(), 250);
    // Comparing the whole list also proves that the event came exactly once.
    EXPECT_EQ(triggered, std::vector<BonusType>{BonusType::Money});
    EXPECT_FALSE(OfferUp());
    EXPECT_FALSE(player->IsLocked());
    EXPECT_FALSE(chest.IsActive());
    // The player still stands on the spot, so these seconds would show a second payment or an
    // offer that opens again.
    Seconds(3);
    EXPECT_EQ(Money(), 250);
    EXPECT_FALSE(OfferUp());
}

TEST_F(PickupTest, AClosedFailedOrMissingVideoPaysNothingAndTheClosedOfferFreesThePlayer) {
    struct Case {
        const char* name;
        bool ready;
        bool answer;  // what the video answers, when one plays
    };
    for (const Case& c : {Case{"closed early", true, false}, Case{"none to play", false, false}}) {
        SCOPED_TRACE(c.name);
        Boot(false);
        // A run begun with StartRun gets fresh fake services with each ad kind ready, so the
        // readiness has to be set after Boot and again in each round.
        services->ready[Engine::AdKind::RewardedVideo] = c.ready;
        auto& chest = Place<Garage::MoneyRVBonus>("Chest", kOn);
        Hear(chest);
        chest.Display(30);
        WalkTo(kOn);
        ASSERT_TRUE(OfferUp());
        Watch();
        // The fake keeps a callback when an ad was shown and not answered at once. With no video
        // ready there may be nothing to finish.
        if (services->pending) services->Finish(c.answer);
        Frame();
        EXPECT_EQ(Money(), 0);
        EXPECT_TRUE(OfferUp()) << "the player closes it himself";
        EXPECT_TRUE(player->IsLocked());
        CloseOffer();
        EXPECT_FALSE(player->IsLocked());
        EXPECT_TRUE(chest.IsActive());
        EXPECT_TRUE(triggered.empty());
        // The list belongs to the test and outlives the Boot of the next round, so a failure in
        // one case is not reported again in the other.
        triggered.clear();
    }
}

// Two pickups under the player: one offer at a time, each video paying its own.
TEST_F(PickupTest, AnOfferDoesNothingWhileTheOfferScreenIsUp) {
    Boot();
    auto& first = Place<Garage::MoneyRVBonus>("Chest", kOn, false);
    // The chests lie 0.5 apart and the player stops halfway, inside both triggers at once.
    auto& second = Place<Garage::MoneyRVBonus>("Chest", {0.5f, 0, 0}, false);
    first.Display(30);
    second.Display(30);
    WalkTo({0.25f, 0, 0});
    ASSERT_TRUE(OfferUp());
    // One listener means that the chest behind the open offer alone waits for the video. With two,
    // a single video would pay 500.
    EXPECT_EQ(Offer()->RewardedVideoSuccessEvent.Count(), 1u);
    Watch();
    EXPECT_EQ(Money(), 250) << "one video, one chest";
    // Five frames are well within a second of the closing, so the wait after an offer belongs to
    // each pickup and does not hold back the other chest.
    Frame(5);
    ASSERT_TRUE(OfferUp()) << "he still stands on the other one";
    Watch();
    EXPECT_EQ(Money(), 500);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    Seconds(1);
    EXPECT_FALSE(player->IsLocked());

    // A screen shown by another offer keeps a pickup from locking the player.
    auto& third = Place<Garage::MoneyRVBonus>("Chest", {5, 0, 0}, false);
    third.Display(30);
    // Shown by the test itself, the screen has no pickup listening, so the video watched below
    // leaves the money at 500.
    Offer()->Show();
    Frame();
    WalkTo({5, 0, 0});
    EXPECT_FALSE(player->IsLocked());
    EXPECT_EQ(Offer()->RewardedVideoSuccessEvent.Count(), 0u);
    Watch();
    EXPECT_EQ(Money(), 500);
}

TEST_F(PickupTest, TimedKindsAreUnavailableWhileTheirBonusRuns) {
    Boot();
    struct Case {
        const char* name;
        const char* timer;
    };
    // The car's 120 s read as minutes, while the magnet's 60 stay in seconds and do not become 1
    // MIN.
    for (const Case& c : {Case{"Car", "2 MIN"}, Case{"Magnet", "60 SEC"}}) {
        SCOPED_TRACE(c.name);
        RVBonus& bonus = Place(c.name, kOn);
        bonus.Display(30);
        EXPECT_TRUE(bonus.IsAvailable());
        WalkTo(kOn);
        ASSERT_TRUE(OfferUp());
        EXPECT_EQ(Shown("time"), c.timer);
        Watch();
        Frame(10);
        EXPECT_FALSE(bonus.IsAvailable()) << "its gauge runs";
        // A chest has no running time, so it stays available while a timed bonus runs.
        EXPECT_TRUE(Place("Chest", kAway).IsAvailable());
        // Leaving makes the next round's walk a new entry onto the pickup placed there.
        WalkTo(kAway);
    }
    EXPECT_GT(player->SpeedRatio(), 1);
    EXPECT_TRUE(player->IsMagnetBonusActive());
    // 61 s outlast the magnet's 60 but not the car's 2 minutes, so the magnet alone is checked.
    Seconds(61);
    EXPECT_TRUE(Place("Magnet", kAway).IsAvailable()) << "its gauge is full and gone";
    EXPECT_FALSE(player->IsMagnetBonusActive());
}

TEST_F(PickupTest, ASpotTakesANewPickupOnlyThreeSecondsAfterItsLastOneLeft) {
    // The second argument is spliced into the scene's list of objects, which is why it begins with
    // a comma.
    Boot(true, R"(, {"name": "Spots", "components": [{"type": "Garage.BonusSpotContainer"}], "children": [
        {"name": "A", "position": [3, 0, 0], "components": [{"type": "Garage.BonusSpot"}]},
        {"name": "B", "position": [6, 0, 0], "components": [{"type": "Garage.BonusSpot"}]}]})");
    auto* spots = rt->Scenes().FindObjectOfType<Garage::BonusSpotContainer>();
    ASSERT_NE(spots, nullptr);
    // Joins the names of the free spots in list order, so the order is checked along with the
    // members.
    auto names = [&] {
        std::string s;
        for (auto& spot : spots->RVSpots()) s += spot->GetObject().Name();
        return s;
    };
    EXPECT_EQ(names(), "AB");
    Garage::BonusSpot& a = *Find<Garage::BonusSpot>(*spots, "A");
    RVBonus& chest = Place("Chest", {3, 0, 0});
    a.SetBonus(chest);
    chest.Display(30);
    EXPECT_EQ(names(), "B");
    EXPECT_EQ(a.ActiveBonus(), &chest);

    chest.Hide(true);
    EXPECT_EQ(a.ActiveBonus(), nullptr);
    Seconds(2.9f);
    EXPECT_EQ(names(), "B");
    EXPECT_FALSE(a.IsFree());
    // 2.9 s were too short and 3.1 are enough. The freed spot joins the end of the list, hence BA.
    Seconds(0.2f);
    EXPECT_EQ(names(), "BA");
    EXPECT_TRUE(a.IsFree());

    // A spot whose pickup hides while the lane is away comes back free with it.
    a.SetBonus(chest);
    spots->GetObject().SetActive(false);
    chest.Hide(true);
    Seconds(4);
    spots->GetObject().SetActive(true);
    // No frame has run since the container came back, so A must be free at once, and the list is
    // in child order again.
    EXPECT_EQ(names(), "AB");
}

TEST_F(PickupTest, TheMagnetPullsMoneyInItsSphereAndLetsGoOfWhatLeavesOrIsDestroyed) {
    Boot();
    constexpr int kMoney = BriskTools::Vault::Vault::MoneyLayer;
    auto& o = Engine::SceneObject::Create("Magnet", &player->GetTransform());
    // Kept off until its fields are filled in; the bonus switches it on.
    o.SetActive(false);
    auto& sphere = o.AddComponent<Engine::SphereCollider>();
    auto& trigger = o.AddComponent<Garage::TriggerEvent>();
    // The trigger takes a mask with one bit per layer, not the layer's number.
    trigger.SetTriggerWithLayers(1u << kMoney);
    auto& magnet = o.AddComponent<Garage::MagnetCollecter>();
    magnet._trigger = &trigger;
    magnet._collider = &sphere;
    magnet._magnetRadius = 5;
    magnet._magnetIntensity = 1;
    magnet._visual = &Engine::SceneObject::Create("Look", &o.GetTransform());
    player->_magnetCollecter = &magnet;
    auto item = [&](const char* name, Engine::Vector3 at) -> Engine::SceneObject& {
        auto& i = Engine::SceneObject::Create(name);
        i.SetLayer(kMoney);
        i.GetTransform().SetPosition(at);
        i.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
        return i;
    };
    Engine::SceneObject& near = item("Near", {23, 0.5f, 20});
    Engine::SceneObject& far = item("Far", {40, 0.5f, 20});

    player->BonusMagnet();
    Frame(3);
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_TRUE(magnet._visual->ActiveSelf());
    ASSERT_EQ(magnet.Collectibles().size(), 1u);
    Frame(30);
    // Near began at 23, so it was pulled by more than one unit, while Far at 40 lies outside the
    // radius of 5 and must not move at all.
    EXPECT_LT(near.GetTransform().Position().x, 22.0f);
    EXPECT_EQ(far.GetTransform().Position().x, 40);

    // Taken out of the sphere, it stays where it is put.
    near.GetTransform().SetPosition({35, 0.5f, 20});
    Frame(3);
    EXPECT_TRUE(magnet.Collectibles().empty());
    Frame(30);
    EXPECT_EQ(near.GetTransform().Position().x, 35);

    // Destroyed inside it, it is dropped from the list.
    Engine::SceneObject& doomed = item("Doomed", {22, 0.5f, 20});
    Frame(3);
    ASSERT_EQ(magnet.Collectibles().size(), 1u);
    doomed.Destroy();
    Frame(3);
    EXPECT_TRUE(magnet.Collectibles().empty());

    player->EndMagnetBonus();
    EXPECT_FALSE(o.ActiveSelf());
    // ActiveSelf reads the child's own flag, so switching off the parent would not be enough to
    // pass this.
    EXPECT_FALSE(magnet._visual->ActiveSelf());
}
