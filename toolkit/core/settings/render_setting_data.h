#pragma once
// A world's look (sky, ambient light, reflections, fog) as a configuration
// asset, pushed into the run's render settings; and the component that
// applies one when its scene starts.

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace BriskTools::RenderSettings {

class RenderSettingData final : public Engine::Asset {
public:
    /// A group of settings applied together.
    struct RenderSettingDataGroup {
        virtual ~RenderSettingDataGroup() = default;
        virtual void Apply() const = 0;
    };

    struct Environment final : RenderSettingDataGroup {
        static void Describe(Engine::TypeBuilder<Environment>& type);

        Engine::Ref<Engine::Material> skyboxMaterial;
        Engine::AmbientMode ambientMode = Engine::AmbientMode::Skybox;
        Engine::Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
        Engine::Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
        Engine::Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
        float ambientIntensity = 1;
        Engine::ReflectionMode defaultReflectionMode = Engine::ReflectionMode::Skybox;
        Engine::Ref<Engine::Texture> customReflection;
        int defaultReflectionResolution = 128;  // 16 to 2048, a power of two
        float reflectionIntensity = 1;
        int reflectionBounces = 1;
        bool fog = false;
        Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
        Engine::FogMode fogMode = Engine::FogMode::ExponentialSquared;
        float fogStartDistance = 0;
        float fogEndDistance = 300;
        float fogDensity = 0.01f;

        /// Sets all seventeen settings, whatever the modes.
        void Apply() const override;
        /// Reads the run's current settings into the fields.
        void CopyFromLightingPanel();
    };

    static void Describe(Engine::TypeBuilder<RenderSettingData>& type);

    /// Applies every group, in declaration order.
    void Apply() const;
    void CopyFromLightingPanel() { environment.CopyFromLightingPanel(); }

    Environment environment;
};

class RenderSetting final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RenderSetting>& type);

    void Apply();

    bool applyAtStart = true;
    Engine::Ref<RenderSettingData> renderSettingsData;

protected:
    void Start() override {
        if (applyAtStart) Apply();
    }
};

}  // namespace BriskTools::RenderSettings
