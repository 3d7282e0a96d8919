/*
 * Runs a station's one-time guide, leading the player from target to target with an arrow, a
 * ground line and a tinted shape. Start hooks the lane's notices and schedules the first
 * UpdateCurrentTarget; lane, bench and money events then call it again. A retarget clears the old
 * tint, picks a bench or car, and leaves it in _currentTarget and _currentShape for Move to use.
 * With no bench or car left, it points at the money drop zone or ends through Disable, which saves
 * that the guide was seen. Subclasses override the search or the retarget and share this state.
 */
#include "game/economy/ftue/tuto_sequence.h"

#include "engine/core/log.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scheduling/routine.h"
#include "game/economy/zones/visual_zone.h"
#include "game/flow/cars/car.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace {
constexpr float kRetargetDelay = 0.1f;  // lets bench and lane state settle after a notice
constexpr float kLineHeight = 0.2f;     // keeps the ground line just above the floor
}  // namespace

void TutoSequence::Describe(Engine::TypeBuilder<TutoSequence>& type) {
    type.Name("Garage.TutoSequence").Base<Engine::Component>();
    type.Field("_tutoArrow", &TutoSequence::_tutoArrow)
        .Field("_player", &TutoSequence::_player)
        .Field("_lane", &TutoSequence::_lane)
        .Field("_toolBenches", &TutoSequence::_toolBenches)
        .Field("_moneyDropZone", &TutoSequence::_moneyDropZone)
        .Field("_currencyRef", &TutoSequence::_currencyRef)
        .Field("_unlockZone", &TutoSequence::_unlockZone)
        .Field("_startWithCar", &TutoSequence::_startWithCar)
        .Field("_checkMoney", &TutoSequence::_checkMoney)
        .Field("_moneyNeededIfCheckMoney", &TutoSequence::_moneyNeededIfCheckMoney)
        .Field("_hideEvent", &TutoSequence::_hideEvent)
        .Field("_interactColor", &TutoSequence::_interactColor)
        .Field("_hasAStepAfterBaseTuto", &TutoSequence::_hasAStepAfterBaseTuto)
        .Field("_tutoLine", &TutoSequence::_tutoLine);
}

// The saved key is FIRST_TIME plus the object's name and reads true when nothing is stored.
// Renaming the object starts its guide afresh, and two objects of the same name share one flag.
bool TutoSequence::IsFirstTime() const {
    return BriskTools::Core::Extensions::PrefsX::GetBool(std::string(FIRST_TIME) + GetObject().Name(), true);
}

void TutoSequence::SetIsFirstTime(bool value) const {
    BriskTools::Core::Extensions::PrefsX::SetBool(std::string(FIRST_TIME) + GetObject().Name(), value);
}

Tools::ToolBench* TutoSequence::BenchAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_toolBenches.size())) return nullptr;
    return _toolBenches[static_cast<size_t>(index)].Get();
}

BriskTools::Vault::AccountPtr TutoSequence::PlayerAccount() const {
    PlayerController* player = _player.Get();
    return player ? player->Account() : nullptr;
}

float TutoSequence::PlayerBalance() const {
    BriskTools::Vault::AccountPtr account = PlayerAccount();
    return account ? account->Get(_currencyRef.Get()) : 0;
}

void TutoSequence::Start() {
    if (!IsFirstTime()) {
        Engine::Log::Info("{}.Hide() on start", GetObject().Name());
        // Cleared so that the Hide inside Disable switches the object off even when a later step
        // is configured.
        _hasAStepAfterBaseTuto = false;
        Disable();
        return;
    }
    if (_unlockZone.Get()) _unlockZoneShape = Engine::Ref<Engine::Rectangle>(BorderShapeOf(_unlockZone.Get()));
    if (TutoArrow* arrow = _tutoArrow.Get()) {
        // When the guide waits for a car, the arrow stays hidden until OnCarParked shows it.
        // Otherwise it is put on the player without animation, so the first glide starts from
        // there.
        if (_startWithCar)
            arrow->Hide();
        else if (PlayerController* player = _player.Get())
            arrow->MoveTo(player->GetTransform(), false);
    }
    IsTargetCar = false;
    IsCarFinished = false;
    if (Lane* lane = _lane.Get()) {
        lane->AddCarParkedListener(this, &TutoSequence::OnCarParked);
        lane->AddCarFinishedListener(this, &TutoSequence::OnCarFinished);
    }
    _currentTargetIndex = 0;
    Tools::ToolBench* first = BenchAt(0);
    _currentTarget = Engine::Ref<Engine::Transform>(first ? first->InteractionTarget() : nullptr);
    _lastTarget = nullptr;
    Engine::Tween::DelayedCall(this, kRetargetDelay, &TutoSequence::UpdateCurrentTarget).SetUnscaled();
}

Engine::Rectangle* TutoSequence::BorderShapeOf(BriskTools::UnlockZone::UnlockZone* zone) {
    if (!zone) return nullptr;
    auto* visual = zone->GetComponentInChildren<BriskTools::UnlockZone::VisualZone>(true);
    return visual ? visual->Shape() : nullptr;
}

void TutoSequence::RaiseTutoEnded() {
    // OnPlayerCollectMoney can get here twice, through UpdateCurrentTarget and then by itself. The
    // flag is set before the call, so a listener that re-enters cannot raise the event again.
    if (_tutoEndedRaised) return;
    _tutoEndedRaised = true;
    TutoEnded.Invoke();
}

void TutoSequence::ForgetWaitedBench() {
    if (Tools::ToolBench* bench = _waitedBench.Get()) bench->InteractEvent.Remove(this, &TutoSequence::OnToolTaken);
    _waitedBench = nullptr;
}

// Takes the first usable bench that is free, or whose user already has a car to work on. If bench
// 0 is in use with no car target and bench 1 is free, the index becomes 1. When nothing fits, the
// index keeps its old value.
bool TutoSequence::FindToolBench() {
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        if (!bench || !bench->IsUsable()) continue;
        if (bench->Character() && !bench->CarTarget()) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void TutoSequence::SetCurrentShape(Engine::Shape* shape) {
    _currentShape = Engine::Ref<Engine::Shape>(shape);
}

void TutoSequence::ClearCurrentShape() {
    // Shapes go back to white, not to a remembered colour, so a guided shape is expected to be
    // white at rest.
    if (Engine::Shape* shape = _currentShape.Get()) shape->SetColor(Engine::Color::White());
    _currentShape = nullptr;
}

bool TutoSequence::TargetBenchOrCar() {
    // A true result must come with the index of a live bench, since that bench is dereferenced
    // next.
    if (!FindToolBench() || IsCarFinished) return false;
    Tools::ToolBench& bench = *BenchAt(_currentTargetIndex);
    if (!bench.Character()) {
        _currentTarget = Engine::Ref<Engine::Transform>(bench.InteractionTarget());
        SetCurrentShape(bench.InteractionShape());
        // One wait per bench: a second retarget to it must not take two calls.
        bench.InteractEvent.Remove(this, &TutoSequence::OnToolTaken);
        bench.InteractEvent.Add(this, &TutoSequence::OnToolTaken);
        _waitedBench = Engine::Ref<Tools::ToolBench>(&bench);
    } else if (BaseLane* lane = bench.Lane(); lane && lane->CurrentCar()) {
        _currentTarget = Engine::Ref<Engine::Transform>(bench.CarTarget());
        SetCurrentShape(bench.CarTargetShape());
    } else {
        // The bench is in use but its lane has no car yet. _currentTarget is left as it was, and
        // OnCarParked fills in the car's spot later.
        IsTargetCar = true;
    }
    return true;
}

void TutoSequence::RegisterMoneyStep() {
    // The starting balance is taken once. Taking it again on a later retarget would throw away
    // what the player has gained since.
    if (_playerMoneyGetRegistered) return;
    _playerStartMoney = PlayerBalance();
    _playerMoneyGetRegistered = true;
    if (BriskTools::Vault::AccountPtr account = PlayerAccount())
        account->Changed.Add(this, &TutoSequence::OnPlayerCollectMoney);
}

void TutoSequence::MoveToNewTarget() {
    if (!CanMove() || IsTargetCar) return;
    Tools::ToolBench* bench = BenchAt(_currentTargetIndex);
    // A bench in use means the target is the car: the arrow glides there and then hides. For a
    // free bench the arrow may be hidden, so it is shown first and moves once it has popped in.
    if (bench && bench->Character()) {
        Move(Engine::TweenCallback::Bind(this, [this] {
            if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Hide();
        }));
    } else if (TutoArrow* arrow = _tutoArrow.Get()) {
        arrow->Show(Engine::TweenCallback::Bind(this, [this] { Move(); }));
    }
}

void TutoSequence::UpdateCurrentTarget() {
    ClearCurrentShape();
    if (_startWithCar) return;
    if (!TargetBenchOrCar()) {
        BriskTools::UnlockZone::UnlockZone* zone = _unlockZone.Get();
        // The money step applies only while the unlock zone exists and is still at level 0 or
        // below.
        const bool moneyStep = _checkMoney && PlayerBalance() - _playerStartMoney >= _moneyNeededIfCheckMoney && zone &&
                               zone->Level() <= 0;
        if (!moneyStep) {
            // Ending comes before the event, so listeners of TutoEnded already find IsDone set and
            // the saved flag cleared.
            Disable();
            RaiseTutoEnded();
            return;
        }
        RegisterMoneyStep();
        _currentTarget = _moneyDropZone;
    }
    MoveToNewTarget();
}

void TutoSequence::Move(Engine::TweenCallback callback) {
    _lastTarget = _currentTarget;
    Engine::Transform* target = _currentTarget.Get();
    // The callback travels with the arrow. Without an arrow or a target it is not called.
    if (TutoArrow* arrow = _tutoArrow.Get(); arrow && target) arrow->MoveTo(*target, true, callback);
    if (Engine::Shape* shape = _currentShape.Get()) shape->SetColor(_interactColor);
    if (_tutoLine.Get() && IsActiveAndEnabled()) {
        // The previous routine is stopped first so that only one writes to the line.
        StopRoutine(_lineTargetRoutine);
        _lineTargetRoutine = StartRoutine(LineTargetRoutine());
    }
}

Engine::Routine TutoSequence::LineTargetRoutine() {
    Engine::Ref<Engine::LineRenderer> line = _tutoLine;
    if (line.Get()) line->SetPositionCount(2);
    // Both ends are read again each frame, so the line follows a walking player and picks up a new
    // _currentTarget without a restart. If the target or the player goes away, the line is emptied
    // and the routine ends.
    while (line.Get()) {
        Engine::Transform* target = _currentTarget.Get();
        PlayerController* player = _player.Get();
        if (!target || !player) {
            line->SetPositionCount(0);
            co_return;
        }
        const Engine::Vector3 from = player->GetTransform().Position();
        const Engine::Vector3 to = target->Position();
        line->SetPosition(0, Engine::Vector3(from.x, kLineHeight, from.z));
        line->SetPosition(1, Engine::Vector3(to.x, kLineHeight, to.z));
        co_await Engine::NextFrame();
    }
}

void TutoSequence::StopLine() {
    StopRoutine(_lineTargetRoutine);
    if (Engine::LineRenderer* line = _tutoLine.Get()) line->SetPositionCount(0);
}

void TutoSequence::OnToolTaken(CharacterController&) {
    // The old wait must go first. UpdateCurrentTarget may store the next bench in _waitedBench,
    // and forgetting afterwards would drop that new wait.
    ForgetWaitedBench();
    UpdateCurrentTarget();
}

void TutoSequence::OnCarParked(Car& car) {
    if (_startWithCar) {
        _startWithCar = false;
        if (TutoArrow* arrow = _tutoArrow.Get()) {
            // The hidden arrow jumps to the target before it is shown, so it pops in there and not
            // where it was left.
            if (Engine::Transform* target = _currentTarget.Get()) arrow->MoveTo(*target, false);
            arrow->Show();
        }
    }
    Engine::Log::Info("OnCarParked {}", car.GetObject().Name());
    if (BaseLane* lane = car.CurrentLane.Get()) {
        // A lane raises its car-updated notice once per listener: guard against a repeat park.
        lane->CarUpdatedEvent.Remove(this, &TutoSequence::OnCarUpdated);
        lane->CarUpdatedEvent.Add(this, &TutoSequence::OnCarUpdated);
    }
    if (!IsTargetCar) {
        UpdateCurrentTarget();
        return;
    }
    // An earlier retarget found the bench in use with no car, so the target is completed now. Move
    // is called directly because MoveToNewTarget refuses while IsTargetCar is set.
    if (Tools::ToolBench* bench = BenchAt(_currentTargetIndex))
        _currentTarget = Engine::Ref<Engine::Transform>(bench->CarTarget());
    Move();
    IsTargetCar = false;
}

void TutoSequence::OnCarUpdated(Car& car) {
    Engine::Log::Info("OnCarUpdated {}", car.GetObject().Name());
    Engine::Tween::DelayedCall(this, kRetargetDelay, &TutoSequence::UpdateCurrentTarget).SetUnscaled();
}

void TutoSequence::OnCarFinished(Car& car) {
    if (BaseLane* lane = car.CurrentLane.Get()) lane->CarUpdatedEvent.Remove(this, &TutoSequence::OnCarUpdated);
    // This flag makes TargetBenchOrCar fail, so the base's scheduled retarget goes to the money
    // step or to the end of the guide.
    IsCarFinished = true;
    ClearCurrentShape();
    Engine::Tween::DelayedCall(this, kRetargetDelay, &TutoSequence::UpdateCurrentTarget).SetUnscaled();
}

void TutoSequence::OnPlayerCollectMoney(BriskTools::Vault::Currency&, float, Engine::Vector3) {
    if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Hide();
    // From the first balance change on, parking and finishing notices must no longer retarget the
    // guide.
    RemoveLaneListeners();
    // The gain counts from the balance stored by RegisterMoneyStep. With 50 at the start and 30
    // needed, a balance of 70 keeps waiting and 80 goes on.
    if (PlayerBalance() - _playerStartMoney < _moneyNeededIfCheckMoney) return;
    if (BriskTools::Vault::AccountPtr account = PlayerAccount())
        account->Changed.Remove(this, &TutoSequence::OnPlayerCollectMoney);
    UpdateCurrentTarget();
    RaiseTutoEnded();
}

void TutoSequence::RemoveLaneListeners() {
    if (Lane* lane = _lane.Get()) {
        lane->RemoveCarParkedListener(this, &TutoSequence::OnCarParked);
        lane->RemoveCarFinishedListener(this, &TutoSequence::OnCarFinished);
    }
}

void TutoSequence::Disable() {
    // Saved before anything else, so the guide counts as seen even while the arrow is still
    // popping out. Listeners of _hideEvent run before IsDone is set.
    SetIsFirstTime(false);
    _hideEvent.Invoke();
    IsDone = true;
    Hide(true);
}

void TutoSequence::Hide(bool withAnim) {
    ClearCurrentShape();
    StopLine();
    if (!withAnim) {
        if (!_hasAStepAfterBaseTuto) GetObject().SetActive(false);
        return;
    }
    if (TutoArrow* arrow = _tutoArrow.Get()) {
        // The object is switched off only after the arrow has popped out, while the lane listeners
        // below are removed at once. With a later step configured, the object stays active for it.
        arrow->Hide(Engine::TweenCallback::Bind(this, [this] {
            if (!_hasAStepAfterBaseTuto) GetObject().SetActive(false);
        }));
    } else if (!_hasAStepAfterBaseTuto) {
        GetObject().SetActive(false);
    }
    RemoveLaneListeners();
}

}  // namespace Garage
