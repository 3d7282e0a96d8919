#include "game/economy/vault/vault_displays.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scheduling/routine_scheduler.h"
#include "game/economy/vault/vault.h"
#include "ui/animations/animation_service.h"
#include "ui/framework/menu_manager.h"

namespace BriskTools::Vault {

using Menus::MenuManager;
using Menus::Animations::AnimationService;
using Menus::Animations::UiCollect;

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

Engine::Camera* AccountCurrencyDrawer::MainCamera() {
    if (!m_camera) m_camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    return m_camera.Get();
}

bool AccountCurrencyDrawer::Counting() const {
    return Engine::Runtime::Current().Routines().IsRunning(_refresher);
}

void AccountCurrencyDrawer::Refresh(float amount, Engine::Vector3 fromWorldPosition) {
    if (amount > 0 && _collectData && _collectStart && _collectTarget) {
        if (Engine::Camera* cam = MainCamera())
            _collectStart->GetTransform().SetPosition(cam->WorldToScreenPoint(fromWorldPosition));
        MenuManager* registry = MenuManager::Exists() ? MenuManager::Instance() : nullptr;
        Engine::SceneObject* host = registry ? registry->UiCollectObject() : nullptr;
        if (UiCollect* collect = host ? host->GetComponent<UiCollect>() : nullptr)
            collect->Play(*_collectData, amount, *_collectStart, *_collectTarget);
    }
    StopRefresh();
    _refresher = StartRoutine(Counting(Engine::Ref<AccountCurrencyDrawer>(this), _value + amount));
}

void AccountCurrencyDrawer::StopRefresh() {
    StopRoutine(_refresher);
}

Engine::Routine AccountCurrencyDrawer::Counting(Engine::Ref<AccountCurrencyDrawer> self, float target) {
    const float start = self->_value;
    const float startTime = Engine::Time::Now();
    while (Engine::Time::Now() - startTime < REFRESH_TIME) {
        self->_value = start + (target - start) * ((Engine::Time::Now() - startTime) * 2);
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    self->_value = target;
}

void AccountCurrencyDrawer::Bounce() {
    if (_bounceTransform && _bouncerAnimation) AnimationService::Play(_bounceTransform.Get(), _bouncerAnimation.Get());
}

void VaultCharacter::Describe(Engine::TypeBuilder<VaultCharacter>& type) {
    type.Name("VaultCharacter").Base<Engine::Component>();
    type.Field("_id", &VaultCharacter::_id)
        .Field("_currency", &VaultCharacter::_currency)
        .Method("Gain", &VaultCharacter::Gain, {"Vesper.Command"})
        .Method("Store", &VaultCharacter::Store, {"Vesper.Command"});
}

void VaultCharacter::Start() {
    _account = Vault::Open(_id);
}

void VaultCharacter::Gain(float amount) {
    GainAmount(_currency.Get(), amount);
}

void VaultCharacter::Store() {
    Vault::Save();
}

void VaultCharacter::GainCurrency(Currency* currency, int amount) {
    GainAmount(currency, static_cast<float>(amount));
}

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
