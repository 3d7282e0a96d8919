/*
 * Keeps the run's money: a currency table and a list of accounts, held in one State in the
 * runtime's storage that the static methods share. Initialize fills that state from one
 * component's fields and the save file; until then Open gives null and the lookups find nothing.
 * Changes reach the disk through SaveLater, which marks the state dirty and lets a routine on the
 * hosting vault call Save, while pause, quit and destruction flush early. The creation methods
 * look a currency up in the table first, so one outside it gives no object.
 */
#include "game/economy/vault/vault.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scheduling/routine_scheduler.h"
#include "engine/storage/files.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/collectible.h"
#include "toolkit/core/attributes/execution_order.h"
#include "toolkit/core/patterns/object_pooler.h"

namespace BriskTools::Vault {

using Core::DesignPatterns::ObjectPooler;

// The quoted field name is the key in the save file, so it must not follow a rename of the member.
void VaultSaveData::Describe(Engine::TypeBuilder<VaultSaveData>& type) {
    type.Name("BriskTools.Vault.Vault.VaultSaveData").Base<Core::Save::SaveData<VaultSaveData>>();
    type.Field("accounts", &VaultSaveData::accounts);
}

void Vault::Describe(Engine::TypeBuilder<Vault>& type) {
    type.Name("BriskTools.Vault.Vault")
        .Base<Engine::Component>()
        .Priority(Core::Attributes::ScriptExecutionOrder::Vault);
    // The static methods read the copies that Initialize puts into State, so a change to one of
    // these fields has no effect until Initialize runs again.
    type.Field("initializedOnAwake", &Vault::initializedOnAwake)
        .Field("format", &Vault::format)
        .Field("formats", &Vault::formats)
        .Field("jumpAnimationForceInterval", &Vault::jumpAnimationForceInterval)
        .Field("items", &Vault::items);
}

// Null when no runtime is current, which lets queries answer false, null or empty instead of
// needing a running game. GetState has no such fallback.
Vault::State* Vault::FindState() {
    Engine::Runtime* rt = Engine::Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<State>() : nullptr;
}

Vault::State& Vault::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

// ---- life cycle -------------------------------------------------------------

void Vault::OnCreated() {
    if (initializedOnAwake) Initialize();
}

namespace {
/// Longest save delay the vault takes from its file: a larger one, from a
/// damaged file, would leave every change unwritten until the game quits.
constexpr float kLongestSaveDelay = 60;

/// Spending stops at zero, so a balance below it can only come from a
/// damaged file, and it would leave the player unable to buy anything ever
/// again. Such values read as their defaults. True when one was mended.
bool MendImpossibleValues(VaultSaveData& save) {
    bool mended = false;
    for (const AccountPtr& account : save.accounts) {
        if (!account) continue;
        for (float& balance : account->Currencies)
            if (balance < 0) balance = 0, mended = true;
        // Written as a negated range so that NaN, for which both comparisons are false, is caught
        // as well. A delay of 60 is kept; 60.5 or -1 gives way to that of a default-built account.
        if (!(account->SaveDelay >= 0 && account->SaveDelay <= kLongestSaveDelay)) {
            account->SaveDelay = Account().SaveDelay;
            mended = true;
        }
    }
    return mended;
}
}  // namespace

// The settings go into the state first, then this vault takes over as host of the delayed writer,
// and the record is loaded and mended before the callbacks can see it. The flush has to come
// before s.save is replaced, because Save writes whatever record s.save holds at that moment.
void Vault::Initialize() {
    State& s = GetState();
    s.Items = items;
    s.Format = format;
    s.Formats = formats;
    s.JumpAnimationForceInterval = jumpAnimationForceInterval;
    // A second vault replaces the first: what the first left unwritten goes now.
    FlushIfDirty();
    // The pending writer was started on the old host, so it is stopped through that host before
    // s.host and the handle are overwritten.
    if (Vault* old = s.host.Get(); old && old != this) old->StopRoutine(s.writer);
    s.host = this;
    s.writer = {};
    s.waiting.clear();
    VaultSaveData* save = VaultSaveData::Create(SaveName);
    s.save = save;
    // When Load returns false, nothing is mended, set aside or written here.
    if (save->Load() && MendImpossibleValues(*save)) {
        // The file as it was goes aside, and the mended record is on disk at
        // once, so that a crash now still finds every other balance.
        const std::filesystem::path aside = Engine::Files::KeepAside(save->saveFileConfig.GetFilePath());
        Engine::Log::Error(
            "The vault file held a balance below zero or a save delay out of range; they read as "
            "their defaults, and the file as it was is kept as {}",
            aside.string());
        save->Save();
    }
    Engine::Physics::IgnoreLayerCollision(MoneyLayer, MoneyLayer);
    Engine::Log::Info("Load Vault data");
    // The record is already in s.save, so a callback can call Open. IsInitialized still reads
    // false until the callbacks have returned.
    s.onInitialized.Invoke();
    s.initialized = true;
}

void Vault::OnDestroyed() {
    State* s = FindState();
    // A vault that has been replaced is no longer the host and must leave its successor's state
    // alone.
    if (!s || s->host.Get() != this) return;
    FlushIfDirty();
    s->host.Reset();
    s->writer = {};
}

void Vault::OnApplicationPause(bool paused) {
    // A paused app may be ended by the system without a quit call, so a waiting change is not left
    // to the routine.
    if (paused) FlushIfDirty();
}

void Vault::OnApplicationQuit() {
    FlushIfDirty();
}

bool Vault::IsInitialized() {
    State* s = FindState();
    return s && s->initialized;
}

// ---- currencies -------------------------------------------------------------

Currency* Vault::MainCurrency() {
    State* s = FindState();
    return s && !s->Items.empty() ? s->Items.front().Get() : nullptr;
}

const std::vector<Engine::Ref<Currency>>& Vault::Currencies() {
    // Static, so that the reference handed out when there is no state stays valid.
    static const std::vector<Engine::Ref<Currency>> none;
    State* s = FindState();
    return s ? s->Items : none;
}

// Matches by address, and the first match wins if a currency is listed twice. The displays pass
// this index to Account::Get as the balance slot, so reordering the table changes which balance
// belongs to which currency.
bool Vault::TryGetCurrencyIndex(const Currency* currency, int& index) {
    index = -1;
    if (!currency) return false;
    const auto& table = Currencies();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].Get() == currency) {
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

// Trades the caller's const pointer for the table's own non-const one, which is what a collectible
// stores.
bool Vault::TryGetCurrency(const Currency* currency, Currency*& out) {
    int index = -1;
    out = TryGetCurrencyIndex(currency, index) ? Currencies()[static_cast<size_t>(index)].Get() : nullptr;
    return out != nullptr;
}

bool Vault::TryGetIndexCurrency(int index, Currency*& out) {
    const auto& table = Currencies();
    // The sign is tested before the cast, which would turn -1 into a huge index. An entry whose
    // reference is empty counts as not found.
    out = index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)].Get() : nullptr;
    return out != nullptr;
}

// ---- accounts ---------------------------------------------------------------

const std::vector<AccountPtr>* Vault::Accounts() {
    State* s = FindState();
    VaultSaveData* save = s ? s->save.Get() : nullptr;
    return save ? &save->accounts : nullptr;
}

// Callers that use the same id share one account object. Adding a new account neither writes the
// file nor marks the state dirty, so it reaches the disk with the next write.
AccountPtr Vault::Open(const std::string& id) {
    State* s = FindState();
    VaultSaveData* save = s ? s->save.Get() : nullptr;
    if (!save) {
        Engine::Log::Error("Vault.Open({0}) before the vault is initialized", id);
        return nullptr;
    }
    for (const AccountPtr& a : save->accounts)
        if (a && a->Id == id) return a;
    auto account = std::make_shared<Account>(id);
    save->accounts.push_back(account);
    return account;
}

bool Vault::Get(const std::string& id, AccountPtr& out) {
    out.reset();
    if (const auto* list = Accounts())
        for (const AccountPtr& a : *list)
            if (a && a->Id == id) {
                out = a;
                return true;
            }
    return false;
}

// Holders of the pointer keep the account alive, but later writes no longer include it, and a
// later Open with the same id starts a fresh account. The file itself is not written here.
bool Vault::Close(const std::string& id) {
    State* s = FindState();
    VaultSaveData* save = s ? s->save.Get() : nullptr;
    if (!save) return false;
    auto it = std::find_if(save->accounts.begin(), save->accounts.end(),
                           [&](const AccountPtr& a) { return a && a->Id == id; });
    if (it == save->accounts.end()) return false;
    save->accounts.erase(it);
    return true;
}

// ---- writes -----------------------------------------------------------------

void Vault::Save() {
    State* s = FindState();
    VaultSaveData* save = s ? s->save.Get() : nullptr;
    if (!save) return;
    // A pending writer is left running: it wakes, finds dirty false unless a new change has come,
    // and ends without a second write. One write covers the whole account list, so all waiting
    // entries can go.
    s->dirty = false;
    s->waiting.clear();
    save->SaveInBackground();  // the disk is written behind the frame
}

bool Vault::HasUnsavedChanges() {
    State* s = FindState();
    return s && s->dirty;
}

void Vault::FlushIfDirty() {
    if (HasUnsavedChanges()) Save();
}

// The account has to be owned by a shared_ptr; otherwise weak_from_this is empty and WriteWhenDue
// cannot stamp its save time.
void Vault::SaveLater(Account& account) {
    State* s = FindState();
    if (!s || !s->save) return;
    s->dirty = true;
    // Once per account: a sweep stores hundreds of times within one delay.
    const std::weak_ptr<Account> self = account.weak_from_this();
    // Weak pointers have no equality operator. When neither orders before the other they share one
    // owner, and this holds for expired entries too, without locking.
    const bool listed = std::any_of(s->waiting.begin(), s->waiting.end(), [&](const std::weak_ptr<Account>& w) {
        return !w.owner_before(self) && !self.owner_before(w);
    });
    if (!listed) s->waiting.push_back(self);
    const float due = account.LastSaveTime() + account.SaveDelay;
    Vault* host = s->host.Get();
    if (!host) return;  // written on the next write, pause or quit
    if (Engine::Runtime::Current().Routines().IsRunning(s->writer)) {
        // Only the earliest due time counts, since one write covers every account. With a write
        // due at 11, a change due at 12 goes along with it, while one due at 10.5 restarts the
        // routine with the shorter wait.
        if (s->dueTime <= due) return;
        host->StopRoutine(s->writer);
    }
    s->dueTime = due;
    s->writer = host->StartRoutine(host->WriteWhenDue());
}

// Reads the clock and the due time afresh on each pass, so a sleep that ends early leads to
// another wait. A due time already past goes straight on to the write.
Engine::Routine Vault::WriteWhenDue() {
    for (;;) {
        const float wait = GetState().dueTime - Engine::Time::Now();
        if (wait <= 0) break;
        co_await Engine::Seconds(wait);
        if (Engine::Time::Now() >= GetState().dueTime) break;
    }
    State& s = GetState();
    // The routine is about to end, so the state stops naming it and a later change can start a new
    // one.
    s.writer = {};
    if (!s.dirty) co_return;
    const float now = Engine::Time::Now();
    // Stamping has to come before Save, which empties the waiting list. The stamp is the base for
    // each account's next due time; accounts that no longer exist lock to null and are skipped.
    for (const std::weak_ptr<Account>& w : s.waiting)
        if (AccountPtr a = w.lock()) a->SetLastSaveTime(now);
    Save();
}

// ---- amount texts -----------------------------------------------------------

namespace {
/// Halves away from zero, as the amount patterns round.
std::string Rounded(double x, int decimals) {
    // Here decimals is a switch: 0 gives a whole number, any other value one decimal. Rounding
    // happens before formatting because fmt takes exact ties to the even digit: 2.5 would print as
    // 2, but becomes 3 here.
    const double scale = decimals ? 10.0 : 1.0;
    double r = std::round(x * scale) / scale;
    if (r == 0) r = 0;  // no "-0"
    return decimals ? fmt::format("{:.1f}", r) : fmt::format("{:.0f}", r);
}
}  // namespace

// Divides by 1000 until the value is below 1000 and takes the number of divisions as the suffix
// index. 1500 gives x = 1.5 and k = 1, so the text is 1.5 with Formats[1]. Amounts below 1000,
// negative ones included, keep k = 0 and lose their decimals: 12.6 becomes 13 with Formats[0].
std::string Vault::FormatCurrencyAmount(float amount) {
    State* s = FindState();
    if (!std::isfinite(amount)) {
        Engine::Log::Error("FormatCurrencyAmount({0}) refused: not a finite amount", amount);
        amount = 0;
    }
    if (!s || s->Formats.empty()) return Rounded(amount, 0);
    const std::string unscaled = Engine::Text::Of(amount);
    int k = 0;
    float x = amount;
    if (amount >= 1000) {
        do {
            x /= 1000;
            ++k;
        } while (x >= 1000 && k < MaxFormatSteps);
    }
    // Exactly 1000 gets no decimal and reads 1, while 2000 reads 2.0.
    const std::string number = Rounded(x, amount > 1000 ? 1 : 0);
    // Past the end of the list the last suffix stands in: with three suffixes, k = 4 uses
    // Formats[2].
    const std::string& suffix =
        static_cast<size_t>(k) < s->Formats.size() ? s->Formats[static_cast<size_t>(k)] : s->Formats.back();
    try {
        // The pattern is data, so it can only be checked at run time, and a malformed one throws.
        // It may use {0} for the scaled number, {1} for the suffix and {2} for the unscaled
        // amount.
        return fmt::format(fmt::runtime(s->Format), number, suffix, unscaled);
    } catch (const fmt::format_error& e) {
        Engine::Log::Error("The vault's amount pattern \"{0}\" is not valid: {1}", s->Format, e.what());
        return number + suffix;
    }
}

// ---- visuals ----------------------------------------------------------------

Engine::SceneObject* Vault::CreateCurrencyVisual(const Currency* currency, const Engine::Vector3& position,
                                                 int visualIndex) {
    Currency* entry = nullptr;
    if (!TryGetCurrency(currency, entry)) return nullptr;
    const Currency::CollectibleInfo* info = entry->Info(visualIndex);
    // A missing template is no error here, unlike in CreateCurrencyCollectible: the cube below
    // stands in.
    if (info && info->Template) {
        Engine::Transform* t =
            ObjectPooler::Instantiate(info->Template->GetTransform(), position, Engine::Quaternion(1, 0, 0, 0));
        return t ? &t->GetObject() : nullptr;
    }
    // A placeholder cube in the look's colour.
    Engine::SceneObject& cube = Engine::SceneObject::Create(entry->Name());
    cube.GetTransform().SetPosition(position);
    cube.GetTransform().SetLocalScale(Engine::Vector3(0.5f));
    auto& renderer = cube.AddComponent<Engine::MeshRenderer>();
    cube.AddComponent<Engine::ProceduralMesh>();  // a unit box
    if (Engine::Material* m = renderer.GetMaterial(0))
        m->SetColor("_Color", info ? info->Color : Engine::Color::White());
    return &cube;
}

CurrencyCollectible* Vault::CreateCurrencyCollectible(const Currency* currency, int amountGain,
                                                      const Engine::Vector3& position,
                                                      const Engine::Quaternion& rotation, int visualIndex) {
    Currency* entry = nullptr;
    if (!TryGetCurrency(currency, entry)) return nullptr;
    const Currency::CollectibleInfo* info = entry->Info(visualIndex);
    if (!info || !info->Collectible) {
        Engine::Log::Error("Cant create currency collectible since no collectible template is set");
        return nullptr;
    }
    CurrencyCollectible* item = ObjectPooler::Instantiate(*info->Collectible, position, rotation);
    if (!item) return nullptr;
    // A pooled instance may still carry the values of its last use, so both are written every
    // time.
    item->Currency = entry;
    item->Amount = static_cast<float>(amountGain);
    return item;
}

CurrencyCollectible* Vault::CreateCurrencyCollectible(const Currency* currency, int amountGain,
                                                      const Engine::Vector3& position, bool randomizeRotation) {
    Engine::Quaternion rotation(1, 0, 0, 0);
    if (randomizeRotation) {
        // [-180, 180): whole range of the generator but its top end.
        const float r = Engine::Runtime::Current().GetRandom().Value();
        // A draw of 0.25 gives -90. A draw of exactly 1 would give 180, the same facing as -180,
        // and is folded onto that end.
        const float yaw = r >= 1 ? -180.0f : -180.0f + 360.0f * r;
        rotation = Engine::Maths::AngleAxis(yaw, Engine::Maths::Up);
    }
    return CreateCurrencyCollectible(currency, amountGain, position, rotation, 0);
}

namespace {
float DrawJumpHeight(const Engine::Vector2& range) {
    return Engine::Runtime::Current().GetRandom().Range(range.x, range.y);
}
}  // namespace

// The callback needs a live owner: with a null owner, or one destroyed during the flight, it is
// not called, though the visual can still go back to the pool.
void Vault::CurrencyJumpAnimation(const Currency* currency, const Engine::Vector3& from, const Engine::Vector3& to,
                                  float duration, const Engine::Entity* owner, std::function<void()> then,
                                  bool destroyAtEnd) {
    Currency* entry = nullptr;
    if (!TryGetCurrency(currency, entry)) return;
    Engine::SceneObject* visual = CreateCurrencyVisual(entry, from, 0);
    if (!visual) return;
    Engine::Ref<Engine::Entity> caller(const_cast<Engine::Entity*>(owner));
    Engine::Ref<Engine::SceneObject> object(visual);
    Engine::Tween::Jump(visual->GetTransform(), to, DrawJumpHeight(GetState().JumpAnimationForceInterval), 1, duration)
        .OnComplete(&visual->GetTransform(), [caller, object, then = std::move(then), destroyAtEnd] {
            // The object is tested after the callback has run, since the callback may have
            // destroyed it.
            if (then && caller) then();
            if (destroyAtEnd && object) ObjectPooler::Destroy(object.Get());
        });
}

void Vault::CurrencyJumpIntoCollectible(const Currency* currency, int amount, const Engine::Vector3& from,
                                        const Engine::Vector3& to, float duration, const Engine::Entity* owner,
                                        std::function<void(CurrencyCollectible*)> then, bool destroyAtEnd) {
    Currency* entry = nullptr;
    if (!TryGetCurrency(currency, entry)) return;
    CurrencyCollectible* item = CreateCurrencyCollectible(entry, amount, from, true);
    if (!item) return;
    item->GetCollider().SetEnabled(false);
    Engine::Ref<Engine::Entity> caller(const_cast<Engine::Entity*>(owner));
    Engine::Ref<CurrencyCollectible> ref(item);
    Engine::Tween::Jump(item->GetTransform(), to, DrawJumpHeight(GetState().JumpAnimationForceInterval), 1, duration)
        .OnComplete(&item->GetTransform(), [caller, ref, then = std::move(then), destroyAtEnd] {
            // Null if the collectible went away during the flight, and it is passed on as it is,
            // so callbacks have to allow for null.
            CurrencyCollectible* c = ref.Get();
            if (then && caller) then(c);
            if (!c) return;
            // Switched on before the return to the pool, so that the next use of this instance
            // does not start with its collider off.
            c->GetCollider().SetEnabled(true);
            if (destroyAtEnd) ObjectPooler::Destroy(c);
        });
}

}  // namespace BriskTools::Vault
