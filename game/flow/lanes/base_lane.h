#pragma once
// BaseLane: one parking stand of a station. It holds the car on the stand
// and the cars queued for it, the three roads into, across and out of the
// stand, and raises the car events in this order for each car: assigned,
// parked, updated after each unfinished step, finished, then exiting.
#include <array>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "game/economy/stats/incremental_stat.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/currency.h"
#include "game/economy/vault/vault_stack.h"
#include "game/flow/cars/car.h"
#include "game/flow/lanes/skins/skin_lane.h"
#include "game/flow/roads/road.h"
#include "game/flow/triggers/trigger_event.h"
#include "toolkit/audio/audio_object.h"
#include "ui/screens/skins/revenue_menu.h"

namespace BriskTools::UnlockZone {
class UnlockZone;
}

namespace Garage {

class BaseStation;
class BonusSpotContainer;
class Station;
class WorkerController;
namespace Tools {
class ToolBench;
}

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
    void RemoveCarOnExit() {
        _currentCar = {};
        _currentCarIsLeaving = false;
    }
    /// The current car has started its move off the stand (it is not merely on its way onto it).
    bool CurrentCarIsLeaving() const { return _currentCar && _currentCarIsLeaving; }
    /// Pays the lane's revenue for the car (value below 1), or value, into the
    /// lane's account in five parts over the drop duration, after 0.5 s.
    void DropMoney(Car& car, int value);

    // Showing the lane.
    virtual void SetActive(bool value);
    virtual void SetActive(bool value, bool withAnim);
    void SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback);
    void SetActiveEnterAlpha(bool value);

    // Skins: ids 1, 2 and 3 choose a level's standard, second and deluxe look;
    // 0 keeps the current one.
    virtual void UpdateCurrentLaneSkin(int value);
    virtual void UpdateCurrentWorkerSkin(int) {}
    /// The saved skin of the lane's station, once the world is known.
    void UpdateRevenueDisplay();
    /// Shows the skin its revenue zone has selected.
    void UpdateRevenueDisplay(BriskTools::UnlockZone::UnlockZone& zone);
    /// Shows the skin its revenue zone has validated and keeps it in the world save.
    void SaveCurrentSkin(BriskTools::UnlockZone::UnlockZone& zone);
    /// The three cards of the skin screen for a revenue level: the level's
    /// looks (the last level's past the table), the revenue, and on the
    /// third the deluxe bonus added.
    std::array<Menus::RevenueMenu::SkinInfos, 3> GetSkinsInfoByLevel(int level);
    /// Shows the deluxe bonus on the panels while the deluxe skin is shown.
    bool RevenueBonusIsActivated() const { return _revenueBonusIsActivated; }

    /// The middle lane of a three-lane station, which opens first.
    virtual bool IsMainLane() const { return false; }
    bool IsThereACar() const { return static_cast<bool>(_currentCar); }
    Car* CurrentCar() const { return _currentCar.Get(); }
    Road* FrontRoad() const { return _frontRoad.Get(); }
    Road* InsideRoad() const { return _insideRoad.Get(); }
    Road* BackRoad() const { return _backRoad.Get(); }
    /// Where a parked car stands: the lane object's own position.
    /// Where a parked car stands: the lane's place at its rest height, also while it rises or sinks.
    Engine::Vector3 CarTarget() const;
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
    SkinLane* DefaultSkin() const { return _defaultSkin.Get(); }
    /// Entry i holds the looks of revenue level i + 1.
    const std::vector<SkinsByLevel>& SkinsByLevels() const { return _skinsByLevels; }
    BriskTools::UnlockZone::UnlockZone* RevenueZone() const;
    /// The benches that serve the stand, in editor order.
    std::vector<Tools::ToolBench*> ToolBenches() const;
    ERoadUsed RoadUsed() const { return _roadUsed; }
    /// The revenue stat's value at the lane's level, rounded half to even.
    int Revenue();
    int RevenueDeluxeBonus() const;
    int RevenueWithDeluxeBonus();
    /// The revenue zone's level.
    int Level() const;
    BriskTools::Vault::AccountPtr GetAccount() const { return _account; }
    /// The spots where bonus pickups may stand on this lane.
    BonusSpotContainer* BonusSpotsContainer() const;
    /// Where VIP cars pay.
    BriskTools::Vault::AccountPtr GetVipAccount() const { return _vipAccount; }
    static constexpr const char* FIRST_TIME = "DropMoneyFirstTime";
    static bool MoneyDropFirstTime();
    static void SetMoneyDropFirstTime(bool value);
    void SetRoadUsed(ERoadUsed roadUsed);

    int Id = 0;
    bool IsActive = false;
    bool CarIsParked = false;

    Engine::Event<Car&> _carAssignedEvent;
    Engine::Event<Car&> _carIsParkedEvent;
    Engine::Event<Car&> _carFinishedEvent;
    // Benches, states, workers and tutorials follow the lane's cars through these.
    template <class C>
    void AddCarAssignedListener(C* owner, void (C::*method)(Car&)) {
        _carAssignedEvent.Add(owner, method);
    }
    template <class C>
    void RemoveCarAssignedListener(C* owner, void (C::*method)(Car&)) {
        _carAssignedEvent.Remove(owner, method);
    }
    template <class C>
    void AddCarParkedListener(C* owner, void (C::*method)(Car&)) {
        _carIsParkedEvent.Add(owner, method);
    }
    template <class C>
    void RemoveCarParkedListener(C* owner, void (C::*method)(Car&)) {
        _carIsParkedEvent.Remove(owner, method);
    }
    template <class C>
    void AddCarFinishedListener(C* owner, void (C::*method)(Car&)) {
        _carFinishedEvent.Add(owner, method);
    }
    template <class C>
    void RemoveCarFinishedListener(C* owner, void (C::*method)(Car&)) {
        _carFinishedEvent.Remove(owner, method);
    }
    Engine::Event<Car&> CarUpdatedEvent;
    Engine::Event<BaseLane&, bool> ActiveLaneEvent;
    /// The workers hired on this lane: each frame, one found outside the
    /// lane's volume is put back at the volume's nearest point.
    std::vector<Engine::Ref<WorkerController>> _workers;

protected:
    /// Panels, exit trigger and showing, the last steps of every skin update.
    void ShowSkin(SkinLane& skin);
    /// The next station's same lane is open, so this skin's exit wall goes.
    bool NextLaneIsOpen() const;
    /// Lowers the chosen skin's side walls toward open neighbours: by the
    /// lane's place in its station here, by the side zones on a main lane.
    virtual void ApplySkinWalls(SkinLane& skin);
    virtual bool LogsDefaultSkin() const { return true; }

    Engine::Ref<Garage::BaseStation> _station;
    Engine::Ref<Road> _frontRoad, _insideRoad, _backRoad;
    Engine::Ref<SkinLane> _defaultSkin;
    std::vector<SkinsByLevel> _skinsByLevels;
    Engine::Ref<TriggerEvent> _exitTrigger;
    std::vector<Engine::Ref<Tools::ToolBench>> _characterToolBenches;
    Engine::Ref<Engine::ParticleSystem> _pufFX;
    int _maxWaitingCars = 1;
    float _moneyDropDuration = 1.5f;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectDropMoney;
    Engine::Ref<BriskTools::AudioManager::AudioObject> _audioObjectToolFinished;
    Engine::Ref<BriskTools::Vault::VaultStack> _moneyDroppedStack, _vipMoneyDroppedStack;
    Engine::Ref<BriskTools::Vault::Currency> _currencyType;
    Engine::Ref<BriskTools::Tierkit::IncrementalStat> _revenueStat;
    BriskTools::Vault::AccountPtr _account, _vipAccount;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _revenueZone;  // its level is the lane's level
    Engine::Ref<BonusSpotContainer> _rvSpotsContainer;

    Engine::Ref<Car> _currentCar;
    bool _currentCarIsLeaving = false;
    std::optional<std::vector<Engine::Ref<Car>>> _waitingCars;  // made at the first add
    Engine::Ref<SkinLane> _currentSkinLane;
    bool _revenueBonusIsActivated = false;
    ERoadUsed _roadUsed = ERoadUsed::BackAndInside;
    Engine::Ref<Engine::Collider> _collider;

    void OnCreated() override;
    void OnDestroyed() override;
    void Start() override;
    void Update() override;

private:
    std::string Names() const;
    Engine::Routine DropMoneyRoutine(Engine::Ref<Car> car, int value);
    /// A worker found outside the lane's volume is put back at its nearest point.
    void KeepWorkersInside();
    /// The skins the world saved for the lane's station (0: none chosen).
    int SavedLaneSkin() const;
    int SavedWorkerSkin() const;
};

}  // namespace Garage
