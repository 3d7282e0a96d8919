/*
 * Judges repaint jobs and picks the colour shown to the player, with a first-visit mode kept in
 * the preference store. Parking sets up the gesture hint, the paint panels and the request bubble;
 * CheckCar then reports when the paint is complete, and DisplayReaction shows the mood and ends
 * the first-visit mode. Both parking and reaction read that stored flag, so clearing it changes
 * how the next car is treated.
 */
#include "game/flow/stations/painting_station.h"

#include "engine/reflection/type_builder.h"
#include "game/flow/cars/car.h"
#include "game/flow/cars/painting_car_spec.h"
#include "game/flow/lanes/base_lane.h"
#include "toolkit/core/extensions/prefs_x.h"

namespace Garage {

namespace PrefsX = BriskTools::Core::Extensions::PrefsX;

void PaintingStation::Describe(Engine::TypeBuilder<PaintingStation>& type) {
    type.Name("Garage.PaintingStation").Base<Station>();
    type.Field("_firstTimeBucketToolBench", &PaintingStation::_firstTimeBucketToolBench);
}

std::string PaintingStation::FirstTimeKey() const {
    return std::string(FIRST_TIME) + "_" + GetObject().Name();
}

bool PaintingStation::IsFirstTime() const {
    return PrefsX::GetBool(FirstTimeKey(), true);
}

void PaintingStation::SetIsFirstTime(bool value) {
    PrefsX::SetBool(FirstTimeKey(), value);
}

// Colour plays no part here: a fully painted car passes in the wrong colour too, and only its
// reaction differs.
bool PaintingStation::CheckCar(Car& car) {
    const PaintingCarSpec* spec = car.TryGetCarSpec<PaintingCarSpec>();
    return spec && spec->IsFullPainted();
}

void PaintingStation::DisplayReaction(Car& car) {
    const PaintingCarSpec* spec = car.TryGetCarSpec<PaintingCarSpec>();
    if (!spec) return;
    // Read before the flag is cleared below, so the car that ends the first visit still benefits:
    // its wrong colour gives Happy, the next car's gives Angry.
    const bool firstTime = IsFirstTime();
    car.DisplayBubbleReaction(!spec->IsWrongColor() || firstTime ? Car::BubbleFeedback::Happy
                                                                 : Car::BubbleFeedback::Angry);
    // A car that asked for no paint was not served here: the first time is still to come.
    if (spec->HasRequest()) SetIsFirstTime(false);
}

void PaintingStation::OnCarParked(Car& car) {
    BaseStation::OnCarParked(car);
    PaintingCarSpec* spec = car.TryGetCarSpec<PaintingCarSpec>();
    // A car with nothing to paint is already on its way, with its reaction showing.
    if (!spec || spec->IsDone()) return;
    const bool firstTime = IsFirstTime();
    spec->ActivateSplineTutorial(firstTime);
    spec->ShowPaintPanels();
    const Tools::PaintBucketToolBench* bucket = _firstTimeBucketToolBench.Get();
    // Without a bucket set, a first-time car falls back to its own requested colour.
    if (firstTime && bucket)
        car.DisplayBubbleRequest(bucket->PaintColor());
    else
        car.DisplayBubbleRequest(spec->ColorPaintRequested());
}

}  // namespace Garage
