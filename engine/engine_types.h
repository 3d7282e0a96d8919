#pragma once

namespace Engine {
/// Registers every engine type that data can name. Each module adds its own
/// to the list in engine_types.cpp.
void RegisterEngineTypes();
}  // namespace Engine
