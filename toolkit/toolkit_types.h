#pragma once

namespace BriskTools {
/// Registers every toolkit type that data can name. Each module adds its own
/// to the list in toolkit_types.cpp.
void RegisterToolkitTypes();
}  // namespace BriskTools
