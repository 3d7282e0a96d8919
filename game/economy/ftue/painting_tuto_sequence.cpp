/*
 * Steers the painting guide by replacing the base's bench search and retargeting, while the arrow,
 * ground line and event code stay the base's. A retarget takes the first bench in list order that
 * qualifies and ends the guide when there is none. When the bench just used holds a paint bucket,
 * the spline tutorial of the lane's current car is started too, from the player's position.
 */
#include "game/economy/ftue/painting_tuto_sequence.h"

#include "engine/reflection/type_builder.h"
#include "game/characters/painting/paint_bucket_tool_bench.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"

namespace Garage {

void PaintingTutoSequence::Describe(Engine::TypeBuilder<PaintingTutoSequence>& type) {
    type.Name("Garage.PaintingTutoSequence").Base<TutoSequence>();
}

bool PaintingTutoSequence::FindToolBench() {
    const CharacterController* player = _player.Get();
    for (size_t i = 0; i < _toolBenches.size(); ++i) {
        Tools::ToolBench* bench = _toolBenches[i].Get();
        if (!bench || !bench->IsUsable()) continue;
        if (i == 0 && player && bench->Character() == player) continue;
        if (bench->Character() && !bench->CarTarget()) continue;
        _currentTargetIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void PaintingTutoSequence::UpdateCurrentTarget() {
    ClearCurrentShape();
    if (_startWithCar) return;
    if (!TargetBenchOrCar()) {
        Disable();
        return;
    }
    // Glides straight to the target, without the base's show and hide steps. While IsTargetCar is
    // set the arrow stays put, and the base's OnCarParked moves it later.
    if (CanMove() && !IsTargetCar) Move();
}

void PaintingTutoSequence::OnToolTaken(CharacterController& character) {
    // The bench just used, read before the retarget moves on to the next one.
    const bool loaded = dynamic_cast<Tools::PaintBucketToolBench*>(BenchAt(_currentTargetIndex)) != nullptr;
    TutoSequence::OnToolTaken(character);
    Lane* lane = _lane.Get();
    Car* car = lane ? lane->CurrentCar() : nullptr;
    if (!car || !loaded) return;
    const PlayerController* player = _player.Get();
    if (PaintingCarSpec* painting = car->TryGetCarSpec<PaintingCarSpec>())
        painting->PlaySplineTutorial(player ? player->GetTransform().Position() : Engine::Vector3(0));
}

}  // namespace Garage
