/*
 * Holds the registered canvases, layout groups and buttons and runs their work for each frame in a
 * fixed order: placement, then layout groups, then button tints. Drawing is a separate path, in
 * which CollectOverlay walks the overlay canvases and lets their graphics append DrawItems. The
 * lists hold raw pointers, so a component has to be removed before it is destroyed.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void CanvasSystem::Attach(Runtime& runtime) {
    runtime.AddSystem(Phase::Layout, *this);
    runtime.GetSystem<RenderSystem>().Add(*this);
}

CanvasSystem::~CanvasSystem() {
    // The render system was given this object in Attach and must not keep it past its end. Find is
    // used because that system may already be gone.
    if (RenderSystem* r = RenderSystem::Find()) r->Remove(*this);
}

CanvasSystem* CanvasSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<CanvasSystem>() : nullptr;
}

void CanvasSystem::Add(Canvas& c) {
    // The number grows with each call, so a canvas that is disabled and enabled again is drawn
    // after its equals in sorting order.
    canvases_.push_back({&c, ++seq_});
    // Touches are cast at canvases from the first one on.
    EventSystem::Get();
}

void CanvasSystem::Remove(Canvas& c) {
    std::erase_if(canvases_, [&](const Entry& e) { return e.canvas == &c; });
}

std::vector<Canvas*> CanvasSystem::RootCanvasesInOrder() const {
    std::vector<Entry> roots;
    for (const Entry& e : canvases_)
        if (e.canvas->IsRootCanvas()) roots.push_back(e);
    std::stable_sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        return a.canvas->SortingOrder() != b.canvas->SortingOrder()
                   ? a.canvas->SortingOrder() < b.canvas->SortingOrder()
                   : a.seq < b.seq;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : roots) out.push_back(e.canvas);
    return out;
}

namespace {
// Refreshes a parent before its children. An inactive object ends the walk, as its whole subtree
// is hidden.
void RefreshTree(Transform& t) {
    if (!t.GetObject().ActiveSelf()) return;
    if (RectTransform* r = t.GetObject().GetComponent<RectTransform>()) r->Refresh();
    for (Transform* c : t.Children()) RefreshTree(*c);
}

void GraphicsUnder(Transform& t, std::vector<Graphic*>& out) {
    SceneObject& o = t.GetObject();
    if (!o.ActiveSelf()) return;
    for (const auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) out.push_back(g);
    for (Transform* c : t.Children()) GraphicsUnder(*c, out);
}

// Overlapping part of two clip rectangles; zero size means no clipping.
bool Intersect(const Vector4& a, const Vector4& b, Vector4& out) {
    // The comma expression copies the other rectangle to out and then returns true, since an unset
    // clip limits nothing.
    if (a.z <= 0 && a.w <= 0) return out = b, true;
    if (b.z <= 0 && b.w <= 0) return out = a, true;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    // An empty overlap has to be reported as false: a zero-sized out would be read as no clipping
    // and show everything. For (0, 0, 100, 100) and (50, 50, 100, 100) the result is (50, 50, 50,
    // 50).
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Appends an object's items before those of its children, so children are drawn over it. A mask
// narrows the clip for the children only; the object's own graphics use the clip passed in.
void CollectUnder(Transform& t, const Vector4& clip, std::vector<DrawItem>& out) {
    SceneObject& o = t.GetObject();
    if (!o.ActiveSelf()) return;
    Vector4 inner = clip;
    Mask* mask = o.GetComponent<Mask>();
    bool masking = mask && mask->Enabled();
    if (masking && !Intersect(clip, mask->ClipRect(), inner)) return;  // clipped away
    for (const auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->Enabled() || (masking && !mask->ShowMaskGraphic())) continue;
        float alpha = CanvasGroup::AlphaOf(o);
        // Only this object's graphics are skipped. The children are still visited, because a group
        // below may ignore its parents and be visible.
        if (alpha <= 0) continue;
        g->AppendItems(out, clip, alpha);
    }
    for (Transform* c : t.Children()) CollectUnder(*c, inner, out);
}
}  // namespace

void CanvasSystem::GraphicsInDrawOrder(Canvas& canvas, std::vector<Graphic*>& out) {
    GraphicsUnder(canvas.GetTransform(), out);
}

void CanvasSystem::UpdateCanvases() {
    // Works on a copy of Refs, so canvases may come or go during placement without upsetting the
    // loop.
    std::vector<Ref<Canvas>> canvases;
    for (const Entry& e : canvases_) canvases.emplace_back(e.canvas);
    for (auto& ref : canvases)
        if (Canvas* c = ref.Get(); c && c->IsRootCanvas()) {
            c->UpdatePlacement();
            RefreshTree(c->GetTransform());
        }
}

void CanvasSystem::RunLayoutGroups() {
    // Parents first: shallower groups run before deeper ones.
    std::vector<std::pair<int, Ref<LayoutGroup>>> groups;
    for (LayoutGroup* g : groups_) {
        int depth = 0;
        // Depth is the number of ancestors, so a group on a top-level object has 0. The stable
        // sort keeps groups of equal depth in the order they were added.
        for (Transform* t = g->GetTransform().Parent(); t; t = t->Parent()) ++depth;
        groups.emplace_back(depth, Ref<LayoutGroup>(g));
    }
    std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, ref] : groups)
        if (LayoutGroup* g = ref.Get(); g && g->IsActiveAndEnabled()) g->Layout();
}

void CanvasSystem::RunPhase(Phase) {
    UpdateCanvases();
    RunLayoutGroups();
    // Setting a flag on a CanvasGroup does not notify the buttons under it, so their tints are
    // brought up to date here every frame.
    std::vector<Ref<Button>> buttons(buttons_.begin(), buttons_.end());
    for (auto& ref : buttons)
        if (Button* b = ref.Get()) b->RefreshState();
}

void CanvasSystem::CollectOverlay(std::vector<DrawItem>& out) {
    for (Canvas* c : RootCanvasesInOrder())
        if (c->DrawsAsOverlay()) CollectUnder(c->GetTransform(), Vector4(0), out);
}

}  // namespace Engine
