#include "game/economy/ftue/gate_tuto_sequence.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Garage {

namespace {
using BriskTools::UnlockZone::UnlockZone;
constexpr float kHandOverDelay = 0.5f;  // a breath between the station's tutorial and the worker zone
}  // namespace

void GateTutoSequence::Describe(Engine::TypeBuilder<GateTutoSequence>& type) {
    type.Name("Garage.GateTutoSequence").Base<TutoSequence>();
    type.Field("_workerZone", &GateTutoSequence::_workerZone)
        .Field("_nextStationTutoSequence", &GateTutoSequence::_nextStationTutoSequence)
        .Field("_gateFTUE", &GateTutoSequence::_gateFTUE);
}

void GateTutoSequence::PlayGateFTUE() {
    // A finished flow stops again when played and would raise its done event twice.
    if (FTUEManager* flow = _gateFTUE.Get(); flow && !flow->IsPlaying && !flow->IsDone) flow->Play();
}

void GateTutoSequence::Start() {
    if (UnlockZone* zone = _unlockZone.Get(); zone && zone->Level() > 0) {
        SetIsFirstTime(false);
        _hasAStepAfterBaseTuto = false;
        PlayGateFTUE();
        Disable();
        return;
    }
    _gate = Engine::Ref<Tools::GateToolBench>(dynamic_cast<Tools::GateToolBench*>(BenchAt(0)));
    if (Tools::GateToolBench* gate = _gate.Get()) SetCurrentShape(gate->InteractionShape());
    TutoSequence::Start();
    if (PlayerBalance() >= 1) _showedStationZone = true;
    if (_workerZone.Get()) _workerZoneShape = Engine::Ref<Engine::Rectangle>(BorderShapeOf(_workerZone.Get()));
    if (TutoSequence* next = _nextStationTutoSequence.Get(); next && next->IsDone) PlayGateFTUE();
    if (_startWithCar) ShowGateBeforeFirstCar();
}

void GateTutoSequence::ShowGateBeforeFirstCar() {
    // The first car takes some seconds to come: meanwhile the gate bench is
    // the thing to do, so the arrow, the line and the tinted disc show it
    // from the first frame. The first park then carries on from there.
    TutoArrow* arrow = _tutoArrow.Get();
    Engine::Transform* target = _currentTarget.Get();
    if (!arrow || !target) return;
    Engine::Tween::KillTweensOf(arrow->GetTransform());  // the pop out that the start asked for
    arrow->MoveTo(*target, false);
    arrow->Show(Engine::TweenCallback::Bind(this, [this] { Move(); }));
}

bool GateTutoSequence::FindToolBench() {
    if (_showedGateOnce) return false;
    _showedGateOnce = true;
    if (Tools::GateToolBench* gate = _gate.Get())
        _currentTarget = Engine::Ref<Engine::Transform>(gate->InteractionTarget());
    return true;
}

void GateTutoSequence::UpdateCurrentTarget() {
    if (_over) {
        Disable();
        return;
    }
    if (_startWithCar) return;
    UnlockZone* zone = _unlockZone.Get();
    if (!FindToolBench() && _checkMoney && PlayerBalance() <= 0 && zone && zone->Level() <= 0) {
        _checkMoney = false;
        if (BriskTools::Vault::AccountPtr account = PlayerAccount()) {
            account->Changed.Remove(this, &GateTutoSequence::OnPlayerCollectMoney);
            account->Changed.Add(this, &GateTutoSequence::OnPlayerCollectMoney);
        }
        // The drop is not a thing to touch: no marker stays tinted meanwhile.
        ClearCurrentShape();
        _currentTarget = _moneyDropZone;
        Move();
        return;
    }
    if (_showedStationZone) {
        // Cleared first: an already bought zone comes straight back here.
        _showedStationZone = false;
        if (zone && zone->Level() <= 0) {
            ClearCurrentShape();
            _currentTarget = Engine::Ref<Engine::Transform>(&zone->GetTransform());
            SetCurrentShape(_unlockZoneShape.Get());
            zone->SetIsLocked(false);
            // Once: a second money step on the way here must not double the wait.
            zone->Events().EventCurrentConditionSuccess.Remove(this, &GateTutoSequence::OnWashingStationUnlocked);
            zone->Events().EventCurrentConditionSuccess.Add(this, &GateTutoSequence::OnWashingStationUnlocked);
        } else if (zone) {
            OnWashingStationUnlocked(*zone);
        }
    } else if (_showWorkerZone) {
        _showWorkerZone = false;
        if (UnlockZone* worker = _workerZone.Get()) {
            ClearCurrentShape();
            _currentTarget = Engine::Ref<Engine::Transform>(&worker->GetTransform());
            SetCurrentShape(_workerZoneShape.Get());
            worker->Events().EventCurrentConditionSuccess.Add(this, &GateTutoSequence::OnWorkerZoneLevelUp);
            if (worker->Account()) worker->Account()->Changed.Add(this, &GateTutoSequence::OnWorkerZoneAccountChanged);
        }
    } else if (_showLastGate) {
        _showLastGate = false;
        if (Tools::GateToolBench* gate = _gate.Get()) {
            gate->CarPassed.Add(this, &GateTutoSequence::OnLastGateStep);
            ClearCurrentShape();
            _currentTarget = Engine::Ref<Engine::Transform>(gate->InteractionTarget());
            SetCurrentShape(gate->InteractionShape());
        }
    }
    Move();
}

void GateTutoSequence::OnPlayerCollectMoney(BriskTools::Vault::Currency&, float, Engine::Vector3) {
    RemoveLaneListeners();
    // The whole balance counts here: fees in hand before the step count too.
    if (PlayerBalance() < _moneyNeededIfCheckMoney) return;
    if (BriskTools::Vault::AccountPtr account = PlayerAccount())
        account->Changed.Remove(this, &GateTutoSequence::OnPlayerCollectMoney);
    _showedStationZone = true;
    UpdateCurrentTarget();
}

void GateTutoSequence::OnWashingStationUnlocked(UnlockZone&) {
    if (UnlockZone* zone = _unlockZone.Get())
        zone->Events().EventCurrentConditionSuccess.Remove(this, &GateTutoSequence::OnWashingStationUnlocked);
    _showLastGate = true;
    UpdateCurrentTarget();
}

void GateTutoSequence::SetLineActive(bool value) {
    if (Engine::LineRenderer* line = _tutoLine.Get()) line->GetObject().SetActive(value);
}

void GateTutoSequence::OnLastGateStep() {
    if (Tools::GateToolBench* gate = _gate.Get()) gate->CarPassed.Remove(this, &GateTutoSequence::OnLastGateStep);
    if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Hide();
    SetLineActive(false);
    ClearCurrentShape();
    TutoSequence* next = _nextStationTutoSequence.Get();
    // The station's tutorial may be over already (its car came in earlier):
    // its end was raised before anyone listened, so go on now.
    if (!next || next->HasEnded()) {
        OnNextTutoStationEnded();
        return;
    }
    next->TutoEnded.Add(this, &GateTutoSequence::OnNextTutoStationEnded);
}

void GateTutoSequence::OnNextTutoStationEnded() {
    if (TutoSequence* next = _nextStationTutoSequence.Get())
        next->TutoEnded.Remove(this, &GateTutoSequence::OnNextTutoStationEnded);
    Engine::Tween::DelayedCall(this, kHandOverDelay, [this] {
        if (TutoArrow* arrow = _tutoArrow.Get()) arrow->Show();
        SetLineActive(true);
        _showWorkerZone = true;
        PlayGateFTUE();
        UpdateCurrentTarget();
    }).SetUnscaled();
}

void GateTutoSequence::OnWorkerZoneAccountChanged(BriskTools::Vault::Currency&, float, Engine::Vector3) {
    if (UnlockZone* worker = _workerZone.Get(); worker && worker->Account())
        worker->Account()->Changed.Remove(this, &GateTutoSequence::OnWorkerZoneAccountChanged);
    Hide(true);
}

void GateTutoSequence::OnWorkerZoneLevelUp(UnlockZone&) {
    if (UnlockZone* worker = _workerZone.Get())
        worker->Events().EventCurrentConditionSuccess.Remove(this, &GateTutoSequence::OnWorkerZoneLevelUp);
    _over = true;
    UpdateCurrentTarget();
}

}  // namespace Garage
