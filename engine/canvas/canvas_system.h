#pragma once
// CanvasSystem: the run's canvases, layout groups and buttons. In the
// frame's layout phase it places every root canvas for the screen, lays out
// rectangles that were re-parented, runs the layout groups (parents before
// children) and refreshes the buttons' colours. When a frame is drawn, the
// render system asks it for the overlay canvases' items in screen pixels.

#include <cstdint>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/render_system.h"
#include "engine/runtime.h"

namespace Engine {

class Canvas;
class LayoutGroup;
class Button;
class Graphic;

class CanvasSystem final : public System, public OverlaySource {
public:
    static CanvasSystem& Get() { return Runtime::Current().GetSystem<CanvasSystem>(); }
    static CanvasSystem* Find();

    /// Lays out in the Layout phase, and hands overlay canvases to the render
    /// system when it draws.
    void Attach(Runtime& runtime);
    ~CanvasSystem() override;
    void RunPhase(Phase phase) override;

    /// Places root canvases and lays out what moved; also run before touches
    /// are handled, so a resize between frames is seen at once.
    void UpdateCanvases();
    /// Runs every enabled layout group, parents first.
    void RunLayoutGroups();

    /// The overlay canvases' items, in drawing order: by sorting order, then
    /// the order the canvases were enabled, then down the hierarchy. The
    /// render system appends these to RenderFrame::overlay.
    void CollectOverlay(std::vector<DrawItem>& out) override;

    /// Graphics of one root canvas in drawing order (the last is on top).
    static void GraphicsInDrawOrder(Canvas& canvas, std::vector<Graphic*>& out);
    /// Enabled root canvases sorted as they are drawn, bottom first.
    std::vector<Canvas*> RootCanvasesInOrder() const;

    // For the components themselves.
    void Add(Canvas& c);
    void Remove(Canvas& c);
    void Add(LayoutGroup& g) { groups_.push_back(&g); }
    void Remove(LayoutGroup& g) { std::erase(groups_, &g); }
    void Add(Button& b) { buttons_.push_back(&b); }
    void Remove(Button& b) { std::erase(buttons_, &b); }

private:
    struct Entry {
        Canvas* canvas;
        uint64_t seq;
    };
    std::vector<Entry> canvases_;
    std::vector<LayoutGroup*> groups_;
    std::vector<Button*> buttons_;
    uint64_t seq_ = 0;
};

}  // namespace Engine
