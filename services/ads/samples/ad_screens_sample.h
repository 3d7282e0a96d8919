#pragma once
// The ad screens sample: at start it shows the bonus gauges, the VIP car
// countdown and the ad countdown, each running, and 3 s later a bonus offer.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"

namespace Menus {

class AdScreensSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdScreensSample>& type);

private:
    void Start() override;
    static Engine::Routine ShowOffer(Engine::Ref<AdScreensSample> self);

    Engine::Ref<Engine::Sprite> _offerIcon;
};

}  // namespace Menus
