#pragma once
// TutoSequence: the guided first visit of one station. It follows one lane
// and points the arrow, the ground line and a tinted marker at the next thing
// to touch: a tool bench, the spot on the parked car, then the money. It runs
// once per install; a preference named after its object records that it was
// shown. Stations with steps of their own derive from it.
#include <string>
#include <vector>

#include "engine/render/line_renderers.h"
#include "engine/render/shapes.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/player/player_controller.h"
#include "game/economy/ftue/tuto_arrow.h"
#include "game/economy/vault/currency.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/lanes/lane.h"

namespace Garage {

class TutoSequence : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutoSequence>& type);

    static constexpr const char* FIRST_TIME = "TutoFirstTime_";

    bool IsFirstTime() const;
    void SetIsFirstTime(bool value) const;
    bool IsDone = false;
    bool IsTargetCar = false;
    bool IsCarFinished = false;
    Engine::Event<> TutoEnded;
    /// TutoEnded was raised in this run, or the tutorial is done: a listener
    /// that comes later must not wait for it.
    bool HasEnded() const { return IsDone || _tutoEndedRaised; }

    /// Ends the tutorial: the flag is stored, the hide event raised.
    void Disable();
    void Hide(bool withAnim);
    void Move(Engine::TweenCallback callback = {});
    /// The target changed since the arrow last moved.
    bool CanMove() const { return _currentTarget.Get() != _lastTarget.Get(); }
    Engine::Shape* CurrentShape() const { return _currentShape.Get(); }
    Engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }
    int CurrentTargetIndex() const { return _currentTargetIndex; }

    void Start() override;
    virtual void ShowSpecificBenchAfterBaseTuto(BriskTools::UnlockZone::UnlockZone&) {}
    virtual bool FindToolBench();
    virtual void UpdateCurrentTarget();
    virtual void OnPlayerCollectMoney(BriskTools::Vault::Currency& currency, float amount, Engine::Vector3 position);
    virtual void OnToolTaken(CharacterController& character);
    virtual void OnCarParked(Car& car);
    virtual void OnCarFinished(Car& car);

    // Settings.
    Engine::Ref<TutoArrow> _tutoArrow;
    Engine::Ref<PlayerController> _player;
    Engine::Ref<Lane> _lane;
    std::vector<Engine::Ref<Tools::ToolBench>> _toolBenches;
    Engine::Ref<Engine::Transform> _moneyDropZone;
    Engine::Ref<BriskTools::Vault::Currency> _currencyRef;
    Engine::Ref<BriskTools::UnlockZone::UnlockZone> _unlockZone;
    bool _startWithCar = true;
    bool _checkMoney = false;
    int _moneyNeededIfCheckMoney = 0;
    Engine::Event<> _hideEvent;
    Engine::Color _interactColor = Engine::Color::White();
    bool _hasAStepAfterBaseTuto = false;
    Engine::Ref<Engine::LineRenderer> _tutoLine;

protected:
    void OnCarUpdated(Car& car);
    /// Points at the first usable bench, or its spot on the parked car;
    /// false when there is none or the car is finished.
    bool TargetBenchOrCar();
    /// The first call notes the balance the money step counts from.
    void RegisterMoneyStep();
    /// Moves the arrow when the target changed; to a held bench's car spot
    /// it hides on arrival.
    void MoveToNewTarget();
    /// Raises TutoEnded once a run: a tutorial's guided part ends once.
    void RaiseTutoEnded();
    /// Stops waiting for the tool of the bench last pointed at.
    void ForgetWaitedBench();
    static Engine::Rectangle* BorderShapeOf(BriskTools::UnlockZone::UnlockZone* zone);
    void SetCurrentShape(Engine::Shape* shape);
    void ClearCurrentShape();
    void RemoveLaneListeners();
    void StopLine();
    Engine::Routine LineTargetRoutine();
    BriskTools::Vault::AccountPtr PlayerAccount() const;
    float PlayerBalance() const;
    Tools::ToolBench* BenchAt(int index) const;

    int _currentTargetIndex = 0;
    Engine::Ref<Engine::Transform> _currentTarget;
    Engine::Ref<Engine::Transform> _lastTarget;
    Engine::Ref<Engine::Shape> _currentShape;
    Engine::Ref<Engine::Rectangle> _unlockZoneShape;
    Engine::RoutineHandle _lineTargetRoutine;
    bool _playerMoneyGetRegistered = false;
    float _playerStartMoney = 0;
    // The bench whose interaction the tutorial waits for.
    Engine::Ref<Tools::ToolBench> _waitedBench;
    bool _tutoEndedRaised = false;
};

}  // namespace Garage
