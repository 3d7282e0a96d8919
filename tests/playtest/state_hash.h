#pragma once
// The hash of the game's state that equal seeds must repeat: every balance,
// every zone's level and lock, which lanes are open, the cars and their
// models, and where the cars and characters stand, rounded to a centimetre.

#include <cstdint>
#include <string>

namespace Playtest {

/// The state of the running world, as 16 hexadecimal digits.
std::string StateHash();

/// What the player has built in the running world, one line a thing: each
/// unlock zone's level and, while it is on sale, its lock; which lanes are
/// open; and each lane's look.
/// A world left and opened again must read the same.
std::string WorldBuild();

}  // namespace Playtest
