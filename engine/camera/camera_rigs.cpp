/*
 * Composes one view per frame for the virtual camera on the rig's own object. LateUpdate calls the
 * subclass's Compose and copies the resulting pose and lens to that camera; an empty result leaves
 * it untouched. Rigs that use other virtual cameras must move them with UpdateRig before reading
 * State, usually through Driven. Timing and selection are worked out anew on each call, with only
 * the blend list carrying a clock between frames.
 */
#include "engine/camera/camera_rigs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace Engine {

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
    type.Name("Engine.CameraRig").Base<Component>();
}

CameraState CameraRig::Driven(VirtualCamera& camera, float deltaTime) {
    camera.UpdateRig(deltaTime);
    return camera.State();
}

void CameraRig::LateUpdate() {
    VirtualCamera* output = Output();
    // Composed before the output is checked, so a blend list's clock and the driven cameras
    // advance even when there is no output to place.
    std::optional<CameraState> view = Compose(Time::Delta());
    if (!output || !view) return;
    GetTransform().SetPosition(view->position);
    GetTransform().SetRotation(view->rotation);
    output->SetLens(view->lens);
}

void BlendListInstruction::Describe(TypeBuilder<BlendListInstruction>& type) {
    type.Name("Engine.BlendListInstruction");
    type.Field("camera", &BlendListInstruction::camera)
        .Field("hold", &BlendListInstruction::hold)
        .Field("blend", &BlendListInstruction::blend);
}

void BlendListCamera::Describe(TypeBuilder<BlendListCamera>& type) {
    type.Name("Engine.BlendListCamera").Base<CameraRig>();
    type.Field("instructions", &BlendListCamera::instructions_).Field("loop", &BlendListCamera::loop_);
}

std::optional<CameraState> BlendListCamera::Compose(float deltaTime) {
    const int n = static_cast<int>(instructions_.size());
    current_ = -1;
    if (n == 0) return std::nullopt;
    auto blendOf = [&](int i) {
        // The first step has nothing to blend from and a cut takes no time, so both count as 0
        // seconds.
        return i == 0 || instructions_[i].blend.IsCut() ? 0.0f : instructions_[i].blend.duration;
    };
    float total = 0;
    for (int i = 0; i < n; ++i) total += blendOf(i) + std::max(0.0f, instructions_[i].hold);
    elapsed_ += deltaTime;
    // Keeping the remainder preserves the time past the end: with a total of 6, a clock at 7 goes
    // on from 1. A total of 0 is excluded because fmod by zero gives NaN.
    if (loop_ && total > 0 && elapsed_ >= total) elapsed_ = std::fmod(elapsed_, total);

    // The step the clock stands in, and how far into its blend.
    float start = 0;
    int step = n - 1;
    float intoBlend = -1;
    for (int i = 0; i < n; ++i) {
        const float blend = blendOf(i);
        const float end = start + blend + std::max(0.0f, instructions_[i].hold);
        // Two steps, each with hold 2 and blend 2, cover 0 to 2 and 2 to 6, since the first has no
        // blend. At 3 seconds step 1 is current and intoBlend is (3 - 2) / 2 = 0.5. The last step
        // also takes all later times, which holds it when not looping.
        if (elapsed_ < end || i == n - 1) {
            step = i;
            // elapsed_ has already reached start here, so a blend of 0 fails this test and is
            // never divided by.
            if (elapsed_ < start + blend) intoBlend = (elapsed_ - start) / blend;
            break;
        }
        start = end;
    }
    current_ = step;
    VirtualCamera* to = instructions_[step].camera.Get();
    // A step without a camera leaves the output where it stands, while the clock runs on through
    // it.
    if (!to) return std::nullopt;
    CameraState view = Driven(*to, deltaTime);
    VirtualCamera* from = step > 0 ? instructions_[step - 1].camera.Get() : nullptr;
    if (intoBlend >= 0 && from)
        view = CameraState::Lerp(Driven(*from, deltaTime), view, instructions_[step].blend.Weight(intoBlend));
    return view;
}

void ClearShot::Describe(TypeBuilder<ClearShot>& type) {
    type.Name("Engine.ClearShot").Base<CameraRig>();
    type.Field("cameras", &ClearShot::cameras_).Field("obstacleMask", &ClearShot::obstacleMask_);
}

bool ClearShot::IsClear(const VirtualCamera& camera) const {
    Transform* target = camera.LookAt();
    if (!target) return true;
    RaycastHit hit;
    // The line starts at the camera's present position, so Compose has to call UpdateRig before
    // asking.
    if (!Physics::Linecast(camera.GetTransform().Position(), target->Position(), hit, obstacleMask_,
                           TriggerQuery::Ignore))
        return true;
    // The target's own volumes do not hide it.
    for (Transform* t = hit.GetTransform(); t; t = t->Parent())
        if (t == target) return true;
    return false;
}

std::optional<CameraState> ClearShot::Compose(float deltaTime) {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : cameras_) {
        VirtualCamera* c = ref.Get();
        if (!c) continue;
        // Cameras that lose are moved as well, so each is already up to date on the frame it gets
        // chosen.
        c->UpdateRig(deltaTime);
        // The strict comparison keeps the earlier of two equal priorities. Checking priority first
        // also spares the linecast for cameras that could not win.
        if ((!best || c->Priority() > best->Priority()) && IsClear(*c)) best = c;
    }
    live_ = best;
    if (!best) return std::nullopt;
    return best->State();
}

void CameraOrbit::Describe(TypeBuilder<CameraOrbit>& type) {
    type.Name("Engine.CameraOrbit");
    type.Field("height", &CameraOrbit::height).Field("radius", &CameraOrbit::radius);
}

void FreeLook::Describe(TypeBuilder<FreeLook>& type) {
    type.Name("Engine.FreeLook").Base<CameraRig>();
    type.Field("follow", &FreeLook::follow_)
        .Field("lowOrbit", &FreeLook::lowOrbit_)
        .Field("highOrbit", &FreeLook::highOrbit_)
        .Field("xAxis", &FreeLook::xAxis_)
        .Field("yAxis", &FreeLook::yAxis_);
}

void FreeLook::SetAxes(float x, float y) {
    // fmod keeps the sign of x, so negative remainders need a full turn added: 725 becomes 5, and
    // -30 becomes 330.
    x = std::fmod(x, 360.0f);
    xAxis_ = x < 0 ? x + 360 : x;
    yAxis_ = std::clamp(y, 0.0f, 1.0f);
}

std::optional<CameraState> FreeLook::Compose(float) {
    Transform* target = follow_.Get();
    VirtualCamera* output = Output();
    if (!target || !output) return std::nullopt;
    // The axis is also a reflected field, which can be set without passing through SetAxes, so it
    // is clamped again. With the default orbits, 0.5 gives height 3.25 and radius 4.
    const float y = std::clamp(yAxis_, 0.0f, 1.0f);
    const float height = Maths::Lerp(lowOrbit_.height, highOrbit_.height, y);
    const float radius = Maths::Lerp(lowOrbit_.radius, highOrbit_.radius, y);
    CameraState view;
    view.position = target->Position() + Maths::AngleAxis(xAxis_, {0, 1, 0}) * Vector3{0, height, -radius};
    const Vector3 direction = target->Position() - view.position;
    // With the camera exactly on the target there is no direction to look along, so the present
    // rotation is kept.
    view.rotation = Maths::Magnitude(direction) > 0 ? Maths::LookRotation(direction) : GetTransform().Rotation();
    // LateUpdate writes the lens back to the output, so passing on its own lens leaves it
    // unchanged.
    view.lens = output->GetLens();
    return view;
}

void MixingCamera::Describe(TypeBuilder<MixingCamera>& type) {
    type.Name("Engine.MixingCamera").Base<CameraRig>();
    type.Field("cameras", &MixingCamera::cameras_).Field("weights", &MixingCamera::weights_);
}

std::optional<CameraState> MixingCamera::Compose(float deltaTime) {
    // A running mix: each camera pulls the view toward itself by its share of
    // the weight seen so far, which gives the weighted mean of positions.
    std::optional<CameraState> view;
    float seen = 0;
    for (size_t i = 0; i < cameras_.size(); ++i) {
        VirtualCamera* c = cameras_[i].Get();
        const float weight = i < weights_.size() ? weights_[i] : 0.0f;
        // Written as a negated test so that a NaN weight is skipped too. Every weight that gets
        // through is positive, so seen is above 0 when it divides.
        if (!c || !(weight > 0)) continue;
        const CameraState state = Driven(*c, deltaTime);
        seen += weight;
        // Positions 0, 4 and 10 with weights 1, 1 and 2 go from 0 to 2 (share 1/2), then to 6
        // (share 2/4), which is (0 + 4 + 20) / 4.
        view = view ? CameraState::Lerp(*view, state, weight / seen) : state;
    }
    return view;
}

void StateCamera::Describe(TypeBuilder<StateCamera>& type) {
    type.Name("Engine.StateCamera");
    type.Field("state", &StateCamera::state).Field("camera", &StateCamera::camera);
}

void StateDrivenCamera::Describe(TypeBuilder<StateDrivenCamera>& type) {
    type.Name("Engine.StateDrivenCamera").Base<CameraRig>();
    type.Field("animatedTarget", &StateDrivenCamera::animatedTarget_).Field("states", &StateDrivenCamera::states_);
}

std::optional<CameraState> StateDrivenCamera::Compose(float deltaTime) {
    if (states_.empty()) return std::nullopt;
    VirtualCamera* chosen = states_.front().camera.Get();
    if (Animator* animator = animatedTarget_.Get()) {
        const AnimatorStateInfo info = animator->GetCurrentStateInfo();
        for (const StateCamera& s : states_)
            if (info.IsName(s.state)) {
                // The first entry with the state's name wins. If its camera is empty the output
                // stays put; the first listed camera serves only when no name matches.
                chosen = s.camera.Get();
                break;
            }
    }
    if (!chosen) return std::nullopt;
    return Driven(*chosen, deltaTime);
}

}  // namespace Engine
