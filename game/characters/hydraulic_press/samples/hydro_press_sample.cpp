/*
 * Ties one bench to the press state: it listens to the bench's InteractEvent from creation to
 * destruction and turns an interaction into a state request.
 */
#include "game/characters/hydraulic_press/samples/hydro_press_sample.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/hydraulic_press/hydro_press_state.h"

namespace Garage::Samples {

void HydroPressSample::Describe(Engine::TypeBuilder<HydroPressSample>& type) {
    type.Name("Garage.Samples.HydroPressSample").Base<Engine::Component>();
    type.Field("_bench", &HydroPressSample::_bench);
}

void HydroPressSample::OnCreated() {
    if (Tools::HydroPressBench* bench = _bench.Get()) bench->InteractEvent.Add(this, &HydroPressSample::OnInteract);
}

// Removes the same object and method pair that OnCreated added, so the bench stops calling this
// component once it is gone.
void HydroPressSample::OnDestroyed() {
    if (Tools::HydroPressBench* bench = _bench.Get()) bench->InteractEvent.Remove(this, &HydroPressSample::OnInteract);
}

void HydroPressSample::OnInteract(CharacterController& character) {
    // Giving the press back goes to the empty-handed state, as the bench asks.
    if (character.CurrentToolBench() == _bench.Get()) return;
    character.SetState<CharacterStates::HydroPressState>();
}

}  // namespace Garage::Samples
