// A worker's level and skin: the ratio each gives, the look shown, the
// cards of the skin screen, the rewarded bonus, the fuel filling time and
// the speed a tool leaves behind.
#include <functional>
#include <string>
#include <vector>

#include "game/characters/fuel/fuel_state.h"
#include "game/characters/skin_character.h"
#include "game/characters/states/base_state.h"
#include "game/characters/states/no_tool_worker_state.h"
#include "game/characters/tire_change/tire_change_state.h"
#include "game/characters/tire_inflating/tire_inflating_state.h"
#include "game/characters/washing/water_jet_state.h"
#include "game/characters/workers/worker_controller.h"
#include "tests/game/characters/character_fixture.h"

namespace Tests {

/// Stands in for the fuel state: the filling is asked for only in it.
class FuelState final : public Garage::CharacterStates::BaseState {
public:
    static void Describe(Engine::TypeBuilder<FuelState>& type) {
        type.Name("Tests.FuelState").Base<Garage::CharacterStates::BaseState>();
    }
};

/// Counts the fillings reported.
class FillEar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FillEar>& type) { type.Name("Tests.FillEar").Base<Engine::Component>(); }
    // The flag is sticky: one perfect or faked filling keeps it true, so a single check at the end
    // of a test covers the fillings before it.
    void Filled(bool perfect, bool faked) {
        ++fills;
        anyPerfectOrFaked = anyPerfectOrFaked || perfect || faked;
    }
    int fills = 0;
    bool anyPerfectOrFaked = false;
};

}  // namespace Tests

namespace {

using Garage::SkinCharacter;
using Garage::WorkerController;

// Builds one worker with a full set of looks and reads back which of them are switched on.
// MakeWorker must run first in a test, since Skin and Shown both work through the pointers it
// fills in. The default look is kept apart from `skins`, which holds the looks of levels 2 to 4 in
// threes.
struct WorkerLevels : GameTests::CharacterFixture {
    WorkerController* worker = nullptr;
    SkinCharacter* defaultSkin = nullptr;
    std::vector<SkinCharacter*> skins;  // level 2, 3, 4: standard01, standard02, deluxe
    Engine::SceneObject* super = nullptr;

    WorkerLevels() {
        Engine::TypeRegistry::Register<Tests::FuelState>();
        Engine::TypeRegistry::Register<Tests::FillEar>();
    }
    // Hangs the look under the worker, so `worker` must be set before this is called. The look
    // starts switched off, so one found on later was put on by the worker, or by MakeWorker in the
    // case of the default.
    SkinCharacter& Skin(const std::string& name, const std::string& text) {
        auto& o = Engine::SceneObject::Create(name, &worker->GetTransform());
        auto& skin = o.AddComponent<SkinCharacter>();
        skin._text = text;
        o.SetActive(false);
        return skin;
    }
    /// A worker with a default look, three looks for each level from 2 and
    /// a super look; `savedLevel` is applied before its first frame, and
    /// `addStates` may give its machine more states before then.
    template <class State = Garage::CharacterStates::NoToolWorkerState>
    void MakeWorker(bool withLevelSkins = true, int savedLevel = 1,
                    const std::function<void(Engine::SceneObject& states)>& addStates = {}) {
        // The worker comes first because the looks and the super visual below are created as its
        // children.
        worker = &Make<WorkerController, State>("Worker", {0, 0, 0}, true);
        if (addStates) addStates(MachineOf(*worker).GetObject());
        defaultSkin = &Skin("Default", "plain");
        defaultSkin->GetObject().SetActive(true);
        worker->_defaultSkin = defaultSkin;
        if (withLevelSkins)
            for (int level = 2; level <= 4; ++level) {
                // The table has no entry for level 1: index 0 is level 2 and index 2 is level 4.
                WorkerController::SkinsByLevel entry;
                const std::string l = std::to_string(level);
                entry._standard01 = &Skin("A" + l, "a" + l);
                entry._standard02 = &Skin("B" + l, "b" + l);
                entry._deluxe = &Skin("D" + l, "d" + l);
                // Appended without clearing, so a test that builds a second worker has to empty
                // `skins` itself.
                skins.insert(skins.end(), {entry._standard01.Get(), entry._standard02.Get(), entry._deluxe.Get()});
                worker->_skinsByLevels.push_back(entry);
            }
        super = &Engine::SceneObject::Create("Super", &worker->GetTransform());
        super->SetActive(false);
        worker->_superWorkerVisual = super;
        if (savedLevel > 1) worker->SetCurrentSkinSelected(2);  // as the zone applies its save
        // Raises one level at a time, as play does. A saved level of 1 skips the loop and leaves
        // the worker as created. The first frame comes after this, so the worker starts up with
        // the level and skin already set.
        for (int level = 2; level <= savedLevel; ++level) worker->SetCurrentLevel(level);
        Frame();
    }
    /// The names of the looks shown now.
    std::vector<std::string> Shown() const {
        // The order is fixed: default, then the looks by level, then super. Comparing the whole
        // list therefore also catches two looks shown at once, or none.
        std::vector<std::string> out;
        if (defaultSkin->GetObject().ActiveSelf()) out.push_back("Default");
        for (SkinCharacter* s : skins)
            if (s->GetObject().ActiveSelf()) out.push_back(s->GetObject().Name());
        if (super->ActiveSelf()) out.push_back("Super");
        return out;
    }
};

TEST_F(WorkerLevels, EachLevelAndSkinGiveTheirRatioAndLook) {
    MakeWorker();
    struct Case {
        int level, skin;
        // The ratio is 1 plus a third for each level above the first, plus another third for the
        // deluxe look. Level 3 gives 1 + 2/3 = 5/3 with a standard look and 2 with the deluxe one.
        float ratio;
        std::vector<std::string> shown;
    };
    // The worker zone raises the level step by step, then the player picks a skin.
    for (const Case& c :
         {Case{1, 1, 1, {"Default"}}, Case{2, 1, 4 / 3.0f, {"A2"}}, Case{2, 3, 5 / 3.0f, {"D2"}},
          Case{3, 2, 5 / 3.0f, {"B3"}}, Case{3, 3, 2, {"D3"}}, Case{4, 1, 2, {"A4"}}, Case{4, 7, 7 / 3.0f, {"D4"}}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " skin " << c.skin);
        worker->SetCurrentLevel(c.level);
        // The skins count from 1, and the last case passes 7, beyond the three looks, which has to
        // end on the deluxe one.
        worker->SetCurrentSkinSelected(c.skin);
        EXPECT_NEAR(worker->SpeedRatio(), c.ratio, 1e-5f);
        EXPECT_EQ(Shown(), c.shown);
        for (auto* state : worker->AllStates())
            if (state) {
                EXPECT_NEAR(state->AISpeedRatio, c.ratio / 2, 1e-5f) << "the walk's pace is half the ratio";
            }
        // `_speed` stays the unscaled base; the ratio is applied on the way to the agent. At level
        // 2 with the first look, the agent moves at 4/3 of `_speed`.
        EXPECT_NEAR(worker->GetAIMover()->Agent()->Speed(), worker->_speed * c.ratio, 1e-4f);
    }

    // A level above the highest is capped, logged as such, and keeps the chosen skin.
    log.clear();
    // The last case left skin 7 selected, so the deluxe look and its 7/3 must survive the capped
    // raise.
    worker->SetCurrentLevel(7);
    EXPECT_EQ(worker->CurrentLevel(), 4);
    EXPECT_TRUE(Logged("Worker.CurrentLevel = 4"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D4"}));
    EXPECT_NEAR(worker->SpeedRatio(), 7 / 3.0f, 1e-5f);
}

TEST_F(WorkerLevels, ALevelAppliedBeforeTheFirstFrameWalksAtItsRatio) {
    // Skin 2 is selected, then levels 2 and 3 are applied, all before any frame. The worker's
    // start-up must not put the agent back to the base speed.
    MakeWorker(true, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"B3"}));
    EXPECT_NEAR(worker->SpeedRatio(), 5 / 3.0f, 1e-5f);
    EXPECT_NEAR(worker->GetAIMover()->Agent()->Speed(), worker->_speed * 5 / 3.0f, 1e-4f);
}

TEST_F(WorkerLevels, TheBonusSwapsRatioAndLookAndGivesTheDeluxeRatioBack) {
    MakeWorker();
    worker->SetCurrentLevel(2);
    worker->SetCurrentLevel(3);
    worker->SetCurrentSkinSelected(3);
    worker->OnWorkerBonusTriggered(3);
    // The bonus ratio replaces the worker's own instead of multiplying it: 3 here, not 2 * 3.
    EXPECT_EQ(worker->SpeedRatio(), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Super"}));
    worker->OnWorkerBonusOver();
    EXPECT_EQ(worker->SpeedRatio(), 2) << "level 3 with its deluxe skin";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D3"}));
}

TEST_F(WorkerLevels, ARaiseWithNoSkinEverChosenGivesTheFirstLookNotTheDeluxe) {
    MakeWorker();
    worker->SetCurrentLevel(2);  // no skin selected and none saved
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A2"}));
    EXPECT_NEAR(worker->SpeedRatio(), 4 / 3.0f, 1e-5f);
    EXPECT_FALSE(worker->SpeedDeluxeIsActivated());
}

TEST_F(WorkerLevels, AWorkerWithNoSkinOfItsOwnWearsTheDefaultOne) {
    struct Case {
        const char* name;
        bool levelSkins;
        int level;
    };
    for (const Case& c : {Case{"never levelled", true, 1}, Case{"no looks for its level", false, 3}}) {
        SCOPED_TRACE(c.name);
        // The looks of the previous pass went with a worker that has been destroyed, and Shown
        // would otherwise read through those old pointers.
        skins.clear();
        MakeWorker(c.levelSkins);
        // In the second case the worker reaches level 3 with an empty table, so the lookup finds
        // no entry and has to fall back to the default look.
        if (c.level > 1) worker->SetCurrentLevel(c.level);
        EXPECT_EQ(worker->CurrentSkin(), defaultSkin);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Default"}));
        worker->OnWorkerBonusTriggered(2);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Super"})) << "the default look gives way to the super one";
        worker->OnWorkerBonusOver();
        EXPECT_EQ(Shown(), (std::vector<std::string>{"Default"}));
        worker->GetObject().Destroy();
        Frame();
    }
}

TEST_F(WorkerLevels, TheSkinScreenShowsTheNextLevelsLooksAtTheCurrentSpeed) {
    MakeWorker();
    worker->SpeedDeluxeBonus = 1.5f;
    worker->SetCurrentLevel(2);
    worker->SetCurrentSkinSelected(1);
    // The level passed in works as an index into a table that begins at level 2, so 2 picks the
    // entry of level 3. Out-of-range values are held to the ends: 9 gives the entry of level 4,
    // and -3 that of level 2.
    const auto cards = worker->GetSkinsInfoByLevel(2);  // opened before the level-up to 3
    EXPECT_EQ(cards[0].text, "a3");
    EXPECT_EQ(cards[1].text, "b3");
    EXPECT_EQ(cards[2].text, "d3");
    EXPECT_NEAR(cards[0].speed, worker->Speed(), 1e-5f);
    // The deluxe bonus is a flat amount added to the speed, not a factor.
    EXPECT_NEAR(cards[2].speed, worker->Speed() + 1.5f, 1e-5f);
    EXPECT_EQ(worker->GetSkinsInfoByLevel(9)[0].text, "a4") << "past the table: its last entry";
    EXPECT_EQ(worker->GetSkinsInfoByLevel(-3)[0].text, "a2");
}

TEST_F(WorkerLevels, AToolPutDownLeavesTheWorkerAtItsSpeedTimesTheRatio) {
    using namespace Garage::CharacterStates;
    MakeWorker(true, 4, [](Engine::SceneObject& states) {
        states.AddComponent<FuelState>();
        states.AddComponent<WaterJetState>();
        states.AddComponent<TireChangeState>();
        states.AddComponent<TireInflatingState>();
    });
    // Read once before the loop, so a ratio applied twice by some tool would show up as a drift
    // from this fixed base.
    const float base = worker->_speed;
    // The agent walks at, the character reports and the skin screen shows one speed.
    auto expectSpeed = [&](float ratio, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(worker->Speed(), base * ratio, 1e-4f);
        EXPECT_NEAR(worker->GetAIMover()->Agent()->Speed(), base * ratio, 1e-4f);
        EXPECT_NEAR(worker->GetSkinsInfoByLevel(4)[0].speed, base * ratio, 1e-4f);
    };
    ASSERT_NEAR(worker->SpeedRatio(), 2, 1e-5f) << "level 4, second look";
    for (const char* tool : {"FuelState", "WaterJetState", "TireChangeState", "TireInflatingState"}) {
        SCOPED_TRACE(tool);
        worker->SetState(tool);
        Frame();
        ASSERT_TRUE(worker->IsInState(tool));
        // Setting a new target mid-tool gives the state a chance to set the agent's speed again,
        // which must still come out at the worker's ratio.
        MachineOf(*worker).UpdateTarget({3, 0, 3});  // a new target while the tool is held
        Frame();
        expectSpeed(2, "holding the tool");
        worker->NoTool(false);
        // Thirty frames are half a second at the 60 frames a second that the filling test counts
        // with.
        Frame(30);  // past the drop
        ASSERT_TRUE(worker->IsInState("NoToolWorkerState"));
        expectSpeed(2, "the tool put down");
        worker->OnWorkerBonusTriggered(3);
        expectSpeed(3, "during the bonus");
        worker->OnWorkerBonusOver();
        expectSpeed(2, "the bonus over");
    }
}

TEST_F(WorkerLevels, TheFuelFillingTakesFiveOrTwoSecondsOverTheRatio) {
    MakeWorker<Tests::FuelState>();
    auto& ear = Engine::SceneObject::Create("Ear").AddComponent<Tests::FillEar>();
    auto fillTime = [&] {
        const int before = ear.fills;
        worker->StartPressedInteraction(true, {&ear, &Tests::FillEar::Filled});
        int frames = 0;
        // The cap of 600 frames, or ten seconds, makes a filling that is never reported fail the
        // comparison instead of hanging the test.
        while (ear.fills == before && frames < 60 * 10) {
            Frame();
            ++frames;
        }
        // Time is measured in whole frames of 1/60 s, so the tolerance of 0.05 s used below allows
        // three frames either way.
        return frames / 60.0f;
    };
    EXPECT_NEAR(fillTime(), 5, 0.05f) << "level 1";
    worker->SetCurrentLevel(4);
    worker->SetCurrentSkinSelected(3);
    EXPECT_NEAR(fillTime(), 5 / (7 / 3.0f), 0.05f) << "level 4, deluxe: about 2.14 s";
    worker->OnWorkerBonusTriggered(4);
    // Two things change under the bonus: the base time drops from 5 s to 2 s, and the divisor
    // becomes the bonus ratio, so 2 / 4 = 0.5 s. The level and deluxe skin set above no longer
    // count.
    EXPECT_NEAR(fillTime(), 0.5f, 0.05f) << "a super worker: 2 s over the bonus ratio";
    EXPECT_FALSE(ear.anyPerfectOrFaked);
}

}  // namespace
