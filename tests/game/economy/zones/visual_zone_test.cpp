// The zone's look: price rows that show what is left to pay, and its label.
#include "game/economy/zones/visual_zone.h"
#include "engine/content/content.h"
#include "tests/game/economy/zones/zone_fixture.h"

using namespace GameTests;
using BriskTools::UnlockZone::VisualZone;

namespace {
// The pointers belong to the current run: StartVisualRun sets the row template and Dress the other
// two. A test that restarts must call both again before using them, and after a second Dress only
// the later label can be reached here.
struct VisualZoneFixture : ZoneFixture {
    Engine::SceneObject* rowTemplate = nullptr;
    Engine::Text* label = nullptr;
    Engine::SceneObject* levelDisplay = nullptr;

    /// A zone run whose boot scene holds an inactive price row to copy.
    void StartVisualRun(float money) {
        WriteFile(content / "scenes" / "Row.json", R"({"objects": [
            {"name": "Row", "active": false, "components": [
               {"type": "PriceRender", "fields": {"_priceText": {"$ref": "text"}}}],
             "children": [{"name": "Text", "id": "text", "components": [{"type": "Engine.Text"}]}]}]})");
        StartZoneRun(money);
        rt->Scenes().LoadBoot("Row");
        Frame(1);
        std::vector<PriceRender*> found;
        // The row is inactive, so the search has to include inactive objects. If the assertion
        // below fails, it leaves only this helper and the calling test goes on without a new
        // rowTemplate.
        rt->Scenes().FindObjectsOfType<PriceRender>(found, true);
        ASSERT_EQ(found.size(), 1u);
        rowTemplate = &found[0]->GetObject();
    }
    /// The zone's pad: a label shown while closed and a parent of the rows.
    VisualZone& Dress(UnlockZone& zone) {
        Engine::SceneObject& o = Engine::SceneObject::Create("Visual");
        // The object stays off until the fields are set, so that the component goes active with
        // its zone, label and row template in place.
        o.SetActive(false);
        o.GetTransform().SetParent(&zone.GetTransform(), false);
        levelDisplay = &Engine::SceneObject::Create("Level");
        levelDisplay->GetTransform().SetParent(&o.GetTransform(), false);
        label = &levelDisplay->AddComponent<Engine::Text>();
        Engine::SceneObject& rows = Engine::SceneObject::Create("Rows");
        rows.GetTransform().SetParent(&o.GetTransform(), false);
        VisualZone& v = o.AddComponent<VisualZone>();
        v._unlockZone = &zone;
        v._levelDisplay = levelDisplay;
        v._levelText = label;
        v._priceRenderer = rowTemplate;
        v._parentTransform = &rows.GetTransform();
        o.SetActive(true);
        Frame(2);
        return v;
    }
    // Texts come in row order. Empty entries are left out, so the result can be shorter than
    // PriceRows.
    std::vector<std::string> Rows(const VisualZone& v) {
        std::vector<std::string> out;
        for (const auto& r : v.PriceRows())
            if (r) out.push_back(r->GetComponentInChildren<Engine::Text>()->GetText());
        return out;
    }
};
}  // namespace

// 1000 less the 250 paid gives 750. Nobody pays in the second run, so there the 750 has to come
// from the zone's restored account when the visual is first shown, not from a payment event.
TEST_F(VisualZoneFixture, RowsShowWhatIsLeftToPayAlsoAfterARestart) {
    StartVisualRun(250);
    std::vector<Level> table{Costs({1000}, {money})};
    UnlockZone& zone = MakeZone("Wash", Prices(table), 10);
    VisualZone& visual = Dress(zone);
    EXPECT_EQ(Rows(visual), (std::vector<std::string>{"1000<sprite name=>"}));
    EXPECT_FALSE(levelDisplay->ActiveSelf()) << "an unlocked zone shows its prices";
    Enter(zone);
    Frame(60);
    EXPECT_EQ(Rows(visual), (std::vector<std::string>{"750<sprite name=>"}));

    StartVisualRun(0);
    UnlockZone& again = MakeZone("Wash", Prices(table), 10);
    EXPECT_EQ(Rows(Dress(again)), (std::vector<std::string>{"750<sprite name=>"}));
}

// The label shows Level() plus one, so a zone at level 0 reads LEVEL 1. Its text is kept up to
// date even after unlocking has switched the display off: the paid level-up turns it into LEVEL 2.
TEST_F(VisualZoneFixture, ALockedZoneShowsItsLevelAndALevelPastTheTableHasNoRows) {
    StartVisualRun(5000);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({1000}, {money})}));
    zone.SetIsLocked(true);
    VisualZone& visual = Dress(zone);
    EXPECT_TRUE(levelDisplay->ActiveSelf());
    EXPECT_EQ(label->GetText(), "LEVEL 1");

    zone.SetIsLocked(false);
    Frame();
    EXPECT_FALSE(levelDisplay->ActiveSelf());
    Enter(zone);
    Frame(10);
    ASSERT_EQ(zone.Level(), 1);
    EXPECT_TRUE(visual.PriceRows().empty()) << "no price after the table's last entry";
    EXPECT_EQ(label->GetText(), "LEVEL 2");
}

// The second argument of SetActive asks for the animated change. Hiding with it leaves the root on
// through the call and off after the next frame; showing without it is done within the call.
TEST_F(VisualZoneFixture, HidingWithAnimationKeepsTheRootUntilTheEndOfTheFrame) {
    StartVisualRun(0);
    UnlockZone& zone = MakeZone("Wash", Prices({Costs({10}, {money})}));
    VisualZone& visual = Dress(zone);
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    visual._root = &root;
    zone.SetActive(false, true);
    EXPECT_TRUE(root.ActiveSelf());
    Frame();
    EXPECT_FALSE(root.ActiveSelf());
    zone.SetActive(true, false);
    EXPECT_TRUE(root.ActiveSelf());
}

// The zone is switched off when there is no visual yet to hear of it, so the visual has to read
// the zone's state when it starts. It is built by hand and not by Dress because _root must be set
// before the object goes active.
TEST_F(VisualZoneFixture, AZoneSwitchedOffBeforeItsVisualWasShownStaysHidden) {
    StartVisualRun(0);
    UnlockZone& zone = MakeZone("Side", Prices({Costs({10}, {money})}));
    zone.SetActive(false, false);  // a first-time flow hides it while its holder is still off
    Engine::SceneObject& o = Engine::SceneObject::Create("Visual");
    o.SetActive(false);
    o.GetTransform().SetParent(&zone.GetTransform(), false);
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    root.GetTransform().SetParent(&o.GetTransform(), false);
    VisualZone& visual = o.AddComponent<VisualZone>();
    visual._unlockZone = &zone;
    visual._root = &root;
    o.SetActive(true);
    Frame(2);
    EXPECT_FALSE(root.ActiveSelf());
    zone.SetActive(true, false);
    EXPECT_TRUE(root.ActiveSelf());
}
