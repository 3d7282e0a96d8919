/*
 * Drives the real camera from the virtual camera that CameraSystem hands to UpdateBrain.
 * UpdateBrain advances the running blend, starts or drops one when the target changes, then has
 * CurrentView mix the two states and Write apply the result. The last written view stays in
 * output_, where a new blend starts if it interrupts another or its source was removed. Events go
 * out last, so handlers find the pose already written.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Name("Engine.CameraBrain").Base<Component>();
    type.Field("defaultBlend", &CameraBrain::defaultBlend_)
        .Field("customBlends", &CameraBrain::customBlends_)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale_);
}

Camera* CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::OnEnabled() {
    CameraSystem::Get().Add(*this);
}
void CameraBrain::OnDisabled() {
    if (CameraSystem* s = CameraSystem::Find()) s->Remove(*this);
}

// Separate passes make the more specific entry win wherever it stands in the list: one naming both
// cameras beats an earlier one naming only the target. Within a pass the first match wins. A null
// camera matches no name.
CameraBlend CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
    const std::string* fromName = from ? &from->GetObject().Name() : nullptr;
    const std::string* toName = to ? &to->GetObject().Name() : nullptr;
    auto names = [](const std::string& pattern, const std::string* name) {
        return name && !pattern.empty() && pattern == *name;
    };
    for (const CustomBlend& b : customBlends_)
        if (names(b.from, fromName) && names(b.to, toName)) return b.blend;
    for (const CustomBlend& b : customBlends_)
        if (b.from.empty() && names(b.to, toName)) return b.blend;
    for (const CustomBlend& b : customBlends_)
        if (names(b.from, fromName) && b.to.empty()) return b.blend;
    return defaultBlend_;
}

std::optional<BlendProgress> CameraBrain::ActiveBlend() const {
    if (!blend_) return std::nullopt;
    return BlendProgress{blend_->from, active_, blend_->time, blend_->blend.duration};
}

void CameraBrain::SetActiveBlend(const BlendProgress& progress) {
    if (!blend_) return;
    blend_->time = progress.timeInBlend < 0 ? 0 : progress.timeInBlend;
    // Changes the running blend's own copy, not the configured blend. If the time now reaches the
    // duration, the next UpdateBrain ends the blend.
    blend_->blend.duration = progress.duration;
}

CameraState CameraBrain::CurrentView() const {
    VirtualCamera* to = active_.Get();
    if (!to) return output_;
    CameraState target = to->State();
    if (!blend_) return target;
    float weight = blend_->blend.Weight(blend_->time / blend_->blend.duration);
    return CameraState::Lerp(blend_->fromState, target, weight);
}

void CameraBrain::UpdateBrain(VirtualCamera* best) {
    float dt = ignoreTimeScale_ ? Time::UnscaledDelta() : Time::Delta();
    if (blend_) {
        blend_->time += dt;
        if (blend_->time >= blend_->blend.duration) blend_.reset();
    }
    // A shown source is followed; once hidden it holds its last state.
    if (blend_)
        if (VirtualCamera* from = blend_->from.Get(); from && from->IsLive()) blend_->fromState = from->State();

    VirtualCamera* previous = active_.Get();
    if (best != previous) {
        // A removed camera leaves the reference set although Get() gives null, so its successor
        // still blends in. Only a reference never set, or reset below, makes the next camera
        // appear at once.
        bool hadCamera = !active_.IsUnset();
        if (best && hadCamera) {
            CameraBlend blend = BlendBetween(previous, best);
            if (blend.IsCut()) {
                blend_.reset();
            } else {
                Blend b;
                b.blend = blend;
                // b.from stays empty on this path, so fromState is held still for the whole blend.
                if (blend_ || !previous) {
                    b.fromState = output_;  // the view as it stands, mid-blend or left by a removed camera
                } else {
                    b.from = previous;
                    b.fromState = previous->State();
                }
                blend_ = b;
            }
        } else {
            blend_.reset();
        }
        if (best) {
            active_ = best;
        } else {
            // With nothing active, Write is skipped and the real camera keeps its last pose and
            // lens.
            active_.Reset();
        }
    }
    if (active_.Get()) Write(CurrentView());
    if (best != previous) ActiveCameraChanged.Invoke(best, previous);
    CameraUpdated.Invoke(this);
}

void CameraBrain::Write(const CameraState& state) {
    // Kept without the dutch roll, which is applied only to the transform; a blend starting from
    // output_ would otherwise roll twice.
    output_ = state;
    Quaternion roll = Maths::AngleAxis(state.lens.dutch, Maths::Forward);
    GetTransform().SetPositionAndRotation(state.position, state.rotation * roll);
    if (Camera* camera = OutputCamera()) {
        camera->SetFieldOfView(state.lens.fieldOfView);
        camera->SetOrthographicSize(state.lens.orthographicSize);
        camera->SetNearClip(state.lens.nearClip);
        camera->SetFarClip(state.lens.farClip);
    }
}

}  // namespace Engine
