#pragma once
// PaintingTutoSequence: the guided first visit of the painting station. It
// points at the paint gun, then at a bucket once the player holds the gun,
// then at the car; loading a colour starts the gesture hint round the car.
// It ends once nothing is left to point at.
#include "game/economy/ftue/tuto_sequence.h"

namespace Garage {

class PaintingTutoSequence final : public TutoSequence {
public:
    static void Describe(Engine::TypeBuilder<PaintingTutoSequence>& type);

    /// As the base, but the first bench (the gun) is passed over while the player holds it.
    bool FindToolBench() override;
    void UpdateCurrentTarget() override;
    void OnToolTaken(CharacterController& character) override;
};

}  // namespace Garage
