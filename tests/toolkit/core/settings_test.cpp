// Device metrics, the version check, the memory rule and render settings.
#include <cmath>

#include "engine/camera/screen.h"
#include "engine/content/content.h"
#include "engine/storage/preferences.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/settings/device.h"
#include "toolkit/core/settings/render_setting_data.h"

using namespace BriskTools::Core::Helpers;
using BriskTools::RenderSettings::RenderSetting;
using BriskTools::RenderSettings::RenderSettingData;

namespace {
// Screen, display and version values are set by hand in each test, then read back through the
// helpers or after a frame has let the components act on them.
struct SettingsTest : ToolkitTests::RunFixture {
    SettingsTest() { Restart(); }
    /// A run whose application reports the version, as main() sets it.
    void StartVersion(const std::string& version) {
        Restart();
        // The version must be set before the hook below, because the hook compares it with the
        // stored one.
        AppVersion::SetApplicationVersion(version);
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    }
    int ratioChanges = 0;
};
}  // namespace

TEST_F(SettingsTest, TheRatioFollowsTheScreenAndAChangeIsRaisedOnceInTheNextFrame) {
    Engine::Screen::SetSize(1080, 1920);
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    // 1080 / 1920 is 0.5625: width over height, so portrait is below 1.
    EXPECT_FLOAT_EQ(Device::Ratio(), 0.5625f);
    Device::OnRatioChanged().Add(Device::Instance(), [this] { ++ratioChanges; });
    Frame();
    // A frame without a size change raises nothing, so the first known ratio does not count as a
    // change.
    EXPECT_EQ(ratioChanges, 0);
    Engine::Screen::SetSize(1920, 1080);
    // SetSize does not call the listener itself; the change is noticed in a later frame.
    EXPECT_EQ(ratioChanges, 0);
    // Three frames run to show that one change is reported once and not again in each frame.
    Frame(3);
    EXPECT_EQ(ratioChanges, 1);
    EXPECT_FLOAT_EQ(Device::Ratio(), 1920.0f / 1080.0f);
}

TEST_F(SettingsTest, DpiFallsBackTo160AndScalesWithTheRenderedWidth) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::Screen::SetDpi(0);
    EXPECT_FLOAT_EQ(Device::ResolutionDpi(), 160);
    // 160 dots per inch divided by 2.54 cm per inch is 62.99.
    EXPECT_NEAR(Device::PxPerCm(), 62.99f, 0.01f);
    // The dpi is scaled by rendered over native width: 1080 / 2160 is one half, so 160 becomes 80
    // and, further down, 440 becomes 220.
    DisplayInfo::Current().nativeWidth = 2160;  // rendering at half the native width
    EXPECT_FLOAT_EQ(Device::ResolutionDpi(), 80);
    Engine::Screen::SetDpi(440);
    EXPECT_FLOAT_EQ(Device::ResolutionDpi(), 220);
    // The diagonal is in pixels, about 2203 here; dividing by the dpi gives inches.
    EXPECT_FLOAT_EQ(Device::DeviceDiagonal(), std::sqrt(1080.0f * 1080 + 1920.0f * 1920));
    // A native width of 0 switches the scaling off, so the full 440 applies: 2203 / 440 is about 5
    // inches. At 200 dpi the same pixels make about 11 inches, which counts as a tablet.
    DisplayInfo::Current().nativeWidth = 0;
    EXPECT_TRUE(Device::IsPhone()) << "a 5-inch diagonal";
    Engine::Screen::SetDpi(200);
    EXPECT_TRUE(Device::IsTablet()) << "an 11-inch diagonal";
}

TEST_F(SettingsTest, TheVersionCheckReportsAnUpgradeOnceAndStoresTheNewVersion) {
    std::vector<std::pair<std::string, std::string>> calls;
    auto record = [&calls](const std::string& a, const std::string& b) { calls.emplace_back(a, b); };

    StartVersion("1.0.0");  // first run of an install
    EXPECT_TRUE(AppVersion::HasBeenUpdated());
    // The check has already run in StartVersion, so the callback is called at once. With nothing
    // stored before, the old version is reported as 0.0.0.
    AppVersion::WhenUpdated(record);
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::string>>{{"0.0.0", "1.0.0"}}));
    Frame();

    StartVersion("1.0.0");
    calls.clear();
    AppVersion::WhenUpdated(record);
    EXPECT_TRUE(calls.empty()) << "same version: no update";
    Frame();

    // StartVersion is spelled out here because the callback has to be added between setting the
    // version and running the check.
    Restart();
    AppVersion::SetApplicationVersion("1.1.0");
    AppVersion::WhenUpdated(record);  // before the check: kept for it
    EXPECT_TRUE(calls.empty());
    BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
    // The old version 1.0.0 comes from the store, so it was kept by the earlier runs and survived
    // this restart.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, std::string>>{{"1.0.0", "1.1.0"}}));
    EXPECT_EQ(Engine::Preferences::Get().GetString("AppVersion"), "1.1.0");
}

TEST_F(SettingsTest, LittleMemoryLowersTheResolutionFactor) {
    // 3072 MB gives 0.75 and 4096 MB gives 1, so the limit lies above the first and no higher than
    // the second.
    for (auto [memory, factor] : {std::pair{3072, 0.75f}, std::pair{4096, 1.0f}}) {
        Restart();
        // Memory is set before the component is added, so the value is in place whenever the
        // component reads it.
        DisplayInfo::Current().systemMemoryMb = memory;
        Engine::SceneObject::Create("adapter").AddComponent<GraphicsAdapter>();
        Frame();
        EXPECT_EQ(DisplayInfo::Current().fixedDpiResolutionFactor, factor) << memory;
    }
}

TEST_F(SettingsTest, RenderSettingsApplyEveryFieldWhateverTheModes) {
    auto& data = Engine::Asset::Make<RenderSettingData>("World1Look");
    RenderSettingData::Environment& e = data.environment;
    e.ambientMode = Engine::AmbientMode::Flat;
    e.ambientSkyColor = {0.1f, 0.2f, 0.3f, 1};
    e.ambientGroundColor = {0.4f, 0.5f, 0.6f, 1};
    e.defaultReflectionResolution = 512;
    e.fog = false;
    e.fogColor = {1, 0, 0, 1};
    e.fogMode = Engine::FogMode::Linear;
    e.fogStartDistance = 12;
    e.fogEndDistance = 34;
    e.fogDensity = 0.5f;
    auto& setting = Engine::SceneObject::Create("look").AddComponent<RenderSetting>();
    // The asset is attached before the first frame, which is when the setting applies itself.
    setting.renderSettingsData = &data;
    Frame();
    const Engine::RenderSettings& r = Engine::RenderSettings::Current();
    EXPECT_TRUE(Logged("RenderSetting.Apply()"));
    EXPECT_EQ(r.ambientMode, Engine::AmbientMode::Flat);
    EXPECT_EQ(r.ambientGroundColor.b, 0.6f) << "unused by the flat mode, set all the same";
    EXPECT_EQ(r.defaultReflectionResolution, 512);
    EXPECT_FALSE(r.fog);
    EXPECT_EQ(r.fogColor.r, 1);
    EXPECT_EQ(r.fogMode, Engine::FogMode::Linear);
    EXPECT_EQ(r.fogStartDistance, 12);
    EXPECT_EQ(r.fogEndDistance, 34);
    EXPECT_EQ(r.fogDensity, 0.5f);

    RenderSettingData::Environment copy;
    copy.CopyFromLightingPanel();
    // Comparing the JSON of both also covers values without a check of their own above, such as
    // the ambient sky color.
    EXPECT_EQ(Engine::ToJson(copy), Engine::ToJson(e)) << "the reverse reads the same seventeen values";
}

TEST_F(SettingsTest, ARenderSettingWithoutAnAssetOrNotAtStartChangesNothing) {
    // A snapshot of all the settings as JSON, so a change to any described field would show in the
    // comparison below.
    Engine::Json before = Engine::ToJson(Engine::RenderSettings::Current());
    auto& empty = Engine::SceneObject::Create("empty").AddComponent<RenderSetting>();
    (void)empty;
    auto& data = Engine::Asset::Make<RenderSettingData>("Foggy");
    data.environment.fog = true;
    auto& later = Engine::SceneObject::Create("later").AddComponent<RenderSetting>();
    // This one has an asset with fog on but must wait, so the frame leaves the settings alone.
    later.applyAtStart = false;
    later.renderSettingsData = &data;
    Frame();
    EXPECT_TRUE(Logged("RenderSetting.Apply()")) << "the empty one logs";
    EXPECT_EQ(Engine::ToJson(Engine::RenderSettings::Current()), before);
    // An explicit call applies the asset whatever applyAtStart says.
    later.Apply();
    EXPECT_TRUE(Engine::RenderSettings::Current().fog);
}
