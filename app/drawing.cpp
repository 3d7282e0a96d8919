#include "app/drawing.h"

#include "engine/camera/screen.h"
#include "engine/render/render_settings.h"
#include "host/clear_backend.h"

namespace Garage::App {

namespace {

/// Hands the backend a frame with the screen's size and the lighting, and no
/// cameras: until the engine builds full frames, a window shows the sky.
class SkyFrames final : public Engine::System {
public:
    void Attach(Engine::Runtime& rt) { rt.AddSystem(Engine::Phase::Draw, *this); }
    void RunPhase(Engine::Phase) override {
        if (!backend) return;
        Engine::RenderFrame frame;
        frame.width = Engine::Screen::Width();
        frame.height = Engine::Screen::Height();
        frame.settings = Engine::RenderSettings::Current();
        backend->Draw(frame);
    }
    Engine::RenderBackend* backend = nullptr;
};

}  // namespace

std::unique_ptr<Engine::RenderBackend> MakeRenderBackend(std::string&) {
    return std::make_unique<Host::ClearBackend>();
}

void ConnectRenderBackend(Engine::Runtime& rt, Engine::RenderBackend* backend) {
    rt.GetSystem<SkyFrames>().backend = backend;
}

}  // namespace Garage::App
