/*
 * Makes the OpenGL backend and connects it to the run by raw pointer; the caller owns it and must
 * disconnect it before destroying it.
 */
#include "app/drawing.h"

#include "engine/render/render_system.h"
#include "host/render/gl_renderer.h"

namespace Garage::App {

std::unique_ptr<Engine::RenderBackend> MakeRenderBackend(std::string& error) {
    auto renderer = std::make_unique<Host::GlRenderer>();
    if (!renderer->Init(error)) return nullptr;
    return renderer;
}

void ConnectRenderBackend(Engine::Runtime& rt, Engine::RenderBackend* backend) {
    rt.GetSystem<Engine::RenderSystem>().SetBackend(backend);
}

}  // namespace Garage::App
