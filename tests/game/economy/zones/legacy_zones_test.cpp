// The legacy zones: a VaultCharacter waiting in one pays it in whole stacks
// until it is unlocked for good; the unlock is kept in a file of their own,
// read on first use, and survives the zone going away with its scene.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault_displays.h"
#include "game/economy/zones/legacy/unlock_zone_old.h"
#include "game/economy/zones/legacy/zone_utils_old.h"
#include "tests/game/economy/vault/money_fixture.h"

namespace {

using BriskTools::UnlockZone::UnlockZone_OLD;
using BriskTools::UnlockZone::ZoneUtils_OLD;
using BriskTools::Vault::VaultCharacter;

struct LegacyZoneTest : GameTests::MoneyFixture {
    VaultCharacter* walker = nullptr;
    // The object of the latest zone only: a second MakeZone points it at a new one.
    Engine::SceneObject* shed = nullptr;
    // What is still owed after each stack, in the order paid.
    std::vector<int> lefts;

    // Its own name keeps it apart from SaveZone.save in the same folder.
    std::filesystem::path LegacyFile() const { return data / "SaveZone_OLD.save"; }

    /// A run with a character far away holding `money`.
    void StartLegacyRun(float money = 0) {
        StartMoneyRun();
        auto& o = Engine::SceneObject::Create("Walker");
        // Far from the zones at x 0 and 10, so nothing is paid before a test calls Enter.
        o.GetTransform().SetPosition(Engine::Vector3(100, 0, 100));
        o.SetActive(false);
        o.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
        walker = &o.AddComponent<VaultCharacter>();
        walker->_id = "Walker";
        o.SetActive(true);
        Frame();  // starts: the account is open
        // With 0 the account is left just as it was opened.
        if (money > 0) walker->Account()->Store(0, money);
        lefts.clear();
    }
    /// A zone at x priced `price` in money, paying stacks of `percent` every 0.1 s after 0.1 s of waiting.
    UnlockZone_OLD& MakeZone(const std::string& id, float price, float percent, float x = 0) {
        auto& o = Engine::SceneObject::Create(id);
        o.GetTransform().SetPosition(Engine::Vector3(x, 0, 0));
        o.SetActive(false);
        o.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vector3(2, 1, 2));
        shed = &Engine::SceneObject::Create("Shed");
        // Starts hidden, so finding it active later shows that the unlock switched it on.
        shed->SetActive(false);
        auto& zone = o.AddComponent<UnlockZone_OLD>();
        // The id is the key of the zone's record in the save file, so a zone made with the same id
        // in a later run picks up the same unlock.
        zone._account->Id = id;
        zone._unlockPrice = {{money, price}};
        zone._stackPourcent = percent;
        zone._enterTimer = 0.1f;
        // A flat curve gives the same pause between all stacks, which keeps the number of frames a
        // test needs easy to work out.
        zone._paymentCurve = Engine::AnimationCurve::Constant(0, 1, 0.1f);
        zone._objToUnlock = shed;
        zone.OnCharacterPaid.Add(&zone, [this](BriskTools::Vault::Currency&, int left) { lefts.push_back(left); });
        o.SetActive(true);
        Frame();
        return zone;
    }
    // Only moves him; the zone notices in the frames that follow, so a test runs some before
    // checking.
    void Enter(const UnlockZone_OLD& z) { walker->GetTransform().SetPosition(z.GetTransform().Position()); }
};

TEST_F(LegacyZoneTest, PaysInWholeStacksAndUnlocksIntoAFileOfItsOwn) {
    // The current zones' file is another layout, and is left alone.
    const std::string current = R"({"zoneSaveDatas":[{"Id":"Wash","IsLocked":false,"Level":2}]})";
    WriteFile(data / "SaveZone.save", current);
    // Four stacks of 3 make 12, which leaves 6 of the 18.
    StartLegacyRun(18);
    UnlockZone_OLD& zone = MakeZone("Shed", 12, 25);  // stacks of 3
    EXPECT_FALSE(shed->ActiveSelf());
    Enter(zone);
    // Two seconds: the wait and four stacks take about 0.5 s, and the rest would show any payment
    // made after the unlock.
    Frame(120);
    EXPECT_EQ(lefts, (std::vector<int>{9, 6, 3, 0}));
    EXPECT_TRUE(zone.Unlock());
    EXPECT_TRUE(shed->ActiveSelf());
    // With its collider off the zone takes no more money from a character still standing there.
    EXPECT_FALSE(zone.GetComponent<Engine::Collider>()->Enabled());
    EXPECT_FLOAT_EQ(walker->Account()->Get(money), 6);
    // Compared whole, as later runs read these key names back; the level stays 0 even when
    // unlocked.
    EXPECT_EQ(ReadFile(LegacyFile()), R"({"zoneSaveDatas":[{"id":"Shed","unlock":true,"level":0}]})");
    EXPECT_EQ(ReadFile(data / "SaveZone.save"), current);
}

TEST_F(LegacyZoneTest, OnlyWholeStacksMoveAndTheLastMayGoPastThePrice) {
    struct Case {
        const char* name;
        float money, price, percent, zoneEnds, walkerEnds;
        bool unlocked;
    };
    // Traced: 50% of 10 is a stack of 5, more than the 4 he has. 40% is 4, so 4, 8, 12 passes the
    // price on the third stack and takes 12 of 30. 1% would be 0.1 and is raised to 1, so five
    // stacks use up his 5 and the zone stays locked.
    for (const Case& c : {Case{"less than a stack pays nothing", 4, 10, 50, 0, 4, false},
                          Case{"the last stack overshoots", 30, 10, 40, 12, 18, true},
                          Case{"a stack is at least 1", 5, 10, 1, 5, 0, false}}) {
        SCOPED_TRACE(c.name);
        StartLegacyRun(c.money);
        UnlockZone_OLD& zone = MakeZone("Shed", c.price, c.percent);
        Enter(zone);
        Frame(120);
        EXPECT_FLOAT_EQ(zone.Account()->Get(money), c.zoneEnds);
        EXPECT_FLOAT_EQ(walker->Account()->Get(money), c.walkerEnds);
        EXPECT_EQ(zone.Unlock(), c.unlocked);
        // All cases use the id "Shed", so a saved unlock or balance would otherwise carry over
        // into the next one.
        ClearData();
    }
}

TEST_F(LegacyZoneTest, TheUnlockOutlivesTheSceneAndIsReadOnFirstUse) {
    StartLegacyRun(100);
    // At 100 percent one stack pays the whole price.
    UnlockZone_OLD& zone = MakeZone("Shed", 10, 100);
    // Ten units away, so the walker in the first zone does not touch it. It stays locked, which
    // shows that the file records locked zones too.
    MakeZone("Barn", 50, 100, 10);
    Enter(zone);
    Frame(30);
    ASSERT_TRUE(zone.Unlock());
    // The scene goes: the zones are unregistered, their records stay.
    zone.GetObject().Destroy();
    // Gives the destruction a frame to take effect before the registered zones are counted.
    Frame();
    // Only "Barn" is still registered, while the file goes on listing both.
    EXPECT_EQ(ZoneUtils_OLD::Zones().size(), 1u);
    EXPECT_EQ(ReadFile(LegacyFile()),
              R"({"zoneSaveDatas":[{"id":"Shed","unlock":true,"level":0},{"id":"Barn","unlock":false,"level":0}]})");

    // He has no money and never enters, so an unlocked zone in this run can only come from the
    // file.
    StartLegacyRun();
    UnlockZone_OLD& again = MakeZone("Shed", 10, 100);
    EXPECT_TRUE(again.Unlock()) << "the first zone of the run reads the file";
    EXPECT_TRUE(shed->ActiveSelf());
    EXPECT_FALSE(again.GetComponent<Engine::Collider>()->Enabled());
}

}  // namespace

#include "engine/camera/screen.h"
#include "game/economy/zones/legacy/visual_zone_old.h"

namespace {

struct LegacyZonesSampleTest : GameTests::GameFixture {
    LegacyZonesSampleTest() {
        // A symlink cannot be made over an existing path, so the folder goes first; if it is
        // already a link, remove_all deletes the link and not what it points to. The restart then
        // runs on the linked content.
        std::filesystem::remove_all(content);
        std::filesystem::create_directory_symlink(GARAGE_CONTENT_DIR, content);
        Restart();
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(96);
    }
};

TEST_F(LegacyZonesSampleTest, TheWalkerCollectsTheNotesAndBuysAPad) {
    auto boot = rt->Scenes().LoadBoot("LegacyZonesSample");
    Frame(5);
    // A failed load can be done as well, so both flags are checked.
    ASSERT_TRUE(boot->done && !boot->failed);
    std::vector<BriskTools::UnlockZone::VisualZone_OLD*> visuals;
    rt->Scenes().FindObjectsOfType(visuals);
    ASSERT_EQ(visuals.size(), 2u);
    auto* walker = rt->Scenes().FindObjectOfType<VaultCharacter>();
    ASSERT_NE(walker, nullptr);
    BriskTools::UnlockZone::VisualZone_OLD* shed = nullptr;
    // Picked by name, since the search promises no order.
    for (auto* v : visuals)
        if (v->Zone()->GetObject().Name() == "ShedZone") shed = v;
    ASSERT_NE(shed, nullptr);
    ASSERT_EQ(shed->PriceRows().size(), 1u);
    auto* price = shed->PriceRows()[0]->GetObject().GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(price->GetText(), "20<sprite name=BanknoteIcon>");

    // Up the path over the notes, then onto the shed's pad.
    for (float z = 0; z < 5; z += 0.25f) {
        // Quarter steps with three frames each let the notes' triggers see him pass; one jump to
        // the end would skip them.
        walker->GetTransform().SetPosition({0, 0, z});
        Frame(3);
    }
    Frame(60);
    // 20 is the shed's price, so this must hold before the purchase below can work.
    EXPECT_GE(walker->Account()->Get(0), 20) << "the notes are collected";
    walker->GetTransform().SetPosition(shed->Zone()->GetTransform().Position());
    Frame(240);
    EXPECT_TRUE(shed->Zone()->Unlock());
    EXPECT_FALSE(shed->GetObject().ActiveSelf()) << "the pad gives way";
    // Searched for rather than compared whole, as the sample has a second zone that may have a
    // record too.
    EXPECT_NE(ReadFile(data / "SaveZone_OLD.save").find(R"({"id":"LegacyZonesSample_Shed","unlock":true)"),
              std::string::npos);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
