/*
 * Runs a routine that takes one from the stored seconds, rewrites the text and hides the menu at
 * the end.
 */
#include "services/ads/screens/auto_ads_menu.h"

#include <fmt/format.h>

#include "engine/reflection/type_builder.h"

namespace Menus {

void AutoAdsMenu::Describe(Engine::TypeBuilder<AutoAdsMenu>& type) {
    type.Name("Menus.AutoAdsMenu").Base<MenuOf<AutoAdsMenu>>();
    type.Field("m_timer", &AutoAdsMenu::m_timer).Field("m_duration", &AutoAdsMenu::m_duration);
}

void AutoAdsMenu::Init(int duration) {
    m_duration = duration;
    Refresh();
    OnShowStart();
}

void AutoAdsMenu::Refresh() {
    if (Engine::Text* timer = m_timer.Get()) timer->SetText(fmt::format("{}", m_duration));
}

void AutoAdsMenu::OnShowEnd() {
    StartRoutine(Countdown());
}

Engine::Routine AutoAdsMenu::Countdown() {
    // Init(5) shows 5 down to 0 and hides as soon as 0 is written; a duration of 0 hides without
    // waiting.
    while (m_duration > 0) {
        co_await Engine::Seconds(1);
        --m_duration;
        Refresh();
    }
    Hide();
}

}  // namespace Menus
