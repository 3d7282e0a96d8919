// The console's colour picker and sliding switch.
#include <gtest/gtest.h>

#include "debug/color_picker.h"
#include "debug/nice_toggle.h"
#include "debug/ua_hand.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/maths/color_text.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"

namespace {

using BriskTools::Vesper::ColorPicker;
using BriskTools::Vesper::NiceToggle;
using BriskTools::Vesper::PaletteButton;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// Base of both widget fixtures. SetUp makes a fresh canvas first, and the derived fixtures must
// call it before they build anything, since UiObject falls back to that canvas as parent.
struct ConsoleWidgets : GameTests::GameFixture {
    SceneObject* canvas = nullptr;

    void SetUp() override {
        Restart();
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }
    // A null parent means the canvas itself. The default size is 100 by 100, which the picker
    // tests rely on for the picture's edges.
    SceneObject& UiObject(const char* name, SceneObject* parent = nullptr, Vector2 size = Vector2(100)) {
        SceneObject& o = SceneObject::Create(name, &(parent ? parent : canvas)->GetTransform());
        o.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
        return o;
    }
};

// ---- ColorPicker -----------------------------------------------------------------

struct PickerTest : ConsoleWidgets {
    ColorPicker* picker = nullptr;
    std::vector<Engine::Sprite*> palettes;

    /// A picker whose 100-pixel picture is centred on (200, 300), with three
    /// 4x4 palettes whose pixel (x, y) has red x/3 and green y/3; the blue
    /// channel names the palette. A hand advances the touch poll.
    void SetUp() override {
        ConsoleWidgets::SetUp();
        SceneObject& hand = UiObject("Hand");
        // An inactive hand still advances the touch poll but does not follow the finger, so it
        // cannot disturb the picker's own objects.
        hand.AddComponent<BriskTools::Vesper::UAHand>().active = false;
        SceneObject& root = UiObject("ColorPicker");
        SceneObject& picture = UiObject("Picture", &root);
        // With its size of 100 the picture spans 150 to 250 across and 250 to 350 upwards. The
        // touch positions and the clamped corners in the tests follow from these edges.
        picture.GetTransform().SetPosition(Vector3(200, 300, 0));
        SceneObject& aim = UiObject("Aim", &root, Vector2(10));
        SceneObject& field = UiObject("Hexa", &root);
        SceneObject& holder = UiObject("Palettes", &root);
        SceneObject& button = UiObject("PaletteButton", &root);
        auto& template_ = button.AddComponent<PaletteButton>();
        template_.image = &button.AddComponent<Engine::Image>();
        template_.button = &button.AddComponent<Engine::Button>();
        template_.text = &UiObject("Label", &button).AddComponent<Engine::Text>();
        // This button is just the pattern for the palette buttons, so it is hidden; the picker
        // ends up with three of its own, one per texture.
        button.SetActive(false);

        picker = &root.AddComponent<ColorPicker>();
        picker->textureRectTransform = picture.GetComponent<Engine::RectTransform>();
        picker->textureImage = &picture.AddComponent<Engine::Image>();
        picker->aimRT = aim.GetComponent<Engine::RectTransform>();
        auto& input = field.AddComponent<Engine::InputField>();
        input.SetTextComponent(&UiObject("Text", &field).AddComponent<Engine::Text>());
        picker->inputfield = &input;
        picker->paletteButtonTemplate = &template_;
        picker->paletteHolder = holder.GetComponent<Engine::RectTransform>();
        picker->previews.emplace_back(&UiObject("Preview", &root).AddComponent<Engine::Image>());
        // Blue comes out as 0, 0.5 and 1 for the three palettes. Palette 0 is the one shown at the
        // start, so colours sampled from it end in 00.
        for (int p = 0; p < 3; ++p) {
            Engine::Texture& t = Engine::Texture::Create(4, 4);
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 4; ++y)
                    t.SetPixel(x, y, Color{static_cast<float>(x) / 3, static_cast<float>(y) / 3, p / 2.0f, 1});
            palettes.push_back(&Engine::Sprite::Create(&t, "Palette" + std::to_string(p)));
            picker->textures.emplace_back(palettes.back());
        }
        // Comes last because it builds the palette buttons from the template, holder and textures
        // assigned above, and then shows palette 0.
        picker->Initialize();
    }
    static Engine::InputSystem& Input() { return Engine::InputSystem::Get(); }
    Vector2 Aim() const {
        Vector3 p = picker->aimRT->GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(PickerTest, SelectingAPaletteWhitensItsButtonGreysTheOthersAndShowsItsPicture) {
    ASSERT_EQ(picker->PaletteButtons().size(), 3u);
    EXPECT_EQ(picker->PaletteButtons()[1]->text->GetText(), "Palette1");
    EXPECT_EQ(picker->textureImage->GetSprite(), palettes[0]);  // palette 0 at start

    picker->PaletteButtons()[2]->button->onClick.Invoke();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(picker->PaletteButtons()[i]->image->GetColor() == Color::White(), i == 2) << i;
    EXPECT_EQ(picker->textureImage->GetSprite(), palettes[2]);
    EXPECT_EQ(picker->PaletteButtons()[2]->image->GetSprite(), palettes[2]);

    // Valid indices run from 0 to 2. The values just outside on either side are ignored and the
    // picture stays as it was.
    for (int outside : {-1, 3}) {
        picker->SelectPaletteButon(outside);
        EXPECT_EQ(picker->textureImage->GetSprite(), palettes[2]);
    }
    picker->ClearPaletteButtons();
    EXPECT_TRUE(picker->PaletteButtons().empty());
}

TEST_F(PickerTest, TheAimJumpsToATouchOnThePictureThenFollowsTheFingerButNeverLeavesThePicture) {
    // A known colour that differs from the one under the finger, so sampling on the frame of the
    // touch would show.
    picker->SetColor(Color::Black());
    Frame();
    Input().PointerDown(0, Vector2(180, 290));
    Frame();
    EXPECT_EQ(Aim(), Vector2(180, 290));
    EXPECT_EQ(picker->GetColor(), Color::Black());  // nothing sampled as the finger lands

    // That pixel has red and green of 2/3, and 2/3 of 255 is 170, or AA in hexadecimal; palette 0
    // adds no blue.
    Input().PointerMove(0, Vector2(190, 290));
    Frame();
    EXPECT_EQ(Aim(), Vector2(190, 290));
    // (190, 290) is at 0.4, 0.4 of the picture: pixel (round 1.6, round 1.6) = (2, 2).
    EXPECT_EQ(picker->inputfield->GetText(), "#AAAA00");

    // The drag began on the picture, so it goes on when the finger is far outside, with each axis
    // clamped on its own: x to 250 and y to 250.
    Input().PointerMove(0, Vector2(5000, -5000));
    Frame();
    EXPECT_EQ(Aim(), Vector2(250, 250));  // the lower right corner
    Input().PointerMove(0, Vector2(-5000, 5000));
    Frame();
    EXPECT_EQ(Aim(), Vector2(150, 350));
    EXPECT_EQ(picker->inputfield->GetText(), "#00FF00");  // pixel (0, 4) reads the top row
    Input().PointerUp(0, Vector2(-5000, 5000));
    Frame(2);
}

TEST_F(PickerTest, AFingerThatLandsOffThePictureLeavesATypedColourAlone) {
    // Typed text has no known place on the palette, so the aim is hidden while the colour is taken
    // over.
    picker->TrySetColor(std::string("#3366CC"));
    EXPECT_FALSE(picker->aimRT->GetObject().ActiveSelf());
    // Where the finger lands decides. This point lies beyond the picture's 250 and 350 edges, so
    // the move that follows is not treated as a drag of the aim; were it clamped instead, the
    // typed colour would be replaced.
    Input().PointerDown(0, Vector2(400, 500));  // on the validate button, say
    Frame();
    Input().PointerMove(0, Vector2(380, 520));
    Frame(2);
    EXPECT_EQ(picker->inputfield->GetText(), "#3366CC");
    EXPECT_FALSE(picker->aimRT->GetObject().ActiveSelf());

    // Starts as a colour other than the typed one, so a callback that never ran would fail the
    // comparison. Validate hands over the current colour and also closes the picker.
    Color accepted = Color::Clear();
    picker->onAccept = Engine::Callback<Color>(picker, [&accepted](Color c) { accepted = c; });
    picker->Validate();
    EXPECT_EQ(Engine::Colors::ToHexRGB(accepted), "3366CC");
    EXPECT_FALSE(picker->GetObject().ActiveSelf());
}

TEST_F(PickerTest, TheHexadecimalTextTurnsBlackOnLightColoursAndStaysWhiteOnDarkOnes) {
    struct Case {
        Color color;
        std::string text;
        float textGrey;
        float darkness;
    };
    // The darkness ratio is twice the mean of red, green and blue: 0.2 gives 0.4, and pure red
    // gives 2 * 1/3 = 2/3. The text's grey is one minus that ratio, held at 0 or above, so pure
    // red gets 1/3 and white gets 0, not -1.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1}, "#808080", 0, 1},        // mean 0.5: black text
        {{0.2f, 0.2f, 0.2f, 1}, "#333333", 0.6f, 0.4f},  // 40 % towards black
        {{0, 0, 0, 1}, "#000000", 1, 0},
        {{1, 1, 1, 1}, "#FFFFFF", 0, 2},  // the ratio itself is not clamped
        {{1, 0, 0, 1}, "#FF0000", 1.0f / 3, 2.0f / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        picker->SetColor(c.color);
        EXPECT_EQ(picker->inputfield->GetText(), c.text);
        EXPECT_NEAR(picker->inputfield->TextComponent()->GetColor().r, c.textGrey, 1e-5f);
        EXPECT_NEAR(picker->GetColorDarknessRatio(), c.darkness, 1e-5f);
        EXPECT_EQ(picker->previews[0]->GetColor(), c.color);
    }
    // Given a pair, the picker shows the aim again. Pixel (3, 0) of palette 0 has red 3/3 and no
    // green, the same full red the last case left, so that is the colour expected after the
    // unreadable text is refused.
    picker->TrySetColor(std::pair<int, int>{3, 0});
    EXPECT_TRUE(picker->aimRT->GetObject().ActiveSelf());
    picker->TrySetColor(std::string("not a colour"));  // keeps the colour and the aim
    EXPECT_EQ(picker->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(picker->aimRT->GetObject().ActiveSelf());
}

// ---- NiceToggle ------------------------------------------------------------------

struct SwitchTest : ConsoleWidgets {
    NiceToggle* toggle = nullptr;
    // One entry per call of pressed, in order, so a test can check both the value told and that it
    // was told once.
    std::vector<bool> heard;

    /// A 200-wide track with a 50-wide knob: the knob's centre stops 95 either side.
    void SetUp() override {
        ConsoleWidgets::SetUp();
        SceneObject& track = UiObject("Switch", nullptr, Vector2(200, 60));
        SceneObject& knob = UiObject("Knob", &track, Vector2(50, 50));
        toggle = &track.AddComponent<NiceToggle>();
        toggle->backRT = track.GetComponent<Engine::RectTransform>();
        toggle->backImage = &track.AddComponent<Engine::Image>();
        toggle->centerRT = knob.GetComponent<Engine::RectTransform>();
        toggle->text = &UiObject("Label", &track).AddComponent<Engine::Text>();
        // Each set holds the label, the label's colour and the track's colour; the tests recognise
        // the states by green for on and red for off.
        toggle->trueSet = {"ON", Color{0, 0, 0, 1}, Color{0, 1, 0, 1}};
        toggle->falseSet = {"OFF", Color{1, 1, 1, 1}, Color{1, 0, 0, 1}};
        toggle->pressed = Engine::Callback<bool>(toggle, [this](bool v) { heard.push_back(v); });
    }
    // The position is relative to the track, so a negative x is the off side and a positive one
    // the on side.
    float Knob() const { return toggle->centerRT->GetTransform().LocalPosition().x; }
};

TEST_F(SwitchTest, AnInstantSwitchJumpsOnPressAndTellsTheNewStateOnce) {
    // Set before Initialize, so that the first placement is a jump as well and the knob stands at
    // -95 without a frame being played.
    toggle->instant = true;
    toggle->Initialize(false);
    EXPECT_FLOAT_EQ(Knob(), -95);
    toggle->Press();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Knob(), 95);
    EXPECT_EQ(toggle->backImage->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(toggle->text->GetText(), "ON");
    // The label sits on the side the knob has left: to the left when on and to the right when off.
    EXPECT_EQ(toggle->text->Alignment(), Engine::TextAnchor::MiddleLeft);
    Frame(5);
    EXPECT_FLOAT_EQ(Knob(), 95);
}

TEST_F(SwitchTest, InitializeShowsTheStateAtOnceWhileTheKnobGlidesInFromTheMiddle) {
    toggle->Initialize(true);
    EXPECT_TRUE(heard.empty());  // setting the state tells nobody
    EXPECT_EQ(toggle->text->GetText(), "ON");
    EXPECT_EQ(toggle->backImage->GetColor(), (Color{0, 1, 0, 1}));
    // After one frame the knob has left 0 but is not yet near 95, which shows a glide and not a
    // jump.
    Frame();
    EXPECT_GT(Knob(), 0);
    EXPECT_LT(Knob(), 50);
    Frame(120);
    EXPECT_NEAR(Knob(), 95, 0.01f);

    // A gliding switch pressed: the target changes, the colours blend over frames.
    toggle->Press();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(toggle->text->GetText(), "OFF");
    EXPECT_EQ(toggle->text->Alignment(), Engine::TextAnchor::MiddleRight);
    // The callback, the text and its alignment change during Press, but the track is still green
    // here and turns red over the following frames.
    EXPECT_EQ(toggle->backImage->GetColor(), (Color{0, 1, 0, 1}));
    Frame();
    Color between = toggle->backImage->GetColor();
    EXPECT_GT(between.r, 0);
    EXPECT_LT(between.r, 1);
    // The knob starts its way back from 95, so one frame after the press it is still on the right
    // half.
    EXPECT_GT(Knob(), 0);
    Frame(120);
    EXPECT_NEAR(Knob(), -95, 0.01f);
    EXPECT_NEAR(toggle->backImage->GetColor().r, 1, 1e-3f);
}

TEST_F(SwitchTest, ASwitchNobodyInitialisesSettlesOnItsOffState) {
    SceneObject& track = UiObject("Plain", nullptr, Vector2(200, 60));
    SceneObject& knob = UiObject("Knob", &track, Vector2(50, 50));
    // Kept inactive while its fields are filled in, so that the component does not start with half
    // of its references. It has no label either, and must work without one.
    track.SetActive(false);
    auto& plain = track.AddComponent<NiceToggle>();
    plain.backRT = track.GetComponent<Engine::RectTransform>();
    plain.backImage = &track.AddComponent<Engine::Image>();
    plain.centerRT = knob.GetComponent<Engine::RectTransform>();
    plain.falseSet = {"OFF", Color{1, 1, 1, 1}, Color{1, 0, 0, 1}};
    track.SetActive(true);
    Frame(120);
    EXPECT_NEAR(plain.backImage->GetColor().g, 0, 1e-3f);
    EXPECT_NEAR(knob.GetTransform().LocalPosition().x, -95, 0.01f);
}

TEST_F(SwitchTest, TheKnobStillGlidesWhileTheGameClockIsStopped) {
    Engine::Time::SetScale(0);  // the console freezes time while it shows
    toggle->Initialize(false);
    Frame(120);
    EXPECT_NEAR(Knob(), -95, 0.01f);
    // The scale is global and would stay at zero for whatever runs next, so it is put back.
    Engine::Time::SetScale(1);
}

}  // namespace
