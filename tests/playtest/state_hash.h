#pragma once
// The hash of the game's state that equal seeds must repeat: every balance,
// every zone's level and lock, which lanes are open, the cars and their
// models, and where the cars and characters stand, rounded to a centimetre.

#include <cstdint>
#include <string>

namespace Playtest {

/// The state of the running world, as 16 hexadecimal digits.
std::string StateHash();

}  // namespace Playtest
