#pragma once
// Device: screen metrics and an aspect-ratio change event, from the engine's
// Screen; AppVersion: the version check at start; GraphicsAdapter: lower
// resolution on devices with little memory. Device and AppVersion are made
// before the first scene, each on its own persistent object.

#include <functional>
#include <string>
#include <vector>

#include "engine/scheduling/event.h"
#include "toolkit/core/patterns/singleton_auto_initialize.h"

namespace BriskTools::Core::Helpers {

/// What the host knows of the display and the device beyond the Screen.
/// Kept per run; a headless run renders at the native width.
struct DisplayInfo {
    int nativeWidth = 0;                 // pixels; 0: the rendered width
    float fixedDpiResolutionFactor = 1;  // the engine's fixed-DPI resolution factor
    int systemMemoryMb = 4096;
    static DisplayInfo& Current();
};

class Device final : public DesignPatterns::SingletonAutoInitialize<Device> {
public:
    static constexpr float minTabletDiagonal = 6.5f;  // inches
    static constexpr float inchToCm = 2.54f;
    static constexpr float fallbackDpi = 160;

    static void Describe(Engine::TypeBuilder<Device>& type);

    static float Ratio();
    static float ResolutionDownScale();
    static float ResolutionDpi();
    static float PxPerCm();
    static float FixedTargetDpi();
    static float DeviceDiagonal();  // pixels
    /// A diagonal under 6.5 inches at the reported DPI.
    static bool IsPhone();
    static bool IsTablet() { return !IsPhone(); }
    /// Raised in the frame after the aspect ratio changes.
    static Engine::Event<>& OnRatioChanged();

protected:
    void OnCreated() override;
    void Update() override;

private:
    struct State {
        float ratio = 0;
        float b_ratio = 0;
        Engine::Event<> OnRatioChanged;
    };
    static State& GetState();
};

class AppVersion final : public DesignPatterns::SingletonAutoInitialize<AppVersion> {
public:
    using Callback = std::function<void(const std::string& previous, const std::string& current)>;
    static constexpr const char* PreferenceKey = "AppVersion";

    static void Describe(Engine::TypeBuilder<AppVersion>& type);

    /// The running application's version text; the app sets it before the
    /// first scene ("0.0.0" when unset).
    static void SetApplicationVersion(std::string version);

    /// Calls back at once when the check has run and found an update, does
    /// nothing when it found none, and waits for the check otherwise.
    static void WhenUpdated(Callback callback);

    static const std::string& PreviousVersion();
    static const std::string& CurrentVersion();
    static bool HasBeenUpdated();
    static bool IsInitialized();

protected:
    void OnCreated() override;

private:
    struct State {
        std::string applicationVersion = "0.0.0";
        std::string previousVersion;
        std::string currentVersion;
        bool hasBeenUpdated = false;
        bool isInitialized = false;
        std::vector<Callback> whenUpdated;
    };
    static State& GetState();
};

class GraphicsAdapter final : public Engine::Component {
public:
    static constexpr int LowMemoryMb = 4000;
    static constexpr float LowMemoryResolutionFactor = 0.75f;

    static void Describe(Engine::TypeBuilder<GraphicsAdapter>& type);
    void ScanDevice();

protected:
    void Start() override { ScanDevice(); }
};

}  // namespace BriskTools::Core::Helpers
