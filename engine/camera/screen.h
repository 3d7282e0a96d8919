#pragma once
// Screen: the size of the window or display the run draws to, in pixels.
// The host sets it; headless runs keep a phone-sized portrait default.

#include "engine/maths/maths.h"

namespace Engine {

/// Whether the display may dim and sleep while the run is idle.
enum class SleepTimeout { SystemSetting, NeverSleep };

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
    /// The part of the screen clear of notches and rounded corners, in pixels
    /// from the lower left (x, y, width, height). Until the host sets one it
    /// is the whole screen.
    static Vector4 SafeArea();
    static void SetSafeArea(const Vector4& area);
    /// The host applies it; the system's own setting until told otherwise.
    static SleepTimeout GetSleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);
};

}  // namespace Engine
