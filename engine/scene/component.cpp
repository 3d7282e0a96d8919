/*
 * Forwards a component's requests to the running Runtime and its routine scheduler, so most calls
 * need a current engine. The component itself keeps only flags; the runtime decides which
 * callbacks follow from a change. The default hooks report themselves, which is how unused hooks
 * drop out of the frame.
 */
#include "engine/scene/component.h"

#include "engine/runtime.h"
#include "engine/scheduling/routine_scheduler.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Name("Engine.Component");
    type.Field("enabled", &Component::enabled_);
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    // The two can differ: SetEnabled clears enabled_ first, and live_ follows when the runtime
    // disables the component.
    return enabled_ && live_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // A component without an object, or on a template, only stores the flag, and no callback runs.
    if (object_ && !object_->IsTemplate()) Runtime::Current().OnComponentEnabledChanged(*this);
}

void Component::Destroy() {
    Runtime::Current().ScheduleDestroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    Runtime::Current().Routines().Stop(handle);
    handle = {};
}

void Component::Invoke(std::string_view method, float delay) {
    Runtime::Current().Routines().Invoke(*this, method, delay, 0);
}
void Component::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // Zero is refused because Invoke passes a rate of 0 to the scheduler for a single call.
    if (repeatRate <= 0) {
        Log::Error("{}: InvokeRepeating needs a repeat rate above 0", object_->Name());
        return;
    }
    Runtime::Current().Routines().Invoke(*this, method, delay, repeatRate);
}
void Component::CancelInvoke(std::string_view method) {
    Runtime::Current().Routines().CancelInvoke(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return Runtime::Current().Routines().IsInvoking(*this, method);
}

// Default hooks: reaching one tells the runtime that this type has no such
// hook, so it stops calling it for every component of the type.
void Component::Start() {
    Runtime::Current().NoteDefaultHook(*this, kStart);
}
void Component::Update() {
    // An override must not call this version: that would clear the type's kUpdate bit and take the
    // component off the update list. The same holds for the other hooks here.
    Runtime::Current().NoteDefaultHook(*this, kUpdate);
}
void Component::LateUpdate() {
    Runtime::Current().NoteDefaultHook(*this, kLateUpdate);
}
void Component::FixedUpdate() {
    Runtime::Current().NoteDefaultHook(*this, kFixedUpdate);
}
void Component::OnTriggerEnter(Collider&) {
    Runtime::Current().NoteDefaultHook(*this, kTriggerEnter);
}
void Component::OnTriggerStay(Collider&) {
    Runtime::Current().NoteDefaultHook(*this, kTriggerStay);
}
void Component::OnTriggerExit(Collider&) {
    Runtime::Current().NoteDefaultHook(*this, kTriggerExit);
}
void Component::OnApplicationPause(bool) {
    Runtime::Current().NoteDefaultHook(*this, kApplicationPause);
}
void Component::OnApplicationFocus(bool) {
    Runtime::Current().NoteDefaultHook(*this, kApplicationFocus);
}
void Component::OnApplicationQuit() {
    Runtime::Current().NoteDefaultHook(*this, kApplicationQuit);
}

}  // namespace Engine
