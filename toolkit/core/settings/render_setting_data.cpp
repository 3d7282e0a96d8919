/*
 * Moves one set of sky, ambient, reflection and fog values between an asset and the run's current
 * render settings. Environment copies in both directions: CopyFromLightingPanel reads the live
 * settings into the fields, Apply writes them back. RenderSettingData forwards to its groups, and
 * the RenderSetting component starts the chain from a scene. The live settings are one shared
 * object, so the last asset applied wins.
 */
#include "toolkit/core/settings/render_setting_data.h"

#include "engine/core/log.h"

namespace BriskTools::RenderSettings {

// A new setting has to be added here, in Apply and in CopyFromLightingPanel alike. If one of the
// two copies misses it, a value captured from the run does not come back when the asset is
// applied.
void RenderSettingData::Environment::Describe(Engine::TypeBuilder<Environment>& type) {
    // The modes are spelt by the names the run's settings describe.
    Engine::TypeOf<Engine::RenderSettings>();
    type.Name("BriskTools.RenderSettings.RenderSettingData.Environment")
        .Field("skyboxMaterial", &Environment::skyboxMaterial)
        .Field("ambientMode", &Environment::ambientMode)
        .Field("ambientSkyColor", &Environment::ambientSkyColor)
        .Field("ambientEquatorColor", &Environment::ambientEquatorColor)
        .Field("ambientGroundColor", &Environment::ambientGroundColor)
        .Field("ambientIntensity", &Environment::ambientIntensity)
        .Field("defaultReflectionMode", &Environment::defaultReflectionMode)
        .Field("customReflection", &Environment::customReflection)
        .Field("defaultReflectionResolution", &Environment::defaultReflectionResolution)
        .Field("reflectionIntensity", &Environment::reflectionIntensity)
        .Field("reflectionBounces", &Environment::reflectionBounces)
        .Field("fog", &Environment::fog)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogStartDistance", &Environment::fogStartDistance)
        .Field("fogEndDistance", &Environment::fogEndDistance)
        .Field("fogDensity", &Environment::fogDensity);
}

// There is no merging: an asset with untouched fields also overwrites what the run had. Its empty
// skyboxMaterial replaces the current skybox, and fog goes off while the distances still become 0
// and 300.
void RenderSettingData::Environment::Apply() const {
    Engine::RenderSettings& r = Engine::RenderSettings::Current();
    r.skybox = skyboxMaterial;
    r.ambientMode = ambientMode;
    r.ambientSkyColor = ambientSkyColor;
    r.ambientEquatorColor = ambientEquatorColor;
    r.ambientGroundColor = ambientGroundColor;
    r.ambientIntensity = ambientIntensity;
    r.defaultReflectionMode = defaultReflectionMode;
    r.customReflection = customReflection;
    r.defaultReflectionResolution = defaultReflectionResolution;
    r.reflectionIntensity = reflectionIntensity;
    r.reflectionBounces = reflectionBounces;
    r.fog = fog;
    r.fogColor = fogColor;
    r.fogMode = fogMode;
    r.fogStartDistance = fogStartDistance;
    r.fogEndDistance = fogEndDistance;
    r.fogDensity = fogDensity;
}

// The exact mirror of Apply, so a copy followed at once by Apply leaves the run as it was. The
// fields' former values are lost.
void RenderSettingData::Environment::CopyFromLightingPanel() {
    const Engine::RenderSettings& r = Engine::RenderSettings::Current();
    skyboxMaterial = r.skybox;
    ambientMode = r.ambientMode;
    ambientSkyColor = r.ambientSkyColor;
    ambientEquatorColor = r.ambientEquatorColor;
    ambientGroundColor = r.ambientGroundColor;
    ambientIntensity = r.ambientIntensity;
    defaultReflectionMode = r.defaultReflectionMode;
    customReflection = r.customReflection;
    defaultReflectionResolution = r.defaultReflectionResolution;
    reflectionIntensity = r.reflectionIntensity;
    reflectionBounces = r.reflectionBounces;
    fog = r.fog;
    fogColor = r.fogColor;
    fogMode = r.fogMode;
    fogStartDistance = r.fogStartDistance;
    fogEndDistance = r.fogEndDistance;
    fogDensity = r.fogDensity;
}

void RenderSettingData::Describe(Engine::TypeBuilder<RenderSettingData>& type) {
    type.Name("BriskTools.RenderSettings.RenderSettingData").Base<Engine::Asset>();
    type.Field("environment", &RenderSettingData::environment);
    // Only the copy is described as a method of the asset; applying is reached through
    // RenderSetting.
    type.Method("CopyFromLightingPanel", &RenderSettingData::CopyFromLightingPanel, {"editor"});
}

void RenderSettingData::Apply() const {
    // One group today; a new group is applied here in declaration order.
    const RenderSettingDataGroup* groups[] = {&environment};
    // The call is virtual, so each group knows how to write itself. If two groups ever wrote the
    // same setting, the later one in the array would win.
    for (const RenderSettingDataGroup* g : groups) g->Apply();
}

void RenderSetting::Describe(Engine::TypeBuilder<RenderSetting>& type) {
    type.Name("BriskTools.RenderSettings.RenderSetting").Base<Engine::Component>();
    type.Field("applyAtStart", &RenderSetting::applyAtStart)
        .Field("renderSettingsData", &RenderSetting::renderSettingsData);
    type.Method("Apply", &RenderSetting::Apply);
}

// Reached from Start when applyAtStart is set, and callable again at will; each call discards
// changes made to these settings since the last one.
void RenderSetting::Apply() {
    Engine::Log::Info("RenderSetting.Apply()");
    // With no asset assigned, the log line above is still written and the run keeps its settings.
    if (RenderSettingData* data = renderSettingsData.Get()) data->Apply();
}

}  // namespace BriskTools::RenderSettings
