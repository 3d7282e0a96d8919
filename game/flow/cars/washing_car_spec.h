#pragma once
// WashingCarSpec: a dirty car's washing. The car carries washing zones,
// trigger volumes over parts of its body, each with a foam object. A
// character in the sponge state walking round the car soaps each zone its
// body enters: foam shows and the dirt goes. Once no zone is dirty the body
// takes its clean look and the station hears of it half a second later.
// Then a water jet's aim point entering a foamy zone turns the jet on and
// shrinks the foam; the zone is rinsed after half a second on it, or at once
// when the aim leaves. With no foam left the car is done.
//
// Completion is only tested when a collider enters a zone, so a count that
// reaches 0 on a stay or an exit completes at the next entry. A car whose
// request is not dirty (or that has no zones) has nothing to do: it reports
// done as soon as it parks at a washing station.
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/routine.h"
#include "engine/spline/spline.h"
#include "game/economy/ftue/car_spline_tutorial.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class CharacterController;

class WashingCarSpec final : public CarSpec {
public:
    enum class FoamPresence : int32_t { No = 0, InTransition = 1, Yes = 2 };

    /// One washing zone, in the editor's order.
    struct SWashingZone {
        static void Describe(Engine::TypeBuilder<SWashingZone>& type);
        Engine::Ref<TriggerEvent> Trigger;
        Engine::Ref<Engine::Transform> VisualFoam;
        std::vector<Engine::Ref<Engine::MeshRenderer>> OptionalMeshRenderers;
        int32_t Id = 0;
        bool IsDirt = true;
        FoamPresence IsFoam = FoamPresence::No;
        bool IsWaterJet = false;
        float FoamHideStartTime = -1;  // s of game time
        float FoamHideEndTime = 0;
        Engine::Vector3 VisualFoamInitialScale{1};
    };

    static void Describe(Engine::TypeBuilder<WashingCarSpec>& type);

    static constexpr float kFoamTweenDuration = 0.5f;  // s
    static constexpr float kReportDelay = 0.5f;        // s unscaled, from the last dirt to the station

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override {}

    bool ThereIsDirt() const { return _thereIsDirt; }
    bool ThereIsSoap() const { return _thereIsSoap; }
    /// Every zone holds foam: rinsing has not begun.
    bool IsFullSoap() const;
    /// A jet's aim is on a zone that still holds foam.
    bool IsWaterJetUseful() const;
    Engine::Spline* WaterJetSpline() const { return _waterJetSpline.Get(); }
    const std::vector<SWashingZone>& Zones() const { return _washingZone; }
    int NbDirt() const { return _nbDirt; }
    int NbSoap() const { return _nbSoap; }

    void ActivateSplineTutorial(bool value);
    void PlaySplineTutorial(Engine::Vector3 startPosition);
    /// Drops the gesture hint once a pass is done; a hidden hint stays as it is.
    void StopSplineTutorial();
    void SetActiveFoamFX(const SWashingZone& zone, bool value);
    void FoamUpdateSpeed(Engine::ParticleSystem& effect, bool reduceSpeed);
    Engine::Routine FoamUpdateSpeedWithDelay(Engine::Ref<Engine::ParticleSystem> effect, bool reduceSpeed);

    void OnWashingTriggerPartEnter(Engine::Collider& collider, TriggerEvent& trigger);
    void OnWashingTriggerPartStay(Engine::Collider& collider, TriggerEvent& trigger);
    void OnWashingTriggerPartExit(Engine::Collider& collider, TriggerEvent& trigger);

    // Settings.
    Engine::Ref<Engine::Spline> _waterJetSpline;
    std::vector<SWashingZone> _washingZone;
    float _foamHideDuration = 0.5f;       // s the jet stays on a zone to rinse it
    float _chechWaterJetUsefulDelay = 1;  // s the jet stays on after a rinse
    Engine::Ref<Engine::Texture> _defaultMaskController;
    std::string _maskControllerName = "_BaseMap_maskController";
    std::string _dirtMaskName = "_DirtMask";
    std::string _dirtOffsetName = "_DirtMask_ST";
    Engine::Vector2 _dirtRange{5, 10};
    Engine::Color _cleanColor{1, 1, 1, 1};
    Engine::Ref<Engine::Texture> _cleanTexture;
    float _foamMinReduceSpeed = 0.1f;
    float _foamReduceSpeedDelay = 1;  // s
    Engine::Ref<CarSplineTutorial> _washingTutorial;
    Engine::Ref<Engine::ParticleSystem> _waterFX;
    Engine::Ref<Engine::ParticleSystem> _cleanFX;

private:
    void CheckOnSpongeEnter(CharacterController& character, TriggerEvent& trigger);
    void CheckOnWaterJetEnter(Engine::Collider& collider, TriggerEvent& trigger);
    SWashingZone* FirstZoneOf(const TriggerEvent& trigger);
    void StopSoap(SWashingZone& zone);
    void ApplyWashedTexture();
    void ReportDirtDone();
    void ListenToZones(bool listen);

    int _nbDirt = 0;
    int _nbSoap = 0;
    bool _thereIsDirt = false;
    bool _thereIsSoap = false;
    bool _listening = false;
};

}  // namespace Garage
