// The currency collect effect: how many icons an amount is worth, when they
// leave and land, the end callbacks, and the pool the icons come from.
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/game/game_fixture.h"
#include "ui/animations/ui_collect.h"

using namespace Engine;
using namespace BriskTools::Menus::Animations;
using BriskTools::Menus::Utils::UiPool;

namespace {

// Builds a collect effect, a source, a counter and a coin template in code, then flies icons and
// checks them step by step. Play hands the effect two callbacks on a Tally, one for each landing
// and one for the end of the play, and the tests compare its counts with the number of icons in
// flight. Icons come from the UiPool on the effect's object and go back to it on landing, so
// several tests also look at the pool's children.
class Tally final : public Component {
public:
    static void Describe(TypeBuilder<Tally>& type) { type.Name("Tests.CollectTally").Base<Component>(); }
    // Notes where the counter stands at the moment of landing, which shows whether icons follow it
    // when it moves.
    void Landed() {
        ++landed;
        if (target) landedAt.push_back(Vector2(target->GetTransform().Position()));
    }
    // Uses unscaled time, because the effect plays on at a time scale of 0.
    void Ended() {
        ++ended;
        endedAt = Time::Unscaled();
    }
    RectTransform* target = nullptr;
    int landed = 0, ended = 0;
    // Stays at -1 until a play has ended.
    float endedAt = -1;
    std::vector<Vector2> landedAt;
};

// Sixteen steps make half a second, and the 1/16 s spacing of eight icons is exactly two steps.
constexpr double kStep = 1.0 / 32;  // exact in binary

struct UiCollectTest : GameTests::GameFixture {
    UiCollect* collect = nullptr;
    RectTransform* from = nullptr;
    RectTransform* to = nullptr;
    Tally* tally = nullptr;
    UiCollectData* data = nullptr;

    UiCollectTest() {
        // The templates are written before Restart because they are asked for by name after it.
        WriteFile(content / "templates" / "Coin.json", R"({"name": "Coin", "components": [
            {"type": "Engine.RectTransform", "fields": {"sizeDelta": [40, 40]}}, {"type": "Engine.Image"},
            {"type": "BriskTools.Menus.Animations.UiCollectObject"}]})");
        // The name holds a bar, the character that pool names put before a copy's number.
        WriteFile(content / "templates" / "Odd.json", R"({"name": "A|B", "components": [
            {"type": "Engine.RectTransform"}, {"type": "BriskTools.Menus.Animations.UiCollectObject"}]})");
        Restart();
        SceneObject& canvas = SceneObject::Create("UiCollect");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<UiPool>();
        collect = &canvas.AddComponent<UiCollect>();
        SceneObject& screen = SceneObject::Create("Screen");
        screen.AddComponent<Canvas>();
        from = &Rect("From", screen, {100, 100});
        to = &Rect("Counter", screen, {300, 900});
        tally = &SceneObject::Create("Tally").AddComponent<Tally>();
        tally->target = to;
        data = &Asset::Make<UiCollectData>("Coins");
        data->_template = Ref<SceneObject>(ContentLibrary::Get().Template("Coin"));
        // Each flight may swing up to 60 either way. Tests that need an exact path set both ends
        // of the bounds to one value.
        data->_horizontalShiftBounds = data->_verticalShiftBounds = {-60, 60};
        Step();
    }
    /// A rect whose pivot is at that screen pixel.
    static RectTransform& Rect(std::string_view name, SceneObject& canvas, Vector2 at) {
        RectTransform& r = SceneObject::Create(name, &canvas.GetTransform()).AddComponent<RectTransform>();
        // With both anchors in the bottom left corner, the anchored position is the distance from
        // that corner, so it can be given in pixels.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetAnchoredPosition(at);
        return r;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Frame(kStep);
    }
    // The int count flies that many icons. Passing a float plays an amount instead, which is first
    // turned into a number of icons.
    void Play(int count) {
        collect->Play(*data, count, *from, *to, Action::Bind(tally, &Tally::Ended),
                      Action::Bind(tally, &Tally::Landed));
    }
    size_t Flying() const { return collect->MovingObjects().size(); }
};

}  // namespace

TEST_F(UiCollectTest, AnAmountIsWorthItsShareOfTheIconRange) {
    // The cases fit amounts from 10 to 1000 spread over 10 to 100 icons, clamped at both ends. 505
    // is half way and gives 55; 15.5 works out at 10.5 and comes out as 10, while 20.5 works out
    // at about 10.95 and comes out as 11.
    const std::pair<float, int> cases[] = {{0, 10},   {10, 10},  {15.5f, 10}, {20.5f, 11},
                                           {100, 18}, {505, 55}, {1000, 100}, {5000, 100}};
    for (auto [amount, icons] : cases) EXPECT_EQ(data->GetObjectsCount(amount), icons) << amount;
    // A range with no width has no share to work out, as it would divide by zero.
    data->_currencyAmount = {50, 50};
    EXPECT_EQ(data->GetObjectsCount(5000), 10) << "equal ends give the low count";
}

TEST_F(UiCollectTest, IconsLeaveOneSpacingApartLandOnTheCounterAndTheEndComesOneSpacingLater) {
    // 8 icons over 0.5 s leave 1/16 s apart; each flies 0.5 s.
    const float start = Time::Unscaled();
    Play(8);
    EXPECT_EQ(Flying(), 1u) << "the first leaves at once";
    Step(2);
    EXPECT_EQ(Flying(), 2u);
    Step(12);  // 7/16 s: the last has left
    EXPECT_EQ(Flying(), 8u);
    EXPECT_EQ(tally->landed, 0);
    Step(2);  // 0.5 s: the first lands
    EXPECT_EQ(tally->landed, 1);
    // One icon has landed by now, so the other seven must end at the new place. That is the 7
    // counted further down.
    to->SetAnchoredPosition({320, 880});  // the counter moves mid-stream
    Step(14);                             // 0.9375 s: the last lands
    EXPECT_EQ(tally->landed, 8);
    EXPECT_EQ(Flying(), 0u) << "every icon went back to the pool";
    EXPECT_EQ(tally->ended, 0);
    Step(2);
    EXPECT_EQ(tally->ended, 1);
    EXPECT_FLOAT_EQ(tally->endedAt - start, 1.0f) << "spawn duration plus flight";
    EXPECT_EQ(tally->landedAt.back(), Vector2(320, 880)) << "icons follow a moving counter";

    std::vector<SceneObject*> icons;
    // The effect's children are the pool's holders, and the icons sit one level below them.
    for (Transform* holder : collect->GetTransform().Children())
        for (Transform* icon : holder->Children()) icons.push_back(&icon->GetObject());
    ASSERT_EQ(icons.size(), 8u);
    int onTheMovedCounter = 0;
    for (SceneObject* icon : icons) {
        // A returned icon is switched off but keeps its last position, so the landing spot can
        // still be read.
        EXPECT_FALSE(icon->ActiveSelf());
        onTheMovedCounter += Vector2(icon->GetTransform().Position()) == Vector2(320, 880);
    }
    EXPECT_EQ(onTheMovedCounter, 7) << "each landed exactly on the counter where it stood then";

    // A second play reuses them: the pool makes no more.
    Play(8);
    // 1.25 s, longer than the full second a play of eight takes.
    Step(40);
    EXPECT_EQ(collect->GetTransform().GetChild(0)->ChildCount(), 8u);
    EXPECT_EQ(tally->ended, 2);
}

TEST_F(UiCollectTest, FlightsArcAwayFromTheStraightLineAndPlayOnAtATimeScaleOfZero) {
    Time::SetScale(0);
    // Equal bounds take the chance out of the path: the swing is exactly 80 sideways and nothing
    // up or down.
    data->_horizontalShiftBounds = {80, 80};
    data->_verticalShiftBounds = {0, 0};
    Play(1);
    Step(8);  // half way
    const Vector3 p = collect->GetTransform().GetChild(0)->GetChild(0)->Position();
    // Where the icon would be without the swing: the curve's value at half time, applied to the
    // way from 100 to 300.
    const float straightX = 100 + (300 - 100) * data->MoveCurve().Evaluate(0.5f);
    EXPECT_NEAR(p.x, straightX + 80, 1e-3f) << "the widest swing half way";
    // A single icon has the whole 0.5 s as its spacing. It lands at step 16, and the end follows
    // at step 32.
    Step(24);  // one spacing after the landing: 1 s in all
    EXPECT_EQ(tally->ended, 1);
}

TEST_F(UiCollectTest, NoSpacingMeansAnIconAFrameAndNoIconsMeansNoEnd) {
    // With no time to spread the icons over, they still leave on separate frames and not in one
    // burst.
    data->_spawnDuration = 0;
    Play(3);
    EXPECT_EQ(Flying(), 1u);
    Step(1);
    EXPECT_EQ(Flying(), 2u);
    Step(1);
    EXPECT_EQ(Flying(), 3u);
    Step(40);
    EXPECT_EQ(tally->ended, 1);

    // An icon range of 0 to 0 makes the amount worth nothing, so no icon leaves and there is no
    // last landing to follow.
    data->_collectObjectsAmount = {0, 0};
    collect->Play(*data, 500.0f, *from, *to, Action::Bind(tally, &Tally::Ended), {});
    Step(40);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(tally->ended, 1) << "a play worth no icon never ends";
}

TEST_F(UiCollectTest, DisablingSendsIconsInFlightBackAndTheirOldFlightsLeaveThemAlone) {
    Play(4);
    // Four icons leave 1/8 s apart, at steps 0, 4, 8 and 12, and the first would land at step 16.
    // Step 13 therefore finds four in the air and none landed.
    Step(13);
    ASSERT_EQ(Flying(), 4u);
    collect->SetEnabled(false);
    EXPECT_EQ(Flying(), 0u);
    collect->SetEnabled(true);
    for (Transform* icon : collect->GetTransform().GetChild(0)->Children())
        EXPECT_FALSE(icon->GetObject().ActiveSelf()) << "back in the pool";

    // Handed out again, an icon follows only its new flight.
    from->SetAnchoredPosition({500, 500});
    // No swing, so the expected position lies on the straight line between source and counter.
    data->_horizontalShiftBounds = data->_verticalShiftBounds = {0, 0};
    data->_spawnDuration = 0;
    data->_duration = 2;
    Play(1);
    UiCollectObject* reused = collect->MovingObjects().front()->GetComponent<UiCollectObject>();
    Step(1);
    const Vector3 p = reused->GetTransform().Position();
    // One step is 1/32 s of a 2 s flight, so the curve is read at 1/64, which is kStep / 2.
    const Vector3 expected = Vector3(500, 500, 0) + (Vector3(300, 900, 0) - Vector3(500, 500, 0)) *
                                                        data->MoveCurve().Evaluate(static_cast<float>(kStep / 2));
    EXPECT_NEAR(p.x, expected.x, 1e-3f);
    EXPECT_NEAR(p.y, expected.y, 1e-3f);
    Step(70);  // past its 2 s flight
    EXPECT_EQ(tally->landed, 1) << "the old flights landed nothing";
}

TEST_F(UiCollectTest, PoolsAreNamedAfterTheirTemplateAndKnowTheirOwnCopies) {
    UiPool& pool = *collect->uiPool();
    SceneObject& odd = *ContentLibrary::Get().Template("Odd");
    SceneObject& a = pool.Create(odd);
    SceneObject& b = pool.Create(odd);
    // The bar in the template's name becomes a space, which leaves the bar before the number as
    // the sole separator.
    EXPECT_EQ(a.Name(), "A B |0");
    EXPECT_EQ(b.Name(), "A B |1");
    EXPECT_EQ(a.GetTransform().Parent()->GetObject().Name(), "Pool A B");
    // Gives the name without the bar, the number and the space before them.
    EXPECT_EQ(UiPool::GetTemplateName(b.Name()), "A B");
    EXPECT_TRUE(pool.Remove(a));
    EXPECT_FALSE(pool.Remove(a)) << "not out any more";
    EXPECT_FALSE(pool.Remove(collect->GetObject())) << "not a pool's copy";
    EXPECT_EQ(&pool.Create(odd), &a) << "the oldest returned copy is reused";
    pool.PrewarmPool(odd, 5);
    EXPECT_EQ(a.GetTransform().Parent()->ChildCount(), 5u) << "two more, inactive";

    EXPECT_FALSE(collect->CollectWasPrewarmed(*data));
    data->_prewarmObjectsCount = 6;
    collect->PrewarmCollect(*data);
    EXPECT_TRUE(collect->CollectWasPrewarmed(*data));
    pool.RemoveIn(b, 0.5f);
    // Eight steps are 0.25 s, short of the delay; the ten after them bring it to about 0.56 s.
    Step(8);
    EXPECT_TRUE(b.ActiveSelf());
    Step(10);
    EXPECT_FALSE(b.ActiveSelf());
}
