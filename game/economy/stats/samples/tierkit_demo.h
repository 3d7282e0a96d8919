#pragma once
// TierkitDemo: the stats toolkit's demonstration. A money counter kept in the
// preference store under "Money" (1000 on a fresh install) pays for the
// upgrade buttons; the counter text counts to each new amount.
#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scheduling/event.h"
#include "engine/tween/tween.h"
#include "game/economy/stats/incremental_stat_button.h"

namespace BriskTools::Tierkit {

class TierkitDemo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TierkitDemo>& type);

    static constexpr const char* MoneyKey = "Money";
    static constexpr int StartMoney = 1000;
    static constexpr float CounterDuration = 0.5f;  // s

    int Money() const;
    /// Stores the amount and raises OnMoneyUpdated.
    void SetMoney(int value);
    void RefreshButtons(int money);
    void SpendMoney(float spentMoney);
    void TweenMoneyCounter(int money);
    /// Puts the counter back to the starting amount (console command).
    void ResetMoney();
    int ShownMoney() const { return tmpMoney; }

    Engine::Event<int> OnMoneyUpdated;

    Engine::Ref<Engine::Text> moneyCounterText;
    std::vector<Engine::Ref<IncrementalStatButton>> buttons;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowCounter(float value);

    int tmpMoney = 0;
    Engine::Tween counterTween;
};

}  // namespace BriskTools::Tierkit
