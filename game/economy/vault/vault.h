#pragma once
// Vault: the single store of money. It holds the currency table and, in the
// run's storage, the list of opened accounts, which it reads from and writes
// to the "vault" save file:
//
//     {"accounts":[{"<Id>k__BackingField":"Player","<Currencies>k__BackingField":[120.0],
//                   "<SaveDelay>k__BackingField":1.0}]}
//
// The odd key names are the file's format and must stay as they are. The
// vault also turns a currency into a scene object: a visual, a collectible
// and jump animations of either.
//
// Priority -1001: it reads its file before any other component is created.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/currency.h"
#include "toolkit/core/save/save_data.h"

namespace BriskTools::Vault {

class CurrencyCollectible;

/// The "vault" save record: the opened accounts, in the order they were opened.
class VaultSaveData final : public Core::Save::SaveData<VaultSaveData> {
public:
    static void Describe(Engine::TypeBuilder<VaultSaveData>& type);
    std::vector<AccountPtr> accounts;
};

class Vault final : public Engine::Component {
public:
    using Account = BriskTools::Vault::Account;

    static void Describe(Engine::TypeBuilder<Vault>& type);

    static constexpr const char* SaveName = "vault";
    /// Money items sit on this layer, which is not tested against itself:
    /// a full pile would otherwise pair every item with every other each step.
    static constexpr int MoneyLayer = 9;
    /// Suffix steps of FormatCurrencyAmount: more than a float's range needs.
    static constexpr int MaxFormatSteps = 16;

    /// Copies the table, pattern, suffixes and jump range into the shared
    /// state, reads the "vault" file, then runs the on-initialized callbacks.
    void Initialize();
    static bool IsInitialized();
    /// Runs at once when initialized, else when the vault initializes (again
    /// on every later initialization).
    template <class C>
    static void OnInitialized(C* owner, void (C::*method)()) {
        if (!owner) return;
        if (IsInitialized())
            (owner->*method)();
        else
            GetState().onInitialized.Add(owner, method);
    }

    static Currency* MainCurrency();
    static const std::vector<Engine::Ref<Currency>>& Currencies();
    static bool TryGetCurrencyIndex(const Currency* currency, int& index);
    static bool TryGetCurrency(const Currency* currency, Currency*& out);
    static bool TryGetIndexCurrency(int index, Currency*& out);

    /// The account with that id, opened (added to the saved list) when new.
    /// Null before the vault has initialized.
    static AccountPtr Open(const std::string& id);
    static bool Get(const std::string& id, AccountPtr& out);
    /// Takes the account out of the saved list.
    static bool Close(const std::string& id);
    /// Writes the file now.
    static void Save();
    /// Called by an account whose store came within its SaveDelay: the file
    /// is written when that delay ends, unless a write comes first.
    static void SaveLater(Account& account);

    static std::string FormatCurrencyAmount(float amount);

    // Currency visuals.
    static Engine::SceneObject* CreateCurrencyVisual(const Currency* currency, const Engine::Vector3& position,
                                                     int visualIndex = 0);
    static CurrencyCollectible* CreateCurrencyCollectible(const Currency* currency, int amountGain,
                                                          const Engine::Vector3& position,
                                                          const Engine::Quaternion& rotation, int visualIndex);
    static CurrencyCollectible* CreateCurrencyCollectible(const Currency* currency, int amountGain,
                                                          const Engine::Vector3& position, bool randomizeRotation);
    /// A visual jumps from one point to another; then (bound to owner) runs
    /// at the end, after which destroyAtEnd gives the visual back to its pool.
    static void CurrencyJumpAnimation(const Currency* currency, const Engine::Vector3& from, const Engine::Vector3& to,
                                      float duration, const Engine::Entity* owner, std::function<void()> then,
                                      bool destroyAtEnd);
    /// The same with a collectible of that amount, its trigger off while it jumps.
    static void CurrencyJumpIntoCollectible(const Currency* currency, int amount, const Engine::Vector3& from,
                                            const Engine::Vector3& to, float duration, const Engine::Entity* owner,
                                            std::function<void(CurrencyCollectible*)> then, bool destroyAtEnd);

    /// The saved list, for tools and tests.
    static const std::vector<AccountPtr>* Accounts();
    /// A change waits to be written.
    static bool HasUnsavedChanges();

    bool initializedOnAwake = true;
    std::string format = "{0}{1}";
    std::vector<std::string> formats;
    Engine::Vector2 jumpAnimationForceInterval{2, 3};
    std::vector<Engine::Ref<Currency>> items;

private:
    struct State {
        std::vector<Engine::Ref<Currency>> Items;
        std::string Format;
        std::vector<std::string> Formats;
        Engine::Vector2 JumpAnimationForceInterval{2, 3};
        Engine::Ref<VaultSaveData> save;
        bool initialized = false;
        Engine::Event<> onInitialized;
        // Throttled writes: the vault that runs them, whether a change is
        // unwritten, when the earliest delay ends, and whose.
        Engine::Ref<Vault> host;
        bool dirty = false;
        float dueTime = 0;
        Engine::RoutineHandle writer;
        std::vector<std::weak_ptr<Account>> waiting;
    };
    static State* FindState();
    static State& GetState();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    Engine::Routine WriteWhenDue();
    static void FlushIfDirty();
};

}  // namespace BriskTools::Vault
