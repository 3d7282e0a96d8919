#pragma once
// Window: the desktop's view of a run. One resizable SDL window with an
// OpenGL ES 3.0 context, portrait and fitted to the display unless given a
// size. Its events become the run's input and application state: the mouse
// is finger 0, touches are fingers too, losing focus or minimising pauses,
// and closing asks to quit.

#include <map>
#include <string>

struct SDL_Window;

namespace Engine {
class Runtime;
}

namespace Host {

struct WindowOptions {
    std::string title = "Garage";
    int width = 0, height = 0;  // in the window system's units; 0: fit the display
    /// With no display, draw off screen rather than fail (for screenshots).
    bool allowOffscreen = false;
    /// Give the frame an alpha channel, so that what a camera clears to
    /// see-through stays see-through in a screenshot.
    bool alpha = false;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window and makes its context current. On failure, error says
    /// why in a line that names --headless.
    bool Open(const WindowOptions& options, std::string& error);

    /// Hands pending events to the run: pointers to the input system, focus
    /// and minimising as pause, size changes to the screen. Call between frames.
    void PumpEvents(Engine::Runtime& rt);
    /// Sleeps until an event comes or the time is up.
    void WaitForEvents(int milliseconds);
    /// Tells the run the drawable size and density; Open's caller does it once.
    void SyncScreen() const;

    bool CloseRequested() const { return closeRequested_; }
    bool Minimised() const { return minimised_; }
    bool Offscreen() const { return offscreen_; }
    int DrawableWidth() const { return drawableWidth_; }
    int DrawableHeight() const { return drawableHeight_; }
    void SwapBuffers();

private:
    void UpdateSizes();
    void UpdatePause(Engine::Runtime& rt);
    // Window units to drawable pixels from the lower left.
    float PixelX(float x) const;
    float PixelY(float y) const;
    int TouchPointer(long long fingerId);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool sdlStarted_ = false;
    bool closeRequested_ = false, minimised_ = false, focused_ = true;
    bool offscreen_ = false, mouseHeld_ = false;
    int windowWidth_ = 1, windowHeight_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    float dpi_ = 96;
    std::map<long long, int> touchPointers_;  // SDL finger id -> pointer; the mouse is 0
};

}  // namespace Host
