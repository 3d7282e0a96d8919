/*
 * Keeps the lists of live renderers, lights and overlay sources, and turns them into a frame for
 * the backend. RunPhase calls BuildFrame, which picks a sun, then fills one pass per active
 * camera: view and projection first, then culling, then each renderer's Collect, then sorting.
 * That order matters, because culling and Collect read the pass's matrices. The frame and scratch
 * lists are reused, so whatever a pass held before must be overwritten or cleared.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/screen.h"
#include "engine/content/content.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

// The six planes of a view, each as (normal, distance) with the inside positive.
using Frustum = std::array<Vector4, 6>;

Frustum FrustumOf(const Matrix4& viewProjection) {
    const Matrix4 m = glm::transpose(viewProjection);  // rows as columns
    // A point is inside when its clip x, y and z each lie between -w and w, so every plane is the
    // w row plus or minus another row. Dividing by the normal's length makes p.w a distance.
    Frustum f{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vector4& p : f) p /= glm::length(Vector3(p));
    return f;
}

bool Intersects(const Frustum& f, const MeshBounds& b) {
    for (const Vector4& p : f) {
        // The box's corner furthest along the plane's normal.
        Vector3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        // If even the furthest corner is behind one plane, the whole box is out: normal +X,
        // distance 5 and max.x = -6 give -1. A box just outside a corner of the view can still
        // pass, which costs only extra drawing.
        if (glm::dot(Vector3(p), far) + p.w < 0) return false;
    }
    return true;
}

float ViewDepth(const Matrix4& view, const DrawItem& item) {
    Vector3 local = item.mesh ? item.mesh->Bounds().Center() : Vector3(0);
    // The view looks down -Z, so the sign is turned to make depth grow away from the camera.
    return -(view * (item.world * Vector4(local, 1))).z;
}

uint32_t SlotOf(const Entity* e) {
    return e ? e->SlotIndex() : 0;
}

}  // namespace

RenderSystem* RenderSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<RenderSystem>() : nullptr;
}

void RenderSystem::Add(Renderer& r) {
    // A slot of 0 or more means already listed, so adding twice does nothing.
    if (r.registrySlot_ >= 0) return;
    r.registrySlot_ = static_cast<int32_t>(renderers_.size());
    renderers_.push_back(&r);
}

void RenderSystem::Remove(Renderer& r) {
    if (r.registrySlot_ < 0) return;
    // Swap with the last: drawing order comes from sorting, not from this list.
    Renderer* last = renderers_.back();
    renderers_[r.registrySlot_] = last;
    // When r is itself the last entry, this writes its own slot back, so the reset to -1 has to
    // come afterwards.
    last->registrySlot_ = r.registrySlot_;
    renderers_.pop_back();
    r.registrySlot_ = -1;
}

void RenderSystem::SetPicture(const std::string& name, Texture* texture) {
    if (texture)
        pictures_[name] = Ref<Texture>(texture);
    else
        pictures_.erase(name);
}

Texture* RenderSystem::FindPicture(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        // An entry whose texture is gone is erased, and the name is then tried in the content
        // library, where only render targets are accepted.
        if (Texture* t = it->second.Get()) return t;
        pictures_.erase(it);
    }
    auto* t = dynamic_cast<Texture*>(ContentLibrary::Get().Resource(name));
    if (t && t->IsRenderTarget()) {
        pictures_[name] = Ref<Texture>(t);
        return t;
    }
    return nullptr;
}

void RenderSystem::RunPhase(Phase) {
    if (!backend_) return;
    BuildFrame(frame_);
    backend_->Draw(frame_);
}

void RenderSystem::BuildFrame(RenderFrame& frame) {
    frame.width = Screen::Width();
    frame.height = Screen::Height();
    frame.settings = RenderSettings::Current();
    frame.overlay.clear();

    frame.sun = SunLight{};
    frame.sun.intensity = 0;  // no sun: ambient light only
    for (Light* l : lights_) {
        // The first active directional light in order of registration becomes the sun; later ones
        // are ignored.
        if (l->Kind() != LightKind::Directional || !l->IsActiveAndEnabled()) continue;
        frame.sun.direction = l->GetTransform().Forward();
        frame.sun.color = l->GetColor();
        frame.sun.intensity = l->Intensity();
        frame.sun.shadows = l->Shadows();
        frame.sun.shadowStrength = l->ShadowStrength();
        frame.sun.shadowSoftness = l->ShadowSoftness();
        break;
    }

    std::vector<Camera*> cameras;
    // A copy, so sorting leaves the camera system's own list alone. Cameras of equal depth keep
    // their order there.
    if (CameraSystem* cs = CameraSystem::Find()) cameras = cs->Cameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

    // Sized for all cameras up front, then cut to the number used once inactive ones have been
    // skipped.
    frame.passes.resize(cameras.size());
    size_t used = 0;
    for (Camera* cam : cameras) {
        if (!cam->IsActiveAndEnabled()) continue;
        CameraPass& pass = frame.passes[used++];
        pass.view = cam->WorldToCameraMatrix();
        pass.position = cam->GetTransform().Position();
        pass.clear = cam->GetClearMode();
        pass.background = cam->BackgroundColor();
        pass.overlay = pass.clear == ClearMode::DepthOnly || pass.clear == ClearMode::Nothing;
        pass.target = cam->TargetPicture();
        // A name that finds no picture leaves this null, and the pass then takes the camera's own
        // pixel rectangle and projection.
        pass.targetTexture = pass.target.empty() ? nullptr : FindPicture(pass.target);
        if (pass.targetTexture) {
            // A picture has its own size and so its own aspect.
            const ViewportRect& v = cam->Viewport();
            float w = static_cast<float>(pass.targetTexture->Width()),
                  h = static_cast<float>(pass.targetTexture->Height());
            pass.viewport = {v.x * w, v.y * h, v.width * w, v.height * h};
            // In this vector z is the width and w the height. A full viewport on a 512 by 256
            // picture gives 2, so an orthographic size of 5 spans 10 to each side.
            float aspect = pass.viewport.w > 0 ? pass.viewport.z / pass.viewport.w : 1.0f;
            if (cam->Orthographic()) {
                float hh = cam->OrthographicSize(), hw = hh * aspect;
                pass.projection = glm::ortho(-hw, hw, -hh, hh, cam->NearClip(), cam->FarClip());
            } else {
                pass.projection =
                    glm::perspective(cam->FieldOfView() * Maths::Deg2Rad, aspect, cam->NearClip(), cam->FarClip());
            }
        } else {
            ViewportRect r = cam->PixelRect();
            pass.viewport = {r.x, r.y, r.width, r.height};
            pass.projection = cam->ProjectionMatrix();
        }

        pass.opaque.clear();
        pass.transparent.clear();
        scratch_.opaque.clear();
        scratch_.transparent.clear();
        Frustum frustum = FrustumOf(pass.projection * pass.view);
        for (Renderer* r : renderers_) {
            if (!r->IsActiveAndEnabled() || !cam->SeesLayer(r->GetObject().Layer())) continue;
            if (!Intersects(frustum, r->WorldBounds())) continue;
            r->Collect(pass, scratch_);
        }
        // Swapping hands over the items without copying and leaves the emptied buffers in scratch_
        // for the next camera.
        pass.opaque.swap(scratch_.opaque);
        pass.transparent.swap(scratch_.transparent);

        // Solids grouped by shader, then material, then mesh, so that the
        // host changes state least and can draw runs of one mesh at once.
        // Within a material the meshes go from the smallest drawn to the
        // largest: the ground and roads come last, and the depth test spares
        // them the pixels that props already cover.
        extents_.clear();
        for (const DrawItem& item : pass.opaque) {
            if (!item.mesh) continue;
            // The length of the box's diagonal after rotation and scale: a size of (3, 4, 0) drawn
            // at double scale gives 10.
            float e = glm::length(Vector3(item.world * Vector4(item.mesh->Bounds().Size(), 0)));
            float& group = extents_[SlotOf(item.mesh)];
            group = std::max(group, e);
        }
        std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [this](const DrawItem& a, const DrawItem& b) {
            int ka = a.material ? static_cast<int>(a.material->Shader()) : 0;
            int kb = b.material ? static_cast<int>(b.material->Shader()) : 0;
            if (ka != kb) return ka < kb;
            uint32_t ma = SlotOf(a.material), mb = SlotOf(b.material);
            if (ma != mb) return ma < mb;
            uint32_t ha = SlotOf(a.mesh), hb = SlotOf(b.mesh);
            if (ha != hb) {
                // Compares each mesh's largest extent, not the item's own, so that all draws of
                // one mesh stay together. Equal extents fall back to the slot, which keeps two
                // meshes from mixing.
                float ea = extents_[ha], eb = extents_[hb];
                return ea != eb ? ea < eb : ha < hb;
            }
            return a.submesh < b.submesh;
        });
        // Blended things: sorting order first (a raised order always draws
        // above), then back to front.
        for (DrawItem& item : pass.transparent) item.viewDepth = ViewDepth(pass.view, item);
        std::stable_sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            // The material's queue is compared before sortingOrder, so a raised order lifts an
            // item only among those of the same queue. No material counts as queue 0.
            int qa = a.material ? a.material->RenderQueue() : 0, qb = b.material ? b.material->RenderQueue() : 0;
            if (qa != qb) return qa < qb;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.viewDepth > b.viewDepth;
        });
    }
    frame.passes.resize(used);

    std::vector<OverlaySource*> sources = overlays_;
    std::stable_sort(sources.begin(), sources.end(),
                     [](OverlaySource* a, OverlaySource* b) { return a->OverlayOrder() < b->OverlayOrder(); });
    // Sources append to one shared list, so the order of these calls is the order of drawing.
    for (OverlaySource* s : sources) s->CollectOverlay(frame.overlay);
}

}  // namespace Engine
