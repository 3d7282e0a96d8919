/*
 * Keeps two colours apart: _color, the paint loaded, and _currentPaintGunInfo, the look on
 * display, which picks the spray that plays. SetColor sets both, while SetActive puts the look
 * back to empty and leaves the paint. Both stop the running spray before they record a new look.
 */
#include "game/characters/painting/paint_gun_tool.h"

#include "engine/reflection/type_builder.h"

namespace Garage::Tools {

void PaintGunTool::PaintGunInfo::Describe(Engine::TypeBuilder<PaintGunInfo>& type) {
    type.Name("Garage.Tools.PaintGunTool.PaintGunInfo");
    type.Field("visual", &PaintGunInfo::visual).Field("fx", &PaintGunInfo::fx);
}

void PaintGunTool::Describe(Engine::TypeBuilder<PaintGunTool>& type) {
    type.Name("Garage.Tools.PaintGunTool").Base<Engine::Component>();
    type.Field("_emptyGun", &PaintGunTool::_emptyGun)
        .Field("_blueGun", &PaintGunTool::_blueGun)
        .Field("_redGun", &PaintGunTool::_redGun)
        .Field("_yellowGun", &PaintGunTool::_yellowGun)
        .Field("_greenGun", &PaintGunTool::_greenGun)
        .Field("_audioObject", &PaintGunTool::_audioObject);
}

void PaintGunTool::OnCreated() {
    SetActive(false);
}

PaintGunTool::PaintGunInfo& PaintGunTool::InfoOf(EPaintType color) {
    switch (color) {
        case EPaintType::Blue: return _blueGun;
        case EPaintType::Red: return _redGun;
        case EPaintType::Yellow: return _yellowGun;
        case EPaintType::Green: return _greenGun;
        // None and any unlisted value end at the empty gun, so the lookup has an answer for every
        // colour.
        default: return _emptyGun;
    }
}

void PaintGunTool::StopSpray() {
    // Reads the look still on record, so it has to run before _currentPaintGunInfo changes;
    // afterwards it would stop the wrong spray.
    if (Engine::ParticleSystem* fx = InfoOf(_currentPaintGunInfo).fx.Get()) fx->Stop();
    if (auto* audio = _audioObject.Get(); audio && audio->IsPlaying()) audio->Stop();
}

void PaintGunTool::SetActive(bool value) {
    GetObject().SetActive(value);
    StopSpray();
    // A gun loaded with Blue and then shown again still answers Blue from Color(), but its look
    // and spray are the empty gun's.
    _currentPaintGunInfo = EPaintType::None;
    if (_emptyGun.visual) _emptyGun.visual->SetActive(value);
    for (PaintGunInfo* info : {&_blueGun, &_redGun, &_yellowGun, &_greenGun})
        if (info->visual) info->visual->SetActive(false);
}

void PaintGunTool::SetColor(EPaintType color) {
    StopSpray();
    _color = color;
    _currentPaintGunInfo = color;
    const PaintGunInfo* shown = &InfoOf(color);
    for (PaintGunInfo* info : {&_emptyGun, &_blueGun, &_redGun, &_yellowGun, &_greenGun})
        if (info->visual) info->visual->SetActive(info == shown);
}

void PaintGunTool::SetActivePaintFX(bool value) {
    Engine::ParticleSystem* fx = InfoOf(_currentPaintGunInfo).fx.Get();
    // A look without a spray makes no hiss either.
    if (!fx) return;
    auto* audio = _audioObject.Get();
    if (value) {
        // PaintGunState asks for the spray at each update while linked; the check keeps a playing
        // effect from being started again.
        if (!fx->IsPlaying()) fx->Play();
        // A gun still hidden in the hand starts its hiss once it shows.
        if (audio && !audio->IsPlaying() && audio->GetObject().ActiveInHierarchy()) audio->Play();
    } else {
        fx->Stop();
        if (audio && audio->IsPlaying()) audio->Stop();
    }
}

}  // namespace Garage::Tools
