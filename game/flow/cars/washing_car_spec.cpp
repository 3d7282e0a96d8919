/*
 * Runs a car's washing as two counts over its zones, driven by trigger events. Init arms the zones
 * and subscribes the enter, stay and exit handlers; the sponge lowers the dirt count and raises
 * the foam count, and the water jet lowers the foam count again. Both counts are tested at the end
 * of the enter handler, dirt first, and the outcome goes to the car through DataUpdatedByCarSpec.
 * Init has to come first, since it sets the counts, the zone ids and the foam's full size.
 */
#include "game/flow/cars/washing_car_spec.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/painting.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "game/characters/character_controller.h"
#include "game/characters/washing/sponge_state.h"
#include "game/characters/washing/water_jet_tool.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/base_lane.h"
#include "game/flow/stations/washing_station.h"
#include "toolkit/core/extensions/number_x.h"

namespace Garage {

using BriskTools::Core::Extensions::TimeX;
using Tools::WaterJetTool;

namespace {
// Searches upward from the collider, so the tool may sit on an ancestor; callers take null to mean
// that the collider belongs to no jet.
WaterJetTool* JetOf(Engine::Collider& collider) {
    return collider.GetComponentInParent<WaterJetTool>(true);
}
}  // namespace

void WashingCarSpec::SWashingZone::Describe(Engine::TypeBuilder<SWashingZone>& type) {
    type.Name("Garage.WashingCarSpec.SWashingZone");
    type.Field("Trigger", &SWashingZone::Trigger)
        .Field("VisualFoam", &SWashingZone::VisualFoam)
        .Field("OptionalMeshRenderers", &SWashingZone::OptionalMeshRenderers);
}

// Registers the settings only; the counts and flags are run-time state and start again from Init.
void WashingCarSpec::Describe(Engine::TypeBuilder<WashingCarSpec>& type) {
    Engine::DescribeEnum<FoamPresence>(
        {{"No", FoamPresence::No}, {"InTransition", FoamPresence::InTransition}, {"Yes", FoamPresence::Yes}});
    type.Name("Garage.WashingCarSpec").Base<CarSpec>();
    type.Field("_waterJetSpline", &WashingCarSpec::_waterJetSpline)
        .Field("_washingZone", &WashingCarSpec::_washingZone)
        .Field("_foamHideDuration", &WashingCarSpec::_foamHideDuration)
        .Field("_chechWaterJetUsefulDelay", &WashingCarSpec::_chechWaterJetUsefulDelay)
        .Field("_defaultMaskController", &WashingCarSpec::_defaultMaskController)
        .Field("_maskControllerName", &WashingCarSpec::_maskControllerName)
        .Field("_dirtMaskName", &WashingCarSpec::_dirtMaskName)
        .Field("_dirtOffsetName", &WashingCarSpec::_dirtOffsetName)
        .Field("_dirtRange", &WashingCarSpec::_dirtRange)
        .Field("_cleanColor", &WashingCarSpec::_cleanColor)
        .Field("_cleanTexture", &WashingCarSpec::_cleanTexture)
        .Field("_foamMinReduceSpeed", &WashingCarSpec::_foamMinReduceSpeed)
        .Field("_foamReduceSpeedDelay", &WashingCarSpec::_foamReduceSpeedDelay)
        .Field("_washingTutorial", &WashingCarSpec::_washingTutorial)
        .Field("_waterFX", &WashingCarSpec::_waterFX)
        .Field("_cleanFX", &WashingCarSpec::_cleanFX);
}

void WashingCarSpec::Init(Car& car) {
    CarSpec::Init(car);
    ActivateSplineTutorial(false);
    // Foam is authored at full size: a car with nothing to wash shows none either.
    for (SWashingZone& zone : _washingZone)
        if (Engine::Transform* foam = zone.VisualFoam.Get(); foam && foam->LocalScale() != Engine::Vector3(0)) {
            // The full size is saved before the foam is shrunk to nothing. The zero test above
            // keeps a second Init from saving that zero as the full size.
            zone.VisualFoamInitialScale = foam->LocalScale();
            foam->SetLocalScale({0, 0, 0});
        }
    const CarData* data = car.Data();
    if (!data || !data->IsDirty()) return;

    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    // Both numbers are drawn once, ahead of the loop, so the parts share one offset. With the
    // default range each lies between 5 and 10.
    const float r1 = random.Range(_dirtRange.x, _dirtRange.y);
    const float r2 = random.Range(_dirtRange.x, _dirtRange.y);
    for (Engine::MeshRenderer* r : car.OtherMeshRenderers())
        if (Engine::Material* m = r->GetMaterial(0)) m->SetVector(_dirtOffsetName, {20, 20, r1, r2});

    _thereIsSoap = false;
    // Three zones give a dirt count of 3 and a foam count of 0. An empty list leaves _thereIsDirt
    // false, which OnCarParked takes as nothing to wash.
    _nbDirt = static_cast<int>(_washingZone.size());
    _nbSoap = 0;
    _thereIsDirt = _nbDirt > 0;
    for (size_t j = 0; j < _washingZone.size(); ++j) {
        SWashingZone& zone = _washingZone[j];
        // The id is the zone's index, hence unique, and StopSoap relies on that to find the zone
        // again.
        zone.Id = static_cast<int32_t>(j);
        zone.IsDirt = true;
        zone.IsWaterJet = false;
        zone.IsFoam = FoamPresence::No;
        zone.FoamHideStartTime = -1;
    }
    ListenToZones(true);
}

void WashingCarSpec::ListenToZones(bool listen) {
    // The flag makes a repeated call with the same value do nothing, so a second Init adds no
    // second set of handlers.
    if (listen == _listening) return;
    _listening = listen;
    for (SWashingZone& zone : _washingZone) {
        TriggerEvent* trigger = zone.Trigger.Get();
        if (!trigger) continue;
        // A zone listed twice shares one trigger: listen once.
        trigger->OnEnterEvent.Remove(this, &WashingCarSpec::OnWashingTriggerPartEnter);
        trigger->OnExitEvent.Remove(this, &WashingCarSpec::OnWashingTriggerPartExit);
        trigger->OnStayEvent.Remove(this, &WashingCarSpec::OnWashingTriggerPartStay);
        if (!listen) continue;
        trigger->OnEnterEvent.Add(this, &WashingCarSpec::OnWashingTriggerPartEnter);
        trigger->OnExitEvent.Add(this, &WashingCarSpec::OnWashingTriggerPartExit);
        trigger->OnStayEvent.Add(this, &WashingCarSpec::OnWashingTriggerPartStay);
    }
}

// Lanes of other station types are ignored. With dirt or foam left the car stays in use until the
// enter handler finishes the job.
void WashingCarSpec::OnCarParked(BaseLane& lane) {
    if (!dynamic_cast<WashingStation*>(lane.GetBaseStation())) return;
    _isUsed = true;
    _isDone = false;
    if (_thereIsDirt || _thereIsSoap) return;
    // Nothing to wash: say so at once, or the car would wait on its stand for good.
    _isUsed = false;
    _isDone = true;
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, false);
}

// A zone being rinsed still counts, because _nbSoap drops only in StopSoap. With no zones the
// answer is true, as 0 equals 0.
bool WashingCarSpec::IsFullSoap() const {
    return _nbSoap == static_cast<int>(_washingZone.size());
}

// Foam in transition counts as foam here, so the jet keeps running while a zone is being rinsed.
bool WashingCarSpec::IsWaterJetUseful() const {
    for (const SWashingZone& zone : _washingZone)
        if (zone.IsWaterJet && zone.IsFoam != FoamPresence::No) return true;
    return false;
}

void WashingCarSpec::ActivateSplineTutorial(bool value) {
    if (CarSplineTutorial* tutorial = _washingTutorial.Get()) tutorial->GetObject().SetActive(value);
}

void WashingCarSpec::PlaySplineTutorial(Engine::Vector3 startPosition) {
    CarSplineTutorial* tutorial = _washingTutorial.Get();
    // The IsPlaying test keeps repeated calls from restarting a hint that is already under way.
    if (tutorial && tutorial->GetObject().ActiveInHierarchy() && !tutorial->IsPlaying)
        tutorial->StartPlaying(startPosition);
}

void WashingCarSpec::StopSplineTutorial() {
    if (CarSplineTutorial* tutorial = _washingTutorial.Get(); tutorial && tutorial->GetObject().ActiveInHierarchy())
        tutorial->Stop();
}

// Grows the foam to the size Init saved, or shrinks it to zero. Only the look changes; callers set
// the zone's IsFoam themselves.
void WashingCarSpec::SetActiveFoamFX(const SWashingZone& zone, bool value) {
    if (Engine::Transform* foam = zone.VisualFoam.Get())
        Engine::Tween::Scale(*foam, value ? zone.VisualFoamInitialScale : Engine::Vector3(0), kFoamTweenDuration);
}

void WashingCarSpec::FoamUpdateSpeed(Engine::ParticleSystem& effect, bool reduceSpeed) {
    effect.SetSimulationSpeed(reduceSpeed ? _foamMinReduceSpeed : 1);
}

// Returns the effect to full speed at once, then applies the requested speed after the delay. The
// reference is tested again after the wait because the effect may be gone by then, and one that
// has stopped emitting is left alone.
Engine::Routine WashingCarSpec::FoamUpdateSpeedWithDelay(Engine::Ref<Engine::ParticleSystem> effect, bool reduceSpeed) {
    if (effect) FoamUpdateSpeed(*effect, false);
    co_await Engine::Seconds(_foamReduceSpeedDelay);
    if (effect && effect->IsEmitting()) FoamUpdateSpeed(*effect, reduceSpeed);
}

WashingCarSpec::SWashingZone* WashingCarSpec::FirstZoneOf(const TriggerEvent& trigger) {
    for (SWashingZone& zone : _washingZone)
        if (zone.Trigger.Get() == &trigger) return &zone;
    return nullptr;
}

// A collider whose own object has a CharacterController is handled as a sponge, any other as a
// possible jet. The completion tests run after either one, so they see the counts this entry has
// just changed.
void WashingCarSpec::OnWashingTriggerPartEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    if (auto* character = collider.GetObject().GetComponent<CharacterController>())
        CheckOnSpongeEnter(*character, trigger);
    else
        CheckOnWaterJetEnter(collider, trigger);

    // Clearing _thereIsDirt makes this run once. With three zones, the third soaping brings the
    // count from 1 to 0 and lands here, while the foam count is still above 0 if any foam remains.
    if (_nbDirt <= 0 && _thereIsDirt) {
        _thereIsDirt = false;
        ApplyWashedTexture();
        StopSplineTutorial();
        // The delay is unscaled, so slowed or paused game time doesn't hold the report back.
        Engine::Tween::DelayedCall(this, kReportDelay, &WashingCarSpec::ReportDirtDone).SetUnscaled();
    }
    // Foam at 0 means done only when no dirt is left: one of three zones soaped and rinsed gives 0
    // foam but 2 dirt, and the washing goes on.
    if (_nbDirt > 0) return;
    if (_nbSoap <= 0 && _thereIsSoap) {
        _thereIsSoap = false;
        if (_cleanFX) _cleanFX->Play();
        _isUsed = false;
        _isDone = true;
        StopSplineTutorial();
        if (Car* car = GetCar()) car->DataUpdatedByCarSpec(true, true);
    }
}

// Passes false first, where the finished washing passes true: the foam is still to be rinsed off.
void WashingCarSpec::ReportDirtDone() {
    if (Car* car = GetCar()) car->DataUpdatedByCarSpec(false, true);
}

void WashingCarSpec::CheckOnSpongeEnter(CharacterController& character, TriggerEvent& trigger) {
    auto* sponge = dynamic_cast<CharacterStates::SpongeState*>(character.CurrentState());
    // Only a character in the sponge state and linked to this step of the work may soap; others
    // walk through without effect.
    if (!sponge || !sponge->IsLinkedToCar()) return;
    // The brush is set to white and switched on while no zone holds foam, before the loop below
    // raises the count.
    if (_nbSoap == 0)
        if (Engine::Painter* brush = character.Painter()) {
            brush->SetColor(Engine::Color::White());
            brush->GetObject().SetActive(true);
        }
    for (SWashingZone& zone : _washingZone) {
        if (zone.Trigger.Get() != &trigger) continue;
        // A zone under the jet takes no new foam, so the sponge can't undo a rinse in progress.
        if (zone.IsFoam == FoamPresence::No && !zone.IsWaterJet) {
            SetActiveFoamFX(zone, true);
            zone.IsFoam = FoamPresence::Yes;
            for (auto& r : zone.OptionalMeshRenderers)
                if (Engine::Material* m = r ? r->GetMaterial(0) : nullptr)
                    m->SetTexture(_dirtMaskName, _defaultMaskController.Get());
            ++_nbSoap;
            _thereIsSoap = true;
        }
        // Dirt is counted apart from foam. IsDirt is set again only by Init, so coming back to a
        // zone can't lower _nbDirt twice.
        if (zone.IsDirt) {
            zone.IsDirt = false;
            sponge->SetSoapAnimation(true);
            --_nbDirt;
        } else {
            sponge->SetSoapAnimation(false);
        }
    }
}

void WashingCarSpec::CheckOnWaterJetEnter(Engine::Collider& collider, TriggerEvent& trigger) {
    WaterJetTool* jet = JetOf(collider);
    SWashingZone* zone = jet ? FirstZoneOf(trigger) : nullptr;
    if (!zone) return;
    // Marked even when the zone has no foam; the stay handler clears the mark in that case.
    zone->IsWaterJet = true;
    switch (zone->IsFoam) {
        case FoamPresence::Yes:
            jet->TurnOn(true, {});
            if (_waterFX) _waterFX->Play();
            // The zone still counts in _nbSoap during the transition; the start time set next lets
            // the stay handler tell when the rinse is over.
            zone->IsFoam = FoamPresence::InTransition;
            zone->FoamHideStartTime = Engine::Time::Now();
            SetActiveFoamFX(*zone, false);
            break;
        case FoamPresence::No:
            if (_waterFX) _waterFX->Stop();
            break;
        // A rinse already running keeps its start time, so another entry doesn't prolong it.
        case FoamPresence::InTransition: break;
    }
}

void WashingCarSpec::OnWashingTriggerPartStay(Engine::Collider& collider, TriggerEvent& trigger) {
    WaterJetTool* jet = JetOf(collider);
    if (!jet || !jet->IsActiveAndEnabled()) return;
    SWashingZone* zone = FirstZoneOf(trigger);
    if (!zone) return;
    // With no foam left the mark is dropped, which lets the sponge soap this zone again.
    if (zone->IsFoam == FoamPresence::No) zone->IsWaterJet = false;
    // With the default half second, a rinse begun at 10.0 s ends on the first stay event once 10.5
    // s is reached.
    if (zone->IsFoam == FoamPresence::InTransition && TimeX::IsTimeUp(zone->FoamHideStartTime, _foamHideDuration)) {
        zone->FoamHideEndTime = Engine::Time::Now();
        StopSoap(*zone);
    }
    // Any foamy zone under a jet keeps this one on. Otherwise it runs on for the delay after this
    // zone's rinse: with the default 1 s, a rinse ended at 10.5 s keeps it on until about 11.5 s.
    if (IsWaterJetUseful())
        jet->TurnOn(true, {});
    else
        jet->TurnOn(!TimeX::IsTimeUp(zone->FoamHideEndTime, _chechWaterJetUsefulDelay), {});
}

void WashingCarSpec::OnWashingTriggerPartExit(Engine::Collider& collider, TriggerEvent& trigger) {
    if (!JetOf(collider)) return;
    SWashingZone* zone = FirstZoneOf(trigger);
    if (!zone) return;
    zone->IsWaterJet = false;
    // Leaving early counts as a full rinse; the shrinking tween begun on entry is not touched.
    if (zone->IsFoam == FoamPresence::InTransition) StopSoap(*zone);
}

// Takes one zone out of the foam count. Both callers first check that it is in transition, and it
// leaves that state here, so one rinse can't be counted twice.
void WashingCarSpec::StopSoap(SWashingZone& zone) {
    for (SWashingZone& other : _washingZone)
        if (other.Id == zone.Id) other.IsFoam = FoamPresence::No;
    --_nbSoap;
}

// The body gets only the default dirt mask, while the other meshes also get the clean texture
// under _maskControllerName. The car's own mask controller is cleared last, with the clean texture
// and color.
void WashingCarSpec::ApplyWashedTexture() {
    Car* car = GetCar();
    if (!car) return;
    if (Engine::MeshRenderer* body = car->BodyMeshRenderer())
        if (Engine::Material* m = body->GetMaterial(0)) m->SetTexture(_dirtMaskName, _defaultMaskController.Get());
    for (Engine::MeshRenderer* r : car->OtherMeshRenderers())
        if (Engine::Material* m = r->GetMaterial(0)) {
            m->SetTexture(_dirtMaskName, _defaultMaskController.Get());
            m->SetTexture(_maskControllerName, _cleanTexture.Get());
        }
    car->ClearMaskController(_cleanTexture.Get(), _cleanColor);
}

}  // namespace Garage
