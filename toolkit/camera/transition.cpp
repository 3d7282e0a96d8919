/*
 * Carries out one switch between two managed cameras. Play hands the blend settings to the brain,
 * swaps the cameras' activation and priority, and starts a routine on the manager that only keeps
 * time: it tracks progression and invokes the callback, while the brain does the blending. Kill
 * stops that routine; UpdateDuration works on the brain's blend.
 */
#include "toolkit/camera/transition.h"

#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/scheduling/routine.h"
#include "toolkit/camera/camera_manager.h"
#include "toolkit/camera/managed_camera.h"

namespace BriskTools::CameraManager {

namespace {
constexpr int kLivePriority = 1;
constexpr int kIdlePriority = -1;
}  // namespace

void Transition::Describe(Engine::TypeBuilder<Transition>& type) {
    Engine::DescribeEnum<UpdateDurationTypes>({{"Both", UpdateDurationTypes::Both},
                                               {"Shorter", UpdateDurationTypes::Shorter},
                                               {"Longer", UpdateDurationTypes::Longer}});
    Engine::TypeOf<Engine::CameraBlend>();  // describes the blend styles
    type.Name("BriskTools.CameraManager.Transition").Base<Engine::Asset>();
    type.Field("duration", &Transition::duration).Field("style", &Transition::style).Field("curve", &Transition::curve);
}

ManagedCamera* Transition::ManagedCameraOut() const {
    return managedCameraOut.Get();
}
ManagedCamera* Transition::ManagedCameraIn() const {
    return managedCameraIn.Get();
}

Transition& Transition::Create(float duration, Engine::BlendStyle style) {
    Transition& t = Engine::Asset::Make<Transition>("Transition");
    t.duration = duration;
    t.style = style;
    return t;
}

Transition& Transition::Create(float duration, const Engine::AnimationCurve& curve) {
    Transition& t = Create(duration, Engine::BlendStyle::Custom);
    t.curve = curve;
    return t;
}

void Transition::Play(ManagedCamera* out, ManagedCamera* in, Action onEnd) {
    managedCameraOut = out;
    managedCameraIn = in;
    callback = onEnd;
    progression = 0;

    CameraManager* manager = CameraManager::Instance();
    if (Engine::CameraBrain* brain = manager ? manager->GetCameraBrain() : nullptr) {
        // Set before the priorities change below, so that the switch they bring about finds the
        // new settings. Starting from the current default keeps any other settings it has.
        Engine::CameraBlend blend = brain->DefaultBlend();
        blend.duration = duration;
        blend.style = style;
        blend.curve = curve;
        brain->SetDefaultBlend(blend);
    }
    if (out) {
        out->Deactivate();
        if (Engine::VirtualCamera* v = out->GetVirtualCamera()) v->SetPriority(kIdlePriority);
    }
    if (in) {
        in->Activate(false);
        if (Engine::VirtualCamera* v = in->GetVirtualCamera()) v->SetPriority(kLivePriority);
    }
    if (out && in && manager) {
        _routineOwner = manager;
        Engine::Ref<Transition> self = this;
        Engine::RoutineHandle handle = manager->StartRoutine(CallbackEndCameraBlend(self, duration, callback));
        // A blend of no length calls back at once, and that call may have
        // started another switch that discarded this copy.
        if (Transition* t = self.Get()) t->_routine = handle;
    } else {
        // The first camera of a scene shows at once.
        progression = 1;
        // A local copy, since the callback may discard this object while it runs.
        Action call = callback;
        call.Invoke();
    }
}

// The parameters are copied into the coroutine frame, so it does not depend on the transition's
// lifetime.
Engine::Routine Transition::CallbackEndCameraBlend(Engine::Ref<Transition> self, float duration, Action callback) {
    const float start = Engine::Time::Unscaled();
    // With a duration of 0 the loop is never entered, so nothing is divided by zero and the
    // callback runs without waiting a frame.
    while (Engine::Time::Unscaled() - start < duration) {
        if (Transition* t = self.Get()) t->progression = (Engine::Time::Unscaled() - start) / duration;
        co_await Engine::NextFrame();
    }
    // Set before the callback, so that a Kill from inside it returns at once instead of stopping
    // the routine that is running.
    if (Transition* t = self.Get()) t->progression = 1;
    callback.Invoke();
}

void Transition::Kill(bool withCallback) {
    if (progression >= 1) return;
    if (Engine::Component* owner = _routineOwner.Get()) owner->StopRoutine(_routine);
    // Called once at most; it may start another switch that discards this copy.
    Action call = std::exchange(callback, Action{});
    if (withCallback) call.Invoke();
}

void Transition::UpdateDuration(float newDuration, UpdateDurationTypes type) {
    CameraManager* manager = CameraManager::Existing();
    Engine::CameraBrain* brain = manager ? manager->GetCameraBrain() : nullptr;
    if (!brain) return;
    std::optional<Engine::BlendProgress> blend = brain->ActiveBlend();
    if (!blend || blend->IsComplete()) return;
    // For a 2 s blend at 0.5 s, 1.5 s remain: a newDuration of 1 is applied for Shorter and Both
    // and ignored for Longer.
    const float remaining = blend->duration - blend->timeInBlend;
    if (type == UpdateDurationTypes::Longer && remaining > newDuration) return;
    if (type == UpdateDurationTypes::Shorter && remaining < newDuration) return;
    // Keeps the fraction already blended, so the view does not jump: 0.5 of 2 s becomes 0.25 of 1
    // s. The old duration has to be read before the next line replaces it.
    blend->timeInBlend = blend->timeInBlend / blend->duration * newDuration;
    blend->duration = newDuration;
    // The blend was changed in a local value, so it has to be handed back to the brain.
    brain->SetActiveBlend(*blend);
}

}  // namespace BriskTools::CameraManager
