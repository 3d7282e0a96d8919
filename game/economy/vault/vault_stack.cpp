/*
 * Keeps a heap of scene items in step with one account's balances. Link subscribes to the account
 * and fills the pile from what it already holds; after that each change arrives through
 * OnAccountChanged, is cut into whole items by ItemsFor, and spawns or removes that many. The base
 * class keeps the account, the item lists and the ghost count, while the two subclasses decide how
 * an item is made and which currencies count. _items and _indexes run in parallel and must change
 * together; the collectible pile also keeps _dictIndex, a table of taken slots sorted by slot.
 */
#include "game/economy/vault/vault_stack.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/collectible.h"
#include "game/economy/vault/stack_settings.h"
#include "game/economy/vault/vault.h"
#include "toolkit/core/patterns/object_pooler.h"

namespace BriskTools::Vault {

using Core::DesignPatterns::ObjectPooler;

namespace {
constexpr float kJumpHeightMin = 1;
constexpr float kJumpHeightMax = 6;
/// What the pile's account loses when its last item goes: the carry below one item.
constexpr float kEmptyPileRemainder = 10;
}  // namespace

void VaultStack::Describe(Engine::TypeBuilder<VaultStack>& type) {
    Engine::DescribeEnum<SpawnMode>(
        {{"Move", SpawnMode::Move}, {"Jump", SpawnMode::Jump}, {"Scale", SpawnMode::Scale}});
    type.Name("BriskTools.Vault.VaultStack").Base<Engine::Component>();
    type.Field("_baseItemValue", &VaultStack::_baseItemValue)
        .Field("_size", &VaultStack::_size)
        .Field("_spawnMode", &VaultStack::_spawnMode)
        .Field("_duration", &VaultStack::_duration)
        .Field("_ease", &VaultStack::_ease)
        .Field("_testWithDummyAccount", &VaultStack::_testWithDummyAccount)
        .Field("_testAmount", &VaultStack::_testAmount);
}

// An item value still below 0 means that nobody has set one, so the described base value is taken.
// With the test flag on, the generated account replaces one linked earlier, because Link unlinks
// first.
void VaultStack::Start() {
    if (_itemValue < 0) _itemValue = static_cast<float>(_baseItemValue);
    if (_testWithDummyAccount) MakeTestAccount();
}

// The account is shared and can outlive the pile, so the listener has to go before the pile does.
void VaultStack::OnDestroyed() {
    if (_account) _account->Changed.Remove(this, &VaultStack::OnAccountChanged);
}

// Looked up on first use and then kept. While there is no layout the search is repeated on every
// call, so one added later is still found.
StackSettings* VaultStack::Layout() {
    if (!_layout) _layout = GetComponent<StackSettings>();
    return _layout.Get();
}

// With a result of 0 no item fits, and all value the pile receives is counted as ghosts.
int VaultStack::Max() {
    StackSettings* layout = Layout();
    return layout ? layout->Max() : 0;
}

Engine::Vector3 VaultStack::GetLocalPosition(int index) {
    StackSettings* layout = Layout();
    return layout ? layout->GetLocalPosition(index) : Engine::Vector3(0);
}

Engine::Quaternion VaultStack::GetLocalRotation(int index) {
    StackSettings* layout = Layout();
    return layout ? layout->GetLocalRotation(index) : Engine::Quaternion(1, 0, 0, 0);
}

// True means that the currency is accepted, not that it is left out. The base pile accepts
// everything; a subclass narrows this by overriding both overloads.
bool VaultStack::IsFiltered(const Currency*) {
    return true;
}

bool VaultStack::IsFiltered(int) {
    return true;
}

// Unlinking comes before the null test, so linking null empties the pile and leaves it without an
// account.
void VaultStack::Link(const AccountPtr& account) {
    // Repeated from Start because a pile can be linked before its Start has run, and the fill
    // below divides by this value.
    if (_itemValue < 0) _itemValue = static_cast<float>(_baseItemValue);
    Unlink();
    if (!account) return;
    _account = account;
    _account->Changed.Add(this, &VaultStack::OnAccountChanged);
    // The pile stays linked here but shows nothing: ItemsFor returns 0 for such a value, so later
    // changes do not divide by it either.
    if (_itemValue <= 0) {
        Engine::Log::Error("{0}: the value of one item must be above 0", GetObject().Name());
        return;
    }
    for (size_t i = 0; i < _account->Currencies.size(); ++i) {
        const int index = static_cast<int>(i);
        Currency* currency = nullptr;
        if (!IsFiltered(index) || !Vault::TryGetIndexCurrency(index, currency)) continue;
        // Whole items only: a balance of 25 with an item value of 10 gives 2.
        const int n = Engine::Maths::SaturateToInt(std::floor(_account->Currencies[i] / _itemValue));
        for (int k = 0; k < n; ++k) {
            // Checked for each item because all currencies share the same slots. With 50 slots and
            // a balance worth 70 items, the loop stops at k = 50 and adds the other 20 as ghosts;
            // a currency that comes after it adds its whole n at k = 0.
            if (static_cast<int>(_items.size()) >= Max()) {  // the rest can only be ghosts
                _ghost += n - k;
                break;
            }
            SpawnOne(*currency);
        }
    }
}

void VaultStack::Unlink() {
    if (!_account) return;
    _account->Changed.Remove(this, &VaultStack::OnAccountChanged);
    _account.reset();
    // A virtual call, so it reaches the subclass's Clear, which also zeroes the ghost count that
    // the base version leaves alone.
    Clear();
}

void VaultStack::OnAccountChanged(Currency& currency, float amount, Engine::Vector3 position) {
    if (IsFiltered(&currency)) OnCurrencyChanged(currency, amount, position);
}

// The carry is measured in items, not money, and belongs to the caller, who passes the same
// variable for every change. With an item value of 10, a gain of 25 is 2.5 units: 2 items and a
// carry of 0.5. A second gain of 25 brings the carry to 1, which becomes a third item and leaves
// 0.
int VaultStack::ItemsFor(float amount, float& carry) const {
    if (_itemValue <= 0) return 0;
    const double units = static_cast<double>(amount) / _itemValue;
    // Rounds towards zero, so that a loss mirrors a gain: -25 at 10 per item gives -2 items and a
    // carry of -0.5.
    int n = Engine::Maths::SaturateToInt(std::trunc(units));
    carry += static_cast<float>(units - n);
    // The old carry and the new fraction are each below 1 in size, so their sum is below 2 and one
    // step brings the carry back into range.
    if (carry >= 1) {
        carry -= 1;
        n += 1;
    } else if (carry <= -1) {
        carry += 1;
        n -= 1;
    }
    return n;
}

void VaultStack::RemoveAt(size_t i) {
    // Copied, not referenced: the erase below shifts the vector, and the item is still needed to
    // find its slot entry and to return it to the pool.
    Engine::Ref<Engine::SceneObject> item = _items[i];
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
    _indexes.erase(_indexes.begin() + static_cast<std::ptrdiff_t>(i));
    std::erase_if(_dictIndex, [&](const ItemIndex& e) { return e.item == item; });
    if (Engine::SceneObject* o = item.Get(); o && !o->IsDestroyPending()) ObjectPooler::Destroy(o);
}

void VaultStack::Clear() {
    for (const Engine::Ref<Engine::SceneObject>& item : _items)
        if (Engine::SceneObject* o = item.Get(); o && !o->IsDestroyPending()) ObjectPooler::Destroy(o);
    _items.clear();
    _indexes.clear();
    _dictIndex.clear();
}

// Ghosts go first, whatever their currency, so visible items stay until no hidden value is left.
// After that the search runs from the back and takes the newest item of this currency; if there is
// none, nothing is removed.
void VaultStack::DeSpawnOne(Currency& currency) {
    if (_ghost > 0) {
        --_ghost;
        return;
    }
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index)) return;
    for (size_t i = _indexes.size(); i-- > 0;)
        if (_indexes[i] == index) {
            RemoveAt(i);
            return;
        }
}

Engine::Vector3 VaultStack::GetNextExistingPosition() {
    const int count = static_cast<int>(_items.size());
    // Uses the item count as the slot and stays on the last slot once the pile is full: with 20
    // slots, 7 items give slot 7 and 20 items give slot 19.
    const int slot = count == 0 ? 0 : (count < Max() ? count : Max() - 1);
    return GetTransform().TransformPoint(GetLocalPosition(slot));
}

// Skips references whose object is gone, and falls back to the point of slot 0 when no item is
// left.
Engine::Vector3 VaultStack::GetFirstExistingPosition() {
    for (const auto& item : _items)
        if (item) return item->GetTransform().Position();
    return GetTransform().TransformPoint(GetLocalPosition(0));
}

Engine::Vector3 VaultStack::GetLastExistingPosition() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (*it) return (*it)->GetTransform().Position();
    return GetTransform().TransformPoint(GetLocalPosition(0));
}

void VaultStack::MoveItem(Engine::SceneObject& item, const Engine::Vector3& localTarget, std::function<void()> done) {
    Engine::Transform& t = item.GetTransform();
    Engine::Tween tween;
    switch (_spawnMode) {
        case SpawnMode::Move: tween = Engine::Tween::LocalMove(t, localTarget, _duration); break;
        case SpawnMode::Jump: {
            const float height = Engine::Runtime::Current().GetRandom().Range(kJumpHeightMin, kJumpHeightMax);
            // Jump is given a world point, unlike LocalMove above, so the slot position is
            // converted first.
            tween = Engine::Tween::Jump(t, GetTransform().TransformPoint(localTarget), height, 1, _duration);
            break;
        }
        case SpawnMode::Scale: {
            // The current scale is the size to grow to, so it must be read before it is set to
            // zero; callers therefore give the item its final scale before calling MoveItem.
            const Engine::Vector3 scale = t.LocalScale();
            t.SetLocalPosition(localTarget);
            t.SetLocalScale(Engine::Vector3(0));
            tween = Engine::Tween::Scale(t, scale, _duration);
            break;
        }
    }
    tween.SetEase(_ease);
    if (done) tween.OnComplete(this, std::move(done));
}

// ---- collectible pile -------------------------------------------------------

void VaultCollectibleStack::Describe(Engine::TypeBuilder<VaultCollectibleStack>& type) {
    type.Name("BriskTools.Vault.VaultCollectibleStack").Base<VaultStack>();
    type.Field("_currency", &VaultCollectibleStack::_currency)
        .Field("_visualIndex", &VaultCollectibleStack::_visualIndex)
        .Field("_radiusOverride", &VaultCollectibleStack::_radiusOverride)
        .Field("_radius", &VaultCollectibleStack::_radius);
}

void VaultCollectibleStack::MakeTestAccount() {
    const int n = Engine::Runtime::Current().GetRandom().Range(0, 10000);
    auto account = std::make_shared<Account>("stack_test_" + std::to_string(n));
    // The gain comes before the link, so Link finds the money as a balance and builds the pile at
    // once, without flights.
    account->Gain(_currency.Get(), static_cast<float>(_testAmount), Engine::Vector3(0));
    Link(account);
}

void VaultCollectibleStack::OnCurrencyChanged(Currency& currency, float amount, const Engine::Vector3& position) {
    const int n = ItemsFor(amount, _accountChangeBuffer);
    // The flight limit counts per change, so it starts again here and not in the spawn method,
    // which runs once per item.
    _overflowFlightsThisChange = 0;
    for (int k = 0; k < n; ++k) SpawnOneSomewhere(currency, position, _visualIndex);
    // Runs for a negative n only; for a positive one the bound is below zero and the loop is
    // skipped.
    for (int k = 0; k < -n; ++k) DeSpawnOne(currency);
}

void VaultCollectibleStack::DropLostItems() {
    // Walks backwards so that erasing an entry does not shift those still to be checked. Each lost
    // item adds one ghost, which keeps items plus ghosts unchanged.
    for (size_t i = _items.size(); i-- > 0;) {
        // Gone, or given back to its pool (and perhaps handed out again elsewhere).
        Engine::SceneObject* o = _items[i].Get();
        if (o && !o->IsDestroyPending() && o->ActiveSelf() && o->GetTransform().Parent() == &GetTransform()) continue;
        Engine::Ref<Engine::SceneObject> lost = _items[i];
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        _indexes.erase(_indexes.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase_if(_dictIndex, [&](const ItemIndex& e) { return e.item == lost; });
        ++_ghost;
    }
}

// Relies on _dictIndex being sorted with no slot twice: the first entry whose slot is greater than
// its position marks a gap. Slots 0, 1, 3 give slot 2, inserted at position 2; slots 0, 1, 2 have
// no gap and give slot 3 at the end. Inserting there keeps the table sorted.
int VaultCollectibleStack::FindFirstAvailableIndex(size_t& insertAt) {
    for (size_t j = 0; j < _dictIndex.size(); ++j)
        if (_dictIndex[j].index > static_cast<int>(j)) {
            insertAt = j;
            return static_cast<int>(j);
        }
    insertAt = _dictIndex.size();
    return static_cast<int>(_dictIndex.size());
}

void VaultCollectibleStack::ApplyRadius(CurrencyCollectible& item) {
    if (_radiusOverride) item.GetCollider().SetRadius(_radius);
}

CurrencyCollectible* VaultCollectibleStack::CreateCollectible(Currency& currency, int amountGain, bool enableCollider,
                                                              int visualIndex) {
    size_t insertAt = 0;
    const int slot = FindFirstAvailableIndex(insertAt);
    _lastCreationIndex = slot;
    Engine::Transform& pile = GetTransform();
    const Engine::Quaternion rotation = pile.Rotation() * GetLocalRotation(slot);
    const Engine::Vector3 local = GetLocalPosition(slot);
    CurrencyCollectible* item =
        Vault::CreateCurrencyCollectible(&currency, amountGain, pile.TransformPoint(local), rotation, visualIndex);
    // Tested before any list is touched, so a failed creation leaves no slot taken.
    if (!item) return nullptr;
    Engine::SceneObject& o = item->GetObject();
    _dictIndex.insert(_dictIndex.begin() + static_cast<std::ptrdiff_t>(insertAt), ItemIndex{slot, &o});
    o.SetName(fmt::format("{0}_{1}", currency.Name(), slot));
    item->GetTransform().SetParent(&pile, true);
    item->GetTransform().SetLocalScale(Engine::Vector3(_size));
    item->GetCollider().SetEnabled(enableCollider);
    int index = -1;
    Vault::TryGetCurrencyIndex(&currency, index);
    _indexes.push_back(index);
    _items.emplace_back(&o);
    // This subscription is how the pile learns of a pickup, so that the slot is freed and the
    // account charged.
    item->Collected.Add(this, &VaultCollectibleStack::CollectInStackCollectible);
    return item;
}

Engine::SceneObject* VaultCollectibleStack::SpawnOne(Currency& currency) {
    // Runs before the room check, so that slots of items that have vanished count as free.
    DropLostItems();
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index) || !IsFiltered(&currency) ||
        static_cast<int>(_items.size()) >= Max()) {
        ++_ghost;
        return nullptr;
    }
    CurrencyCollectible* item = CreateCollectible(currency, static_cast<int>(_itemValue), true, 0);
    return item ? &item->GetObject() : nullptr;
}

Engine::SceneObject* VaultCollectibleStack::SpawnOneSomewhere(Currency& currency, const Engine::Vector3& position,
                                                              int visualIndex) {
    DropLostItems();
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index) || !IsFiltered(&currency)) {
        ++_ghost;
        return nullptr;
    }
    if (static_cast<int>(_items.size()) < Max()) {
        CurrencyCollectible* item = CreateCollectible(currency, static_cast<int>(_itemValue), false, visualIndex);
        if (!item) return nullptr;
        // The item was created in its slot, so its local position is the target. It has to be read
        // before the next line puts the item where the money came from.
        const Engine::Vector3 target = item->GetTransform().LocalPosition();
        item->GetTransform().SetPosition(position);
        ApplyRadius(*item);
        Engine::Ref<CurrencyCollectible> ref(item);
        // The collider was created switched off and comes on when the move ends. The callback
        // holds a reference that it tests first, since the item may be gone by then.
        MoveItem(item->GetObject(), target, [ref] {
            if (CurrencyCollectible* c = ref.Get()) c->GetCollider().SetEnabled(true);
        });
        return &item->GetObject();
    }
    // Full: the value is a ghost from now on; an item flies in to show it and vanishes.
    ++_ghost;
    // A change worth 40 items on a full pile adds 40 ghosts but shows 15 flights.
    if (_overflowFlightsThisChange >= MaxOverflowFlights) return nullptr;
    ++_overflowFlightsThisChange;
    size_t insertAt = 0;
    const int slot = FindFirstAvailableIndex(insertAt);
    Engine::Transform& pile = GetTransform();
    const Engine::Quaternion rotation = pile.Rotation() * GetLocalRotation(slot);
    const Engine::Vector3 target = GetLocalPosition(slot);
    // This item carries an amount of 0 and enters none of the lists, so it takes no slot and its
    // value is not counted a second time beside the ghost.
    CurrencyCollectible* item =
        Vault::CreateCurrencyCollectible(&currency, 0, pile.TransformPoint(target), rotation, visualIndex);
    if (!item) return nullptr;
    item->GetTransform().SetPosition(position);
    item->GetTransform().SetParent(&pile, true);
    item->GetCollider().SetEnabled(false);
    ApplyRadius(*item);
    Engine::Ref<Engine::SceneObject> ref(&item->GetObject());
    MoveItem(item->GetObject(), target, [ref] {
        if (Engine::SceneObject* o = ref.Get(); o && !o->IsDestroyPending()) ObjectPooler::Destroy(o);
    });
    return &item->GetObject();
}

void VaultCollectibleStack::DeSpawnOne(Currency& currency) {
    // Lost items become ghosts first, and the base method then uses up ghosts before it touches an
    // item still lying in the pile.
    DropLostItems();
    VaultStack::DeSpawnOne(currency);
}

void VaultCollectibleStack::Clear() {
    _ghost = 0;
    VaultStack::Clear();
}

Engine::Vector3 VaultCollectibleStack::GetNextExistingPosition() {
    const int count = static_cast<int>(_items.size());
    // Removed items leave gaps that are filled again, so the count need not name a slot here; the
    // slot chosen last is used instead.
    const int slot = count == 0 ? 0 : (count < Max() ? _lastCreationIndex : Max() - 1);
    return GetTransform().TransformPoint(GetLocalPosition(slot));
}

void VaultCollectibleStack::CollectInStackCollectible(ICollecter& collecter, ::Collectible& collected) {
    auto* item = dynamic_cast<CurrencyCollectible*>(&collected);
    Currency* currency = item ? item->Currency.Get() : nullptr;
    Engine::Ref<Engine::SceneObject> ref(&collected.GetObject());
    // The item is forgotten but not destroyed here. This happens before the account check, so the
    // slot is freed even when no account is linked.
    auto it = std::find(_items.begin(), _items.end(), ref);
    if (it != _items.end()) {
        const size_t i = static_cast<size_t>(it - _items.begin());
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        _indexes.erase(_indexes.begin() + static_cast<std::ptrdiff_t>(i));
        std::erase_if(_dictIndex, [&](const ItemIndex& e) { return e.item == ref; });
    }
    if (!_account) return;
    // The pile's own spends must not move items.
    _account->SetBlockEvents(true);
    // With an item value of 5 and 4 ghosts, 20 moves from the pile's account to the collecter's.
    // The spend after this block then takes 5 more for the item itself.
    if (_ghost > 0) {
        const float amount = _itemValue * static_cast<float>(_ghost);
        _account->Spend(currency, amount, Engine::Vector3(0));
        _ghost = 0;
        if (AccountPtr to = collecter.Account()) to->Gain(currency, amount, Engine::Vector3(0));
    }
    _account->Spend(currency, _itemValue, Engine::Vector3(0));
    if (_items.empty()) _account->Spend(currency, kEmptyPileRemainder, Engine::Vector3(0));
    _account->SetBlockEvents(false);
}

// ---- visual pile ------------------------------------------------------------

void VaultVisualStack::Describe(Engine::TypeBuilder<VaultVisualStack>& type) {
    type.Name("BriskTools.Vault.VaultVisualStack").Base<VaultStack>();
    type.Field("_currencies", &VaultVisualStack::_currencies);
}

void VaultVisualStack::MakeTestAccount() {
    auto account = std::make_shared<Account>("stack_test");
    if (!_currencies.empty())
        account->Gain(_currencies.front().Get(), static_cast<float>(_testAmount), Engine::Vector3(0));
    Link(account);
}

void VaultVisualStack::Link(const AccountPtr& account) {
    // The filters must be known before the base Link runs, because its fill asks IsFiltered for
    // every currency index.
    for (const Engine::Ref<Currency>& c : _currencies) {
        int index = -1;
        if (Vault::TryGetCurrencyIndex(c.Get(), index)) _filters.push_back(index);
    }
    VaultStack::Link(account);
}

bool VaultVisualStack::IsFiltered(const Currency* currency) {
    int index = -1;
    // A currency missing from the vault's table passes here, but SpawnOneSomewhere then fails to
    // find its index and counts a ghost.
    if (!Vault::TryGetCurrencyIndex(currency, index)) return true;
    return IsFiltered(index);
}

bool VaultVisualStack::IsFiltered(int index) {
    return std::find(_filters.begin(), _filters.end(), index) != _filters.end();
}

void VaultVisualStack::OnCurrencyChanged(Currency& currency, float amount, const Engine::Vector3& position) {
    const int n = ItemsFor(amount, _accountChangeBuffer);
    // Tests the change by itself, without the carry, so the message can appear although an item
    // spawns: with 0.7 carried and a change of 0.4 items, one item spawns and 0.1 is logged.
    if (amount > 0 && _itemValue > 0 && std::trunc(static_cast<double>(amount) / _itemValue) <= 0)
        Engine::Log::Info(
            fmt::format("change is lower than item value buffer={0}", Engine::Text::Of(_accountChangeBuffer)));
    for (int k = 0; k < n; ++k) SpawnOneSomewhere(currency, position, 0);
    for (int k = 0; k < -n; ++k) DeSpawnOne(currency);
}

Engine::SceneObject* VaultVisualStack::Create(Currency& currency, int visualIndex) {
    Engine::SceneObject* item = Vault::CreateCurrencyVisual(&currency, GetTransform().Position(), visualIndex);
    if (!item) return nullptr;
    // The slot is the number of items already there; this pile does not fill _dictIndex.
    const int slot = static_cast<int>(_items.size());
    item->SetName(fmt::format("{0}_{1}", currency.Name(), slot));
    Engine::Transform& t = item->GetTransform();
    // Parented first, because the position, rotation and scale set below are relative to the pile.
    t.SetParent(&GetTransform(), true);
    t.SetLocalPosition(GetLocalPosition(slot));
    t.SetLocalRotation(GetLocalRotation(slot));
    t.SetLocalScale(Engine::Vector3(_size));
    int index = -1;
    Vault::TryGetCurrencyIndex(&currency, index);
    _indexes.push_back(index);
    _items.emplace_back(item);
    return item;
}

Engine::SceneObject* VaultVisualStack::SpawnOne(Currency& currency) {
    if (!IsFiltered(&currency) || static_cast<int>(_items.size()) >= Max()) {
        ++_ghost;
        return nullptr;
    }
    return Create(currency, 0);
}

Engine::SceneObject* VaultVisualStack::SpawnOneSomewhere(Currency& currency, const Engine::Vector3& position,
                                                         int visualIndex) {
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index) || !IsFiltered(&currency) ||
        static_cast<int>(_items.size()) >= Max()) {
        ++_ghost;
        return nullptr;
    }
    Engine::SceneObject* item = Create(currency, visualIndex);
    if (!item) return nullptr;
    const Engine::Vector3 target = item->GetTransform().LocalPosition();
    item->GetTransform().SetPosition(position);
    // Nothing has to happen on arrival, so the callback is empty and MoveItem registers none.
    MoveItem(*item, target, {});
    return item;
}

void VaultVisualStack::DeSpawnOne(Currency& currency) {
    VaultStack::DeSpawnOne(currency);
}

void VaultVisualStack::Clear() {
    _ghost = 0;
    VaultStack::Clear();
}

}  // namespace BriskTools::Vault
