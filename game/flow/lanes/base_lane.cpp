#include "game/flow/lanes/base_lane.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/flow/stations/base_station.h"

namespace Garage {

namespace {
constexpr float kHiddenHeight = -4;  // local height of a lane sunk out of sight
constexpr float kRiseDuration = 0.5f;
}  // namespace

void BaseLane::SkinsByLevel::Describe(Engine::TypeBuilder<SkinsByLevel>& type) {
    type.Name("Garage.BaseLane.SkinsByLevel");
    type.Field("_standard01", &SkinsByLevel::_standard01)
        .Field("_standard02", &SkinsByLevel::_standard02)
        .Field("_deluxe", &SkinsByLevel::_deluxe);
}

SkinLane* BaseLane::SkinsByLevel::GetSkinByIndex(int i) const {
    if (i == 2) return _deluxe.Get();
    if (i == 1) return _standard02.Get();
    return _standard01.Get();
}

void BaseLane::Describe(Engine::TypeBuilder<BaseLane>& type) {
    Engine::DescribeEnum<ERoadUsed>({{"OnlyInside", ERoadUsed::OnlyInside},
                                     {"FrontAndInside", ERoadUsed::FrontAndInside},
                                     {"BackAndInside", ERoadUsed::BackAndInside},
                                     {"All", ERoadUsed::All},
                                     {"FrontAndVisualInside", ERoadUsed::FrontAndVisualInside},
                                     {"OnlyVisualInside", ERoadUsed::OnlyVisualInside},
                                     {"BackAndVisualInside", ERoadUsed::BackAndVisualInside},
                                     {"None", ERoadUsed::None}});
    type.Name("Garage.BaseLane").Base<Engine::Component>().Priority(-8);
    type.Field("_station", &BaseLane::_station)
        .Field("_frontRoad", &BaseLane::_frontRoad)
        .Field("_insideRoad", &BaseLane::_insideRoad)
        .Field("_backRoad", &BaseLane::_backRoad)
        .Field("_defaultSkin", &BaseLane::_defaultSkin)
        .Field("_skinsByLevels", &BaseLane::_skinsByLevels)
        .Field("_exitTrigger", &BaseLane::_exitTrigger)
        .Field("_pufFX", &BaseLane::_pufFX)
        .Field("_maxWaitingCars", &BaseLane::_maxWaitingCars)
        .Field("_moneyDropDuration", &BaseLane::_moneyDropDuration)
        .Field("_audioObjectDropMoney", &BaseLane::_audioObjectDropMoney)
        .Field("_audioObjectToolFinished", &BaseLane::_audioObjectToolFinished)
        .Field("_carAssignedEvent", &BaseLane::_carAssignedEvent)
        .Field("_carIsParkedEvent", &BaseLane::_carIsParkedEvent)
        .Field("_carFinishedEvent", &BaseLane::_carFinishedEvent);
}

std::string BaseLane::Names() const {
    const BaseStation* s = _station.Get();
    return (s ? s->GetObject().Name() : std::string()) + " " + GetObject().Name();
}

BaseLane* BaseLane::TryToAddCar(Car& car) {
    if (!IsActive)
        Engine::Log::Info("{0} isn't active", Names());
    else if (IsThereACar())
        Engine::Log::Info("{0} already has a car", Names());
    return TryAddWaitingCar(car);
}

BaseLane* BaseLane::TryAddWaitingCar(Car& car) {
    if (!_waitingCars) _waitingCars.emplace();
    if (static_cast<int>(_waitingCars->size()) >= _maxWaitingCars) return nullptr;
    _waitingCars->emplace_back(&car);
    return this;
}

void BaseLane::UpdateCurrentCar() {
    if (_waitingCars) std::erase_if(*_waitingCars, [](const Engine::Ref<Car>& c) { return !c; });
    if (!_waitingCars || _waitingCars->empty()) {
        _currentCar = {};
        return;
    }
    _currentCar = _waitingCars->front();
    _waitingCars->erase(_waitingCars->begin());
    Car& car = *_currentCar;
    car.SetStartWash(Engine::Time::Now());
    _carAssignedEvent.Invoke(car);
}

void BaseLane::OnCarIsParkedEvent() {
    CarIsParked = true;
    Car* car = _currentCar.Get();
    if (!car) return;
    _carIsParkedEvent.Invoke(*car);
    car->Parked(*this);
}

void BaseLane::OnCarUpdated() {
    Car* car = _currentCar.Get();
    if (!car) return;
    CarUpdatedEvent.Invoke(*car);
    if (_audioObjectToolFinished) _audioObjectToolFinished->Play();
}

void BaseLane::OnCarFinished() {
    if (Car* car = _currentCar.Get()) _carFinishedEvent.Invoke(*car);
}

void BaseLane::OnCarIsExiting(float) {
    SkinLane* skin = _currentSkinLane.Get();
    const BaseStation* station = _station.Get();
    if (skin && skin->GetObject().ActiveSelf() && station) {
        bool open = station->IsGate() || !station->NextCarZone() || !station->NextCarZone()->IsStation();
        if (!open) {
            BaseLane* next = nullptr;
            open = station->TryToGetNextLane(*this, next) && next && !next->IsActive;
        }
        if (open) skin->TryToOpenExitDoor();
    }
    CarIsParked = false;
}

void BaseLane::SetActive(bool value) {
    IsActive = value;
    Engine::Transform& self = GetTransform();
    const Road* inside = _insideRoad.Get();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::SceneObject& child = self.GetChild(i)->GetObject();
        const std::string& name = child.Name();
        if (name == "UnlockZones" || name == "VCamLane") continue;
        bool holdsInsideRoad = inside && inside->GetTransform().IsChildOf(child.GetTransform());
        child.SetActive(holdsInsideRoad || value);
    }
}

void BaseLane::SetActive(bool value, bool withAnim) {
    SetActive(value);
    ActiveLaneEvent.Invoke(*this, withAnim);
    if (!withAnim) return;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, value ? kHiddenHeight : 0.0f, p.z});
    Engine::Tween::LocalMoveY(t, value ? 0.0f : kHiddenHeight, kRiseDuration).SetEase(Engine::Ease::OutBack);
}

void BaseLane::SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback) {
    const BaseStation* station = _station.Get();
    if (!value && station && station->IsGate()) return;
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveExitWall(value, withAnim, std::move(callback));
}

void BaseLane::SetActiveEnterAlpha(bool value) {
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveEnterAlpha(value);
}

Engine::Vector3 BaseLane::StartPosition() const {
    const Road* r = _insideRoad.Get();
    return r ? r->StartPosition() : CarTarget();
}

Engine::Vector3 BaseLane::EndPosition() const {
    const Road* r = _insideRoad.Get();
    return r ? r->EndPosition() : CarTarget();
}

std::optional<std::vector<Car*>> BaseLane::WaitingCars() const {
    if (!_waitingCars) return std::nullopt;
    std::vector<Car*> out;
    for (auto& c : *_waitingCars)
        if (c) out.push_back(c.Get());
    return out;
}

int BaseLane::NbWaitingCars() const {
    if (!_waitingCars) return 0;
    int n = 0;
    for (auto& c : *_waitingCars) n += c ? 1 : 0;
    return n;
}

float BaseLane::WaitingQueueRatio() const {
    // In floating point, so that an empty queue gives infinity (and no slot at all NaN).
    return static_cast<float>(NbCarSlotAvailables()) / static_cast<float>(NbWaitingCars());
}

Engine::Collider* BaseLane::GetCollider() {
    if (!_collider) _collider = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    return _collider.Get();
}

void BaseLane::SetRoadUsed(ERoadUsed roadUsed) {
    _roadUsed = roadUsed;
    Road* front = _frontRoad.Get();
    Road* inside = _insideRoad.Get();
    Road* back = _backRoad.Get();
    auto set = [](Road* r, bool on) {
        if (r) r->SetActive(on);
    };
    auto drawn = [](Road* r, bool visual) {
        if (r) r->SetActive(false, visual);
    };
    switch (roadUsed) {
        case ERoadUsed::OnlyInside: set(front, false), set(inside, true), set(back, false); break;
        case ERoadUsed::FrontAndInside: set(front, true), set(inside, true), set(back, false); break;
        case ERoadUsed::BackAndInside: set(front, false), set(inside, true), set(back, true); break;
        case ERoadUsed::All: set(front, true), set(inside, true), set(back, true); break;
        case ERoadUsed::FrontAndVisualInside: set(front, true), drawn(inside, true), set(back, false); break;
        case ERoadUsed::OnlyVisualInside: set(front, false), drawn(inside, true), set(back, false); break;
        case ERoadUsed::BackAndVisualInside: set(front, false), drawn(inside, true), set(back, true); break;
        case ERoadUsed::None: set(front, false), drawn(inside, false), set(back, false); break;
        default: break;  // stored, changing no road
    }
}

}  // namespace Garage
