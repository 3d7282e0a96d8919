#pragma once
// TraficLight: the light at a lane's stand, red while a car is served and
// green once it is done. Its mesh carries the red lamp as material 1 and the
// green lamp as material 2.
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Garage {

class TraficLight final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TraficLight>& type);

    void SetLight(bool isGreen, bool withFX);
    /// Takes the renderer's own lamp materials and their lit colours.
    void Init();

private:
    void OnCreated() override { SetLight(false, false); }

    Engine::Ref<Engine::MeshRenderer> _mesh;
    Engine::Color _inactifGreenLight = Engine::Color::Black();
    Engine::Color _inactifRedLight = Engine::Color::Black();
    Engine::Ref<Engine::ParticleSystem> _greenFX, _redFX;
    Engine::Ref<Engine::Material> _greenLight, _redLight;
    Engine::Color _defaultGreenColor = Engine::Color::White();
    Engine::Color _defaultRedColor = Engine::Color::White();
    bool _initialized = false;
};

}  // namespace Garage
