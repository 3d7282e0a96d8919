#pragma once
// FuelCarSpec: a car that comes in with an empty tank and asks for one of
// three fuels. Parked at a fuel station it shows a marker and a shine at its
// tank; a character holding a fuel gun that walks into the tank's trigger is
// held there and starts the hold-to-fill gauge, with a perfect zone only for
// the right fuel. The first report of the fill ends it: exhaust smoke, good
// or bad, and the car is done.
//
// One character fills a tank at a time: another one walking in while the
// fill runs starts nothing. One who takes a gun while already standing in
// the trigger starts as if he had walked in. A car whose tank is full has
// nothing to do and reports done as soon as it parks at a fuel station.
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene_object.h"
#include "game/flow/cars/car_data.h"
#include "game/flow/cars/car_spec.h"
#include "game/flow/triggers/trigger_event.h"

namespace Garage {

class CharacterController;

class FuelCarSpec final : public CarSpec {
public:
    static void Describe(Engine::TypeBuilder<FuelCarSpec>& type);

    void Init(Car& car) override;
    void OnCarParked(BaseLane& lane) override;
    void OnCarExit() override {}

    /// A collider entered the tank's trigger: a character holding a fuel gun starts filling.
    void OnCharacterEnter(Engine::Collider& collider, TriggerEvent& trigger);
    /// A collider stays in it: one who took his gun in there starts too.
    void OnCharacterStay(Engine::Collider& collider, TriggerEvent& trigger);
    /// The fill's report; only the first one of a fill counts.
    void OnFillFuelEnded(bool isPerfectFillingUp, bool isFaked);
    /// The player held on past the perfect zone.
    void OnPlayFillingUpFail();
    void SetActiveGoodSmoke(bool value);
    void SetActiveBadSmoke(bool value);

    CarData::EFuelType FuelType() const;
    /// The car came in with an empty tank; one with a full tank asks for nothing here.
    bool AsksForFuel() const;
    bool IsFuelEmpty() const { return _isFuelEmpty; }
    bool IsWrongFuel() const { return _isWrongFuel; }
    bool IsPerfectFillingUp() const { return _isPerfectFillingUp; }
    CharacterController* CurrentCharacter() const;
    Engine::Shape* GetFuelTankShape() const { return FuelTankShape.Get(); }

    // Settings.
    Engine::Ref<Engine::SceneObject> _visual;  // the marker at the tank
    Engine::Ref<TriggerEvent> _trigger;
    Engine::Ref<Engine::ParticleSystem> _shiningFX;
    Engine::Ref<Engine::ParticleSystem> _fillingToMuchFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _goodSmokeFXs;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _badSmokeFXs;
    Engine::Ref<Engine::Shape> FuelTankShape;

private:
    void SetMarkerShown(bool value);
    void ListenToTrigger(bool listen);
    void ListenToFillingUpFail(CharacterController* character, bool listen);
    /// The character is still at this tank with its gun, its fill running.
    bool IsFilling(CharacterController& character) const;
    /// A character with a fuel gun at the tank: the fill starts unless another runs.
    void TryStartFill(CharacterController& character);

    bool _isFuelEmpty = false;
    bool _isWrongFuel = false;
    bool _isPerfectFillingUp = false;
    Engine::Ref<CharacterController> _currentCharacter;
    Engine::Ref<CharacterController> _failListened;  // the player whose overfill we hear
};

}  // namespace Garage
