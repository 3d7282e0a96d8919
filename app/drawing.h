#pragma once
// How a windowed run draws: the backend that turns the engine's frames into
// pixels, and the hook that hands it the run's frames.

#include <memory>
#include <string>

#include "engine/render/render_frame.h"
#include "engine/runtime.h"

namespace Garage::App {

/// The drawing backend for the current GL context, or null with error set.
std::unique_ptr<Engine::RenderBackend> MakeRenderBackend(std::string& error);

/// From now on the run's drawn frames go to backend; null draws nothing.
void ConnectRenderBackend(Engine::Runtime& rt, Engine::RenderBackend* backend);

}  // namespace Garage::App
