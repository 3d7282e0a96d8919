// The desktop window, drawn off screen: events become touches and pauses,
// screenshots keep their orientation, and the pacer keeps its rate.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "host/frame_pacer.h"
#include "host/screenshot.h"
#include "host/window.h"

using namespace Engine;

namespace {

// Opens a real window on SDL's offscreen driver and feeds it through SDL's own event queue. The
// Push helpers queue events, and Frame pumps them into the runtime, runs one frame and returns the
// touches of that frame, so whatever is pushed between two calls arrives together. Where no window
// can be opened the tests are skipped. The pacer's test at the end uses neither window nor
// fixture.
struct WindowTest : ::testing::Test {
    Runtime rt{{}};
    Host::Window window;
    void SetUp() override {
        // SDL reads this as its video starts, so it must be set before Open; the 1 replaces a
        // value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Host::WindowOptions options;
        options.width = 200;
        options.height = 400;
        options.allowOffscreen = true;
        std::string error;
        // The skip returns from SetUp, and the test body is then not run.
        if (!window.Open(options, error)) GTEST_SKIP() << error;
        // The first test reads the screen's size before any frame has run.
        window.SyncScreen();
    }
    // SDL copies the event into its queue, so a local one may be pushed, changed and pushed again.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events keep their position in different
        // members.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        Push(e);
    }
    // SDL gives a finger's place as fractions of the window from 0 to 1, where the mouse's is in
    // window coordinates.
    void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        Push(e);
    }
    void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
    // The pump comes first so that the events count in this very frame. The tests copy the list
    // before calling again, as it belongs to the input system.
    const std::vector<Touch>& Frame() {
        window.PumpEvents(rt);
        rt.Frame(1.0 / 60);
        return InputSystem::Get().Touches();
    }
};

}  // namespace

TEST_F(WindowTest, TheScreenIsTheDrawableSizeAndFollowsResizes) {
    EXPECT_EQ(Screen::Width(), window.DrawableWidth());
    EXPECT_EQ(Screen::Height(), window.DrawableHeight());
    EXPECT_EQ(window.DrawableWidth(), 200);  // no high-DPI scaling off screen
    EXPECT_EQ(window.DrawableHeight(), 400);
    // Nothing is told of the new size directly; the next pump has to notice it.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 500, 300);
    Frame();
    EXPECT_EQ(Screen::Width(), 500);
    EXPECT_EQ(Screen::Height(), 300);
}

TEST_F(WindowTest, TheMouseAndTouchesAreFingersCountedFromTheLowerLeft) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 50, 100);
    PushFinger(SDL_FINGERDOWN, 1234, 0.25f, 0.25f);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    // Mouse row 100 from the top of 400 is row 400 - 1 - 100 = 299 from the bottom.
    EXPECT_EQ(touches[0].position, Vector2(50, 299));
    // A finger is a fraction, not a pixel row, so no 1 comes off: 0.25 * 200 = 50 and (1 - 0.25) *
    // 400 = 300.
    EXPECT_EQ(touches[1].position, Vector2(50, 300));
    // SDL's id 1234 is replaced by a small number.
    EXPECT_EQ(touches[1].fingerId, 1);

    PushMouse(SDL_MOUSEMOTION, 60, 100);
    PushFinger(SDL_FINGERUP, 1234, 0.5f, 0.5f);
    touches = Frame();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].deltaPosition, Vector2(10, 0));
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    // The finger never moved before it was lifted, so this place, (0.5 * 200, 0.5 * 400), comes
    // from the lifting event itself.
    EXPECT_EQ(touches[1].position, Vector2(100, 200));

    // A mouse that moves with its button up is no finger; a right click is none either.
    PushMouse(SDL_MOUSEBUTTONUP, 60, 100);
    Frame();
    // PushMouse marks the left button as held even here, so the window must go by the press and
    // release it saw, not by that mask.
    PushMouse(SDL_MOUSEMOTION, 70, 100);
    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    Push(right);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(WindowTest, TypedTextEditingKeysAndTheWheelReachTheInputSystemInOrder) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // These are the two UTF-8 bytes of one accented letter, then a digit. The literal is split
    // because "1" is also a hex digit and would be read as part of the escape.
    std::snprintf(text.text.text, sizeof text.text.text, "%s",
                  "\xc3\xa9"
                  "1");
    Push(text);
    for (SDL_Keycode sym : {SDLK_BACKSPACE, SDLK_a, SDLK_LEFT, SDLK_RETURN, SDLK_ESCAPE}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        Push(key);
    }
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Push(wheel);
    // The same turn of -2 is sent again, so the direction alone makes the sign differ.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    Frame();
    const auto& keys = InputSystem::Get().KeyInputs();
    // One text and four of the five keys: SDLK_a is left out, or a typed letter would count twice.
    ASSERT_EQ(keys.size(), 5u) << "a letter key comes as text, not as a key";
    EXPECT_EQ(keys[0].key, Key::Text);
    EXPECT_EQ(keys[0].text,
              "\xc3\xa9"
              "1");
    EXPECT_EQ(keys[1].key, Key::Backspace);
    EXPECT_EQ(keys[2].key, Key::Left);
    EXPECT_EQ(keys[3].key, Key::Enter);
    EXPECT_EQ(keys[4].key, Key::Escape);
    const auto& scrolls = InputSystem::Get().Scrolls();
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].steps, -2);
    EXPECT_EQ(scrolls[1].steps, 2) << "a flipped wheel turns the other way";
    Frame();
    EXPECT_TRUE(InputSystem::Get().KeyInputs().empty()) << "each event comes in one frame only";
}

TEST_F(WindowTest, LosingFocusCancelsHeldFingersAndPauses) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Frame();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(rt.IsPaused());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Both events are handled in one pump: the focus is back, but being minimised is enough to
    // keep the game paused.
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_TRUE(rt.IsPaused());
    EXPECT_TRUE(window.Minimised());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    Frame();
    // The focus came back earlier, so restoring the window removes the last reason to pause.
    EXPECT_FALSE(rt.IsPaused());
    EXPECT_FALSE(window.CloseRequested());
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    Frame();
    EXPECT_TRUE(window.CloseRequested());
}

TEST_F(WindowTest, AScreenshotHasItsTopRowFirst) {
    // Red in the top left quarter, blue elsewhere.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, so 200 to 399 are the upper half.
    glScissor(0, 200, 100, 200);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // One file a process: builds running their tests side by side share the temporary folder.
    auto path =
        (std::filesystem::temp_directory_path() / ("garage-window-shot-" + std::to_string(getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(Host::SaveScreenshot(path, 200, 400, error)) << error;

    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds; n receives the file's own channel count.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 400);
    auto red = [&](int x, int y) { return pixels[(y * w + x) * 4] == 255 && pixels[(y * w + x) * 4 + 2] == 0; };
    EXPECT_TRUE(red(0, 0));
    // The last red pixel; the two checks after it take the first column and the first row beyond
    // the quarter.
    EXPECT_TRUE(red(99, 199));
    EXPECT_FALSE(red(100, 0));
    EXPECT_FALSE(red(0, 200));
    EXPECT_EQ(pixels[(399 * w + 199) * 4 + 3], 255);
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

TEST(FramePacer, KeepsTheRateWithoutRushingAfterALateFrame) {
    // No subsystem is started, as the pacer is tested without a window.
    ASSERT_EQ(SDL_Init(0), 0);
    Host::FramePacer pacer(50);  // 20 ms a frame
    Uint64 start = SDL_GetTicks64();
    double total = 0;
    for (int i = 0; i < 10; ++i) total += pacer.Wait();
    Uint64 spent = SDL_GetTicks64() - start;
    // Ten waits of 20 ms make 200; the 5 ms less allows for a clock that counts whole
    // milliseconds.
    EXPECT_GE(spent, 195u);
    EXPECT_LT(spent, 400u);  // generous: the machine may be busy
    // Wait returns the seconds since the wait before, so the sum must match the clock.
    EXPECT_NEAR(total, spent / 1000.0, 0.01);

    SDL_Delay(100);  // a slow frame
    // The 100 ms are reported in full, not cut down to one frame.
    EXPECT_GE(pacer.Wait(), 0.1);
    start = SDL_GetTicks64();
    // A pacer that tried to catch up on the five frames lost would return from this wait at once.
    pacer.Wait();
    EXPECT_GE(SDL_GetTicks64() - start, 15u);  // the next frame still gets its full time
    SDL_Quit();
}
