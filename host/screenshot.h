#pragma once
// Screenshots: the frame just drawn, read back before it is shown.

#include <string>

namespace Host {

/// Writes the current GL context's back buffer (width by height pixels) to
/// a PNG, top row first. Call after drawing and before swapping. The PNG is
/// opaque unless `keepAlpha`, which keeps the buffer's own alpha (a buffer
/// without one reads as opaque).
bool SaveScreenshot(const std::string& path, int width, int height, std::string& error, bool keepAlpha = false);

}  // namespace Host
