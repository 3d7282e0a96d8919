#pragma once
// RefreshedCurve: what the curve components share, redrawing by themselves.
// By its refresh mode a curve looks for a change in each physics step or
// each frame and redraws when it finds one, or looks every so often in real
// time (Delay), or leaves it to its owner (Never, OnAsk). Each curve says
// what counts as a change and how it redraws.

#include "engine/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"
#include "game/characters/curves/curves.h"

namespace Curve {

class RefreshedCurve : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RefreshedCurve>& type);

    /// The last look of the physics-step or frame modes found a change.
    bool HasChanged() const { return _hasChanged; }

protected:
    /// Whether a point, a handle or a drawn value moved since the last redraw.
    virtual bool SomethingChanged() const = 0;
    /// The redraw of the automatic modes.
    virtual void AutoRefresh() = 0;
    /// One look of the Delay mode: by default, a redraw when something changed.
    virtual void DelayedLook();

    void OnEnabled() override;
    void FixedUpdate() override;
    void Update() override;

    bool _hasChanged = false;

private:
    void LookForChange();
    Engine::Routine RefreshEvery();

    Curves::ERefreshMode _refreshMode = Curves::ERefreshMode::PhysicsStep;
    float _customRefreshDelay = 1;  // s of real time, in the Delay mode
    Engine::RoutineHandle _refresher;
};

}  // namespace Curve
