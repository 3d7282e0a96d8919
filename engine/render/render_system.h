#pragma once
// RenderSystem: builds the frame a host draws. At the end of each frame it
// turns every enabled camera, in depth order, into a pass holding what that
// camera sees, sorted for drawing, and hands the frame to the backend.
// With no backend nothing is gathered at all, so a headless run pays only
// for keeping the list of live renderers.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/runtime.h"

namespace Engine {

class Renderer;
class Light;
class Texture;

/// Something drawn in screen pixels above every camera, such as an overlay
/// canvas. Sources add their items in the order they want them drawn.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    /// Lower orders draw first; equal orders keep the order of registration.
    virtual int OverlayOrder() const { return 0; }
    virtual void CollectOverlay(std::vector<DrawItem>& out) = 0;
};

class RenderSystem final : public System {
public:
    /// The run's system, made on first use.
    static RenderSystem& Get() { return Runtime::Current().GetSystem<RenderSystem>(); }
    /// The run's system if it exists; teardown uses this to create nothing.
    static RenderSystem* Find();

    void Attach(Runtime& runtime) { runtime.AddSystem(Phase::Draw, *this); }
    void RunPhase(Phase phase) override;

    /// Where frames go; null (the default) draws nothing.
    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* Backend() const { return backend_; }

    /// Builds the frame now, as the draw phase does.
    void BuildFrame(RenderFrame& frame);

    /// A picture made in code that cameras may name as their target. Pictures
    /// from content are found by name without this.
    void SetPicture(const std::string& name, Texture* texture);
    Texture* FindPicture(const std::string& name);

    // For the components themselves.
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { std::erase(lights_, &l); }
    void Add(OverlaySource& s) { overlays_.push_back(&s); }
    void Remove(OverlaySource& s) { std::erase(overlays_, &s); }
    size_t RendererCount() const { return renderers_.size(); }

private:
    std::vector<Renderer*> renderers_;  // enabled ones; each knows its slot here
    std::vector<Light*> lights_;
    std::vector<OverlaySource*> overlays_;
    std::map<std::string, Ref<Texture>, std::less<>> pictures_;
    RenderBackend* backend_ = nullptr;
    RenderFrame frame_;  // kept to reuse its buffers
    DrawList scratch_;
    std::unordered_map<uint32_t, float> extents_;  // by mesh slot: its largest drawn size this pass
};

}  // namespace Engine
