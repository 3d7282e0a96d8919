#pragma once
// AutoAdsMenu: the countdown shown before an automatic interstitial. It
// counts whole seconds of game time down to 0 and hides itself there.

#include "engine/canvas/text.h"
#include "engine/scheduling/routine.h"
#include "ui/framework/menu.h"

namespace Menus {

class AutoAdsMenu final : public BriskTools::Menus::MenuOf<AutoAdsMenu> {
public:
    static void Describe(Engine::TypeBuilder<AutoAdsMenu>& type);

    /// Seconds to count; call before showing.
    void Init(int duration);
    int Duration() const { return m_duration; }

protected:
    void OnShowEnd() override;

private:
    Engine::Routine Countdown();
    void Refresh();

    Engine::Ref<Engine::Text> m_timer;
    int32_t m_duration = 0;  // s left
};

}  // namespace Menus
