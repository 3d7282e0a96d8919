#pragma once
// The facts the game shows of itself and this machine (the debug console's
// Infos tab and its report), filled in at start.

#include <filesystem>

namespace Garage::App {

/// Fills the run's application facts. The device's own identifier is made
/// once and kept in the data folder.
void FillApplicationInfo(const std::filesystem::path& dataFolder, bool headless, int targetFrameRate);

}  // namespace Garage::App
