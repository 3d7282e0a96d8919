#pragma once
// The game's type list: every component and asset type of the game layer
// (flow, characters, economy, screens, services, console) that content can
// name.

namespace Garage {

/// Registers the toolkit's types and then every game type. Each module adds
/// its own to the list in game_types.cpp.
void RegisterGameTypes();

}  // namespace Garage
