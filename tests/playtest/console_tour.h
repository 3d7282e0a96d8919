#pragma once
// The console tour: with the debug console kept, a finger opens its panel
// over the running world and goes through it as a developer would. It
// unfolds groups, edits a field with each kind of widget, runs the game
// manager's commands, filters the log and opens the facts, checking after
// each touch that the game took it.

#include <functional>
#include <string>
#include <vector>

namespace Playtest {

/// Plays one frame; with a name, the frame is also drawn and kept as a picture.
using TourFrame = std::function<void(const char* picture)>;

/// Runs the tour over the booted world. Returns what went wrong, in order;
/// empty when every step did what it should.
std::vector<std::string> TourConsole(const TourFrame& frame);

}  // namespace Playtest
