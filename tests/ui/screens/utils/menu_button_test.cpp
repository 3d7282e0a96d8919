// The screens' button: its appearing and idle animations, and what a tap
// does at phone and desktop sizes: the click animation, one haptic through
// the switch, and the Clicked event.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"
#include "toolkit/vibration/vibration_manager.h"
#include "ui/animations/animation_service.h"
#include "ui/screens/utils/menu_button.h"

using namespace Engine;
using BriskTools::Menus::Animations::AnimationService;
using BriskTools::Menus::Animations::ScaleSettings;
using BriskTools::Menus::Utils::MenuButton;
using BriskTools::VibrationManager::VibrationManager;

namespace {

// Stands in for the device's haptics and records each pattern. It is a member of the fixture
// rather than a local of Start, since Start passes its address to Haptics and the taps come later.
struct Rumble : HapticsOutput {
    std::vector<HapticPattern> played;
    void Play(HapticPattern p) override { played.push_back(p); }
};

// Counts how often Clicked was raised. Start creates a new one each time, so the count begins at 0
// after every Start.
class ClickEar final : public Component {
public:
    static void Describe(TypeBuilder<ClickEar>& type) { type.Name("Tests.ClickEar").Base<Component>(); }
    void Heard() { ++clicks; }
    int clicks = 0;
};

/// A button at the bottom of a canvas scaled from a 1080 x 1920 design, with
/// an enable, an idle and a click animation.
struct MenuButtonTest : GameTests::GameFixture {
    Rumble rumble;
    MenuButton* button = nullptr;
    ClickEar* ear = nullptr;
    ScaleSettings* enable = nullptr;
    ScaleSettings* idle = nullptr;
    ScaleSettings* click = nullptr;

    // Writes the three animation presets and the scene, restarts the game on them at the given
    // screen size, and looks up what the tests need. buttonFields is spliced into the MenuButton's
    // JSON right after _clickAnimation, so it must be empty or begin with a comma.
    void Start(int width, int height, const std::string& buttonFields = "") {
        WriteFile(content / "assets" / "Enable.json",
                  R"({"type": "BriskTools.Menus.Animations.ScaleSettings", "fields": {"_duration": 0.5}})");
        WriteFile(content / "assets" / "Idle.json",
                  R"({"type": "BriskTools.Menus.Animations.ScaleSettings",
                      "fields": {"_duration": 1, "_playBackType": "PingPong", "_from": 1, "_to": 1.05}})");
        WriteFile(content / "assets" / "Click.json",
                  R"({"type": "BriskTools.Menus.Animations.ScaleSettings",
                      "fields": {"_duration": 0.2, "_from": 0.9, "_to": 1}})");
        // The button hangs from the bottom centre of the canvas. At 540 x 960 both screen sides
        // are half the design's, so its 420 x 150 units cover 210 x 75 pixels.
        WriteFile(content / "scenes" / "Buttons.json", R"({"objects": [
            {"name": "Canvas", "components": [{"type": "Engine.Canvas"},
              {"type": "Engine.CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}}],
             "children": [{"name": "Play", "id": "play", "components": [
               {"type": "Engine.RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                 "anchoredPosition": [0, 200], "sizeDelta": [420, 150]}},
               {"type": "Engine.Image"},
               {"type": "Engine.Button", "fields": {"targetGraphic": {"$ref": "play"}}},
               {"type": "BriskTools.Menus.Utils.MenuButton", "fields": {"_enableAnimation": {"$asset": "Enable"},
                 "_activeAnimation": {"$asset": "Idle"}, "_clickAnimation": {"$asset": "Click"})" +
                                                           buttonFields + R"(}}]}]}]})");
        Restart();
        // The size and the haptics output are set after the restart but before the scene loads, so
        // the button has both from its first frame.
        Screen::SetSize(width, height);
        Haptics::SetOutput(&rumble);
        EventSystem::Get();
        rt->Scenes().LoadBoot("Buttons");
        Frame(1);
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        std::vector<MenuButton*> found;
        rt->Scenes().FindObjectsOfType<MenuButton>(found);
        // Exactly one button must exist, because the tests act on found[0] alone.
        ASSERT_EQ(found.size(), 1u);
        button = found[0];
        ear = &SceneObject::Create("Ear").AddComponent<ClickEar>();
        button->Clicked.Add(ear, &ClickEar::Heard);
        auto& library = ContentLibrary::Get();
        // Playing looks animations up by preset pointer, so these loads must yield the same
        // objects that the button's $asset references resolved to.
        enable = library.Load<ScaleSettings>("Enable");
        idle = library.Load<ScaleSettings>("Idle");
        click = library.Load<ScaleSettings>("Click");
    }
    /// A press and a release on the button's centre, in screen pixels.
    void Tap() {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. They are read
        // on every tap, which keeps the point right at each screen size.
        Vector3 corners[4];
        button->rectTransform()->GetWorldCorners(corners);
        Vector2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        auto touch = [&](TouchPhase phase) {
            Touch t;
            t.position = centre;
            t.phase = phase;
            return t;
        };
        // The press and the release go through separate Process calls with no frame between them,
        // so a test can look at the click animation before any time has passed.
        EventSystem::Get().Process({touch(TouchPhase::Began)});
        EventSystem::Get().Process({touch(TouchPhase::Ended)});
    }
    // True only when exactly one animation runs from the preset and it drives this button. The
    // same preset started twice counts as a failure.
    bool Playing(const ScaleSettings* preset) const {
        auto running = AnimationService::InstancesPlayingSetting(preset);
        return running.size() == 1 && running[0]->Rt() == button->rectTransform();
    }
};

}  // namespace

TEST_F(MenuButtonTest, AppearsWithItsEnableAnimationThenIdles) {
    Start(540, 960);
    EXPECT_TRUE(Playing(enable));
    // The enable animation lasts 0.5 s, which is 30 frames at sixty a second. One more frame lets
    // the idle animation take over.
    Frame(31);
    EXPECT_TRUE(Playing(idle)) << "the idle animation follows the enable one";
    // Long enough for the one-second idle animation to have ended, had it played only once.
    Frame(120);
    EXPECT_TRUE(Playing(idle)) << "and ping-pongs on";

    // Shown again, it appears again.
    button->GetObject().SetActive(false);
    button->GetObject().SetActive(true);
    // No frame runs in between, so the enable animation has to start during the activation itself.
    EXPECT_TRUE(Playing(enable));
}

TEST_F(MenuButtonTest, ATapAnimatesVibratesOnceAndRaisesClickedAtEverySize) {
    const std::pair<int, int> sizes[] = {{540, 960}, {1080, 2400}, {1280, 720}};
    for (auto [w, h] : sizes) {
        // Each size gets a full restart, with a new button and a new ear, so one click is expected
        // every time.
        Start(w, h);
        Frame(40);
        Tap();
        EXPECT_EQ(ear->clicks, 1) << w << "x" << h;
        EXPECT_TRUE(Playing(click)) << "the click replaced the idle animation";
        // The scene sets no _clickHaptic, so LightImpact is what the button plays by default.
        // Comparing the whole list also catches a second haptic.
        EXPECT_EQ(rumble.played, std::vector<HapticPattern>{HapticPattern::LightImpact});
        // Outlasts the 0.2 s click animation. The idle animation does not resume after it, so
        // nothing may be animating the button any more.
        Frame(15);
        EXPECT_FALSE(AnimationService::IsAnimated(button->rectTransform())) << "the click plays once";
        // The click animation ends at its _to of 1. A leftover from the idle animation could show
        // as a scale of up to 1.05.
        EXPECT_EQ(button->GetTransform().LocalScale(), Vector3(1));
        // Unlike the ear, rumble outlives Start, so the pattern from this size would otherwise be
        // counted at the next one.
        rumble.played.clear();
    }
}

TEST_F(MenuButtonTest, NoHapticWhenTheButtonHasNoneOrTheSwitchIsOff) {
    // A _clickHaptic of -1 means no haptic. The click itself must still be reported.
    Start(540, 960, R"(, "_clickHaptic": -1)");
    Frame(40);  // grown in, so a tap lands on it
    Tap();
    EXPECT_EQ(ear->clicks, 1);
    EXPECT_TRUE(rumble.played.empty());

    Start(540, 960);
    // This toggles the setting, so a single call turns haptics off from their initial on state.
    VibrationManager::Instance()->SwitchVibration();
    Frame(40);
    Tap();
    EXPECT_EQ(ear->clicks, 1);
    EXPECT_TRUE(rumble.played.empty()) << "the player's haptics switch silences every button";
}

TEST_F(MenuButtonTest, ANonInteractableButtonIgnoresTaps) {
    Start(1280, 720);
    Frame(40);
    // The first tap proves that the button is hit and answers at this size, so the silence after
    // SetInteractable(false) can only come from that call.
    Tap();
    ASSERT_EQ(ear->clicks, 1);
    rumble.played.clear();
    // Lets the first tap's click animation run out, or the last check would find it still playing.
    Frame(15);
    button->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap();
    EXPECT_EQ(ear->clicks, 1);
    EXPECT_TRUE(rumble.played.empty());
    EXPECT_FALSE(Playing(click));
}
