#pragma once
// The runtime's side of routines: who owns each, what it waits for, and when
// it resumes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scheduling/routine.h"

namespace Engine {

class SceneObject;

struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    Ref<SceneObject> ownerObject;
    Routine::Handle base;
    std::coroutine_handle<> resumeAt;  // the innermost awaiting frame
    Detail::WaitKind wait = Detail::WaitKind::None;
    double wakeAt = 0;
    int64_t readyFrame = 0;  // frame (or fixed step) from which it may resume
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    /// Ends every routine whose object is no longer active.
    void StopInactive();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return states_.size(); }

    /// Timed invokes by method name, on game time. They keep running while
    /// the component is disabled or its object inactive, and die with it.
    void Invoke(Component& owner, std::string_view method, float delay, float repeatRate);
    void CancelInvoke(Component& owner, std::string_view method);  // empty method: all of owner's
    bool IsInvoking(const Component& owner, std::string_view method) const;

    enum class Pass { Frame, EndOfFrame, FixedStep };
    void Run(Pass pass);

    /// The routine being resumed, for awaiters.
    static RoutineState* Current() { return current_; }

private:
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Sweep();

    void RunInvokes();
    struct Invocation {
        Ref<Component> owner;
        std::string method;
        double due = 0;
        float repeat = 0;  // 0: once
        int64_t madeInFrame = 0;
        bool cancelled = false;
    };
    std::vector<Invocation> invokes_;                    // by the order they were asked for
    std::vector<std::unique_ptr<RoutineState>> states_;  // by start order
    uint64_t nextId_ = 1;
    int64_t fixedSteps_ = 0;
    bool inEndOfFrame_ = false;
    bool dirty_ = false;
    static inline RoutineState* current_ = nullptr;
    friend struct WaitAwaiter;
};

}  // namespace Engine
