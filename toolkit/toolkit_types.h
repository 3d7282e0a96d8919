#pragma once
// The toolkit's type list: every component and asset type that content can
// name, and the types made before the first scene.

namespace BriskTools {

void RegisterToolkitTypes();

}  // namespace BriskTools
