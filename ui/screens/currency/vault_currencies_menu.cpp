/*
 * Shows currency balances and animates their changes. VaultCurrenciesMenu listens to one account
 * and keeps its rows in the order of the currency table; a change passes from OnChanged through
 * TryRefresh to Refresh, which rewrites the balance and then starts the row's animation.
 * MenuCurrencyInfo shows a single number handed to it by its caller and counts towards it in a
 * routine. CurrencyObject flies one object to a target in FixedUpdate, calls back and destroys
 * itself.
 */
#include "ui/screens/currency/vault_currencies_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/economy/vault/vault.h"
#include "toolkit/core/extensions/extensions.h"
#include "ui/animations/animation_service.h"

namespace Menus {

using BriskTools::Menus::Animations::Action;
using BriskTools::Menus::Animations::AnimationService;
using BriskTools::Menus::Animations::UiCollect;
using BriskTools::Vault::AccountCurrencyDrawer;
using BriskTools::Vault::AccountPtr;
using BriskTools::Vault::Currency;
using BriskTools::Vault::Vault;

void VaultCurrenciesMenu::Describe(Engine::TypeBuilder<VaultCurrenciesMenu>& type) {
    type.Name("Menus.VaultCurrenciesMenu").Base<BriskTools::Menus::MenuOf<VaultCurrenciesMenu>>();
    type.Field("_accountName", &VaultCurrenciesMenu::_accountName)
        .Field("_layout", &VaultCurrenciesMenu::_layout)
        .Field("_accountCurrencyDrawerRef", &VaultCurrenciesMenu::_accountCurrencyDrawerRef)
        .Field("_maxVisualMoney", &VaultCurrenciesMenu::_maxVisualMoney);
}

// A null account is ignored and the present link stays. Otherwise the old listener is removed
// first, so linking the same account twice does not report each change twice.
void VaultCurrenciesMenu::Link(AccountPtr linked) {
    if (!linked) return;
    Unlink();
    account = std::move(linked);
    if (_accountName) _accountName->SetText(account->Id);
    account->Changed.Add(this, &VaultCurrenciesMenu::OnChanged);
    for (auto& row : items)
        if (row) row->GetObject().Destroy();
    items.clear();
    const auto& table = Vault::Currencies();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        // A row is made even for an empty table entry, so that a row's place in items matches its
        // currency's index, which TryRefresh relies on.
        AccountCurrencyDrawer* row = MakeRow();
        if (row && table[i]) Show(*row, *table[i], i);
    }
}

Engine::RectTransform* VaultCurrenciesMenu::RectTransform() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

Engine::Camera* VaultCurrenciesMenu::Camera() {
    if (!m_camera) m_camera = Engine::Camera::Main();
    return m_camera.Get();
}

void VaultCurrenciesMenu::Unlink() {
    if (account) account->Changed.Remove(this, &VaultCurrenciesMenu::OnChanged);
}

void VaultCurrenciesMenu::OnDestroyed() {
    Unlink();
    Menu::OnDestroyed();
}

// Adds the new row to items itself. It returns null, with nothing added, when there is no template
// or the template lacks the drawer. Without a layout the rows go directly under the menu.
AccountCurrencyDrawer* VaultCurrenciesMenu::MakeRow() {
    Engine::SceneObject* ref = _accountCurrencyDrawerRef.Get();
    if (!ref) return nullptr;
    Engine::Transform* parent = _layout ? &_layout->GetTransform() : &GetTransform();
    Engine::SceneObject& copy = Engine::Instantiate(*ref, parent);
    copy.SetActive(true);
    auto* row = copy.GetComponent<AccountCurrencyDrawer>();
    if (!row) {
        Engine::Log::Error("{}: the row template carries no AccountCurrencyDrawer", ID());
        copy.Destroy();
        return nullptr;
    }
    items.emplace_back(row);
    return row;
}

// Reads the balance from the account and not from the change. A currency with hideIfZero
// disappears at 0 and returns with the first gain.
void VaultCurrenciesMenu::Show(AccountCurrencyDrawer& row, Currency& currency, int index) {
    const float balance = account ? account->Get(index) : 0;
    row.GetObject().SetActive(!currency.hideIfZero || balance > 0);
    if (row.Txt) row.Txt->SetText(Vault::FormatCurrencyAmount(balance));
    if (row.Img)
        if (const Currency::CollectibleInfo* info = currency.Info(0)) row.Img->SetSprite(info->Icon.Get());
}

// The cap limits only the amount given to the row's animation. With _maxVisualMoney at 100, a gain
// of 250 animates as 100 while the text shows the full balance.
void VaultCurrenciesMenu::OnChanged(Currency& currency, float amount, Engine::Vector3 position) {
    TryRefresh(currency, std::min(amount, _maxVisualMoney), position);
}

void VaultCurrenciesMenu::TryRefresh(Currency& currency, float amount, Engine::Vector3 position) {
    int index = -1;
    if (!account || !Vault::TryGetCurrencyIndex(&currency, index)) return;
    // A currency with no row yet, such as one added to the table after Link, gets one here.
    AccountCurrencyDrawer* row = Extensions::Inside(index, items) ? items[index].Get() : MakeRow();
    Refresh(row, &currency, amount, position);
}

void VaultCurrenciesMenu::Refresh(AccountCurrencyDrawer* row, Currency* currency, float amount,
                                  Engine::Vector3 fromWorldPosition) {
    int index = -1;
    if (!row || !currency || !Vault::TryGetCurrencyIndex(currency, index)) return;
    // Comes before the animation because it may have to activate a row that was hidden at zero.
    Show(*row, *currency, index);
    row->Refresh(amount, fromWorldPosition);
}

void VaultCurrenciesMenu::OnHideEnd() {
    for (auto& row : items)
        if (row) row->StopRefresh();
    Menu::OnHideEnd();
}

void MenuCurrencyInfo::Describe(Engine::TypeBuilder<MenuCurrencyInfo>& type) {
    type.Name("Menus.MenuCurrencyInfo").Base<BriskTools::Menus::MenuOf<MenuCurrencyInfo>>();
    type.Field("_valueText", &MenuCurrencyInfo::_valueText)
        .Field("_collectData", &MenuCurrencyInfo::_collectData)
        .Field("_collectStart", &MenuCurrencyInfo::_collectStart)
        .Field("_collectTarget", &MenuCurrencyInfo::_collectTarget)
        .Field("_bounceTransform", &MenuCurrencyInfo::_bounceTransform)
        .Field("_bouncerAnimation", &MenuCurrencyInfo::_bouncerAnimation)
        .Method("Bounce", &MenuCurrencyInfo::Bounce);
}

Engine::Camera* MenuCurrencyInfo::MainCamera() {
    if (!m_camera) m_camera = Engine::Camera::Main();
    return m_camera.Get();
}

// Rounds down, so a count passing 12.9 still reads 12.
void MenuCurrencyInfo::ShowValue() {
    if (_valueText) _valueText->SetText(fmt::format("{}", static_cast<long long>(std::floor(_value))));
}

void MenuCurrencyInfo::SetInstantly(float value) {
    // A count still running would overwrite the new value on its next frame.
    StopRoutine(_refresher);
    _value = value;
    ShowValue();
}

// The new count starts from whatever value the stopped one had reached, so the number does not
// jump.
void MenuCurrencyInfo::StartCount(float target) {
    StopRoutine(_refresher);
    _refresher = StartRoutine(Counting(Engine::Ref<MenuCurrencyInfo>(this), target));
}

void MenuCurrencyInfo::Refresh(float value) {
    if (!IsActiveAndEnabled()) return;
    StartCount(value);
    Bounce();
}

void MenuCurrencyInfo::Refresh(float value, Engine::Vector3 fromWorldPosition) {
    if (!IsActiveAndEnabled()) return;
    // Measured from the number now shown. Only a rise sends collectibles flying, and they trigger
    // the bounce through the callback; a fall just counts down.
    const float d = value - _value;
    if (d > 0 && _collectData && _collectStart && _collectTarget) {
        if (Engine::Camera* cam = MainCamera())
            _collectStart->GetTransform().SetPosition(
                BriskTools::Vault::AccountCurrencyDrawer::CollectStart(*cam, fromWorldPosition));
        Engine::SceneObject* host = uiCollectObject();
        if (UiCollect* collect = host ? host->GetComponent<UiCollect>() : nullptr)
            collect->Play(*_collectData, d, *_collectStart, *_collectTarget,
                          Action::Bind(this, &MenuCurrencyInfo::Bounce));
    }
    StartCount(value);
}

Engine::Routine MenuCurrencyInfo::Counting(Engine::Ref<MenuCurrencyInfo> self, float target) {
    const float start = self->_value;
    const float startTime = Engine::Time::Now();
    while (Engine::Time::Now() - startTime < REFRESH_TIME) {
        self->_value = Engine::Maths::Lerp(start, target, (Engine::Time::Now() - startTime) * 2);
        self->ShowValue();
        co_await Engine::NextFrame();
        // The menu may have been destroyed while the routine was suspended, so the reference is
        // checked before it is used again.
        if (!self) co_return;
    }
    self->_value = target;
    self->ShowValue();
}

void MenuCurrencyInfo::Bounce() {
    if (_bounceTransform && _bouncerAnimation) AnimationService::Play(_bounceTransform.Get(), _bouncerAnimation.Get());
}

void MenuCurrencyInfo::OnHideEnd() {
    StopRoutine(_refresher);
}

void CurrencyObject::Describe(Engine::TypeBuilder<CurrencyObject>& type) {
    type.Name("Menus.CurrencyObject").Base<Engine::Component>();
    type.Field("_moveDuration", &CurrencyObject::_moveDuration).Field("_moveCurve", &CurrencyObject::_moveCurve);
}

// A second call replaces the target and the callback of the first, whose callback then never
// comes.
void CurrencyObject::Move(Engine::Vector3 from, Engine::Vector3 to, CurrencyObjectCallback onEnd) {
    _onEnd = std::move(onEnd);
    _to = to;
    GetTransform().SetPosition(from);
    if (GetObject().ActiveInHierarchy()) StartFlight();
}

void CurrencyObject::StartFlight() {
    _startTime = Engine::Time::Now();
    _start = GetTransform().Position();
    _flying = true;
}

// Disabling the object cancels the flight, and the callback is dropped without being called.
void CurrencyObject::OnDisabled() {
    _flying = false;
    _onEnd.Reset();
}

void CurrencyObject::FixedUpdate() {
    if (!_flying) return;
    const float elapsed = Engine::Time::Now() - _startTime;
    // A _moveDuration of zero fails this test at once, so the object lands on its first step
    // without the division.
    if (elapsed < _moveDuration) {
        const float k = Engine::Maths::Clamp01(_moveCurve.Evaluate(elapsed / _moveDuration));
        GetTransform().SetPosition(_start + (_to - _start) * k);
        return;
    }
    _flying = false;
    // Placed exactly on the target before the callback, which receives an object that has arrived
    // and is destroyed only afterwards.
    GetTransform().SetPosition(_to);
    _onEnd.Invoke(this);
    GetObject().Destroy();
}

void CurrencyObject::RemoveNow() {
    _flying = false;
    _onEnd.Reset();
    GetObject().Destroy();
}

}  // namespace Menus
