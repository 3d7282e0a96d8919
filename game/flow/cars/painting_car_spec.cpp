/*
 * Paints a car part by part as a character with a linked paint gun touches the zone triggers. Init
 * resets the zones and subscribes once; contacts go through OnPaintTriggerPartEnter, which
 * recolours the materials, marks the touched zones and counts them. When the count reaches the
 * number of zones, the mask is replaced by the finished look and the car is told. _isFullPainted
 * closes the path: it is set when nothing is requested or the last zone is painted, and later
 * contacts then have no effect.
 */
#include "game/flow/cars/painting_car_spec.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/painting.h"
#include "engine/scene/scene_object.h"
#include "game/characters/character_controller.h"
#include "game/characters/painting/paint_gun_state.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/painting_station.h"

namespace Garage {

void PaintingCarSpec::SPaintingZone::Describe(Engine::TypeBuilder<SPaintingZone>& type) {
    type.Name("Garage.PaintingCarSpec.SPaintingZone");
    type.Field("Trigger", &SPaintingZone::Trigger)
        .Field("OptionalMeshRenderers", &SPaintingZone::OptionalMeshRenderers);
}

void PaintingCarSpec::Describe(Engine::TypeBuilder<PaintingCarSpec>& type) {
    type.Name("Garage.PaintingCarSpec").Base<CarSpec>();
    type.Field("_colorPaintToAvoid", &PaintingCarSpec::_colorPaintToAvoid)
        .Field("_paintingZone", &PaintingCarSpec::_paintingZone)
        .Field("_colorMask", &PaintingCarSpec::_colorMask)
        .Field("_colorMaskName", &PaintingCarSpec::_colorMaskName)
        .Field("_colorPainterName", &PaintingCarSpec::_colorPainterName)
        .Field("_blueColor", &PaintingCarSpec::_blueColor)
        .Field("_redColor", &PaintingCarSpec::_redColor)
        .Field("_greenColor", &PaintingCarSpec::_greenColor)
        .Field("_yellowColor", &PaintingCarSpec::_yellowColor)
        .Field("_defaultMaskController", &PaintingCarSpec::_defaultMaskController)
        .Field("_cleanColor", &PaintingCarSpec::_cleanColor)
        .Field("_paintTutorial", &PaintingCarSpec::_paintTutorial)
        .Field("_paintFX", &PaintingCarSpec::_paintFX);
}

PaintingCarSpec::EPaintType PaintingCarSpec::ColorPaintRequested() const {
    const Car* car = GetCar();
    const CarData* data = car ? car->Data() : nullptr;
    return data ? data->PaintingRequested() : EPaintType::None;
}

// None would come out as yellow through the default case; the painting path avoids that by
// rejecting None before it asks for a colour.
Engine::Color PaintingCarSpec::ColorOf(EPaintType color) const {
    switch (color) {
        case EPaintType::Blue: return _blueColor;
        case EPaintType::Red: return _redColor;
        case EPaintType::Green: return _greenColor;
        default: return _yellowColor;
    }
}

void PaintingCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    _isWrongColor = false;
    if (!HasRequest()) {
        // Counting as fully painted serves two ends: OnCarParked reports done at once, and a
        // contact with the triggers changes nothing.
        _isFullPainted = true;
        return;
    }
    _isFullPainted = false;
    _nbPaintedPart = 0;
    for (size_t j = 0; j < _paintingZone.size(); ++j) {
        _paintingZone[j].Id = static_cast<int32_t>(j);
        _paintingZone[j].IsPainted = false;
    }
    ListenToZones();
}

void PaintingCarSpec::ListenToZones() {
    // Init may run again for a new request; the flag keeps the handlers from being added a second
    // time.
    if (_listening) return;
    _listening = true;
    for (SPaintingZone& zone : _paintingZone)
        if (TriggerEvent* trigger = zone.Trigger.Get()) {
            // Zones that share a trigger are painted by one contact: listen once.
            trigger->OnEnterEvent.Remove(this, &PaintingCarSpec::OnPaintTriggerPartEnter);
            trigger->OnEnterEvent.Add(this, &PaintingCarSpec::OnPaintTriggerPartEnter);
        }
}

void PaintingCarSpec::OnCarParked(BaseLane& lane) {
    if (!dynamic_cast<PaintingStation*>(lane.GetBaseStation())) return;
    _isUsed = true;
    _isDone = false;
    if (!_isFullPainted) return;
    // Nothing asked: say so at once, or the car would wait on its stand for good.
    _isUsed = false;
    _isDone = true;
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, false);
}

void PaintingCarSpec::ActivateSplineTutorial(bool value) {
    if (CarSplineTutorial* tutorial = _paintTutorial.Get()) tutorial->GetObject().SetActive(value);
}

void PaintingCarSpec::PlaySplineTutorial(Engine::Vector3 startPosition) {
    CarSplineTutorial* tutorial = _paintTutorial.Get();
    // The IsPlaying test lets this be called repeatedly without restarting a tutorial that is
    // under way.
    if (tutorial && tutorial->GetObject().ActiveInHierarchy() && !tutorial->IsPlaying)
        tutorial->StartPlaying(startPosition);
}

void PaintingCarSpec::ShowPaintPanels() {
    for (SPaintingZone& zone : _paintingZone)
        for (auto& r : zone.OptionalMeshRenderers)
            if (r) r->GetObject().SetActive(true);
}

void PaintingCarSpec::OnPaintTriggerPartEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    auto* character = collider.GetObject().GetComponent<CharacterController>();
    if (!character) return;
    // Any linked gun paints; which car it is linked to does not matter.
    auto* state = dynamic_cast<CharacterStates::PaintGunState*>(character->CurrentState());
    if (!state || !state->IsLinkedToCar()) return;
    const EPaintType color = state->Color();
    if (color == EPaintType::None || _isFullPainted) return;

    // Holds until the first part is counted, so brush and body mask are set up at the start of the
    // job, not at every contact.
    if (_nbPaintedPart == 0) StartMaskPainter(*character, color);
    UpdateMeshesColorPaint(color);
    // Touching a part that is already painted also updates this, as long as the car is unfinished.
    // With blue requested, a red contact sets it and a later blue one clears it.
    _isWrongColor = color != ColorPaintRequested();  // the last contact decides

    const Engine::Color shown = ColorOf(color);
    for (SPaintingZone& zone : _paintingZone) {
        // The loop goes on after a match because zones may share a trigger: one contact can then
        // paint and count two of them.
        if (zone.Trigger.Get() != &trigger || zone.IsPainted) continue;
        zone.IsPainted = true;
        for (auto& r : zone.OptionalMeshRenderers)
            if (Engine::Material* m = r ? r->GetMaterial(0) : nullptr) {
                m->SetColor(_colorPainterName, shown);
                m->SetTexture(_colorMaskName, _colorMask.Get());
            }
        if (Engine::ParticleSystem* fx = _paintFX.Get()) {
            fx->GetTransform().SetPosition(trigger.GetTransform().Position());
            fx->SetStartColor(shown);
            fx->Play();
        }
        ++_nbPaintedPart;
        // With four zones the first three counts continue here, and the fourth falls through to
        // the finish.
        if (_nbPaintedPart < static_cast<int32_t>(_paintingZone.size()) || _isFullPainted) continue;
        // Set before the finishing steps, so the completion below runs once per request.
        _isFullPainted = true;
        FinalPaintedTexture();
        if (CarSplineTutorial* tutorial = _paintTutorial.Get(); tutorial && tutorial->GetObject().ActiveInHierarchy())
            tutorial->Stop();
        _isUsed = false;
        _isDone = true;
        // Comes after the flags and the final texture, so whoever reacts to the report sees a
        // finished requirement and body.
        if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, true);
    }
}

// Brush and body are handled separately: a character without a brush still gets the mask put on
// the body's material.
void PaintingCarSpec::StartMaskPainter(CharacterController& character, EPaintType color) {
    // The body's mask shows the brush's colour as it is, so the brush carries the paint.
    if (Engine::Painter* brush = character.Painter()) {
        brush->SetColor(ColorOf(color));
        brush->GetObject().SetActive(true);
    }
    Car* car = GetCar();
    if (Engine::MeshRenderer* body = car ? car->BodyMeshRenderer() : nullptr)
        if (Engine::Material* m = body->GetMaterial(0)) m->SetTexture(_colorMaskName, _colorMask.Get());
}

// Tints the body and the car's other meshes alike, so the whole car takes the colour of the latest
// contact, even where no part has been touched yet.
void PaintingCarSpec::UpdateMeshesColorPaint(EPaintType color) {
    Car* car = GetCar();
    if (!car) return;
    const Engine::Color shown = ColorOf(color);
    if (Engine::MeshRenderer* body = car->BodyMeshRenderer())
        if (Engine::Material* m = body->GetMaterial(0)) m->SetColor(_colorPainterName, shown);
    for (Engine::MeshRenderer* r : car->OtherMeshRenderers())
        if (Engine::Material* m = r->GetMaterial(0)) m->SetColor(_colorPainterName, shown);
}

// The swap goes through the car, which owns the body; this requirement supplies only the
// replacement texture and its tint.
void PaintingCarSpec::FinalPaintedTexture() {
    if (Car* car = GetCar()) car->ClearMaskController(_defaultMaskController.Get(), _cleanColor);
}

}  // namespace Garage
