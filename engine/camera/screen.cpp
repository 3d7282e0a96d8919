/*
 * Keeps the display's size, density, safe area and sleep setting in one ScreenState in the current
 * Runtime's storage; the static getters and setters all reach it through State().
 */
#include "engine/camera/screen.h"

#include "engine/runtime.h"

namespace Engine {

namespace {
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    bool hasSafeArea = false;
    Vector4 safeArea{0};
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};
ScreenState& State() {
    return Runtime::Current().GetStorage().Get<ScreenState>();
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
void Screen::SetSize(int width, int height) {
    // Sizes below 1 become 1, so SetSize(0, -5) stores 1 x 1 and code dividing by the stored width
    // or height cannot divide by zero.
    State().width = width > 1 ? width : 1;
    State().height = height > 1 ? height : 1;
}
void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}
Vector4 Screen::SafeArea() {
    ScreenState& s = State();
    // The fallback is built on each call, so it follows later SetSize calls, while an area once
    // set stays as given.
    return s.hasSafeArea ? s.safeArea : Vector4(0, 0, s.width, s.height);
}
void Screen::SetSafeArea(const Vector4& area) {
    State().hasSafeArea = true;
    State().safeArea = area;
}

SleepTimeout Screen::GetSleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(SleepTimeout timeout) {
    State().sleepTimeout = timeout;
}

}  // namespace Engine
