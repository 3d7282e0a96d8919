/*
 * Runs one stand: a bounded queue feeds a single current car, whose progress is passed on to tool
 * benches and event listeners, and whose payment goes into an account in timed parts.
 * UpdateCurrentCar moves the front of the queue onto the stand, and the parked, updated and
 * finished handlers then raise their events for that car. The look follows the revenue zone's
 * level plus a skin id; skin changes go through UpdateCurrentLaneSkin, which also decides whether
 * the deluxe bonus counts in later payments. OnCreated swaps in the vault's accounts before Start
 * links the money piles to them, so that piles and payments share one record.
 */
#include "game/flow/lanes/base_lane.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "game/characters/benches/tool_bench.h"
#include "game/characters/workers/worker_controller.h"
#include "game/economy/vault/vault.h"
#include "game/economy/zones/revenue_unlock_zone.h"
#include "game/economy/zones/unlock_zone.h"
#include "game/flow/cars/vip_car_spec.h"
#include "game/flow/stations/base_station.h"
#include "game/flow/world/world_level.h"
#include "services/bonuses/bonus_spot_container.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace {
constexpr float kDropDelay = 0.5f;  // before the first part of a drop
// Equal parts of a drop; the remainder is a payment of its own, so a drop that runs to its end
// pays six times.
constexpr int kDropParts = 5;
constexpr float kHiddenHeight = -4;  // local height of a lane sunk out of sight
constexpr float kRiseDuration = 0.5f;
}  // namespace

void BaseLane::SkinsByLevel::Describe(Engine::TypeBuilder<SkinsByLevel>& type) {
    type.Name("Garage.BaseLane.SkinsByLevel");
    type.Field("_standard01", &SkinsByLevel::_standard01)
        .Field("_standard02", &SkinsByLevel::_standard02)
        .Field("_deluxe", &SkinsByLevel::_deluxe);
}

// The index is one less than the skin id: index 2 is the deluxe look that id 3 selects. An index
// other than 1 or 2, negative ones included, gives the first standard look.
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
        .Field("_characterToolBenches", &BaseLane::_characterToolBenches)
        .Field("_pufFX", &BaseLane::_pufFX)
        .Field("_maxWaitingCars", &BaseLane::_maxWaitingCars)
        .Field("_moneyDropDuration", &BaseLane::_moneyDropDuration)
        .Field("_audioObjectDropMoney", &BaseLane::_audioObjectDropMoney)
        .Field("_audioObjectToolFinished", &BaseLane::_audioObjectToolFinished)
        .Field("_moneyDroppedStack", &BaseLane::_moneyDroppedStack)
        .Field("_vipMoneyDroppedStack", &BaseLane::_vipMoneyDroppedStack)
        .Field("_currencyType", &BaseLane::_currencyType)
        .Field("_revenueStat", &BaseLane::_revenueStat)
        .Field("_account", &BaseLane::_account)
        .Field("_vipAccount", &BaseLane::_vipAccount)
        .Field("_revenueZone", &BaseLane::_revenueZone)
        .Field("_rvSpotsContainer", &BaseLane::_rvSpotsContainer)
        .Field("_workers", &BaseLane::_workers)
        .Field("_carAssignedEvent", &BaseLane::_carAssignedEvent)
        .Field("_carIsParkedEvent", &BaseLane::_carIsParkedEvent)
        .Field("_carFinishedEvent", &BaseLane::_carFinishedEvent);
}

// Log label of station and lane object names; without a station it starts with the blank.
std::string BaseLane::Names() const {
    const BaseStation* s = _station.Get();
    return (s ? s->GetObject().Name() : std::string()) + " " + GetObject().Name();
}

BaseLane* BaseLane::TryToAddCar(Car& car) {
    // Neither check turns the car away. Both only log, and the room left in the queue alone
    // decides the result.
    if (!IsActive)
        Engine::Log::Info("{0} isn't active", Names());
    else if (IsThereACar())
        Engine::Log::Info("{0} already has a car", Names());
    return TryAddWaitingCar(car);
}

// Returns this lane when the car was queued, null when the queue is full. The current car has
// already left the queue, so with a limit of 1 one car can wait while another is on the stand.
// Entries whose car is gone take up room until UpdateCurrentCar erases them.
BaseLane* BaseLane::TryAddWaitingCar(Car& car) {
    if (!_waitingCars) _waitingCars.emplace();
    if (static_cast<int>(_waitingCars->size()) >= _maxWaitingCars) return nullptr;
    _waitingCars->emplace_back(&car);
    return this;
}

void BaseLane::UpdateCurrentCar() {
    // Empty references go first, so that the front entry taken below is a live car and can be
    // dereferenced.
    if (_waitingCars) std::erase_if(*_waitingCars, [](const Engine::Ref<Car>& c) { return !c; });
    // Reset on both paths, so that a new car does not take over the leaving state of the one
    // before it.
    _currentCarIsLeaving = false;
    if (!_waitingCars || _waitingCars->empty()) {
        _currentCar = {};
        return;
    }
    // The car becomes current before anyone is told, so a listener that asks for CurrentCar gets
    // this one. Event listeners hear of it before the benches do.
    _currentCar = _waitingCars->front();
    _waitingCars->erase(_waitingCars->begin());
    Car& car = *_currentCar;
    car.SetStartWash(Engine::Time::Now());
    _carAssignedEvent.Invoke(car);
    for (Tools::ToolBench* bench : ToolBenches()) bench->OnCarAssigned(car);
}

// Builds a new list at each call and leaves out empty references, so callers loop over it without
// null checks.
std::vector<Tools::ToolBench*> BaseLane::ToolBenches() const {
    std::vector<Tools::ToolBench*> out;
    for (const auto& b : _characterToolBenches)
        if (b) out.push_back(b.Get());
    return out;
}

void BaseLane::OnCarIsParkedEvent() {
    // Set even when there is no current car; only the event and the car's own Parked call need
    // one. Listeners run before Parked.
    CarIsParked = true;
    Car* car = _currentCar.Get();
    if (!car) return;
    _carIsParkedEvent.Invoke(*car);
    car->Parked(*this);
}

void BaseLane::OnCarUpdated() {
    Car* car = _currentCar.Get();
    if (!car) return;
    // False marks a step in between; OnCarFinished passes true to the same method.
    for (Tools::ToolBench* bench : ToolBenches()) bench->OnCarUpdated(false);
    CarUpdatedEvent.Invoke(*car);
    if (_audioObjectToolFinished) _audioObjectToolFinished->Play();
}

void BaseLane::OnCarFinished() {
    Car* car = _currentCar.Get();
    if (!car) return;
    // Only benches that hold this very car are told it is finished, whereas OnCarUpdated tells
    // them all.
    for (Tools::ToolBench* bench : ToolBenches())
        if (bench->GetCar() == car) bench->OnCarUpdated(true);
    _carFinishedEvent.Invoke(*car);
}

void BaseLane::OnCarIsExiting(float) {
    SkinLane* skin = _currentSkinLane.Get();
    const BaseStation* station = _station.Get();
    if (skin && skin->GetObject().ActiveSelf() && station) {
        // The door opens at once when the way out does not lead into another station. Otherwise it
        // opens only if the next lane is found and inactive; with an active next lane the door is
        // left as it is.
        bool open = station->IsGate() || !station->NextCarZone() || !station->NextCarZone()->IsStation();
        if (!open) {
            BaseLane* next = nullptr;
            open = station->TryToGetNextLane(*this, next) && next && !next->IsActive;
        }
        if (open) skin->TryToOpenExitDoor();
    }
    // Both flags change whether or not a door was opened. _currentCar stays set until
    // RemoveCarOnExit, so IsThereACar still holds while the car drives out.
    CarIsParked = false;
    _currentCarIsLeaving = true;
}

int BaseLane::SavedLaneSkin() const {
    WorldLevel* world = WorldLevel::Instance();
    // Without a world the result is 0, which UpdateCurrentLaneSkin takes as no new choice.
    return world ? world->GetLaneSkin(*this) : 0;
}

int BaseLane::SavedWorkerSkin() const {
    WorldLevel* world = WorldLevel::Instance();
    return world ? world->GetWorkerSkin(*this) : 0;
}

namespace {
// The two revenue-display handlers share their name: the events pick theirs through these.
constexpr void (BaseLane::*kShowSavedSkin)() = &BaseLane::UpdateRevenueDisplay;
constexpr void (BaseLane::*kShowSelectedSkin)(BriskTools::UnlockZone::UnlockZone&) = &BaseLane::UpdateRevenueDisplay;
}  // namespace

void BaseLane::UpdateRevenueDisplay() {
    UpdateCurrentLaneSkin(SavedLaneSkin());
}

void BaseLane::UpdateRevenueDisplay(BriskTools::UnlockZone::UnlockZone& zone) {
    // A zone of another type has no selected skin to show, so the cast fails and the look stays.
    if (auto* revenue = dynamic_cast<RevenueUnlockZone*>(&zone)) UpdateCurrentLaneSkin(revenue->CurrentSkinSelected());
}

void BaseLane::SaveCurrentSkin(BriskTools::UnlockZone::UnlockZone& zone) {
    auto* revenue = dynamic_cast<RevenueUnlockZone*>(&zone);
    if (!revenue) return;
    // The new skin is in place before the world is told, as UpdateLaneSkin is handed the lane and
    // not the id.
    UpdateCurrentLaneSkin(revenue->CurrentSkinSelected());
    if (WorldLevel* world = WorldLevel::Instance()) world->UpdateLaneSkin(*this);
}

std::array<Menus::RevenueMenu::SkinInfos, 3> BaseLane::GetSkinsInfoByLevel(int level) {
    std::array<Menus::RevenueMenu::SkinInfos, 3> cards;
    const SkinsByLevel* skins = nullptr;
    if (!_skinsByLevels.empty()) {
        const int last = static_cast<int>(_skinsByLevels.size()) - 1;
        // Level 1 is entry 0. The clamp keeps lower levels on the first entry and higher ones on
        // the last: with three entries, level 0 reads entry 0 and level 5 reads entry 2.
        skins = &_skinsByLevels[static_cast<size_t>(std::clamp(level - 1, 0, last))];
    }
    // Taken at the lane's present level; the level argument chooses the looks only.
    const int revenue = Revenue();
    for (int i = 0; i < 3; ++i) {
        Menus::RevenueMenu::SkinInfos& card = cards[static_cast<size_t>(i)];
        card.revenue = static_cast<float>(revenue);
        if (const SkinLane* skin = skins ? skins->GetSkinByIndex(i) : nullptr) card.overview = skin->Overview();
    }
    // Added whether or not the deluxe skin is in use now, because the card shows what choosing it
    // would bring. With a revenue of 40 and a bonus of 10 the cards read 40, 40 and 50.
    cards[2].revenue += static_cast<float>(RevenueDeluxeBonus());
    return cards;
}

void BaseLane::SetActive(bool value) {
    IsActive = value;
    Engine::Transform& self = GetTransform();
    const Road* inside = _insideRoad.Get();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::SceneObject& child = self.GetChild(i)->GetObject();
        const std::string& name = child.Name();
        // These two children keep the state they have. They are matched by exact object name, so
        // renaming them in the scene would make the lane switch them too.
        if (name == "UnlockZones" || name == "VCamLane") continue;
        // The child that holds the inside road is switched on even when the lane is switched off,
        // so the road object stays available in a closed lane.
        bool holdsInsideRoad = inside && inside->GetTransform().IsChildOf(child.GetTransform());
        child.SetActive(holdsInsideRoad || value);
    }
    // Runs for false as well as true, after the children have been switched, so the saved skins
    // are applied on top of the new state.
    UpdateCurrentLaneSkin(SavedLaneSkin());
    UpdateCurrentWorkerSkin(SavedWorkerSkin());
}

void BaseLane::SetActive(bool value, bool withAnim) {
    SetActive(value);
    // Listeners find the lane in its new state, but before its height is changed for the
    // animation.
    ActiveLaneEvent.Invoke(*this, withAnim);
    if (!withAnim) return;
    Engine::Transform& t = GetTransform();
    Engine::Vector3 p = t.LocalPosition();
    // The move starts from the opposite end, whatever height the lane had: an opening lane is put
    // at -4 and rises to 0, a closing one is put at 0 and sinks to -4. Without animation the
    // height is not touched.
    t.SetLocalPosition({p.x, value ? kHiddenHeight : 0.0f, p.z});
    Engine::Tween::LocalMoveY(t, value ? 0.0f : kHiddenHeight, kRiseDuration).SetEase(Engine::Ease::OutBack);
}

void BaseLane::SetActiveExitWall(bool value, bool withAnim, Engine::Callback<> callback) {
    const BaseStation* station = _station.Get();
    // A gate station keeps its exit wall, so a request to lower it ends here. The callback is not
    // run in that case, nor when the lane has no current skin.
    if (!value && station && station->IsGate()) return;
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveExitWall(value, withAnim, std::move(callback));
}

void BaseLane::SetActiveEnterAlpha(bool value) {
    if (SkinLane* skin = _currentSkinLane.Get()) skin->SetActiveEnterAlpha(value);
}

Engine::Vector3 BaseLane::CarTarget() const {
    const Engine::Transform& t = GetTransform();
    const Engine::Vector3 local = t.LocalPosition();
    const Engine::Vector3 rest(local.x, 0, local.z);
    // Without a parent, local coordinates are already world coordinates, so the point needs no
    // conversion.
    return t.Parent() ? t.Parent()->TransformPoint(rest) : rest;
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

// A larger ratio means a freer lane. With a limit of 4, one waiting car gives 3 / 1 = 3 and two
// give 2 / 2 = 1; a full queue gives 0.
float BaseLane::WaitingQueueRatio() const {
    // In floating point, so that an empty queue gives infinity (and no slot at all NaN).
    return static_cast<float>(NbCarSlotAvailables()) / static_cast<float>(NbWaitingCars());
}

Engine::Collider* BaseLane::GetCollider() {
    // Looked up at first use and then kept. As long as none is found, each call looks again.
    if (!_collider) _collider = Engine::Ref<Engine::Collider>(GetComponent<Engine::Collider>());
    return _collider.Get();
}

void BaseLane::SetRoadUsed(ERoadUsed roadUsed) {
    // Stored before the switch, so RoadUsed reports the mode even for a value that changes no
    // road.
    _roadUsed = roadUsed;
    Road* front = _frontRoad.Get();
    Road* inside = _insideRoad.Get();
    Road* back = _backRoad.Get();
    auto set = [](Road* r, bool on) {
        if (r) r->SetActive(on);
    };
    // Switches a road off for use while the second argument says whether it is still drawn. The
    // modes with a visual inside pass true; None passes false, so there the inside road is off in
    // both senses.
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

namespace Garage {

namespace {

// A lane's money lies in its piles until the player picks it up; kept only
// in the scene, it was lost at quit, and with it the fees that pay for the
// first station, after which no car comes. So the lane's accounts are the
// vault's, saved like every other.
void OpenInVault(BriskTools::Vault::AccountPtr& account) {
    // A scene with no vault, such as a sample, keeps the records it has.
    if (!account || account->Id.empty() || !BriskTools::Vault::Vault::Accounts()) return;
    // The pointer is replaced in place, so later readers of the lane's account get the vault's
    // record. If Open returns nothing, the scene's own record stays.
    if (BriskTools::Vault::AccountPtr live = BriskTools::Vault::Vault::Open(account->Id)) account = live;
}

}  // namespace

void BaseLane::OnCreated() {
    OpenInVault(_account);
    OpenInVault(_vipAccount);
    if (auto* zone = _revenueZone.Get()) zone->EventSaveLoaded.Add(this, kShowSavedSkin);
    // A dynamic_cast of a null pointer gives null, so a lane without a zone skips this block, as
    // does one whose zone offers no skins.
    if (auto* zone = dynamic_cast<RevenueUnlockZone*>(_revenueZone.Get())) {
        zone->SkinSelected.Add(this, kShowSelectedSkin);
        zone->SkinValidated.Add(this, &BaseLane::SaveCurrentSkin);
    }
    for (Tools::ToolBench* bench : ToolBenches()) bench->SetLane(this);
}

void BaseLane::OnDestroyed() {
    // The same pointer constants as in OnCreated pick the overload, so what is removed here is
    // exactly what was added there.
    if (auto* zone = _revenueZone.Get()) zone->EventSaveLoaded.Remove(this, kShowSavedSkin);
    if (auto* zone = dynamic_cast<RevenueUnlockZone*>(_revenueZone.Get())) {
        zone->SkinSelected.Remove(this, kShowSelectedSkin);
        zone->SkinValidated.Remove(this, &BaseLane::SaveCurrentSkin);
    }
}

// A lane without a zone counts as level 0, which makes UpdateCurrentLaneSkin show the default
// skin.
int BaseLane::Level() const {
    const auto* zone = _revenueZone.Get();
    return zone ? zone->Level() : 0;
}

void BaseLane::Start() {
    if (auto* pile = _moneyDroppedStack.Get(); pile && _account) pile->Link(_account);
    if (auto* pile = _vipMoneyDroppedStack.Get(); pile && _vipAccount) pile->Link(_vipAccount);
}

void BaseLane::Update() {
    KeepWorkersInside();
}

void BaseLane::KeepWorkersInside() {
    if (_workers.empty()) return;
    Engine::Collider* collider = GetCollider();
    if (!collider) return;
    // Read once per frame for all workers, so the limits follow a lane that moves.
    const Engine::Bounds bounds = collider->GetBounds();
    for (const auto& ref : _workers) {
        WorkerController* worker = ref.Get();
        if (!worker) continue;
        Engine::Transform& t = worker->GetTransform();
        const Engine::Vector3 at = t.Position();
        // A worker inside is left alone, so its position is written only when it has to change.
        if (!bounds.Contains(at)) t.SetPosition(bounds.ClosestPoint(at));
    }
}

// True until a value is stored. The key is shared, so the first completed drop on one lane settles
// it for all lanes.
bool BaseLane::MoneyDropFirstTime() {
    return BriskTools::Core::Extensions::PrefsX::GetBool(FIRST_TIME, true);
}

void BaseLane::SetMoneyDropFirstTime(bool value) {
    BriskTools::Core::Extensions::PrefsX::SetBool(FIRST_TIME, value);
}

BriskTools::UnlockZone::UnlockZone* BaseLane::RevenueZone() const {
    return _revenueZone.Get();
}

int BaseLane::Revenue() {
    BriskTools::Tierkit::IncrementalStat* stat = _revenueStat.Get();
    return stat ? Engine::Maths::RoundToInt(stat->GetValueAtLevel(Level())) : 0;
}

BonusSpotContainer* BaseLane::BonusSpotsContainer() const {
    return _rvSpotsContainer.Get();
}

int BaseLane::RevenueDeluxeBonus() const {
    const BaseStation* s = _station.Get();
    return s ? s->DeluxeRevenueBonus() : 0;
}

// The bonus counts only while the flag set by UpdateCurrentLaneSkin holds. A revenue of 40 with a
// bonus of 10 pays 50 then, and 40 otherwise.
int BaseLane::RevenueWithDeluxeBonus() {
    return _revenueBonusIsActivated ? Revenue() + RevenueDeluxeBonus() : Revenue();
}

bool BaseLane::NextLaneIsOpen() const {
    const BaseStation* station = _station.Get();
    BaseLane* next = nullptr;
    // GetStation limits this to lanes of a three-lane station; for others the next lane never
    // counts as open.
    return station && GetStation() && station->TryToGetNextLane(*this, next) && next && next->IsActive;
}

void BaseLane::ShowSkin(SkinLane& skin) {
    // The bonus flag must already fit this skin, since the figure is computed from it here. The
    // panels are filled before the skin is switched on, so it appears with its final values.
    skin.SetRevenue(static_cast<float>(RevenueWithDeluxeBonus()));
    if (const BaseStation* s = _station.Get()) skin.SetLaneName(s->StationName);
    skin.SetExitTriggerEvent(_exitTrigger.Get());
    skin.SetActive(true);
}

void BaseLane::UpdateCurrentLaneSkin(int value) {
    if (Engine::ParticleSystem* fx = _pufFX.Get()) fx->Play();
    // Cleared before the paths split, so the default skin and a level past the table leave the
    // lane without the bonus. Only id 3 sets it again.
    _revenueBonusIsActivated = false;
    int level = Level();
    if (level < 1) {
        SkinLane* skin = _defaultSkin.Get();
        if (!skin) return;
        // If the default skin is already the current one it is not switched off first.
        if (SkinLane* shown = _currentSkinLane.Get(); shown && shown != skin) shown->SetActive(false);
        _currentSkinLane = _defaultSkin;
        skin->SetLevel(level);
        if (LogsDefaultSkin()) Engine::Log::Info("{0} SET ACTIVE DEFAULT SKIN", Names());
        ShowSkin(*skin);
        return;
    }
    // Gives id 0 something to keep on a lane that has shown no skin yet.
    if (!_currentSkinLane) _currentSkinLane = _defaultSkin;
    // Hidden before the choice below, as the current reference may then point to another skin. If
    // the same skin is kept, ShowSkin switches it on again.
    if (SkinLane* shown = _currentSkinLane.Get()) shown->SetActive(false);
    if (level - 1 >= static_cast<int>(_skinsByLevels.size())) return;  // past the table: no skin shown
    // The level is at least 1 here and within the table, so the index needs no clamp: level 1
    // reads entry 0.
    const SkinsByLevel& skins = _skinsByLevels[static_cast<size_t>(level - 1)];
    if (value == 3) {
        _currentSkinLane = skins._deluxe;
        _revenueBonusIsActivated = true;
    } else if (value == 2) {
        _currentSkinLane = skins._standard02;
    } else if (value == 1) {
        _currentSkinLane = skins._standard01;
    }
    SkinLane* skin = _currentSkinLane.Get();
    if (!skin) return;
    skin->SetLevel(level);
    // Walls are set before ShowSkin and without animation, so the skin appears with its openings
    // already there.
    ApplySkinWalls(*skin);
    if (NextLaneIsOpen()) skin->SetActiveExitWall(false, false, {});
    ShowSkin(*skin);
}

// Lane 2 loses its top wall and lane 0 its bottom wall; other ids keep both. MainLane replaces
// this rule with one based on its zones.
void BaseLane::ApplySkinWalls(SkinLane& skin) {
    if (Id == 2) skin.SetActiveTopWall(false, false, {});
    if (Id == 0) skin.SetActiveBottomWall(false, false, {});
}

void BaseLane::DropMoney(Car& car, int value) {
    StartRoutine(DropMoneyRoutine(Engine::Ref<Car>(&car), value));
}

// With the default duration of 1.5 s the parts fall at 0.5, 0.8, 1.1, 1.4 and 1.7 s and the
// remainder at 2.0 s.
Engine::Routine BaseLane::DropMoneyRoutine(Engine::Ref<Car> car, int value) {
    BaseLane* lane = car ? car->CurrentLane.Get() : nullptr;  // this lane in every call of the game
    if (!lane) co_return;
    // Kept as a reference because the lane can go away during the waits; after each of them it is
    // tested again, as the car is.
    Engine::Ref<BaseLane> laneRef(lane);
    const BriskTools::Vault::Currency* currency = lane->_currencyType.Get();
    // A VIP car pays twice the revenue, into the lane's VIP account.
    const bool vip = car->TryGetCarSpec<VIPCarSpec>() != nullptr;
    // Fixed before the first wait, so a level or skin change during the drop does not alter it.
    int amount = lane->RevenueWithDeluxeBonus() * (vip ? 2 : 1);
    // A given value replaces the whole sum, VIP doubling included, and plays no sound; the account
    // still depends on the car. Zero and negative values mean the lane's own revenue.
    if (value >= 1)
        amount = value;
    else if (lane->_audioObjectDropMoney)
        lane->_audioObjectDropMoney->Play();
    BriskTools::Vault::AccountPtr account = vip ? lane->_vipAccount : lane->_account;
    co_await Engine::Seconds(kDropDelay);
    // An amount of 47 gives five parts of 9 and a rest of 2. Below 5 the parts are 0 and the last
    // payment carries everything.
    int part = amount / kDropParts;
    int rest = amount % kDropParts;  // the sign of amount, as C++ division truncates
    for (int i = 0; i < kDropParts; ++i) {
        // If the car or the lane is gone after a wait, the drop ends; parts already paid stay
        // paid.
        if (!car || !laneRef) co_return;
        // Read again for each part, since the car can move between payments.
        Engine::Transform* spawn = car->MoneySpawnTarget();
        Engine::Vector3 at = spawn ? spawn->Position() : car->GetTransform().Position();
        if (account) account->Gain(currency, static_cast<float>(part), at);
        co_await Engine::Seconds(laneRef->_moneyDropDuration / kDropParts);
    }
    if (!car || !laneRef) co_return;
    Engine::Transform* spawn = car->MoneySpawnTarget();
    if (account)
        account->Gain(currency, static_cast<float>(rest), spawn ? spawn->Position() : car->GetTransform().Position());
    // Reached only when the drop was not cut short. The test spares a write to the preferences on
    // later drops.
    if (MoneyDropFirstTime()) SetMoneyDropFirstTime(false);
}

}  // namespace Garage
