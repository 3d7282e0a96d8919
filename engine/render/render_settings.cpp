/*
 * Describes the lighting settings to the reflection system and finds the instance that belongs to
 * the current run. The settings live in the run's storage, so this code keeps no state of its own.
 */
#include "engine/render/render_settings.h"

#include "engine/runtime.h"

namespace Engine {

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
    // Names are paired with enumerators, not positions: AmbientMode has no value 2, as Flat is 3
    // and Custom is 4.
    DescribeEnum<AmbientMode>({{"Skybox", AmbientMode::Skybox},
                               {"Trilight", AmbientMode::Trilight},
                               {"Flat", AmbientMode::Flat},
                               {"Custom", AmbientMode::Custom}});
    DescribeEnum<FogMode>({{"Linear", FogMode::Linear},
                           {"Exponential", FogMode::Exponential},
                           {"ExponentialSquared", FogMode::ExponentialSquared}});
    DescribeEnum<ReflectionMode>({{"Skybox", ReflectionMode::Skybox}, {"Custom", ReflectionMode::Custom}});
    type.Name("Engine.RenderSettings");
    // Every data member is listed, including those the chosen modes may not use, such as
    // fogDensity under linear fog. A member added to the struct needs its own entry here to be
    // described.
    type.Field("skybox", &RenderSettings::skybox)
        .Field("ambientMode", &RenderSettings::ambientMode)
        .Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
        .Field("ambientEquatorColor", &RenderSettings::ambientEquatorColor)
        .Field("ambientGroundColor", &RenderSettings::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("defaultReflectionMode", &RenderSettings::defaultReflectionMode)
        .Field("customReflection", &RenderSettings::customReflection)
        .Field("defaultReflectionResolution", &RenderSettings::defaultReflectionResolution)
        .Field("reflectionIntensity", &RenderSettings::reflectionIntensity)
        .Field("reflectionBounces", &RenderSettings::reflectionBounces)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance)
        .Field("fogDensity", &RenderSettings::fogDensity);
}

// Looked up on each call, so the result follows whichever run is current. Call it only while there
// is one.
RenderSettings& RenderSettings::Current() {
    return Runtime::Current().GetStorage().Get<RenderSettings>();
}

}  // namespace Engine
