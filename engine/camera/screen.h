#pragma once
// Screen: the size of the window or display the run draws to, in pixels.
// The host sets it; headless runs keep a phone-sized portrait default.

namespace Engine {

struct Screen {
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static constexpr float DefaultDpi = 440;

    static int Width();
    static int Height();
    /// Pixels per inch of the display.
    static float Dpi();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace Engine
