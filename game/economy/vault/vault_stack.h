#pragma once
// Money piles: a heap of items beside a lane that mirrors one account. Money
// added to the account appears where it came from and moves into the lowest
// free slot of the pile's layout (a StackSettings on the same object); what
// does not fit is counted as ghosts. Collecting an item moves its value, and
// that of every ghost, from the pile's account to the collecter's.
//
// The value a pile shows is (items + ghosts) x ItemValue, up to the carry of
// amounts smaller than one item.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/currency.h"

class ICollecter;
class Collectible;

namespace BriskTools::Vault {

class StackSettings;
class CurrencyCollectible;

class VaultStack : public Engine::Component {
public:
    enum class SpawnMode : int32_t { Move = 0, Jump = 1, Scale = 2 };
    struct ItemIndex {
        int index = 0;
        Engine::Ref<Engine::SceneObject> item;
    };

    static void Describe(Engine::TypeBuilder<VaultStack>& type);

    /// Mirrors the account from now on, filled from its balances at once.
    virtual void Link(const AccountPtr& account);
    /// Stops mirroring and clears the pile.
    virtual void Unlink();
    virtual bool IsFiltered(const Currency* currency);
    virtual bool IsFiltered(int index);
    virtual void OnCurrencyChanged(Currency& currency, float amount, const Engine::Vector3& position) = 0;
    virtual Engine::SceneObject* SpawnOne(Currency& currency) = 0;
    virtual Engine::SceneObject* SpawnOneSomewhere(Currency& currency, const Engine::Vector3& position,
                                                   int visualIndex) = 0;
    virtual void DeSpawnOne(Currency& currency) = 0;
    virtual Engine::Vector3 GetLocalPosition(int index);
    virtual Engine::Quaternion GetLocalRotation(int index);
    virtual void Clear();
    /// World point of the slot the next item would take.
    virtual Engine::Vector3 GetNextExistingPosition();
    Engine::Vector3 GetFirstExistingPosition();
    Engine::Vector3 GetLastExistingPosition();

    /// The layout's slot count; 0 without a layout.
    int Max();
    const std::vector<Engine::Ref<Engine::SceneObject>>& Items() const { return _items; }
    const std::vector<ItemIndex>& DictIndex() const { return _dictIndex; }
    float ItemValue() const { return _itemValue; }
    void SetItemValue(float value) { _itemValue = value; }
    int Ghost() const { return _ghost; }
    const AccountPtr& GetAccount() const { return _account; }

    int _baseItemValue = 1;
    float _size = 0.5f;
    SpawnMode _spawnMode = SpawnMode::Move;
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::OutQuad;
    bool _testWithDummyAccount = false;
    int _testAmount = 500;

protected:
    void Start() override;
    void OnDestroyed() override;
    /// Splits an amount into whole items, carrying the rest; n > 0 spawns, n < 0 removes.
    int ItemsFor(float amount, float& carry) const;
    /// Moves an item to its slot's local position by the spawn mode; done runs when it is there.
    void MoveItem(Engine::SceneObject& item, const Engine::Vector3& localTarget, std::function<void()> done);
    StackSettings* Layout();
    /// Gives one item back to its pool and forgets it.
    void RemoveAt(size_t i);
    virtual void MakeTestAccount() = 0;

    AccountPtr _account;
    float _itemValue = -1;
    int _ghost = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> _items;
    std::vector<int> _indexes;
    std::vector<ItemIndex> _dictIndex;
    int _lastCreationIndex = 0;

private:
    void OnAccountChanged(Currency& currency, float amount, Engine::Vector3 position);
    Engine::Ref<StackSettings> _layout;
};

/// A pile of currency collectibles that the player picks up.
class VaultCollectibleStack final : public VaultStack {
public:
    static void Describe(Engine::TypeBuilder<VaultCollectibleStack>& type);
    /// Overflow items that fly in and vanish, at most this many per change;
    /// the rest of a large change becomes ghosts at once.
    static constexpr int MaxOverflowFlights = 15;

    void OnCurrencyChanged(Currency& currency, float amount, const Engine::Vector3& position) override;
    Engine::SceneObject* SpawnOne(Currency& currency) override;
    Engine::SceneObject* SpawnOneSomewhere(Currency& currency, const Engine::Vector3& position,
                                           int visualIndex) override;
    void DeSpawnOne(Currency& currency) override;
    void Clear() override;
    Engine::Vector3 GetNextExistingPosition() override;

    Engine::Ref<Currency> _currency;
    int _visualIndex = 0;
    bool _radiusOverride = false;
    float _radius = 1;

protected:
    void MakeTestAccount() override;

private:
    /// The lowest free slot, and where its entry goes in the slot table.
    int FindFirstAvailableIndex(size_t& insertAt);
    CurrencyCollectible* CreateCollectible(Currency& currency, int amountGain, bool enableCollider, int visualIndex);
    void CollectInStackCollectible(ICollecter& collecter, ::Collectible& item);
    /// Items destroyed or pooled behind the pile's back (one whose collecter
    /// vanished on the way) free their slots; their value stays as ghosts.
    void DropLostItems();
    void ApplyRadius(CurrencyCollectible& item);

    float _accountChangeBuffer = 0;
    int _overflowFlightsThisChange = 0;
};

/// A pile of plain visuals of chosen currencies.
class VaultVisualStack final : public VaultStack {
public:
    static void Describe(Engine::TypeBuilder<VaultVisualStack>& type);

    void Link(const AccountPtr& account) override;
    bool IsFiltered(const Currency* currency) override;
    bool IsFiltered(int index) override;
    void OnCurrencyChanged(Currency& currency, float amount, const Engine::Vector3& position) override;
    Engine::SceneObject* SpawnOne(Currency& currency) override;
    Engine::SceneObject* SpawnOneSomewhere(Currency& currency, const Engine::Vector3& position,
                                           int visualIndex) override;
    void DeSpawnOne(Currency& currency) override;
    void Clear() override;

    std::vector<Engine::Ref<Currency>> _currencies;

protected:
    void MakeTestAccount() override;

private:
    Engine::SceneObject* Create(Currency& currency, int visualIndex);

    std::vector<int> _filters;
    float _accountChangeBuffer = 0;
};

}  // namespace BriskTools::Vault
