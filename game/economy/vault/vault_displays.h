#pragma once
// Small displays and helpers around vault accounts. AccountCurrencyDrawer is
// one balance row of a money counter: its owner writes the balance into the
// text, and Refresh flies coins from where the money appeared to the row and
// counts the row's value up over REFRESH_TIME. VaultCharacter owns an
// account by id, can be given money from the debug console and collects
// money items like the player does.

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/economy/vault/collecter.h"
#include "game/economy/vault/currency.h"
#include "ui/animations/animation_settings.h"
#include "ui/animations/ui_collect.h"

namespace Engine {
class Camera;
}

namespace BriskTools::Vault {

class AccountCurrencyDrawer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AccountCurrencyDrawer>& type);

    static constexpr float REFRESH_TIME = 0.5f;

    /// For a gain, flies the collect effect from the screen point of the
    /// world position to the row; then counts _value towards _value + amount.
    /// The text is left to the caller, who writes the balance first.
    void Refresh(float amount, Engine::Vector3 fromWorldPosition);
    /// Where on the screen the icons of money gained at `gainedAt` leave:
    /// over the head of whoever picked it up, so that the stream to the
    /// counter does not hide him. Both money counters use it.
    static Engine::Vector3 CollectStart(const Engine::Camera& camera, const Engine::Vector3& gainedAt);
    void StopRefresh();
    void Bounce();

    /// The counted value; it is not shown, the text shows the balance.
    float Value() const { return _value; }
    bool Counting() const;

    Engine::Ref<Engine::Text> Txt;
    Engine::Ref<Engine::Image> Img;
    Engine::Ref<Menus::Animations::UiCollectData> _collectData;
    Engine::Ref<Engine::RectTransform> _collectStart;
    Engine::Ref<Engine::RectTransform> _collectTarget;
    Engine::Ref<Engine::RectTransform> _bounceTransform;
    Engine::Ref<Menus::Animations::AnimationSettings> _bouncerAnimation;
    float _value = 0;

private:
    Engine::Camera* MainCamera();
    static Engine::Routine Counting(Engine::Ref<AccountCurrencyDrawer> self, float target);

    Engine::RoutineHandle _refresher;
    Engine::Ref<Engine::Camera> m_camera;
};

/// A list of balance rows for one account; the row of a currency that
/// changes is written again and pulses.
class VaultDrawer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VaultDrawer>& type);

    /// Hides the row template and drops every row.
    void Initialize();
    /// Follows the account (one listener, however often it is linked) and
    /// makes a row per currency of the vault's table.
    void Link(AccountPtr linked);
    void Unlink();
    void Clear();
    AccountCurrencyDrawer* Create();
    void TryBump(Currency& currency, float amount);
    void Bump(AccountCurrencyDrawer* row, Currency* currency, float amount);

    const std::vector<Engine::Ref<AccountCurrencyDrawer>>& Items() const { return items; }

    Engine::Ref<Engine::RectTransform> self;
    Engine::Ref<Engine::Text> noun;
    Engine::Ref<Engine::VerticalLayoutGroup> layout;
    Engine::Ref<Engine::SceneObject> rowTemplate;
    int _maxVisualMoney = 60;
    Engine::Color _greenColor{0, 1, 0, 1};

protected:
    void OnDestroyed() override { Unlink(); }

private:
    void OnChanged(Currency& currency, float amount, Engine::Vector3 position);
    void Show(AccountCurrencyDrawer& row, Currency& currency, int index);

    std::vector<Engine::Ref<AccountCurrencyDrawer>> items;
    AccountPtr account;
};

/// Bursts currency icons on the screen where an account gains money, then
/// flies them to the root rect.
class VaultCanvas final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VaultCanvas>& type);

    void Link(AccountPtr linked, Engine::RectTransform* target);
    void Unlink();
    Engine::Vector2 End() const;
    void GainAnimation(Currency& currency, float amount, Engine::Vector3 worldPosition);
    void GainAnimation(Currency& currency, Engine::Vector2 screenPosition);
    /// Icons out now.
    int Flying() const;

    Engine::Ref<Engine::Camera> cam;
    Engine::Vector2 distanceRange{100, 200};
    Engine::Vector2 durationRange{0.3f, 0.6f};
    int max = 100;
    std::vector<Engine::Ref<Engine::Image>> items;
    Engine::Ref<Engine::RectTransform> root;

protected:
    void OnDestroyed() override { Unlink(); }

private:
    void OnChanged(Currency& currency, float amount, Engine::Vector3 position);
    void FlyHome(Engine::Ref<Engine::Image> icon);

    AccountPtr account;
    float _duration = 0;  // the last duration drawn: the length of every icon's way home
};

/// A scene object with an account of its own. As a collecter it takes money
/// items into that account, at its own position.
class VaultCharacter final : public Engine::Component, public ICollecter {
public:
    static void Describe(Engine::TypeBuilder<VaultCharacter>& type);

    /// Gains that much of _currency, with no place.
    void Gain(float amount);
    /// Writes the vault file now.
    void Store();
    void GainCurrency(Currency* currency, int amount);

    /// Collects while its object is active and it is enabled.
    bool Active() override;
    void OnCollect(Collectible&) override {}
    void OnSpend() override {}
    Engine::Vector3 Position() override;
    AccountPtr Account() override { return _account; }

    std::string _id;
    Engine::Ref<Currency> _currency;

protected:
    void Start() override;

private:
    void GainAmount(Currency* currency, float amount);
    AccountPtr _account;
};

class VaultStack;

/// Wires two drawers, a canvas and a pile to the accounts "vault1" and
/// "vault2" for a demonstration, with console commands on "vault1".
class VaultDemo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VaultDemo>& type);

    void Gain(float amount);
    void Spend(float amount);
    void Store();

    AccountPtr account1, account2;
    Engine::Ref<VaultCanvas> canvas;
    Engine::Ref<VaultDrawer> drawer1, drawer2;
    Engine::Ref<VaultStack> stack;
    Engine::Ref<Currency> currency;

protected:
    void Start() override;
};

}  // namespace BriskTools::Vault
