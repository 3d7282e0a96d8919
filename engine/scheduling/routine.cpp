/*
 * Resumes routines and makes timed method calls, driven by the passes given to Run. Start runs a
 * routine to its first wait, where WaitAwaiter notes in the current RoutineState what it waits for
 * and which frame to resume; Run later tests that note and resumes it. One state serves a whole
 * chain of awaited routines. Finish destroys the coroutine at once but leaves its state listed
 * until Sweep, so that loops over the list stay valid.
 */
#include "engine/scheduling/routine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime.h"
#include "engine/scheduling/routine_scheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A routine that another awaited hands control back to it.
    if (auto parent = h.promise().parent) return parent;
    // With no parent, control returns to Resume, which then finds the base done and finishes the
    // state.
    return std::noop_coroutine();
}

// The exception stops here: the routine still reaches its final suspend, so one that awaits it
// carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("A routine ended with an exception");
    }
}

// Returning the child's handle starts it in place of the caller. The parent noted here is what
// FinalAwaiter resumes when the child ends.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().parent = awaiting;
    handle_.promise().state = RoutineScheduler::Current();
    return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) const {
    RoutineState* s = RoutineScheduler::Current();
    if (!s) {
        Log::Error("A routine waited outside the scheduler; start it with StartRoutine");
        return;
    }
    Runtime& rt = Runtime::Current();
    const Clock& clock = rt.GetClock();
    // This is the frame that waits, perhaps a child deep in the chain, so resuming goes straight
    // to it and not through the base.
    s->resumeAt = h;
    s->wait = kind;
    s->condition = condition;
    // The earliest frame for waits on time or a condition too: Seconds(0) in frame 10 resumes in
    // frame 11.
    s->readyFrame = clock.FrameCount() + 1;
    switch (kind) {
        case Detail::WaitKind::GameTime: s->wakeAt = clock.TimeExact() + amount; break;
        case Detail::WaitKind::UnscaledTime: s->wakeAt = static_cast<double>(clock.UnscaledTime()) + amount; break;
        case Detail::WaitKind::EndOfFrame:
            // Asked for in frame 10 before the end-of-frame pass, the wait ends in frame 10; asked
            // for during that pass, in frame 11.
            if (!rt.Routines().inEndOfFrame_) s->readyFrame = clock.FrameCount();
            break;
        // Counts fixed steps, not frames: after 7 steps it becomes 8, which Run reaches by
        // counting the step before it tests the waits.
        case Detail::WaitKind::FixedStep: s->readyFrame = rt.Routines().fixedSteps_ + 1; break;
        default: break;
    }
}

// Finish clears base, so this destroys just the frames of routines that have not ended.
RoutineScheduler::~RoutineScheduler() {
    for (auto& s : states_)
        if (s->base) s->base.destroy();
}

// Gives an empty handle when the object is inactive or a template; the routine argument then
// destroys its coroutine without running it.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.GetObject().ActiveInHierarchy() || owner.GetObject().IsTemplate()) return {};
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.id = nextId_++;
    s.owner = Ref<Component>(owner);
    s.ownerObject = Ref<SceneObject>(owner.GetObject());
    s.base = h;
    s.resumeAt = h;
    h.promise().state = &s;
    // The list holds pointers, so s stays valid when the routine starts others and the list grows.
    states_.push_back(std::move(state));
    RoutineHandle handle{s.id};
    Resume(s);  // runs at once to its first wait
    return handle;
}

// Calls nest when a routine starts another, hence the saved previous state. The wait is cleared
// first: if it is still None afterwards, no awaiter asked to be resumed, and the routine is
// finished.
void RoutineScheduler::Resume(RoutineState& s) {
    RoutineState* previous = current_;
    current_ = &s;
    s.running = true;
    s.wait = Detail::WaitKind::None;
    s.resumeAt.resume();
    s.running = false;
    current_ = previous;
    if (s.base.done() || s.stopped || s.wait == Detail::WaitKind::None) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.finished) return;
    s.finished = true;
    s.condition = nullptr;
    dirty_ = true;
    if (s.base) {
        // Destroying the outermost frame also ends every routine it awaits.
        Routine::Handle h = s.base;
        // Cleared, with finished already set, before the frame goes, so a destructor in it that
        // stops this routine finds nothing left to do.
        s.base = {};
        h.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : states_) {
        if (s->id != handle.id) continue;
        if (s->finished) return;
        // A running coroutine must not be destroyed under its own feet; Resume sees the flag once
        // it suspends.
        if (s->running) {
            s->stopped = true;  // it runs on to its next wait, then ends
        } else {
            Finish(*s);
        }
        return;
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    Ref<Component> o(owner);
    for (auto& s : states_) {
        if (s->finished || s->owner != o) continue;
        if (s->running) {
            s->stopped = true;
        } else {
            Finish(*s);
        }
    }
}

// Goes by the object being active and the component still existing; whether the component is
// enabled plays no part.
void RoutineScheduler::StopInactive() {
    for (auto& s : states_) {
        if (s->finished) continue;
        SceneObject* o = s->ownerObject.Get();
        if (o && o->ActiveInHierarchy() && s->owner) continue;
        if (s->running) {
            s->stopped = true;
        } else {
            Finish(*s);
        }
    }
}

// A swept routine is no longer listed and gives false, just like a finished one.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& s : states_)
        if (s->id == handle.id) return !s->finished;
    return false;
}

// Only methods without arguments qualify; otherwise it logs and queues nothing. Negative delays
// and repeat rates count as zero.
void RoutineScheduler::Invoke(Component& owner, std::string_view method, float delay, float repeatRate) {
    const MethodInfo* m = owner.Type().FindMethod(method);
    if (!m || m->argCount != 0) {
        Log::Error("{}: {} has no method {} to invoke", owner.GetObject().Name(), owner.Type().fullName, method);
        return;
    }
    const Clock& clock = Runtime::Current().GetClock();
    Invocation inv;
    inv.owner = Ref<Component>(owner);
    inv.method = method;
    inv.due = clock.TimeExact() + std::max(0.0f, delay);
    inv.repeat = std::max(0.0f, repeatRate);
    inv.madeInFrame = clock.FrameCount();
    invokes_.push_back(std::move(inv));
}

// Only marks the entries, since the caller may itself be running from RunInvokes, which walks the
// list by index and erases them at its end.
void RoutineScheduler::CancelInvoke(Component& owner, std::string_view method) {
    Ref<Component> o(owner);
    for (auto& inv : invokes_)
        if (inv.owner == o && (method.empty() || inv.method == method)) inv.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view method) const {
    Ref<Component> o(const_cast<Component&>(owner));
    for (auto& inv : invokes_)
        if (!inv.cancelled && inv.owner == o && (method.empty() || inv.method == method)) return true;
    return false;
}

void RoutineScheduler::RunInvokes() {
    if (invokes_.empty()) return;
    const Clock& clock = Runtime::Current().GetClock();
    // Invokes added by the calls below lie past this count and wait for a later run.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
        // Re-read each time: a call may ask for more invokes.
        if (invokes_[i].cancelled || clock.FrameCount() <= invokes_[i].madeInFrame ||
            clock.TimeExact() < invokes_[i].due)
            continue;
        Component* c = invokes_[i].owner.Get();
        if (!c) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].repeat > 0) {
            // Steps from the due time, not from now, so lateness does not add up: due 2.0, repeat
            // 0.5 and run at 2.1 gives 2.5. After a long frame, missed calls are made up one per
            // run.
            invokes_[i].due += invokes_[i].repeat;
        } else {
            // Marked before the call, so IsInvoking no longer counts this entry from inside the
            // method, and a new request there is kept.
            invokes_[i].cancelled = true;
        }
        std::string method = invokes_[i].method;
        if (const MethodInfo* m = c->Type().FindMethod(method))
            m->invoke(static_cast<void*>(static_cast<Entity*>(c)), nullptr);
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled || !inv.owner; });
}

void RoutineScheduler::Run(Pass pass) {
    Runtime& rt = Runtime::Current();
    if (pass == Pass::Frame) RunInvokes();
    const Clock& clock = rt.GetClock();
    const int64_t frame = clock.FrameCount();
    if (pass == Pass::FixedStep) ++fixedSteps_;
    inEndOfFrame_ = pass == Pass::EndOfFrame;
    // Taken after the invokes have run. Routines started during the loop have already run to their
    // first wait and are not visited in this pass.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.finished || s.running) continue;
        bool ready = false;
        switch (s.wait) {
            case Detail::WaitKind::Frame: ready = pass == Pass::Frame && frame >= s.readyFrame; break;
            case Detail::WaitKind::GameTime:
                ready = pass == Pass::Frame && frame >= s.readyFrame && clock.TimeExact() >= s.wakeAt;
                break;
            case Detail::WaitKind::UnscaledTime:
                ready = pass == Pass::Frame && frame >= s.readyFrame &&
                        static_cast<double>(clock.UnscaledTime()) >= s.wakeAt;
                break;
            case Detail::WaitKind::Condition:
                ready = pass == Pass::Frame && frame >= s.readyFrame && (!s.condition || s.condition());
                break;
            case Detail::WaitKind::EndOfFrame: ready = pass == Pass::EndOfFrame && frame >= s.readyFrame; break;
            case Detail::WaitKind::FixedStep: ready = pass == Pass::FixedStep && fixedSteps_ >= s.readyFrame; break;
            default: break;
        }
        if (ready && !s.finished) Resume(*states_[i]);
    }
    inEndOfFrame_ = false;
    Sweep();
}

// If a routine is on the stack, an outer Run may be partway through the list, and erasing would
// shift its indexes. The dirty flag then stays set for a later sweep.
void RoutineScheduler::Sweep() {
    if (!dirty_ || current_) return;  // never while a routine is on the stack
    dirty_ = false;
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
}

}  // namespace Engine
