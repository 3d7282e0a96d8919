/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events into engine input,
 * pause state and screen size. Open comes first, since the sizes, the event handling and the
 * buffer swap depend on the window it makes. PumpEvents then empties SDL's queue, converting
 * positions from the top-left origin of the window to drawable pixels counted from the bottom
 * left. It remembers which mouse press and touches are down, so that moves and releases go on to
 * the engine just for presses it has been told about.
 */
#include "host/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace Host {

namespace {

// Touches are numbered from one above this, so a finger and the mouse never share a pointer.
constexpr int kMousePointer = 0;
// Width divided by height.
constexpr float kPortraitAspect = 9.0f / 16.0f;
constexpr float kDisplayShare = 0.85f;  // of the usable display height
constexpr float kFallbackDpi = 96;
constexpr int kSamples = 4;

// Looks at the environment alone and contacts no display, so Open can choose a driver before SDL
// starts. A driver named in SDL_VIDEODRIVER counts as a display, and a variable that is set but
// empty counts as missing.
bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Call it before creating the window, because SDL uses these attributes when it picks the window's
// pixel format. Both multisample values are written every time, so a second attempt does not
// inherit the first one's request.
void RequestContext(bool multisample, bool alpha) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? kSamples : 0);
}

}  // namespace

// The context goes before its window, and both before SDL itself. Each step has its own guard, so
// this also cleans up after an Open that failed halfway or was never called.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// Early returns clean up nothing themselves: whatever has been started is recorded in the members
// and released by the destructor.
bool Window::Open(const WindowOptions& options, std::string& error) {
    const std::string advice = "; run with --headless to play without a window";
    if (!HasDisplay()) {
        if (!options.allowOffscreen) {
            error = "no display could be opened (DISPLAY is not set)" + advice;
            return false;
        }
        // Must come before SDL_Init, which is where SDL reads the variable and picks its video
        // driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    // The run handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL's mouse and touch imitations of each other would report one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() + ")" + advice;
        return false;
    }
    // Set after SDL_Init has succeeded, so the destructor calls SDL_Quit just for a start that
    // worked.
    sdlStarted_ = true;
    offscreen_ = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
    // SDL falls back to drawing off screen when the display cannot be
    // reached; a window no one can see is only wanted when asked for.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Drawing off screen is accepted in two cases: the options allow it, or SDL_VIDEODRIVER names
    // that driver outright. Otherwise the run would go on with nothing to see.
    if (offscreen_ && !options.allowOffscreen && !(driver && std::string(driver) == "offscreen")) {
        const char* display = std::getenv("DISPLAY");
        error = std::string("no display could be opened (") + (display ? display : "") + ")" + advice;
        return false;
    }

    int width = options.width, height = options.height;
    // Both sizes must be positive; giving one alone has both worked out from the display. With a
    // usable height of 800 units, the height is 800 * 0.85 = 680 and the width 680 * 9 / 16 + 0.5
    // = 383.
    if (width <= 0 || height <= 0) {
        // The result of the query is not checked, so these starting values serve as the display
        // size if it fails.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        height = std::max(1, static_cast<int>(usable.h * kDisplayShare));
        width = std::max(1, static_cast<int>(height * kPortraitAspect + 0.5f));
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Tries with multisampling first, then without, for drivers that cannot provide it. The window
    // is made anew each time, because its pixel format is fixed when it is created.
    for (bool multisample : {true, false}) {
        RequestContext(multisample, options.alpha);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        if (window_) SDL_DestroyWindow(window_);
        // Cleared so that the next round, or the destructor, does not use or destroy the same
        // window again.
        window_ = nullptr;
    }
    if (!context_) {
        error = std::string("no OpenGL ES 3.0 context could be made (") + SDL_GetError() + ")" + advice;
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_StartTextInput();  // typed text arrives as text events, for the UI's input fields
    // Asks for swaps that wait for the display's refresh. The result is ignored, so a driver that
    // refuses does not stop the window from opening.
    SDL_GL_SetSwapInterval(1);

    // Needed before the density is worked out, since the estimate below divides the drawable width
    // by the window width.
    UpdateSizes();
    float ddpi = 0;
    // A failed query and a density of 0 both lead to the estimate. For example, 1600 drawable
    // pixels across 800 window units give 96 * 1600 / 800 = 192.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        dpi_ = ddpi;
    } else {
        // Unknown: a common desktop density, scaled by how much denser the
        // drawable's pixels are than the window's units on a high-DPI screen.
        dpi_ = kFallbackDpi * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    }
    return true;
}

// Reads both sizes together, because the position conversions depend on their ratio. The lower
// limit of 1 keeps those divisions from dividing by zero.
void Window::UpdateSizes() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
    drawableWidth_ = std::max(drawableWidth_, 1);
    drawableHeight_ = std::max(drawableHeight_, 1);
}

// Passes on stored values and asks SDL nothing, so UpdateSizes has to run first after a resize.
// The density is the one Open worked out.
void Window::SyncScreen() const {
    Engine::Screen::SetSize(drawableWidth_, drawableHeight_);
    Engine::Screen::SetDpi(dpi_);
}

// In a window 800 units wide with 1600 drawable pixels, x = 500 becomes 1000.
float Window::PixelX(float x) const {
    return x * static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
}
// Flips the axis as well as scaling. In a window 600 units high with 1200 drawable pixels, the
// bottom row, y = 599, becomes 0 and the top row, y = 0, becomes 599 * 2 = 1198.
float Window::PixelY(float y) const {
    return (static_cast<float>(windowHeight_) - 1 - y) * static_cast<float>(drawableHeight_) /
           static_cast<float>(windowHeight_);
}

// Gives a finger its pointer number, or returns the one it already holds. A new finger gets one
// more than the highest in use: if 1 and 2 are down and 1 lifts, the next finger is 3. Once all
// are up, numbering starts at 1 again.
int Window::TouchPointer(long long fingerId) {
    auto it = touchPointers_.find(fingerId);
    if (it != touchPointers_.end()) return it->second;
    int pointer = kMousePointer + 1;
    for (const auto& [finger, p] : touchPointers_) pointer = std::max(pointer, p + 1);
    touchPointers_[fingerId] = pointer;
    return pointer;
}

void Window::UpdatePause(Engine::Runtime& rt) {
    // Leaving: focus goes, then the pause; coming back, the reverse.
    bool paused = minimised_ || !focused_;
    // Both causes are looked at together, so ending one does not resume the run while the other
    // lasts: a window restored without focus stays paused until the focus arrives.
    if (paused) {
        rt.SetFocused(focused_);
        rt.SetPaused(true);
    } else {
        rt.SetPaused(false);
        rt.SetFocused(true);
    }
}

void Window::PumpEvents(Engine::Runtime& rt) {
    Engine::InputSystem& input = rt.GetSystem<Engine::InputSystem>();
    // Ends every press in progress as a cancel, not a release. Clearing the records matters as
    // much: a later move or release from the same mouse press or finger finds nothing here and is
    // dropped.
    auto cancelHeld = [&] {
        if (mouseHeld_) input.PointerCancel(kMousePointer);
        mouseHeld_ = false;
        for (const auto& [finger, pointer] : touchPointers_) input.PointerCancel(pointer);
        touchPointers_.clear();
    };
    SDL_Event e;
    // Handles everything waiting, so one call may deliver several presses and moves.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Just sets a flag; whoever runs the loop reads CloseRequested and decides when to
            // stop.
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The order matters: SyncScreen sends the sizes that UpdateSizes has just
                        // stored.
                        UpdateSizes();
                        SyncScreen();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        UpdatePause(rt);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        cancelHeld();  // its release would go to another window
                        UpdatePause(rt);
                        break;
                    // A hidden window is treated like a minimised one, and being shown again
                    // undoes either.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        minimised_ = true;
                        cancelHeld();
                        UpdatePause(rt);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        minimised_ = false;
                        UpdatePause(rt);
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button alone acts as a pointer. Mouse events that SDL makes out of
                // touches are dropped, since the finger events below already report them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouseHeld_ = true;
                input.PointerDown(kMousePointer, {PixelX(e.button.x), PixelY(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Movement is passed on while the button is held; plain hovering is not reported.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
                input.PointerMove(kMousePointer, {PixelX(e.motion.x), PixelY(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                // The held check drops the release of a press that was cancelled when the window
                // lost focus or was minimised.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
                mouseHeld_ = false;
                input.PointerUp(kMousePointer, {PixelX(e.button.x), PixelY(e.button.y)});
                break;
            // Multiplying by the drawable size gives pixels directly, without PixelX and PixelY.
            // The y axis is flipped: a touch at 0.25 from the top of a 1200 pixel drawable lands
            // at 0.75 * 1200 = 900.
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch positions are fractions of the window, from the top left.
                Engine::Vector2 at{e.tfinger.x * static_cast<float>(drawableWidth_),
                                   (1 - e.tfinger.y) * static_cast<float>(drawableHeight_)};
                if (e.type == SDL_FINGERDOWN) {
                    // Only a new touch may create a pointer. Moves and lifts look theirs up, so
                    // those of a cancelled finger are ignored and do not start a press.
                    input.PointerDown(TouchPointer(e.tfinger.fingerId), at);
                } else if (auto it = touchPointers_.find(e.tfinger.fingerId); it != touchPointers_.end()) {
                    if (e.type == SDL_FINGERMOTION) {
                        input.PointerMove(it->second, at);
                    } else {
                        input.PointerUp(it->second, at);
                        // Erased after PointerUp has read the number through the iterator, which
                        // is invalid from here on.
                        touchPointers_.erase(it);
                    }
                }
                break;
            }
            case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
            case SDL_KEYDOWN: {
                // Text here means that no editing key was matched. Such keys are not sent on,
                // because the characters they type arrive separately as SDL_TEXTINPUT.
                Engine::Key key = Engine::Key::Text;
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE: key = Engine::Key::Backspace; break;
                    case SDLK_DELETE: key = Engine::Key::Delete; break;
                    case SDLK_LEFT: key = Engine::Key::Left; break;
                    case SDLK_RIGHT: key = Engine::Key::Right; break;
                    case SDLK_HOME: key = Engine::Key::Home; break;
                    case SDLK_END: key = Engine::Key::End; break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: key = Engine::Key::Enter; break;
                    case SDLK_ESCAPE: key = Engine::Key::Escape; break;
                    default: break;
                }
                if (key != Engine::Key::Text) input.PressKey(key);  // a held key repeats
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // The scroll is sent to wherever the mouse is now, so the position is asked for
                // separately and converted like any other.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                float steps = static_cast<float>(e.wheel.y);
                // Flipped events carry the opposite sign, so negating them gives both settings the
                // same meaning. Only vertical wheel movement is used.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                input.Scroll({PixelX(static_cast<float>(x)), PixelY(static_cast<float>(y))}, steps);
                break;
            }
            default: break;
        }
    }
}

// With no event to fill in, SDL leaves the one that ended the wait in the queue, so the next
// PumpEvents still gets it.
void Window::WaitForEvents(int milliseconds) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Host
