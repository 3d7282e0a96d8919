// The ad toolkit's rewarded buttons: their looks follow the ad manager's
// availability poll, a click plays a video only when one is ready and
// reports its result once, and the yes/no prompt frees "no" after a delay.
#include "services/ads/rewarded_buttons/rewarded_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "services/ads/advertisement.h"
#include "services/ads/cross_promo.h"
#include "services/ads/loading_ads_background.h"
#include "services/ads/rewarded_buttons/button_yes_no_rewarded.h"
#include "tests/services/services_fixture.h"

using namespace Engine;
using namespace BriskTools::PylonManager::Advertisements;
using BriskTools::PylonManager::Advertisement;
using BriskTools::PylonManager::CrossPromo;
using RewardedButtons::ButtonYesNoRewarded;
using RewardedButtons::RewardedButtonSwitchSprite;

namespace {

class Answers final : public Component {
public:
    static void Describe(TypeBuilder<Answers>& type) {
        type.Name("Tests.RewardedAnswers").Base<Component>();
        type.Method("Before", &Answers::Before).Method("After", &Answers::After).Method("No", &Answers::No);
    }
    void Before() { log.push_back("before"); }
    void After(bool value) { log.push_back(value ? "earned" : "not earned"); }
    void No() { log.push_back("no"); }
    std::vector<std::string> log;
};

struct RewardedButtonsTest : GameTests::ServicesFixture {
    /// A boot scene: the ad manager, a switch-sprite button with its
    /// picture and ring, and a yes/no prompt whose "yes" is that button.
    /// Data binds the button's results to the prompt, and the prompt's to
    /// a recorder; the button's object starts inactive.
    void Boot(bool videoReady, const std::string& buttonFields = "") {
        WriteFile(content / "scenes" / "Boot.json", R"({"objects": [
            {"name": "Ads", "components": [{"type": "BriskTools.PylonManager.Advertisement"}]},
            {"name": "Answers", "id": "answers", "components": [{"type": "Tests.RewardedAnswers"}]},
            {"name": "Canvas", "components": [{"type": "Engine.Canvas"}], "children": [
              {"name": "Prompt", "id": "prompt", "components": [{"type": "Engine.RectTransform"},
                {"type": "BriskTools.PylonManager.Advertisements.RewardedButtons.ButtonYesNoRewarded", "fields": {
                  "noButtonCanvasGroup": {"$ref": "no"},
                  "OnNo": [{"target": {"$ref": "answers"}, "method": "No"}],
                  "OnYesBeforeRewarded": [{"target": {"$ref": "answers"}, "method": "Before"}],
                  "OnYesAfterRewarded": [{"target": {"$ref": "answers"}, "method": "After"}]}}],
               "children": [
                {"name": "No", "id": "no", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.CanvasGroup"}]},
                {"name": "Yes", "id": "yes", "active": false, "components": [
                  {"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.Button"},
                  {"type": "BriskTools.PylonManager.Advertisements.RewardedButtons.RewardedButtonSwitchSprite", "fields": {
                    "rewardedPlacement": "Doubler", "button": {"$ref": "yes"}, "image": {"$ref": "picture"},
                    "imageProgression": {"$ref": "ring"},
                    "OnClickBeforeRewarded": [{"target": {"$ref": "prompt"}, "method": "OnClickYesBeforeRewarded"}],
                    "OnClickAfterRewarded": [{"target": {"$ref": "prompt"}, "method": "OnClickYesAfterRewarded"}])" +
                                                        buttonFields + R"(}}],
                  "children": [
                    {"name": "Picture", "id": "picture", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"}]},
                    {"name": "Ring", "id": "ring", "active": false, "components": [{"type": "Engine.RectTransform"},
                      {"type": "Engine.Image", "fields": {"type": "Filled", "fillMethod": "Radial360"}}]}]}]}]}]})");
        StartRun();
        TypeRegistry::Register<Answers>();
        services->ready[AdKind::RewardedVideo] = videoReady;
        rt->Scenes().LoadBoot("Boot");
        Frame(2);
        button = One<RewardedButtonSwitchSprite>();
        prompt = One<ButtonYesNoRewarded>();
        answers = One<Answers>();
        ASSERT_TRUE(button && prompt && answers) << (Errors().empty() ? "" : Errors().front());
        available = &Sprite::Create(nullptr, "Play");
        unavailable = &Sprite::Create(nullptr, "Wait");
        button->spriteVideoAvailable = Ref<Sprite>(available);
        button->spriteVideoNotAvailable = Ref<Sprite>(unavailable);
    }
    template <class T>
    T* One() {
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType<T>(found, true);
        return found.size() == 1 ? found[0] : nullptr;
    }
    void Show() { button->GetObject().SetActive(true); }
    void Click() { button->OnClick(); }
    Image& Picture() { return *button->image; }
    bool LooksAvailable() { return Picture().GetSprite() == available && button->button->Interactable(); }
    bool LooksUnavailable() { return Picture().GetSprite() == unavailable && !button->button->Interactable(); }
    /// The picture's turn about its facing axis, in [0, 360).
    float Turn() {
        float z = std::fmod(Picture().GetTransform().LocalEulerAngles().z, 360.0f);
        return z < -0.01f ? z + 360 : z;
    }

    RewardedButtonSwitchSprite* button = nullptr;
    ButtonYesNoRewarded* prompt = nullptr;
    Answers* answers = nullptr;
    Sprite* available = nullptr;
    Sprite* unavailable = nullptr;
};

}  // namespace

TEST_F(RewardedButtonsTest, TheLookFollowsTheAvailabilityPoll) {
    Boot(false);
    Show();
    EXPECT_TRUE(LooksUnavailable());
    EXPECT_TRUE(services->shown.empty());

    // The poll runs every 2 s of game time: the new look comes within that.
    services->ready[AdKind::RewardedVideo] = true;
    Frame(125);
    EXPECT_TRUE(LooksAvailable());
    services->ready[AdKind::RewardedVideo] = false;
    Frame(125);
    EXPECT_TRUE(LooksUnavailable());

    // Hidden, it no longer listens; shown again it reads the manager at once.
    button->GetObject().SetActive(false);
    services->ready[AdKind::RewardedVideo] = true;
    Frame(125);
    EXPECT_TRUE(LooksUnavailable());
    Show();
    EXPECT_TRUE(LooksAvailable());
    // Shown with a video ready, it tells the services an offer is up.
    EXPECT_NE(std::find(services->designs.begin(), services->designs.end(), "RewardedOpportunity"),
              services->designs.end());
}

TEST_F(RewardedButtonsTest, AClickPlaysAReadyVideoAndReportsItsResultOnce) {
    Boot(false);
    Show();
    // No video: the click is heard, and nothing plays.
    Click();
    EXPECT_EQ(answers->log, std::vector<std::string>{"before"});

    services->ready[AdKind::RewardedVideo] = true;
    Frame(125);
    answers->log.clear();
    services->shown.clear();
    services->answerTwice = true;
    Click();
    Click();  // while the video plays
    EXPECT_EQ(services->shown, std::vector<std::string>{"rewarded:Doubler"});
    services->Finish(true);
    EXPECT_EQ(answers->log, (std::vector<std::string>{"before", "earned"}));

    // Closed early: one report, and the next click may play again.
    services->answerTwice = false;
    Click();
    services->Finish(false);
    EXPECT_EQ(answers->log, (std::vector<std::string>{"before", "earned", "before", "not earned"}));
    EXPECT_FALSE(button->Waiting());
}

TEST_F(RewardedButtonsTest, WithNoVideoThePictureTurnsInStepsOneTurnASecond) {
    struct Case {
        const char* direction;
        float step;  // from one position to the next, in [0, 360)
    };
    for (const Case& c : {Case{"Right", 45}, Case{"Left", 315}}) {
        SCOPED_TRACE(c.direction);
        Boot(false, std::string(R"(, "rotateVideoNotAvailable": true, "rotationDirection": ")") + c.direction + "\"");
        Show();
        std::vector<float> turns;
        for (int i = 0; i < 120; ++i) {
            Frame();
            if (turns.empty() || std::abs(turns.back() - Turn()) > 0.5f) turns.push_back(Turn());
        }
        for (float t : turns) EXPECT_NEAR(std::fmod(t + 0.5f, 45.0f), 0.5f, 0.6f) << t;
        // Eight positions a turn, two turns in two seconds.
        EXPECT_NEAR(static_cast<int>(turns.size()), 16, 1);
        ASSERT_GE(turns.size(), 2u);
        EXPECT_NEAR(std::fmod(turns[1] - turns[0] + 360, 360.0f), c.step, 0.5f);

        // A video comes: the spin stops and the picture stands upright.
        services->ready[AdKind::RewardedVideo] = true;
        Frame(125);
        EXPECT_TRUE(LooksAvailable());
        EXPECT_FALSE(button->rotateTweener.IsActive());
        EXPECT_NEAR(Turn(), 0, 0.01f);
    }
}

TEST_F(RewardedButtonsTest, TheProgressRingEmptiesOverItsDurationAndHidesWithTheButton) {
    Boot(true, R"(, "autoProgression": true, "autoProgressionDuration": 2)");
    Image& ring = *button->imageProgression;
    Show();
    EXPECT_TRUE(ring.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ring.FillAmount(), 1);
    Frame(60);
    EXPECT_NEAR(ring.FillAmount(), 0.5f, 0.03f);
    Frame(65);
    EXPECT_FLOAT_EQ(ring.FillAmount(), 0);

    button->StartProgression(4);
    Frame(60);
    button->GetObject().SetActive(false);
    const float left = ring.FillAmount();
    Frame(60);
    EXPECT_FLOAT_EQ(ring.FillAmount(), left) << "a hidden button's ring stands still";
    EXPECT_FALSE(button->showProgression);
}

TEST_F(RewardedButtonsTest, NoFadesInAfterItsDelayOfRealTime) {
    Boot(true);
    CanvasGroup& no = *prompt->noButtonCanvasGroup;
    rt->GetClock().SetTimeScale(0);  // an offer often stops the game
    prompt->GetObject().SetActive(false);
    prompt->GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(no.Alpha(), 0);
    EXPECT_FALSE(no.Interactable());
    EXPECT_FALSE(no.BlocksRaycasts());
    Frame(55);
    EXPECT_FLOAT_EQ(no.Alpha(), 0);
    EXPECT_FALSE(no.Interactable());
    Frame(25);
    EXPECT_FLOAT_EQ(no.Alpha(), 1);
    EXPECT_TRUE(no.Interactable());
    EXPECT_TRUE(no.BlocksRaycasts());

    // Hidden half-way through its delay and shown again, it starts over.
    prompt->GetObject().SetActive(false);
    prompt->GetObject().SetActive(true);
    Frame(30);
    prompt->GetObject().SetActive(false);
    prompt->GetObject().SetActive(true);
    Frame(40);
    EXPECT_FALSE(no.Interactable());

    prompt->OnClickNo();
    EXPECT_EQ(answers->log, std::vector<std::string>{"no"});
}

TEST_F(RewardedButtonsTest, TheLoadingBackdropRunsItsCloseCallbackOnce) {
    Boot(true);
    SceneObject& o = SceneObject::Create("Backdrop");
    o.SetActive(false);
    auto& backdrop = o.AddComponent<LoadingAdsBackground>();
    int closed = 0;
    backdrop.Activate({&o, [&] { ++closed; }});
    EXPECT_TRUE(o.ActiveSelf());
    backdrop.ButtonClose();
    backdrop.ButtonClose();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(o.ActiveSelf());

    // Hidden without a close, it forgets the callback.
    backdrop.Activate({&o, [&] { ++closed; }});
    backdrop.Deactivate();
    backdrop.ButtonClose();
    EXPECT_EQ(closed, 1);

    // The toolkit's cross-promotion interstitial closes at once.
    CrossPromo::ShowInterstitial({&o, [&] { ++closed; }});
    CrossPromo::ShowInterstitial({});
    EXPECT_EQ(closed, 2);
}
