#pragma once
// HydroPressSample: what a scene with a press bench needs, since no tool
// type leads to the press's state. When a character completes the bench's
// gauge to take the press, it asks for the HydroPressState; the request,
// made before the bench's own, is the one the state machine takes.
#include "engine/scene/component.h"
#include "game/characters/hydraulic_press/hydro_press_bench.h"

namespace Garage::Samples {

class HydroPressSample final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HydroPressSample>& type);

    Engine::Ref<Tools::HydroPressBench> _bench;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnInteract(CharacterController& character);
};

}  // namespace Garage::Samples
