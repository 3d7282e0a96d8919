/*
 * Answers questions about screen size and density, detects a changed application version at start,
 * and lowers the resolution factor on devices with little memory. The singletons keep their state
 * in the current run's storage, so the static methods work on that state and need a run, not an
 * instance. Device compares the aspect ratio in each update and raises an event on a change;
 * AppVersion does its check once, on creation, and holds callbacks until then.
 */
#include "toolkit/core/settings/device.h"

#include <cmath>

#include "engine/camera/screen.h"
#include "engine/storage/preferences.h"

namespace BriskTools::Core::Helpers {

namespace {
float ScreenRatio() {
    // The casts come before the division: 1080 by 1920 gives 0.5625, where whole numbers would
    // give 0.
    return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
}
}  // namespace

DisplayInfo& DisplayInfo::Current() {
    return Engine::Runtime::Current().GetStorage().Get<DisplayInfo>();
}

// ---- Device -----------------------------------------------------------------

void Device::Describe(Engine::TypeBuilder<Device>& type) {
    type.Name("BriskTools.Core.Helpers.Device")
        .Base<DesignPatterns::SingletonAutoInitialize<Device>>()
        .Priority(Attributes::ScriptExecutionOrder::AutoCreatedSingleton);
}

Device::State& Device::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

void Device::OnCreated() {
    SingletonAutoInitialize::OnCreated();
    // Taking the ratio now keeps the first Update from reporting a change from 0.
    GetState().ratio = ScreenRatio();
}

void Device::Update() {
    State& s = GetState();
    s.b_ratio = ScreenRatio();
    if (s.b_ratio != s.ratio) {
        // Stored before the event is raised, so a listener that calls Ratio() reads the new value.
        s.ratio = s.b_ratio;
        s.OnRatioChanged.Invoke();
    }
}

float Device::Ratio() {
    return GetState().ratio;
}

float Device::ResolutionDownScale() {
    int native = DisplayInfo::Current().nativeWidth;
    float width = static_cast<float>(Engine::Screen::Width());
    // Rendering 810 pixels wide on a 1080 pixel display gives 0.75. An unknown native width, 0,
    // counts as no scaling.
    return native > 0 ? width / static_cast<float>(native) : 1.0f;
}

float Device::ResolutionDpi() {
    float dpi = Engine::Screen::Dpi();
    // Fewer rendered pixels cover the same glass, so the density shrinks with them: 400 at a scale
    // of 0.75 becomes 300.
    return (dpi <= 0 ? fallbackDpi : dpi) * ResolutionDownScale();
}

float Device::PxPerCm() {
    return ResolutionDpi() / inchToCm;
}

float Device::FixedTargetDpi() {
    return ResolutionDpi() / DisplayInfo::Current().fixedDpiResolutionFactor;
}

float Device::DeviceDiagonal() {
    float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    return std::sqrt(w * w + h * h);
}

bool Device::IsPhone() {
    // Pixels over pixels per inch give inches: 1080 by 1920 has a diagonal of about 2203, which at
    // 400 is about 5.5, a phone.
    return DeviceDiagonal() / ResolutionDpi() < minTabletDiagonal;
}

Engine::Event<>& Device::OnRatioChanged() {
    return GetState().OnRatioChanged;
}

// ---- AppVersion ---------------------------------------------------------------

void AppVersion::Describe(Engine::TypeBuilder<AppVersion>& type) {
    type.Name("BriskTools.Core.Helpers.AppVersion")
        .Base<DesignPatterns::SingletonAutoInitialize<AppVersion>>()
        .Priority(Attributes::ScriptExecutionOrder::AutoCreatedSingleton);
}

AppVersion::State& AppVersion::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

void AppVersion::SetApplicationVersion(std::string version) {
    GetState().applicationVersion = std::move(version);
}

void AppVersion::OnCreated() {
    SingletonAutoInitialize::OnCreated();
    State& s = GetState();
    Engine::Preferences& prefs = Engine::Preferences::Get();
    // With nothing stored, as on a first start, the previous version reads 0.0.0, so an
    // application at 1.2.0 counts as updated.
    s.previousVersion = prefs.GetString(PreferenceKey, "0.0.0");
    s.currentVersion = s.applicationVersion;
    // Any difference counts, a return to an older version too.
    s.hasBeenUpdated = s.previousVersion != s.currentVersion;
    std::vector<Callback> waiting = std::move(s.whenUpdated);
    s.whenUpdated.clear();
    if (s.hasBeenUpdated)
        for (auto& callback : waiting) callback(s.previousVersion, s.currentVersion);
    s.isInitialized = true;
    // Stored last, so the next start with the same version finds no update; hasBeenUpdated stays
    // true for the rest of this run.
    prefs.SetString(PreferenceKey, s.currentVersion);
}

void AppVersion::WhenUpdated(Callback callback) {
    State& s = GetState();
    if (!s.isInitialized) {
        s.whenUpdated.push_back(std::move(callback));
    } else if (s.hasBeenUpdated) {
        callback(s.previousVersion, s.currentVersion);
    }
}

const std::string& AppVersion::PreviousVersion() {
    return GetState().previousVersion;
}
const std::string& AppVersion::CurrentVersion() {
    return GetState().currentVersion;
}
bool AppVersion::HasBeenUpdated() {
    return GetState().hasBeenUpdated;
}
bool AppVersion::IsInitialized() {
    return GetState().isInitialized;
}

// ---- GraphicsAdapter ------------------------------------------------------------

void GraphicsAdapter::Describe(Engine::TypeBuilder<GraphicsAdapter>& type) {
    type.Name("GraphicsAdapter").Base<Engine::Component>().Method("ScanDevice", &GraphicsAdapter::ScanDevice);
}

void GraphicsAdapter::ScanDevice() {
    DisplayInfo& info = DisplayInfo::Current();
    // The limit itself is not low: 3999 lowers the factor to 0.75, 4000 leaves it alone.
    if (info.systemMemoryMb < LowMemoryMb) info.fixedDpiResolutionFactor = LowMemoryResolutionFactor;
}

}  // namespace BriskTools::Core::Helpers
