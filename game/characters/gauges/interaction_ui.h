#pragma once
// InteractionUI: the automatic gauge of benches and zones. Shown usable it
// has background 0 and the fill arc; shown unusable it has background 1 and
// a cross of lines. It also runs the fill itself, so that one gauge has at
// most one fill: a new fill kills the one running, whose callback then never
// comes.
#include <vector>

#include "engine/scheduling/callback.h"
#include "game/characters/gauges/circle_gauge_ui.h"

namespace Garage {

class InteractionUI final : public CircleGaugeUI {
public:
    static void Describe(Engine::TypeBuilder<InteractionUI>& type);

    /// Shows the usable look or the cross, or hides whichever is up (which
    /// kills a running fill); false, and nothing done, when the gauge is
    /// already in that state.
    bool SetActive(bool value, bool isInteractable);
    bool SetActive(bool value) override { return SetActive(value, true); }

    /// Fills the arc from empty to full over duration seconds (at once for
    /// 0), linearly, then calls onFull. A fill already running is killed
    /// first and never calls back; so is one whose callback's owner is gone.
    Engine::TweenHandle StartFill(float duration, Engine::Callback<> onFull);
    /// Kills an unfinished fill; its callback never comes.
    void StopFill();
    bool IsFilling() const { return _autoFill.IsActive(); }

    const std::vector<Engine::Ref<Engine::Line>>& Cross() const { return _cross; }

protected:
    void OnCreated() override;

private:
    void OnFillFull();

    std::vector<Engine::Ref<Engine::Line>> _cross;
    // Which look is up. Judged by the fill's scale, a gauge hidden while its
    // fill still grows would take the cross's way out and leave the fill up.
    bool _usableShown = false;
    Engine::TweenHandle _autoFill;
    Engine::Callback<> _onFull;
};

}  // namespace Garage
