#pragma once
// Screenshots: the frame just drawn, read back before it is shown.

#include <string>

namespace Host {

/// Writes the current GL context's back buffer (width by height pixels) to
/// a PNG, top row first. Call after drawing and before swapping.
bool SaveScreenshot(const std::string& path, int width, int height, std::string& error);

}  // namespace Host
