#pragma once
// BaseLane: one parking stand of a station. It holds the car on the stand
// and the cars queued for it, the three roads into, across and out of the
// stand, and raises the car events in this order for each car: assigned,
// parked, updated after each unfinished step, finished, then exiting.
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/roads/road.h"
#include "game/flow/triggers/trigger_event.h"
#include "toolkit/audio/audio_object.h"

namespace Garage {

class BaseStation;
class Station;

class BaseLane : public Engine::Component {
public:
    /// Which of the three roads the lane drives and shows.
    enum class ERoadUsed {
        OnlyInside = 1,
        FrontAndInside = 2,
        BackAndInside = 3,
        All = 4,
        FrontAndVisualInside = 5,
        OnlyVisualInside = 6,
        BackAndVisualInside = 7,
        None = 8
    };
    /// The three skins of one revenue level; ids 1, 2 and 3 choose them.
    struct SkinsByLevel {
        static void Describe(Engine::TypeBuilder<SkinsByLevel>& type);
        SkinLane* GetSkinByIndex(int i) const;
        Engine::Ref<SkinLane> _standard01, _standard02, _deluxe;
    };

    static void Describe(Engine::TypeBuilder<BaseLane>& type);

    // The queue and the stand, called by the station in this order for each car.
    /// Joins the queue when there is room; an inactive or busy lane is logged.
    BaseLane* TryToAddCar(Car& car);
    BaseLane* TryAddWaitingCar(Car& car);
    /// The oldest waiting car becomes the current car.
    void UpdateCurrentCar();
    virtual void OnCarIsParkedEvent();
    void OnCarUpdated();
    virtual void OnCarFinished();
    void OnCarIsExiting(float exitMoveDuration);
    void RemoveCarOnExit() { _currentCar = {}; }

    // Showing the lane.
    virtual void SetActive(bool value);
    virtual void SetActive(bool value, bool withAnim);
    void SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetActiveEnterAlpha(bool value);

    /// The middle lane of a three-lane station, which opens first.
    virtual bool IsMainLane() const { return false; }
    bool IsThereACar() const { return static_cast<bool>(_currentCar); }
    Car* CurrentCar() const { return _currentCar.Get(); }
    Road* FrontRoad() const { return _frontRoad.Get(); }
    Road* InsideRoad() const { return _insideRoad.Get(); }
    Road* BackRoad() const { return _backRoad.Get(); }
    /// Where a parked car stands: the lane object's own position.
    Engine::Vector3 CarTarget() const { return GetTransform().Position(); }
    Engine::Vector3 StartPosition() const;
    Engine::Vector3 EndPosition() const;
    /// The queue, oldest first; none before the first car was offered.
    std::optional<std::vector<Car*>> WaitingCars() const;
    int NbWaitingCars() const;
    int NbCarSlotAvailables() const { return _maxWaitingCars - NbWaitingCars(); }
    /// Free slots over waiting cars: infinite for an empty queue.
    float WaitingQueueRatio() const;
    /// The station that owns the lane (defined with BaseStation).
    Garage::BaseStation* GetBaseStation() const;
    /// The owner when it is a three-lane station.
    Garage::Station* GetStation() const;
    Engine::Collider* GetCollider();
    SkinLane* CurrentSkinLane() const { return _currentSkinLane.Get(); }
    ERoadUsed RoadUsed() const { return _roadUsed; }
    void SetRoadUsed(ERoadUsed roadUsed);

    int Id = 0;
    bool IsActive = false;
    bool CarIsParked = false;

    Engine::Event<Car&> _carAssignedEvent;
    Engine::Event<Car&> _carIsParkedEvent;
    Engine::Event<Car&> _carFinishedEvent;
    Engine::Event<Car&> CarUpdatedEvent;
    Engine::Event<BaseLane&, bool> ActiveLaneEvent;

protected:
    Engine::Ref<Garage::BaseStation> _station;
    Engine::Ref<Road> _frontRoad, _insideRoad, _backRoad;
    Engine::Ref<SkinLane> _defaultSkin;
    std::vector<SkinsByLevel> _skinsByLevels;
    Engine::Ref<TriggerEvent> _exitTrigger;
    Engine::Ref<Engine::ParticleSystem> _pufFX;
    int _maxWaitingCars = 1;
    float _moneyDropDuration = 1.5f;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectDropMoney;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectToolFinished;

    Engine::Ref<Car> _currentCar;
    std::optional<std::vector<Engine::Ref<Car>>> _waitingCars;  // made at the first add
    Engine::Ref<SkinLane> _currentSkinLane;
    bool _revenueBonusIsActivated = false;
    ERoadUsed _roadUsed = ERoadUsed::BackAndInside;
    Engine::Ref<Engine::Collider> _collider;

private:
    std::string Names() const;
};

}  // namespace Garage
