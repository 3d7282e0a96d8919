/*
 * Decides when a curve looks for a change. The physics and frame steps compare the mode at each
 * call, while the Delay mode runs a routine started at enabling; in each case the subclass
 * supplies the test and the redraw.
 */
#include "game/characters/curves/refreshed_curve.h"

#include "engine/reflection/type_builder.h"

namespace Curve {

void RefreshedCurve::Describe(Engine::TypeBuilder<RefreshedCurve>& type) {
    Curves::DescribeEnums();
    type.Name("Curve.RefreshedCurve").Base<Engine::Component>();
    type.Field("_refreshMode", &RefreshedCurve::_refreshMode)
        .Field("_customRefreshDelay", &RefreshedCurve::_customRefreshDelay);
}

void RefreshedCurve::DelayedLook() {
    if (SomethingChanged()) AutoRefresh();
}

void RefreshedCurve::OnEnabled() {
    if (_refreshMode != Curves::ERefreshMode::Delay) return;
    // Stopped first, so enabling again doesn't leave two routines running.
    StopRoutine(_refresher);
    _refresher = StartRoutine(RefreshEvery());
}

void RefreshedCurve::LookForChange() {
    _hasChanged = SomethingChanged();
    if (_hasChanged) AutoRefresh();
}

void RefreshedCurve::FixedUpdate() {
    if (_refreshMode == Curves::ERefreshMode::PhysicsStep) LookForChange();
}

void RefreshedCurve::Update() {
    if (_refreshMode == Curves::ERefreshMode::EveryFrame) LookForChange();
}

Engine::Routine RefreshedCurve::RefreshEvery() {
    while (Enabled()) {
        // The look comes before the wait, so the first one isn't a period late.
        DelayedLook();
        co_await Engine::SecondsUnscaled(_customRefreshDelay);
    }
}

}  // namespace Curve
