/*
 * Shows red or green by recolouring two material slots of one mesh: the lit lamp gets the colour
 * first read from its material, the other its inactive colour. SetLight runs Init on first use, so
 * the lit colours are read before anything is dimmed.
 */
#include "game/flow/lanes/skins/trafic_light.h"

#include "engine/reflection/type_builder.h"

namespace Garage {

namespace {
constexpr size_t kRedLamp = 1, kGreenLamp = 2;  // material slots on the light's mesh
}

void TraficLight::Describe(Engine::TypeBuilder<TraficLight>& type) {
    type.Name("Garage.TraficLight").Base<Engine::Component>();
    type.Field("_mesh", &TraficLight::_mesh)
        .Field("_inactifGreenLight", &TraficLight::_inactifGreenLight)
        .Field("_inactifRedLight", &TraficLight::_inactifRedLight)
        .Field("_greenFX", &TraficLight::_greenFX)
        .Field("_redFX", &TraficLight::_redFX);
}

void TraficLight::Init() {
    // Slot 2 needs at least three materials; with fewer, both lamps stay unset and SetLight only
    // plays the effects.
    if (Engine::MeshRenderer* mesh = _mesh.Get(); mesh && mesh->MaterialCount() > kGreenLamp) {
        _greenLight = Engine::Ref<Engine::Material>(mesh->GetMaterial(kGreenLamp));
        _redLight = Engine::Ref<Engine::Material>(mesh->GetMaterial(kRedLamp));
        _defaultGreenColor = _greenLight->GetColor();
        _defaultRedColor = _redLight->GetColor();
    }
    // Set even when no lamp was found, so SetLight does not search the mesh again.
    _initialized = true;
}

void TraficLight::SetLight(bool isGreen, bool withFX) {
    if (!_initialized) Init();
    Engine::Material* green = _greenLight.Get();
    Engine::Material* red = _redLight.Get();
    if (green) green->SetColor(isGreen ? _defaultGreenColor : _inactifGreenLight);
    if (red) red->SetColor(isGreen ? _inactifRedLight : _defaultRedColor);
    if (!withFX) return;
    if (Engine::ParticleSystem* fx = (isGreen ? _greenFX : _redFX).Get()) fx->Play();
}

}  // namespace Garage
