#pragma once
// RepairCarSpec: a car with damaged body parts (door, trunk, hood). Each
// repairable part of the car has a zone, a trigger volume round it. At a
// repairing station every requested zone shows: a character with empty hands
// who stays in it takes the broken part off and carries it away; one who
// comes back with a new part of that kind fits it. The car is done once every
// requested part is fitted. A car that asks for no part is done as soon as
// it parks at a repairing station.
#include <vector>

#include "engine/maths/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/event.h"
#include "game/characters/repair/car_part.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"
#include "toolkit/audio/audio_object.h"

namespace Garage {

class CharacterController;

class RepairCarSpec final : public CarSpec {
public:
    /// One repairable part of the car, in the editor's order.
    struct SRepairZone {
        static void Describe(Engine::TypeBuilder<SRepairZone>& type);
        CarData::ERepairType RepairType = CarData::Door;
        Engine::Ref<TriggerEvent> Trigger;
        Engine::Ref<Tools::CarPart> Part;
        Engine::Ref<Engine::SceneObject> GreyPart;
        Engine::Ref<Engine::SceneObject> HealthyPart;
        Engine::Ref<Engine::SceneObject> BrokenPart;
        Engine::Ref<Engine::Transform> BrokenPartPivot;
        Engine::Vector2 MinAndMaxRotations{0};
        Engine::Ref<Engine::ParticleSystem> PartMissingFX;
        bool IsActive = false;
        bool Repaired = false;
        bool IsInteracting = false;
        Engine::Ref<CharacterController> Character;
        Engine::Ref<Engine::Transform> TutoTarget;
        Engine::Ref<Engine::Shape> TargetShape;
    };

    static void Describe(Engine::TypeBuilder<RepairCarSpec>& type);

    static constexpr float kRemoveDuration = 0.55f;  // s for the player
    static constexpr float kFitDuration = 0.45f;
    static constexpr float kWorkerTimeRatio = 0.5f;  // the repair worker works twice as fast
    static constexpr float kToHandDuration = 0.15f;  // a removed part flies to the hand
    static constexpr float kGreyPartDuration = 0.25f;
    static constexpr float kGreyPartOffset = 0.5f;  // units forward a fitted part slides in from

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override {}

    void OnRepairZoneTriggerEnter(Engine::Collider& collider, TriggerEvent& trigger);
    void OnRepairZoneTriggerExit(Engine::Collider& collider, TriggerEvent& trigger);
    /// A character staying in a zone with its new part fits it once the broken one is off.
    void OnRepairZoneTriggerStay(Engine::Collider& collider, TriggerEvent& trigger);
    void OnCarPartRepaired(int partIndex);
    void OnBrokenPartReturn(int partIndex, Tools::CarPart& part);
    void DisplayRepairZone(SRepairZone& zone);

    const std::vector<SRepairZone>& RepairZones() const { return _repairZones; }
    std::vector<SRepairZone>& RepairZones() { return _repairZones; }
    /// The indexes of the zones this car asks for, in zone order.
    const std::vector<int>& ActiveZoneIndexes() const { return _activeZoneIndexes; }
    int RepairPartsCount() const { return _repairPartsCount; }
    /// The zone's broken part is still on the car.
    bool HasBrokenPartOnCar(int zoneIndex) const;

    Engine::Event<CarData::ERepairType> PartRemoved;
    Engine::Event<CarData::ERepairType> PartFixed;
    Engine::Event<CarData::ERepairType> PartReturned;
    /// The player started or stopped removing a part.
    Engine::Event<> RepairZoneUpdated;

    // Settings.
    std::vector<SRepairZone> _repairZones;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _detachPartAudio;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _fixPartAudio;

private:
    /// The last zone of that trigger, zone 0 when none.
    int ZoneIndexOf(const TriggerEvent& trigger) const;
    void CompleteRemoval(int zoneIndex, Engine::Ref<CharacterController> character);
    void CompleteFitting(int zoneIndex, Engine::Ref<CharacterController> character);
    void ListenToZones(bool listen);
    void MarkDone();

    int _repairPartsCount = 0;
    std::vector<int> _activeZoneIndexes;
    bool _listening = false;
};

}  // namespace Garage
