#pragma once
// The lighting globals of the run: ambient light, fog, sky and reflections.
// Stored exactly as set, whatever the modes, and read by the renderer.

#include "engine/maths/maths.h"
#include "engine/render/material.h"

namespace Engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class ReflectionMode { Skybox = 0, Custom = 1 };

struct RenderSettings {
    static void Describe(TypeBuilder<RenderSettings>& type);

    Ref<Material> skybox;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.62f, 0.75f, 0.92f, 1};
    Color ambientEquatorColor{0.55f, 0.58f, 0.6f, 1};
    Color ambientGroundColor{0.35f, 0.33f, 0.3f, 1};
    float ambientIntensity = 1;
    ReflectionMode defaultReflectionMode = ReflectionMode::Skybox;
    Ref<Texture> customReflection;
    int defaultReflectionResolution = 128;
    float reflectionIntensity = 1;
    int reflectionBounces = 1;
    bool fog = false;
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 30;
    float fogEndDistance = 120;
    float fogDensity = 0.01f;

    /// The run's settings.
    static RenderSettings& Current();
};

}  // namespace Engine
