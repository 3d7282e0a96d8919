/*
 * Builds a small run around one touch handler and turns what its manager reports into text lines
 * that tests can compare. Load writes a settings asset and a scene that refers to it, restarts the
 * run, sets the screen, boots the scene and adds the recorder last. A test then moves a finger
 * through Input, steps Frame and reads Events, which hands over the lines and empties them. The
 * recorder's lists of lifts, swipes, pinches and turns are not emptied by Events, so a test that
 * counts them per case must clear them itself.
 */
#pragma once
// A run with a touch handler loaded from a scene file, a finger the test
// moves through the engine's input, and a recorder of the manager's events.

#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/reflection/json.h"
#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/input/touch/touch_input_handler.h"

namespace ToolkitTests {

using BriskTools::TouchInput::FingerTouch;
using BriskTools::TouchInput::SwipeInfo;
using BriskTools::TouchInput::TouchInputHandler;
using BriskTools::TouchInput::TouchManager;
using BriskTools::TouchInput::TouchMoveType;

/// Writes every event of the run's touch manager as a line.
class TouchRecorder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TouchRecorder>& type) {
        type.Name("Tests.TouchRecorder").Base<Engine::Component>();
    }
    std::vector<std::string> lines;
    std::vector<FingerTouch> ups;
    std::vector<SwipeInfo> swipes;
    std::vector<float> pinches, turns;

protected:
    // Each event has its own listener, so the order of the lines is the order in which the manager
    // raises the events, not the order of these calls.
    void OnEnabled() override {
        TouchManager& m = TouchInputHandler::TOUCH_MANAGER();
        m.OnTouchDown.Add(this, &TouchRecorder::Down);
        m.OnTouchHeld.Add(this, &TouchRecorder::Held);
        m.OnTouchUp.Add(this, &TouchRecorder::Up);
        m.OnTouchUpNoDrag.Add(this, &TouchRecorder::UpNoDrag);
        m.OnTouchUpAfterDrag.Add(this, &TouchRecorder::UpAfterDrag);
        m.OnTap.Add(this, &TouchRecorder::Tap);
        m.onSwipe.Add(this, &TouchRecorder::Swipe);
        m.OnMove.Add(this, &TouchRecorder::Move);
        m.OnPinchHeld.Add(this, &TouchRecorder::Pinch);
        m.OnTurnHeld.Add(this, &TouchRecorder::Turn);
    }

private:
    void Down(const FingerTouch& f) { lines.push_back("down " + std::to_string(f.id)); }
    void Held(const FingerTouch& f) { lines.push_back("held " + std::to_string(f.id)); }
    // Keeps a copy of the finger, because the manager no longer holds it once it is up.
    void Up(const FingerTouch& f) {
        lines.push_back("up " + std::to_string(f.id));
        ups.push_back(f);
    }
    void UpNoDrag(const FingerTouch& f) { lines.push_back("up-no-drag " + std::to_string(f.id)); }
    void UpAfterDrag(const FingerTouch& f) { lines.push_back("up-after-drag " + std::to_string(f.id)); }
    void Tap(const FingerTouch& f) { lines.push_back("tap " + std::to_string(f.id)); }
    void Swipe(const SwipeInfo& s) {
        lines.push_back("swipe");
        swipes.push_back(s);
    }
    // Writes the enum's number; the tests rely on 1 for up, 3 for right and 4 for left.
    void Move(TouchMoveType t) { lines.push_back("move " + std::to_string(static_cast<int>(t))); }
    void Pinch(float v) {
        lines.push_back("pinch");
        pinches.push_back(v);
    }
    void Turn(float v) {
        lines.push_back("turn");
        turns.push_back(v);
    }
};

struct TouchFixture : RunFixture {
    TouchRecorder* recorder = nullptr;
    // 254 dots an inch divided by 2.54 is 100 pixels a centimetre. Load passes it on, so a test
    // that wants another density must set it before calling Load.
    float dpi = 254;  // 100 pixels a centimetre

    /// A run whose boot scene holds an enabled handler with these settings
    /// (over the defaults) and the given objects, on a 1080 x 1920 screen.
    void Load(const Engine::Json& settings = Engine::Json::object(), Engine::Json objects = Engine::Json::array(),
              bool autoEnabled = true) {
        WriteFile(content / "assets" / "TestTouch.json",
                  Engine::Json{{"type", "BriskTools.TouchInput.TouchManagerSettings"}, {"fields", settings}}.dump());
        // The handler goes ahead of the given objects, so it is listed before those that use its
        // manager. It finds its settings by the name of the asset written above.
        objects.insert(
            objects.begin(),
            Engine::Json{
                {"name", "Input"},
                {"components",
                 {{{"type", "BriskTools.TouchInput.TouchInputHandler"},
                   {"fields", {{"Settings", {{"$asset", "TestTouch"}}}, {"autoEnabledOnStart", autoEnabled}}}}}}});
        WriteFile(content / "scenes" / "TestTouch.json", Engine::Json{{"objects", objects}}.dump());
        Restart();
        // The size and density are set before the scene loads, so the handler starts with the
        // screen on which the tests base their pixel numbers.
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetDpi(dpi);
        auto boot = rt->Scenes().LoadBoot("TestTouch");
        // Loading takes some frames; the loop stops as soon as it is done and gives up after ten.
        for (int i = 0; i < 10 && !boot->done; ++i) Frame();
        ASSERT_TRUE(boot->done);
        ASSERT_FALSE(boot->failed) << (Errors().empty() ? "" : Errors().front());
        // Created only after the boot, when the handler and its manager exist. Events raised while
        // loading are therefore not recorded.
        recorder = &Engine::SceneObject::Create("Recorder").AddComponent<TouchRecorder>();
    }

    Engine::InputSystem& Input() { return Engine::InputSystem::Get(); }
    /// Events raised since the last call.
    std::vector<std::string> Events() { return std::exchange(recorder->lines, {}); }
};

}  // namespace ToolkitTests
