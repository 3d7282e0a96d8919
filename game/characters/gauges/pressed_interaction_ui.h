#pragma once
// PressedInteractionUI: the press-and-hold fill. Beside the fill arc it can
// mark a perfect zone with arcs 0.2 radians either side of where the fill
// ends at the perfect ratio, shows a hand hint while up, and plays the
// "Perfect" feedback on a good release. The arcs are drawn narrower than the
// window the fill accepts, so a release just outside them still counts.
#include <vector>

#include "engine/animation/animator.h"
#include "game/characters/gauges/circle_gauge_ui.h"

namespace Garage {

class PressedInteractionUI final : public CircleGaugeUI {
public:
    /// Radians the perfect-zone arcs reach either side of the perfect point.
    static constexpr float kPerfectZoneHalfWidth = 0.2f;
    static constexpr const char* kPerfectTrigger = "Perfect";

    static void Describe(Engine::TypeBuilder<PressedInteractionUI>& type);

    /// Shows or hides the fill, with the perfect zone at perfectZoneRatio
    /// when asked (a hide always takes the arcs); false, and nothing done,
    /// when already in that state.
    bool SetActive(bool value, bool withPerfectZone, float perfectZoneRatio);
    /// The same with the perfect zone and the ratio last stored.
    bool SetActive(bool value) override { return SetActive(value, true, _perfectZoneRatio); }
    void PlayPerfectFX();

    float PerfectZoneRatio() const { return _perfectZoneRatio; }

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Ref<Engine::Disc>> _perfectZones;
    Engine::Ref<Engine::SceneObject> _handTuto;
    Engine::Ref<Engine::Animator> _perfectFillFeedback;
    float _perfectZoneRatio = 0;
};

}  // namespace Garage
