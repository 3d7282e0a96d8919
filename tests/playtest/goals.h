#pragma once
// The planner's goals, one a thing to do in the world. A service adds its
// own here and in the planner's list.

#include <memory>

#include "tests/playtest/planner.h"

namespace Garage::Tools {
class CarPart;
}

namespace Playtest {

/// A car stands at the barrier and only the player can let it through.
bool GateWaitsForThePlayer();
/// Taps a ready rewarded-video offer and watches it to the end.
std::unique_ptr<Goal> MakeVideoGoal();
/// Walks into a waiting VIP car's offer outline, so that its offer opens.
std::unique_ptr<Goal> MakeVipCarGoal();
/// Walks onto the rewarded offer that stands in for a zone he cannot pay,
/// watches its video, and checks that the zone gains exactly one level.
std::unique_ptr<Goal> MakeOfferGoal();
/// Washes a parked dirty car: sponge round it, then rinse round it.
std::unique_ptr<Goal> MakeWashingGoal();
/// Paints a parked car in the colour its bubble asks: gun, bucket, round it.
std::unique_ptr<Goal> MakePaintingGoal();
/// Pumps up the flat tires of a parked car: a pump, then taps at each wheel.
std::unique_ptr<Goal> MakeTireInflatingGoal();
/// Fills a parked car's tank with the gun of the fuel it asks for.
std::unique_ptr<Goal> MakeFuelGoal();
/// Repairs a parked car: its dented part to the bin, the new one from its bench.
std::unique_ptr<Goal> MakeRepairGoal();
/// Changes the broken tire of a raised car: off, into the bin, a new one on.
std::unique_ptr<Goal> MakeTireChangeGoal();
/// Whether a carried part is a tire, new from a rack or broken off a car.
bool IsTire(const Garage::Tools::CarPart& part);
/// Stands in an unlock zone whose level he can pay.
std::unique_ptr<Goal> MakeBuyGoal();
/// Walks over the money lying in the piles.
std::unique_ptr<Goal> MakePilesGoal();
/// Now and then with his hands free, a short round of buying: the cheapest
/// offer, or one that has long waited, picking up money first when it
/// makes up what he lacks.
std::unique_ptr<Goal> MakeShoppingGoal();
/// Whether no zone on sale stands at the point, or he can pay the one that does.
bool NoZoneHeCannotPayAt(Context& c, Engine::Vector3 at);
/// Stands at the gate bench, letting cars through.
std::unique_ptr<Goal> MakeGateGoal();
/// Goes where the tutorial's arrow points, unless it points at a parked car
/// or at a zone he cannot pay yet.
std::unique_ptr<Goal> MakeArrowGoal();
/// Once every first-time flow of the world is done and the next world is
/// open: taps the worlds button, then the next world's card.
std::unique_ptr<Goal> MakeNextWorldGoal();
/// Closes the worlds screen when it is up and no world is to be chosen.
std::unique_ptr<Goal> MakeCloseWorldsGoal();
/// The earlier world, by sequence index, that the worlds goal goes back to
/// instead of on; -1 for none.
int& WorldToRevisit();
/// Any open world, by sequence index, that the worlds goal goes over to
/// now, finished or not, and forgets once there; -1 for none.
int& WorldToVisit();
/// Picks a card on a skin screen and validates it; the card that costs a
/// video only when videos are watched.
std::unique_ptr<Goal> MakeSkinChoiceGoal(bool watchVideos);

}  // namespace Playtest
