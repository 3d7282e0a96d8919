/*
 * Tests the four timed screens of the ad layer: the bonus gauge, the rewarded offer, the VIP
 * countdown and the countdown before an automatic ad. Boot writes a small template for each screen
 * and a scene whose MenuManager lists them, then restarts the game on that content. Tests fetch a
 * screen through Instance(), look up its parts by name with Find and move time with Seconds.
 * Buttons are clicked by invoking onClick directly, so no pointer input is involved.
 */
#include <limits>
#include <string>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "services/ads/screens/auto_ads_menu.h"
#include "services/ads/screens/bonus_timer_menu.h"
#include "services/ads/screens/rv_bonus_menu.h"
#include "services/ads/screens/vip_car_timer_menu.h"
#include "tests/game/game_fixture.h"
#include "ui/screens/utils/rewarded_video_button.h"

namespace {

// Builds screen templates out of JSON fragments. The id given to Screen serves as file name,
// object name and component type at once, so it must match the class name behind "Menus.".
struct BonusScreensTest : GameTests::GameFixture {
    /// A screen template: the screen component with these fields, a body,
    /// and one child per (id, components) pair.
    void Screen(const std::string& id, const std::string& fields, const std::string& children = "") {
        // fields is joined on behind basics within one JSON object, so a non-empty value has to
        // begin with a comma.
        WriteFile(content / "templates" / (id + ".json"),
                  R"({"name": ")" + id + R"(", "components": [
            {"type": "Engine.Canvas"},
            {"type": "Menus.)" +
                      id + R"(", "fields": {"basics": {"Body": {"$ref": "body"}, "InstanceMode": "Managed"})" + fields +
                      R"(}}],
          "children": [{"name": "Body", "id": "body", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"},
            {"type": "BriskTools.Menus.Body", "fields": {"rectTransform": {"$ref": "body"}, "canvasGroup": {"$ref": "body"}}}],
            "children": [)" +
                      children + "]}]}");
    }
    // Uses one string as both name and id, so that "$ref" in a template and Find in a test reach
    // the same object. components must not be empty, because a comma already stands before it.
    static std::string Child(const std::string& id, const std::string& components, const std::string& children = "") {
        return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "components": [{"type": "Engine.RectTransform"}, )" +
               components + R"(], "children": [)" + children + "]}";
    }

    void Boot() {
        Screen("WorkerBonusTimerMenu", R"(, "_gauge": {"$ref": "gauge"})",
               Child("gauge", R"({"type": "Engine.Image"})"));
        // The text and the button are children of box, so switching box off takes both out of
        // sight. The text gets a colour of its own, with blue at 0.9, to tell it from the warning
        // red.
        Screen("VIPCarTimerMenu",
               R"(, "_container": {"$ref": "box"}, "_timerText": {"$ref": "time"}, "_button": {"$ref": "button"})",
               Child("box", R"({"type": "Engine.Image"})",
                     Child("time", R"({"type": "Engine.Text", "fields": {"color": [0.2, 0.3, 0.9, 1]}})") + ", " +
                         Child("button", R"({"type": "Engine.Image"}, {"type": "Engine.Button"})")));
        // The time text sits in its own holder because the screen hides the text's parent, not the
        // text. With _freeRvMode set, a click on the button is rewarded without a video being
        // played.
        Screen(
            "RVBonusMenu",
            R"(, "_timer": {"$ref": "time"}, "_backgrounds": [{"$ref": "bkg"}], "_rvButtonBkg": {"$ref": "bkg"},)"
            R"( "_rewardedVideoButton": {"$ref": "watch"})",
            Child("holder", "{\"type\": \"Engine.Image\"}", Child("time", R"({"type": "Engine.Text"})")) + ", " +
                Child("bkg", R"({"type": "Engine.Image"})") + ", " +
                Child("watch",
                      R"({"type": "Engine.Image"}, {"type": "Engine.Button"},)"
                      R"( {"type": "BriskTools.Menus.Utils.RewardedVideoButton", "fields": {"_freeRvMode": true}})"));
        Screen("AutoAdsMenu", R"(, "m_timer": {"$ref": "time"})", Child("time", R"({"type": "Engine.Text"})"));
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Menus", "components": [{"type": "BriskTools.Menus.MenuManager", "fields": {"_menusTemplates": [
                {"$template": "WorkerBonusTimerMenu"}, {"$template": "VIPCarTimerMenu"},
                {"$template": "RVBonusMenu"}, {"$template": "AutoAdsMenu"}]}}]}]})");
        // The templates and the scene are on disk before the restart, so the new run loads them.
        Restart();
        Engine::EventSystem::Get();
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        ASSERT_TRUE(Errors().empty()) << Errors().front();
    }
    void Seconds(float s) { Frame(static_cast<int>(s * 60 + 0.5f)); }
    // Returns the first component of type T on an object with that name, or null. Several tests
    // use the result unchecked, so a name changed in Boot must be changed there too.
    template <class T>
    static T* Find(Engine::Component& root, const std::string& name) {
        std::vector<T*> all;
        root.GetComponentsInChildren(all, true);
        for (T* t : all)
            if (t->GetObject().Name() == name) return t;
        return nullptr;
    }
};

}  // namespace

TEST_F(BonusScreensTest, AGaugeRunsItsDurationAndReadsIdleOnceItHides) {
    Boot();
    Menus::WorkerBonusTimerMenu* menu = Menus::WorkerBonusTimerMenu::Instance();
    ASSERT_NE(menu, nullptr);
    Engine::Image* gauge = Find<Engine::Image>(*menu, "gauge");

    menu->SetTimerDuration(4);  // hidden: only stored
    Seconds(1);
    EXPECT_EQ(menu->RemainingTime(), 0);
    menu->Show();
    Seconds(2);
    // Despite its name the value is the filled share from 0 to 1, not seconds: it grows while the
    // gauge runs, and about 2 of 4 s have passed here.
    EXPECT_GT(menu->RemainingTime(), 0.3f);
    EXPECT_EQ(menu->RemainingTime(), gauge->FillAmount());

    menu->SetTimerDuration(10);  // running: starts again from empty
    Frame();
    // One frame of a 10 s run fills about 0.002. Had the gauge gone on from where it was, it would
    // read above 0.3.
    EXPECT_LT(menu->RemainingTime(), 0.05f);
    // 9.5 s in, the screen is still up; at 10.5 s the gauge is full and has hidden it.
    Seconds(9.5f);
    EXPECT_TRUE(menu->IsShownOrAlmost());
    Seconds(1);
    EXPECT_FALSE(menu->IsShownOrAlmost());
    EXPECT_EQ(menu->RemainingTime(), 0);

    // Hidden before the gauge is full, it stays idle.
    menu->Show();
    Seconds(1);
    menu->Hide();
    Seconds(3);
    EXPECT_EQ(menu->RemainingTime(), 0);
    // An unchanged fill over 3 s shows that no animation is left running on the hidden screen.
    float fill = gauge->FillAmount();
    Seconds(3);
    EXPECT_EQ(gauge->FillAmount(), fill);
}

TEST_F(BonusScreensTest, TheOfferShowsItsDurationAndPulsesRoundItsColour) {
    Boot();
    Menus::RVBonusMenu* menu = Menus::RVBonusMenu::Instance();
    ASSERT_NE(menu, nullptr);
    struct Case {
        float seconds;
        const char* text;
    };
    // Up to 60 s the text counts seconds, above that minutes, with halves going to the even
    // number: 90 s is 1.5 and gives 2, 150 s is 2.5 and gives 2, 210 s is 3.5 and gives 4.
    for (const Case& c :
         {Case{60, "60 SEC"}, Case{12.4f, "12 SEC"}, Case{90, "2 MIN"}, Case{150, "2 MIN"}, Case{210, "4 MIN"},
          // Beyond an int the count saturates instead of turning into any number.
          Case{1e12f, "2147483647 MIN"}, Case{std::numeric_limits<float>::infinity(), "2147483647 MIN"}})
        EXPECT_EQ(Menus::RVBonusMenu::TimerText(c.seconds), c.text) << c.seconds;

    Engine::Text* time = Find<Engine::Text>(*menu, "time");
    menu->SetTimer(30);
    EXPECT_EQ(time->GetText(), "30 SEC");
    EXPECT_TRUE(time->GetTransform().Parent()->GetObject().ActiveSelf());
    // A negative time means there is no timer to show, so the holder goes and not just the text.
    menu->SetTimer(-1);
    EXPECT_FALSE(time->GetTransform().Parent()->GetObject().ActiveSelf());

    menu->SetColor({0.5f, 0.2f, 0.2f, 1});
    menu->Show();
    Seconds(0.25f);
    // The pulse swings by up to 0.1 round the base colour; the extra 0.0001 allows for float
    // rounding. The check below 0.48 proves that it has really moved.
    EXPECT_NEAR(menu->CurrentColor().r, 0.5f, 0.1001f);
    EXPECT_LT(menu->CurrentColor().r, 0.48f);
    menu->SetColor({0.2f, 0.2f, 0.8f, 1});  // restarts round the new colour
    Seconds(0.25f);
    EXPECT_NEAR(menu->CurrentColor().b, 0.8f, 0.1001f);
    // Red has to follow as well: a pulse still going round the old colour would stay near 0.5.
    EXPECT_NEAR(menu->CurrentColor().r, 0.2f, 0.1001f);

    // The offer's own button plays the video under the offer's placement.
    auto* watch = Find<BriskTools::Menus::Utils::RewardedVideoButton>(*menu, "watch");
    ASSERT_NE(watch, nullptr);
    menu->SetPlacementName("SpeedBonus");
    EXPECT_EQ(watch->PlacementName(), "SpeedBonus");
    int rewards = 0;
    menu->RewardedVideoSuccessEvent.Add(menu, [&](Menus::RVBonusMenu&) { ++rewards; });
    // The reward comes within the click itself, without any frame in between.
    Find<Engine::Button>(*menu, "watch")->onClick.Invoke();
    EXPECT_EQ(rewards, 1);
    menu->Hide();
    EXPECT_FALSE(menu->IsPulsing());
}

TEST_F(BonusScreensTest, TheVipCountdownTurnsRedLocksItsButtonAndTakesOneClickPerShowing) {
    Boot();
    Menus::VIPCarTimerMenu* menu = Menus::VIPCarTimerMenu::Instance();
    ASSERT_NE(menu, nullptr);
    Engine::Text* time = Find<Engine::Text>(*menu, "time");
    Engine::Button* button = Find<Engine::Button>(*menu, "button");
    int clicks = 0;
    menu->ButtonClicked.Add(menu, [&] { ++clicks; });

    menu->Show();
    menu->UpdateTimer(65.4f);
    EXPECT_EQ(time->GetText(), "1:05");
    menu->UpdateTimer(std::numeric_limits<float>::infinity());
    // The count stops at 2147483647 s: 35791394 minutes take up 2147483640 of them and leave 7.
    EXPECT_EQ(time->GetText(), "35791394:07");  // the longest whole count of seconds
    menu->UpdateTimer(65.4f);
    EXPECT_FLOAT_EQ(time->GetColor().b, 0.9f);
    button->onClick.Invoke();
    // The second click of the same showing is swallowed.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // At 20 s the text is already red but the button still works; at 3 s it is locked. The two
    // limits are separate.
    menu->UpdateTimer(20);
    EXPECT_EQ(time->GetText(), "0:20");
    EXPECT_EQ(time->GetColor().r, 1);
    EXPECT_TRUE(button->Interactable());
    menu->UpdateTimer(3);
    EXPECT_FALSE(button->Interactable());

    menu->Hide();
    EXPECT_FLOAT_EQ(time->GetColor().b, 0.9f);  // back to its own colour
    // A new showing unlocks the button and allows one more click, although the last time set was 3
    // s.
    menu->Show();
    EXPECT_TRUE(button->Interactable());
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

TEST_F(BonusScreensTest, TheVipCountdownStepsOutOfSightWhileABonusOfferIsUp) {
    Boot();
    Menus::VIPCarTimerMenu* countdown = Menus::VIPCarTimerMenu::Instance();
    Menus::RVBonusMenu* offer = Menus::RVBonusMenu::Instance();
    // box is watched instead of the screen, since the countdown comes back later without a second
    // Show.
    Engine::SceneObject& box = Find<Engine::Image>(*countdown, "box")->GetObject();
    countdown->Show();
    Seconds(0.5f);
    EXPECT_TRUE(box.ActiveInHierarchy());

    offer->Show();
    Frame(2);
    EXPECT_FALSE(box.ActiveInHierarchy()) << "the offer's panel would half cover it";
    offer->Hide();
    Seconds(1);
    EXPECT_TRUE(box.ActiveInHierarchy()) << "back once the offer is gone";
    Engine::Button* button = Find<Engine::Button>(*countdown, "button");
    int clicks = 0;
    countdown->ButtonClicked.Add(countdown, [&] { ++clicks; });
    // Stepping aside must not use up the one click of this showing.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1) << "its button still answers";
}

TEST_F(BonusScreensTest, TheAdCountdownCountsWholeSecondsAndHidesAtZero) {
    Boot();
    Menus::AutoAdsMenu* menu = Menus::AutoAdsMenu::Instance();
    ASSERT_NE(menu, nullptr);
    Engine::Text* time = Find<Engine::Text>(*menu, "time");
    // With nothing to count, Show leaves the screen hidden.
    menu->Init(0);
    menu->Show();
    EXPECT_FALSE(menu->IsShownOrAlmost());

    menu->Init(3);
    // Init writes the text itself, so the number is right before the screen appears.
    EXPECT_EQ(time->GetText(), "3");
    menu->Show();
    Seconds(1.1f);
    EXPECT_EQ(time->GetText(), "2");
    // 3.1 s have passed by now: the text has reached 0 and the screen has closed itself.
    Seconds(2);
    EXPECT_EQ(time->GetText(), "0");
    EXPECT_FALSE(menu->IsShownOrAlmost());
}
