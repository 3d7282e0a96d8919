/*
 * Shows account balances on screen and offers small components that change them. VaultDrawer and
 * VaultCanvas subscribe to an account's Changed event: the drawer keeps one row per currency, in
 * table order, and refreshes it from the account's balance, while the canvas sends icons from the
 * place of the gain to a target. AccountCurrencyDrawer can also count its number up by itself
 * through a routine. VaultCharacter and VaultDemo open their accounts in Start, so the vault has
 * to be initialized before that, and they pass gains on to those accounts.
 */
#include "game/economy/vault/vault_displays.h"

#include <algorithm>

#include "debug/vesper.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine_scheduler.h"
#include "engine/tween/tween.h"
#include "game/economy/vault/vault.h"
#include "game/economy/vault/vault_stack.h"
#include "ui/animations/animation_service.h"
#include "ui/framework/menu_manager.h"

namespace BriskTools::Vault {

using Menus::MenuManager;
using Menus::Animations::AnimationService;
using Menus::Animations::UiCollect;

// The quoted names are registered separately from the C++ members, so renaming a member leaves the
// name that data uses unchanged.
void AccountCurrencyDrawer::Describe(Engine::TypeBuilder<AccountCurrencyDrawer>& type) {
    type.Name("BriskTools.Vault.AccountCurrencyDrawer").Base<Engine::Component>();
    type.Field("Txt", &AccountCurrencyDrawer::Txt)
        .Field("Img", &AccountCurrencyDrawer::Img)
        .Field("_collectData", &AccountCurrencyDrawer::_collectData)
        .Field("_collectStart", &AccountCurrencyDrawer::_collectStart)
        .Field("_collectTarget", &AccountCurrencyDrawer::_collectTarget)
        .Field("_bounceTransform", &AccountCurrencyDrawer::_bounceTransform)
        .Field("_bouncerAnimation", &AccountCurrencyDrawer::_bouncerAnimation)
        .Field("_value", &AccountCurrencyDrawer::_value);
}

// The camera is looked up once and kept; an empty reference, as after the camera is gone, leads to
// a new lookup.
Engine::Camera* AccountCurrencyDrawer::MainCamera() {
    if (!m_camera) m_camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    return m_camera.Get();
}

bool AccountCurrencyDrawer::Counting() const {
    return Engine::Runtime::Current().Routines().IsRunning(_refresher);
}

// The point is raised in world space before it is projected, so with a perspective camera the rise
// on screen shrinks with distance. A gain at height 1 is projected from height 3.8.
Engine::Vector3 AccountCurrencyDrawer::CollectStart(const Engine::Camera& camera, const Engine::Vector3& gainedAt) {
    constexpr float kRise = 2.8f;  // m over the spot: a whole icon clear of a capped head
    return camera.WorldToScreenPoint(gainedAt + Engine::Vector3(0, kRise, 0));
}

// The flying icons are optional, the counting is not: a negative amount, or a missing piece of the
// collect setup, skips the icons and still starts the count.
void AccountCurrencyDrawer::Refresh(float amount, Engine::Vector3 fromWorldPosition) {
    if (amount > 0 && _collectData && _collectStart && _collectTarget) {
        if (Engine::Camera* cam = MainCamera())
            _collectStart->GetTransform().SetPosition(CollectStart(*cam, fromWorldPosition));
        // The manager, its collect object and the UiCollect component may each be absent, so each
        // step passes null on to the next.
        MenuManager* registry = MenuManager::Exists() ? MenuManager::Instance() : nullptr;
        Engine::SceneObject* host = registry ? registry->UiCollectObject() : nullptr;
        if (UiCollect* collect = host ? host->GetComponent<UiCollect>() : nullptr)
            collect->Play(*_collectData, amount, *_collectStart, *_collectTarget);
    }
    // The running count has to stop first, or two routines would write _value in turn.
    StopRefresh();
    _refresher = StartRoutine(Counting(Engine::Ref<AccountCurrencyDrawer>(this), _value + amount));
}

// Stops the count where it is: _value keeps the last number written, not the target.
void AccountCurrencyDrawer::StopRefresh() {
    StopRoutine(_refresher);
}

// The reference is taken by value, so the routine's own frame holds it across frames. The
// component may be destroyed while the routine waits, which is why self is tested after each wait
// before it is used again.
Engine::Routine AccountCurrencyDrawer::Counting(Engine::Ref<AccountCurrencyDrawer> self, float target) {
    const float start = self->_value;
    const float startTime = Engine::Time::Now();
    while (Engine::Time::Now() - startTime < REFRESH_TIME) {
        // Linear in time, with the full distance covered at half a second. Counting from 100 to
        // 200, a quarter of a second gives 100 + 100 * 0.5 = 150.
        self->_value = start + (target - start) * ((Engine::Time::Now() - startTime) * 2);
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    // Frames rarely fall exactly on the end of the count, so the target is written outright.
    self->_value = target;
}

void AccountCurrencyDrawer::Bounce() {
    if (_bounceTransform && _bouncerAnimation) AnimationService::Play(_bounceTransform.Get(), _bouncerAnimation.Get());
}

void VaultCharacter::Describe(Engine::TypeBuilder<VaultCharacter>& type) {
    type.Name("VaultCharacter").Base<Engine::Component>();
    type.Field("_id", &VaultCharacter::_id)
        .Field("_currency", &VaultCharacter::_currency)
        .Method("Gain", &VaultCharacter::Gain, {"Vesper.Command"}, {{"_amount"}})
        .Method("Store", &VaultCharacter::Store, {"Vesper.Command"});
}

// Open gives null while the vault is not initialized; GainAmount then logs an error on each gain
// and changes nothing.
void VaultCharacter::Start() {
    _account = Vault::Open(_id);
}

void VaultCharacter::Gain(float amount) {
    GainAmount(_currency.Get(), amount);
}

// Writes the whole vault, every open account included, not just this character's.
void VaultCharacter::Store() {
    Vault::Save();
}

void VaultCharacter::GainCurrency(Currency* currency, int amount) {
    GainAmount(currency, static_cast<float>(amount));
}

// Both public ways to gain end here, so the check for a missing account is made in one place. The
// position handed on is the world origin, not the character's own.
void VaultCharacter::GainAmount(Currency* currency, float amount) {
    if (!_account) {
        Engine::Log::Error("VaultCharacter '{}' has no account yet", _id);
        return;
    }
    _account->Gain(currency, amount, Engine::Vector3{});
}

bool VaultCharacter::Active() {
    return IsActiveAndEnabled();
}

Engine::Vector3 VaultCharacter::Position() {
    return GetTransform().Position();
}

}  // namespace BriskTools::Vault

namespace BriskTools::Vault {

void VaultDrawer::Describe(Engine::TypeBuilder<VaultDrawer>& type) {
    type.Name("BriskTools.Vault.VaultDrawer").Base<Engine::Component>();
    type.Field("self", &VaultDrawer::self)
        .Field("noun", &VaultDrawer::noun)
        .Field("layout", &VaultDrawer::layout)
        .Field("rowTemplate", &VaultDrawer::rowTemplate)
        .Field("_maxVisualMoney", &VaultDrawer::_maxVisualMoney)
        .Field("_greenColor", &VaultDrawer::_greenColor);
}

// The template serves only as a source for copies, so it is hidden, and Create switches each copy
// on. This also removes the rows, so it has to run before Link, not after it.
void VaultDrawer::Initialize() {
    if (rowTemplate) rowTemplate->SetActive(false);
    Clear();
}

// A null account is ignored and leaves the present link as it was. Otherwise the handler is taken
// off the old account before the pointer is replaced, since afterwards there would be no way to
// reach that account.
void VaultDrawer::Link(AccountPtr linked) {
    if (!linked) return;
    Unlink();
    account = std::move(linked);
    if (noun) noun->SetText(account->Id);
    account->Changed.Add(this, &VaultDrawer::OnChanged);
    Clear();
    const auto& table = Vault::Currencies();
    // Create runs even for an empty table entry, which keeps row i in step with currency i;
    // TryBump finds its row by that index.
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (AccountCurrencyDrawer* row = Create(); row && table[i]) Show(*row, *table[i], i);
}

// Ends only the subscription. The account pointer and the rows stay, so the last balances remain
// on screen.
void VaultDrawer::Unlink() {
    if (account) account->Changed.Remove(this, &VaultDrawer::OnChanged);
}

// Destroys the row objects as well as forgetting them. Rows that are already gone are skipped.
void VaultDrawer::Clear() {
    for (auto& row : items)
        if (row) row->GetObject().Destroy();
    items.clear();
}

// Rows go under the layout when there is one, else under the drawer itself. The result is null
// without a template, or when the template carries no AccountCurrencyDrawer, so callers have to
// check it.
AccountCurrencyDrawer* VaultDrawer::Create() {
    if (!rowTemplate) return nullptr;
    Engine::SceneObject& copy = Engine::Instantiate(*rowTemplate, layout ? &layout->GetTransform() : &GetTransform());
    copy.SetActive(true);
    auto* row = copy.GetComponent<AccountCurrencyDrawer>();
    if (row) items.emplace_back(row);
    return row;
}

// The cap applies to the amount passed along for the bump, not to the balance shown, which Show
// reads from the account. Only large gains are cut; a negative amount passes unchanged.
void VaultDrawer::OnChanged(Currency& currency, float amount, Engine::Vector3) {
    TryBump(currency, std::min(amount, static_cast<float>(_maxVisualMoney)));
}

void VaultDrawer::TryBump(Currency& currency, float amount) {
    int index = -1;
    if (!account || !Vault::TryGetCurrencyIndex(&currency, index)) return;
    // A currency beyond the rows built by Link gets a new row at the end of the list.
    AccountCurrencyDrawer* row = index < static_cast<int>(items.size()) ? items[index].Get() : Create();
    Bump(row, &currency, amount);
}

void VaultDrawer::Show(AccountCurrencyDrawer& row, Currency& currency, int index) {
    const float balance = account ? account->Get(index) : 0;
    // A row marked hideIfZero disappears at a balance of 0 and comes back with the next positive
    // one, as this runs on every change.
    row.GetObject().SetActive(!currency.hideIfZero || balance > 0);
    if (row.Txt) row.Txt->SetText(Vault::FormatCurrencyAmount(balance));
    if (row.Img)
        if (const Currency::CollectibleInfo* info = currency.Info(0)) row.Img->SetSprite(info->Icon.Get());
}

void VaultDrawer::Bump(AccountCurrencyDrawer* row, Currency* currency, float amount) {
    int index = -1;
    if (!row || !currency || !Vault::TryGetCurrencyIndex(currency, index)) return;
    Show(*row, *currency, index);
    Engine::Log::Info("amount = {}", amount);
    // Two yoyo loops of 0.125 s each grow the row to 1.1 and bring it back, 0.25 s in all. The
    // colour tween below has the same timing, so both end together.
    Engine::Tween::Scale(row->GetTransform(), 1.1f, 0.125f)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InSine);
    if (Engine::Text* text = row->Txt.Get())
        Engine::Tween::To<Engine::Color>(
            text, [t = Engine::Ref<Engine::Text>(text)] { return t ? t->GetColor() : Engine::Color::White(); },
            [t = Engine::Ref<Engine::Text>(text)](const Engine::Color& c) {
                if (t) t->SetColor(c);
            },
            _greenColor, 0.125f)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InSine);
}

void VaultCanvas::Describe(Engine::TypeBuilder<VaultCanvas>& type) {
    type.Name("VaultCanvas").Base<Engine::Component>();
    type.Field("cam", &VaultCanvas::cam)
        .Field("distanceRange", &VaultCanvas::distanceRange)
        .Field("durationRange", &VaultCanvas::durationRange)
        .Field("max", &VaultCanvas::max)
        .Field("items", &VaultCanvas::items)
        .Field("root", &VaultCanvas::root);
}

// A null account changes nothing, not even the target. A null target is accepted, and the icons
// then fly to the screen position (0, 0) that End falls back to.
void VaultCanvas::Link(AccountPtr linked, Engine::RectTransform* target) {
    if (!linked) return;
    Unlink();
    root = Engine::Ref<Engine::RectTransform>(target);
    account = std::move(linked);
    account->Changed.Add(this, &VaultCanvas::OnChanged);
}

void VaultCanvas::Unlink() {
    if (account) account->Changed.Remove(this, &VaultCanvas::OnChanged);
}

Engine::Vector2 VaultCanvas::End() const {
    return root ? Engine::Vector2(root->GetTransform().Position()) : Engine::Vector2(0, 0);
}

void VaultCanvas::OnChanged(Currency& currency, float amount, Engine::Vector3 position) {
    GainAnimation(currency, amount, position);
}

// An enabled icon is in flight and a disabled one is free for reuse; the list itself never
// shrinks.
int VaultCanvas::Flying() const {
    int n = 0;
    for (const auto& icon : items)
        if (icon && icon->Enabled()) ++n;
    return n;
}

void VaultCanvas::GainAnimation(Currency& currency, float amount, Engine::Vector3 worldPosition) {
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index)) return;
    // One icon per unit, up to max. A fraction counts as a whole icon: 2.5 gives three, for k = 0,
    // 1 and 2, if max allows. Zero or less gives none.
    const float limit = std::min(static_cast<float>(max), amount);
    for (int k = 0; static_cast<float>(k) < limit; ++k) {
        const Engine::Vector2 at =
            cam ? Engine::Vector2(cam->WorldToScreenPoint(worldPosition)) : Engine::Vector2(0, 0);
        GainAnimation(currency, at);
    }
}

void VaultCanvas::GainAnimation(Currency& currency, Engine::Vector2 screenPosition) {
    int index = -1;
    if (!Vault::TryGetCurrencyIndex(&currency, index)) return;
    Engine::Image* icon = nullptr;
    // The first free icon is used again; a new one is created only when all are in flight, so the
    // list grows to the largest number needed at once.
    for (auto& item : items)
        if (item && !item->Enabled()) {
            icon = item.Get();
            break;
        }
    if (!icon) {
        Engine::SceneObject& o = Engine::SceneObject::Create(std::to_string(items.size()), &GetTransform());
        o.AddComponent<Engine::RectTransform>();
        icon = &o.AddComponent<Engine::Image>();
        // Icons cross the interface, and as raycast targets they would catch input meant for what
        // lies beneath.
        icon->SetRaycastTarget(false);
        items.emplace_back(icon);
    }
    icon->SetEnabled(true);
    if (const Currency::CollectibleInfo* info = currency.Info(0)) icon->SetSprite(info->Icon.Get());
    Engine::Transform& t = icon->GetTransform();
    t.SetPosition(Engine::Vector3(screenPosition, 0));
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    Engine::Vector2 direction{random.Range(-1, 1), random.Range(-1, 1)};
    // Draws from the corners of the square are pulled back to the unit circle, so no icon goes
    // further than distance: (-1, -1) has length 1.41 and becomes about (-0.71, -0.71). Shorter
    // draws keep their length and land closer in.
    if (float length = glm::length(direction); length > 1) direction /= length;
    const float distance = random.Range(distanceRange.x, distanceRange.y);
    _duration = random.Range(durationRange.x, durationRange.y);
    // A reused icon still has the scale its last flight left, so it is reset before it grows to 1.
    t.SetLocalScale(Engine::Vector3(0));
    Engine::Tween::Rotate(t, Engine::Vector3(0), _duration + 0.1f);
    Engine::Tween::Scale(t, 1, _duration);
    // First leg: outwards from the gain. Its completion starts the second leg, FlyHome, with a
    // checked reference because the icon may be gone by then.
    Engine::Tween::Move(t, Engine::Vector3(screenPosition + direction * distance, 0), _duration)
        .OnComplete(this, [this, ref = Engine::Ref<Engine::Image>(icon)] { FlyHome(ref); });
}

void VaultCanvas::FlyHome(Engine::Ref<Engine::Image> icon) {
    if (!icon) return;
    Engine::Transform& t = icon->GetTransform();
    Engine::Tween::Rotate(t, Engine::Vector3(0), _duration);
    Engine::Tween::Scale(t, 0, _duration);
    // End is read when this leg starts, so a target that moves later is not followed. On arrival
    // the icon is disabled, which is what makes it free for the next gain.
    Engine::Tween::Move(t, Engine::Vector3(End(), 0), _duration / 2).OnComplete(this, [icon] {
        if (icon) icon->SetEnabled(false);
    });
}

void VaultDemo::Describe(Engine::TypeBuilder<VaultDemo>& type) {
    type.Name("BriskTools.Vault.VaultDemo").Base<Engine::Component>();
    type.Field("canvas", &VaultDemo::canvas)
        .Field("drawer1", &VaultDemo::drawer1)
        .Field("drawer2", &VaultDemo::drawer2)
        .Field("stack", &VaultDemo::stack)
        .Field("currency", &VaultDemo::currency)
        .Method("Gain", &VaultDemo::Gain, {"Vesper.Command"}, {{"_amount"}})
        .Method("Spend", &VaultDemo::Spend, {"Vesper.Command"}, {{"_amount"}})
        .Method("Store", &VaultDemo::Store, {"Vesper.Command"});
}

// The drawers are initialized before they are linked, because Initialize clears the rows that Link
// builds. The canvas takes the first drawer's self as its target, so its icons fly to that drawer.
void VaultDemo::Start() {
    BriskTools::Vesper::Vesper::Subscribe(*this);
    if (drawer1) drawer1->Initialize();
    if (drawer2) drawer2->Initialize();
    account1 = Vault::Open("vault1");
    account2 = Vault::Open("vault2");
    if (drawer1) drawer1->Link(account1);
    if (canvas) canvas->Link(account1, drawer1 ? drawer1->self.Get() : nullptr);
    if (drawer2) drawer2->Link(account2);
    // The account is tested here as well as the stack, since Open may have given null.
    if (stack && account1) stack->Link(account1);
}

// Works on the first account only; the second drawer, linked to the other account, does not react.
// The gain is placed at the world origin.
void VaultDemo::Gain(float amount) {
    if (account1) account1->Gain(currency.Get(), amount, Engine::Vector3{});
}

void VaultDemo::Spend(float amount) {
    if (account1) account1->Spend(currency.Get(), amount, Engine::Vector3{});
}

void VaultDemo::Store() {
    Vault::Save();
}

}  // namespace BriskTools::Vault
