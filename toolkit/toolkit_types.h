#pragma once
// The toolkit's type list: every component and asset type that content can
// name, and the types made before the first scene.

namespace BriskTools {

/// Registers every toolkit type that data can name. Each module adds its own
/// to the list in toolkit_types.cpp.
void RegisterToolkitTypes();

}  // namespace BriskTools
