#pragma once
// CarPartBench: offers the new part that fits the car parked on its lane.
// When a car parks the part for that car's model shows with a poof and a
// disk; a character with no broken part takes it like a tool. Fitting it on
// the car sends it back hidden; the bench shows a part again at the next car
// and puts everything away once the car's repair is done.
#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/characters/benches/takable_tool_bench.h"
#include "game/characters/repair/car_part.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/car_data.h"

namespace Garage {
class RepairCarSpec;
}

namespace Garage::Tools {

class CarPartBench : public TakableToolBench {
public:
    /// The part offered to one car model.
    struct ModelPart {
        static void Describe(Engine::TypeBuilder<ModelPart>& type);
        Garage::Car::CarModel ModelType = Garage::Car::CarModel::Model1;
        Engine::Ref<CarPart> Part;
    };

    static void Describe(Engine::TypeBuilder<CarPartBench>& type);

    static constexpr int kCarCheckFrames = 60;

    virtual void OnCarParked(Garage::Car& car);
    /// Puts the part away once the car's repair is done.
    virtual void OnCarUpdate(Garage::Car& car);
    /// The last model part of the car's model, else the current part.
    CarPart* GetPartAssociatedToModel(Garage::Car::CarModel model) const;

    bool IsUsable() override;
    bool IsUsable(CharacterController& character) override;
    bool CheckIfIsInteractible(CharacterController& character) override;
    bool IsCharacterToolStateDifferent(CharacterController& character) override;
    void OnCharacterStartTool() override;
    void OnCharacterStopTool(ToolBench* lastToolBench) override;
    void OnCharacterReturnTool(bool withToolBenchTrigger) override;
    Engine::Routine OnCharacterTakeTool() override;
    Engine::Routine OnCharacterReturnToolHandToHand(Engine::Callback<> callback) override;
    Engine::Routine OnCharacterReturnToolRemotely(Engine::Callback<> callback) override;

    /// Takes the lane's parked car within kCarCheckFrames frames.
    Engine::Routine CheckCarRoutine();
    /// Switches the trigger off until the end of the frame, so a character in it enters again.
    Engine::Routine ResetTrigger();
    /// The check routine found the lane's car already parked.
    virtual void OnCarFoundParked(Garage::Car& car);

    bool CanBeUsed() const { return _canBeUsed; }
    CarPart* DisplayedPart() const { return _displayedPart.Get(); }

    CarData::ERepairType RepairType = CarData::Door;
    Engine::Ref<CarPart> Part;
    Engine::Ref<Engine::ParticleSystem> PoofFX;
    /// Raised with the bench's kind when a part is taken and when it comes back.
    Engine::Event<CarData::ERepairType> OnPartTaken;

    // Settings.
    std::vector<ModelPart> _modelParts;
    Engine::Ref<Engine::SceneObject> _disk;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    /// Listens to the lane's parking and looks for a car already parked.
    void StartWatchingLane();
    /// The part flies back to its place on the bench, in an arc or from the hand.
    Engine::Routine ReturnPart(bool jump, Engine::Callback<> callback);

    Engine::Ref<CarPart> _displayedPart;
    bool _canBeUsed = false;
    Engine::Ref<RepairCarSpec> _currentSpec;
    bool _carParkedWhileLaneInactive = false;
    Engine::Ref<Garage::Car> _listenedCar;
    Engine::RoutineHandle _carCheckRoutine;
};

}  // namespace Garage::Tools
