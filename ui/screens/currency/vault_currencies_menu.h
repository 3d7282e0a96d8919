#pragma once
// The money counters. VaultCurrenciesMenu is the game's counter: a screen
// with one row per currency of the vault's table, following one account
// (the player's, linked by the world when it starts); each gain flies coins
// from where the money appeared to its row. MenuCurrencyInfo is a single
// counter that counts up to a new value in half a second and bounces when
// the coins land.

#include <vector>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/scheduling/callback.h"
#include "engine/tween/animation_curve.h"
#include "game/economy/vault/account.h"
#include "game/economy/vault/vault_displays.h"
#include "ui/framework/menu.h"

namespace Engine {
class Camera;
}

namespace Menus {

class VaultCurrenciesMenu final : public BriskTools::Menus::MenuOf<VaultCurrenciesMenu> {
public:
    static void Describe(Engine::TypeBuilder<VaultCurrenciesMenu>& type);

    /// Follows the account and rebuilds the rows; a null account is ignored.
    void Link(BriskTools::Vault::AccountPtr account);
    void Unlink();
    void TryRefresh(BriskTools::Vault::Currency& currency, float amount, Engine::Vector3 position);
    void Refresh(BriskTools::Vault::AccountCurrencyDrawer* row, BriskTools::Vault::Currency* currency, float amount,
                 Engine::Vector3 fromWorldPosition);

    const std::vector<Engine::Ref<BriskTools::Vault::AccountCurrencyDrawer>>& Items() const { return items; }
    const BriskTools::Vault::AccountPtr& GetAccount() const { return account; }
    /// The screen's rect and the main camera, found on first use.
    Engine::RectTransform* RectTransform();
    Engine::Camera* Camera();

    Engine::Ref<Engine::Text> _accountName;
    Engine::Ref<Engine::VerticalLayoutGroup> _layout;
    Engine::Ref<Engine::SceneObject> _accountCurrencyDrawerRef;
    float _maxVisualMoney = 60;

protected:
    void OnHideEnd() override;
    void OnDestroyed() override;

private:
    void OnChanged(BriskTools::Vault::Currency& currency, float amount, Engine::Vector3 position);
    BriskTools::Vault::AccountCurrencyDrawer* MakeRow();
    void Show(BriskTools::Vault::AccountCurrencyDrawer& row, BriskTools::Vault::Currency& currency, int index);

    std::vector<Engine::Ref<BriskTools::Vault::AccountCurrencyDrawer>> items;
    BriskTools::Vault::AccountPtr account;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Camera> m_camera;
};

class MenuCurrencyInfo final : public BriskTools::Menus::MenuOf<MenuCurrencyInfo> {
public:
    static void Describe(Engine::TypeBuilder<MenuCurrencyInfo>& type);
    static constexpr float REFRESH_TIME = 0.5f;

    void SetInstantly(float value);
    /// Counts to the value and bounces; only while the screen is active.
    void Refresh(float value);
    /// For a rise, flies coins from the world position first and bounces
    /// when they land; a fall only counts down.
    void Refresh(float value, Engine::Vector3 fromWorldPosition);
    void Bounce();
    float Value() const { return _value; }

    Engine::Ref<Engine::Text> _valueText;
    Engine::Ref<BriskTools::Menus::Animations::UiCollectData> _collectData;
    Engine::Ref<Engine::RectTransform> _collectStart;
    Engine::Ref<Engine::RectTransform> _collectTarget;
    Engine::Ref<Engine::RectTransform> _bounceTransform;
    Engine::Ref<BriskTools::Menus::Animations::AnimationSettings> _bouncerAnimation;

protected:
    void OnHideEnd() override;

private:
    void ShowValue();
    void StartCount(float target);
    static Engine::Routine Counting(Engine::Ref<MenuCurrencyInfo> self, float target);

    /// The main camera, found on first use.
    Engine::Camera* MainCamera();

    float _value = 0;
    Engine::RoutineHandle _refresher;
    Engine::Ref<Engine::Camera> m_camera;
};

class CurrencyObject;
using CurrencyObjectCallback = Engine::Callback<CurrencyObject*>;

/// One icon that flies from a point to another along its curve, on the
/// physics step, then calls back and destroys itself.
class CurrencyObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CurrencyObject>& type);

    void Move(Engine::Vector3 from, Engine::Vector3 to, CurrencyObjectCallback onEnd);
    /// Destroys the icon with no callback.
    void RemoveNow();
    bool Flying() const { return _flying; }

    float _moveDuration = 0.15f;
    Engine::AnimationCurve _moveCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});

protected:
    void OnDisabled() override;
    void FixedUpdate() override;

private:
    void StartFlight();

    CurrencyObjectCallback _onEnd;
    bool _flying = false;
    float _startTime = 0;
    Engine::Vector3 _start{}, _to{};
};

}  // namespace Menus
