// The virtual joystick through the touch manager: input in stick radii from
// centimetres on the screen, its four placement types, dead zones, release
// and reset, taps, and what each skin shows.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/transform.h"
#include "tests/toolkit/input/touch_fixture.h"
#include "toolkit/input/joystick/virtual_joystick.h"

using namespace ToolkitTests;
using BriskTools::VirtualJoysticks::JoystickInput;
using BriskTools::VirtualJoysticks::JoystickTap;
using BriskTools::VirtualJoysticks::VirtualJoystick;
using Engine::Json;
using Engine::Vector2;

namespace {

constexpr Vector2 kHome{540, 400};

struct JoystickTest : TouchFixture {
    VirtualJoystick* stick = nullptr;
    Engine::CanvasGroup* group = nullptr;
    Engine::RectTransform *base = nullptr, *knob = nullptr;

    /// An overlay canvas with a stick at home, 400 pixels up the middle of
    /// the screen, drawn by the given skin.
    void LoadStick(const Json& stickFields, const std::string& skin = "Default", const Json& skinFields = {}) {
        auto rect = [](Vector2 pos, Vector2 anchor = {0.5f, 0.5f}) {
            return Json{{"type", "Engine.RectTransform"},
                        {"fields",
                         {{"anchorMin", {anchor.x, anchor.y}},
                          {"anchorMax", {anchor.x, anchor.y}},
                          {"anchoredPosition", {pos.x, pos.y}},
                          {"sizeDelta", {10, 10}}}}};
        };
        Json skinData = skinFields.is_null() ? Json::object() : skinFields;
        skinData["mainCanvasGroup"] = {{"$ref", "stick"}};
        skinData["rootRectTransfrom"] = {{"$ref", "stick"}};
        skinData["centerRectTransfrom"] = {{"$ref", "base"}};
        skinData["stickRectTransfrom"] = {{"$ref", "knob"}};
        Json objects = Json::array(
            {{{"name", "UI"},
              {"components", {{{"type", "Engine.Canvas"}, {"fields", {{"renderMode", "ScreenSpaceOverlay"}}}}}},
              {"children",
               {{{"name", "Stick"},
                 {"id", "stick"},
                 {"components",
                  {rect({0, kHome.y}, {0.5f, 0}),
                   {{"type", "Engine.CanvasGroup"}},
                   {{"type", "BriskTools.VirtualJoysticks.VirtualJoystick"},
                    {"fields", stickFields.is_null() ? Json::object() : stickFields}},
                   {{"type", "BriskTools.VirtualJoysticks.Skins." + skin}, {"fields", skinData}}}},
                 {"children",
                  {{{"name", "Base"}, {"id", "base"}, {"components", {rect({0, 0}), {{"type", "Engine.Image"}}}}},
                   {{"name", "Knob"},
                    {"id", "knob"},
                    {"components", {rect({0, 0}), {{"type", "Engine.Image"}}}}}}}}}}}});
        Load(Json::object(), objects);
        stick = rt->Scenes().FindObjectOfType<VirtualJoystick>();
        ASSERT_NE(stick, nullptr);
        group = stick->GetComponent<Engine::CanvasGroup>();
        base = stick->GetTransform().Find("Base")->GetObject().GetComponent<Engine::RectTransform>();
        knob = stick->GetTransform().Find("Knob")->GetObject().GetComponent<Engine::RectTransform>();
        Frame();  // the stick activates on its first frame, and finds home on the next
        Frame();
    }
    void Press(Vector2 p) {
        Input().PointerDown(0, p);
        Frame();
    }
    void Drag(Vector2 p) {
        Input().PointerMove(0, p);
        Frame();
    }
    void Release(Vector2 p) {
        Input().PointerUp(0, p);
        Frame();
    }
    static Vector2 At(const Engine::RectTransform* r) { return Vector2(r->GetTransform().Position()); }
};

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST_F(JoystickTest, InputIsTheDragInRadiiOfCentimetresOnTheScreen) {
    struct Case {
        float radiusCm;
        Vector2 drag;
        Vector2 input, raw;
        Vector2 knob;  // from the start
    } cases[] = {
        {1, {50, 0}, {0.5f, 0}, {0.5f, 0}, {50, 0}},
        {1, {0, -100}, {0, -1}, {0, -1}, {0, -100}},  // exactly on the rim: not clamped
        {1, {150, 0}, {1, 0}, {1.5f, 0}, {100, 0}},   // beyond it: the knob stops on the rim
        {1, {-60, 80}, {-0.6f, 0.8f}, {-0.6f, 0.8f}, {-60, 80}},
        {2, {150, 0}, {0.75f, 0}, {0.75f, 0}, {150, 0}},
    };
    for (const Case& c : cases) {
        LoadStick({{"movementRadius", c.radiusCm}});
        EXPECT_FLOAT_EQ(VirtualJoystick::PxPerCm(), 100);
        Vector2 start{300, 800};
        Press(start);
        Drag(start + c.drag);
        ExpectNear(stick->Input(), c.input);
        ExpectNear(stick->InputRaw(), c.raw);
        EXPECT_NEAR(stick->InputMagnitude(), std::min(1.0f, glm::length(c.raw)), 1e-5f);
        ExpectNear(stick->InputNormalized(), glm::normalize(c.raw));
        ExpectNear(stick->CurrentPosition() - stick->StartPosition(), c.knob, 1e-3f);
        ExpectNear(stick->InputDelta(), c.drag / (100 * c.radiusCm));
    }
}

TEST_F(JoystickTest, AScreenThatReportsNoDensityCountsAs160DotsPerInch) {
    dpi = 0;
    LoadStick({});
    EXPECT_FLOAT_EQ(VirtualJoystick::Dpi(), 160);
    EXPECT_NEAR(VirtualJoystick::PxPerCm(), 62.992126f, 1e-4f);
    EXPECT_EQ(base->Width(), 126) << "a 1 cm radius is 126 pixels across";
    Press({300, 800});
    Drag({300 + 63, 800});
    EXPECT_NEAR(stick->InputMagnitude(), 1.0001f, 1e-3f);
}

TEST_F(JoystickTest, EachTypePlacesTheStickWhereItsRulesSay) {
    using T = VirtualJoystick::JoystickTypes;
    const Vector2 land{300, 800};
    struct Case {
        const char* type;
        Vector2 startWhileHeld, startAfterRelease;
    } cases[] = {
        {"Default", land, land},
        {"Reset", land, kHome},
    };
    for (const Case& c : cases) {
        LoadStick({{"joystickType", c.type}});
        ExpectNear(stick->StartPosition(), kHome);
        Press(land);
        Drag(land + Vector2{30, 0});
        ExpectNear(stick->StartPosition(), c.startWhileHeld);
        Release(land + Vector2{30, 0});
        EXPECT_FALSE(stick->IsFingerOnScreen());
        ExpectNear(stick->StartPosition(), c.startAfterRelease);
        ExpectNear(stick->CurrentPosition(), stick->StartPosition());
    }

    // Fixed: only a touch within the radius and its margin is taken, and
    // the stick stays home.
    LoadStick({{"joystickType", "Fixed"}, {"fixedExtraRadius", 0.5}});
    EXPECT_EQ(stick->JoystickType(), T::Fixed);
    Press(kHome + Vector2{0, 160});  // 1.6 cm away
    EXPECT_FALSE(stick->IsFingerOnScreen());
    Drag(kHome + Vector2{0, 100});
    EXPECT_EQ(stick->Input(), Vector2(0));
    Release(kHome + Vector2{0, 100});
    ExpectNear(stick->CurrentPosition(), kHome);
    Press(kHome + Vector2{0, 140});
    EXPECT_TRUE(stick->IsFingerOnScreen());
    Drag(kHome + Vector2{0, 50});
    ExpectNear(stick->StartPosition(), kHome);
    ExpectNear(stick->Input(), {0, 0.5f});

    // Follow: dragged beyond the radius, the base trails one radius behind.
    LoadStick({{"joystickType", "Follow"}});
    Press(land);
    Drag(land + Vector2{400, 0});
    for (int i = 0; i < 60; ++i) Drag(land + Vector2{400, 0});
    ExpectNear(stick->StartPosition(), land + Vector2{300, 0}, 0.5f);
    ExpectNear(stick->Input(), {1, 0}, 1e-3f);
}

TEST_F(JoystickTest, TheFirstDeadZoneOpensOnceAndEveryDeadZoneGatesEachFrame) {
    struct Case {
        const char* type;
        int inputsBackInside;  // frames of OnInput once the drag shrinks back into the zone
    } cases[] = {{"First", 3}, {"Every", 0}, {"None", 3}};
    for (const Case& c : cases) {
        LoadStick({{"deadZoneType", c.type}, {"deadZoneRadius", 0.2}});
        std::vector<float> heard;
        stick->OnInput.Add(recorder, [&](const JoystickInput& in) { heard.push_back(in.Magnitude); });
        Press({300, 800});
        Drag({310, 800});  // 0.1: inside
        if (std::string(c.type) != "None") {
            EXPECT_TRUE(heard.empty()) << c.type;
        }
        Drag({350, 800});  // 0.5
        EXPECT_TRUE(stick->InputIsMinValid());
        heard.clear();
        for (int i = 0; i < 3; ++i) Drag({310 + i, 800});
        EXPECT_EQ(static_cast<int>(heard.size()), c.inputsBackInside) << c.type;
        Release({312, 800});
        EXPECT_FALSE(stick->InputIsMinValid());
    }
}

TEST_F(JoystickTest, AFingerStillOnTheStartPointKeepsTheLastInput) {
    LoadStick({});
    Press({300, 800});
    Drag({350, 800});
    Drag({300, 800});
    ExpectNear(stick->Input(), {0.5f, 0});
}

TEST_F(JoystickTest, ReleaseResetAndACancelledTouchAllZeroTheInput) {
    LoadStick({});
    auto expectZero = [&](const char* what) {
        EXPECT_FALSE(stick->IsFingerOnScreen()) << what;
        EXPECT_EQ(stick->Input(), Vector2(0)) << what;
        EXPECT_EQ(stick->InputMagnitude(), 0) << what;
        EXPECT_EQ(stick->InputNormalized(), Vector2(0)) << what;
    };
    Press({300, 800});
    Drag({360, 800});
    Release({360, 800});
    expectZero("released");

    // Reset, then disabled a moment later (as a lock does): still zero.
    Press({300, 800});
    Drag({360, 800});
    stick->Reset();
    Frame(6);
    stick->SetEnabled(false);
    Drag({380, 800});
    expectZero("reset");
    stick->SetEnabled(true);
    Release({380, 800});

    // The window lost focus while the stick was held: it lets go.
    Press({300, 800});
    Drag({360, 800});
    EXPECT_TRUE(stick->IsFingerOnScreen());
    Input().PointerCancel(0);
    Frame();
    expectZero("cancelled");
    ExpectNear(stick->CurrentPosition(), stick->StartPosition());
}

TEST_F(JoystickTest, EveryShortTouchRaisesATapWhereverItLands) {
    LoadStick({{"joystickType", "Fixed"}});
    std::vector<Vector2> taps;
    stick->OnTap.Add(recorder, [&](const JoystickTap& t) { taps.push_back(t.Position); });
    Press({900, 1700});  // far from the stick
    Release({900, 1700});
    Press({300, 800});
    Frame(20);
    Release({300, 800});  // held too long
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], Vector2(900, 1700));

    stick->Deactivate(false);
    Press({900, 1700});
    Release({900, 1700});
    EXPECT_EQ(taps.size(), 1u) << "an inactive stick hears nothing";
    stick->Activate(false);
    stick->Activate(true);  // forced while active: still one subscription
    Press({900, 1700});
    Release({900, 1700});
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(JoystickTest, TheDefaultSkinSizesItsPartsAndShowsOnlyWhileTouched) {
    struct Case {
        const char* limit;
        float base;
    } cases[] = {{"Center", 200}, {"EdgeIn", 100}, {"EdgeOut", 300}};
    for (const Case& c : cases) {
        LoadStick({}, "Default", {{"limitType", c.limit}});
        EXPECT_EQ(base->Width(), c.base) << c.limit;
        EXPECT_EQ(base->Height(), c.base) << c.limit;
        EXPECT_EQ(knob->Width(), 100) << c.limit;
    }
    EXPECT_EQ(group->Alpha(), 0);
    ExpectNear(At(base), kHome);

    Press({300, 800});
    Drag({340, 830});
    ExpectNear(At(base), {300, 800});
    ExpectNear(At(knob), {340, 830});
    EXPECT_GT(group->Alpha(), 0);
    Frame(6);
    EXPECT_EQ(group->Alpha(), 1) << "faded in over 0.1 s";
    Release({340, 830});
    ExpectNear(At(knob), {300, 800});
    Frame(7);
    EXPECT_EQ(group->Alpha(), 0) << "and out again";

    // A stick that stays home shows all the time, until it is switched off.
    LoadStick({{"joystickType", "Fixed"}});
    EXPECT_EQ(group->Alpha(), 1);
    Press(kHome);
    Release(kHome);
    Frame(7);
    EXPECT_EQ(group->Alpha(), 1);
    stick->Deactivate(false);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(JoystickTest, TheStretchySkinStretchesItsKnobTowardTheFinger) {
    LoadStick({{"joystickType", "Reset"}}, "Stretchy", {{"stickFactorRadius", 0.5}});
    EXPECT_EQ(base->Width(), 100);
    EXPECT_EQ(knob->Width(), 100);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(knob->GetTransform().LocalScale(), Engine::Vector3(1));

    Press({300, 800});
    Drag({350, 800});  // half way, to the right
    ExpectNear(At(base), {300, 800});
    ExpectNear(At(knob), {300, 800});
    EXPECT_NEAR(knob->GetTransform().LocalScale().y, 2, 1e-5f);  // 1 / 0.5 x 0.5 + 1
    Engine::Vector3 up = knob->GetTransform().Up();
    EXPECT_NEAR(up.x, 1, 1e-5f);
    EXPECT_NEAR(up.y, 0, 1e-5f);
    Drag({300, 700});  // beyond the rim, straight down
    EXPECT_NEAR(knob->GetTransform().LocalScale().y, 3, 1e-5f);
    EXPECT_NEAR(knob->GetTransform().Up().y, -1, 1e-5f);
    EXPECT_NEAR(knob->GetTransform().Up().z, 0, 1e-5f) << "it turns in the screen's plane";

    Release({300, 700});
    ExpectNear(At(knob), kHome);
    EXPECT_EQ(knob->GetTransform().LocalScale(), Engine::Vector3(1));
}
