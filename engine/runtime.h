#pragma once
// Runtime: one run of the engine. It owns every scene object, the clocks,
// the random numbers, the per-run storage and the systems, and plays frames.
//
// A frame:
//  1. input  2. pending starts  3. fixed steps of 0.02 s: fixed updates, then
//  physics and trigger events  4. navigation agents, then updates of priority
//  0 and below  5. tweens and delayed calls  6. updates above priority 0
//  7. routines that are due  8. animators, late updates, cameras, layout,
//  drawing  9. end-of-frame routines, also when nothing is drawn  10. removals.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/storage.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Engine {

/// Points in a frame where systems (physics, tweens, cameras...) run.
enum class Phase {
    Input,
    FixedStep,  // after the fixed updates of each step
    Navigation,
    Tweens,
    Animation,
    Camera,  // after late updates
    Layout,
    Draw,
    FrameEnd,  // after the end-of-frame routines, before removals
    Count
};

class System {
public:
    virtual ~System() = default;
    virtual void RunPhase(Phase phase) = 0;
};

class RoutineScheduler;
class FileWriter;

class Runtime {
public:
    struct Options {
        uint64_t seed = 1;
        std::filesystem::path dataDir;     // saves and preferences; empty: none are written
        std::filesystem::path contentDir;  // baked scenes, templates and assets
        bool headless = true;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running engine; there is one at a time.
    static Runtime& Current() { return *current_; }
    static Runtime* TryCurrent() { return current_; }

    /// Plays one frame that took realDelta seconds of real time.
    void Frame(double realDelta);

    const Options& GetOptions() const { return options_; }
    Clock& GetClock() { return clock_; }
    Random& GetRandom() { return random_; }
    Storage& GetStorage() { return storage_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    /// Writes save files in the background; drained when the run ends.
    FileWriter& Writer() { return *writer_; }

    /// The run's system of type S, made and added to its phases on first use.
    template <class S>
    S& GetSystem() {
        if (S* s = storage_.Find<S>()) return *s;
        S& s = storage_.Get<S>();
        s.Attach(*this);
        return s;
    }
    void AddSystem(Phase phase, System& system, int order = 0);
    void RemoveSystem(System& system);

    // The application's state; each reaches every live component.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return paused_; }
    /// Tells every component that the application quits; then teardown.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    // Component life cycle, for the engine's own modules.
    void ActivateTree(SceneObject& root);  // created and enabled over a newly active subtree
    void ActivateRoots(const std::vector<SceneObject*>& roots);
    void ActivateComponent(Component& c);    // one added to an active object
    void DeactivateTree(SceneObject& root);  // disabled over a subtree leaving the hierarchy
    void OnComponentEnabledChanged(Component& c);
    void ScheduleDestroy(SceneObject& o);
    void ScheduleDestroy(Component& c);
    uint32_t NextOrder() { return ++orderCounter_; }
    /// Runs a live component's pending start now, for a system about to
    /// call it before the frame's own starts would have.
    void EnsureStarted(Component& c);
    /// A default hook was reached: the type does not override it.
    void NoteDefaultHook(Component& c, uint32_t bit);
    size_t ObjectCount() const { return objectCount_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class SceneLoader;

    struct FrameList;  // components with one hook, by priority
    void Enable(Component& c);
    void Disable(Component& c);
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates(bool positivePriorities);
    void RunLateUpdates();
    void RunSystems(Phase phase);
    void ProcessRemovals();
    void DestroyNow(SceneObject& o);
    void DestroyNow(Component& c);
    void Schedule(Component& c);
    void Unschedule(Component& c);
    static bool ByPriority(const Component* a, const Component* b);
    static void CollectActivating(SceneObject& o, std::vector<Component*>& out);
    static void CollectDeactivating(SceneObject& o, std::vector<Component*>& out);
    static void CollectCreated(SceneObject& o, std::vector<Component*>& out);
    void UnscheduleTree(SceneObject& o);
    void ForEachLiveComponent(const std::function<void(Component&)>& fn, uint32_t bit);

    static inline Runtime* current_ = nullptr;
    Options options_;
    Registry registry_;
    Storage storage_;
    Clock clock_;
    Random random_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<FileWriter> writer_;
    std::unique_ptr<FrameList> updates_, lateUpdates_, fixedUpdates_;
    std::vector<Component*> pendingStarts_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct SystemEntry {
        Phase phase;
        int order;
        uint32_t seq;
        System* system;
    };
    std::vector<SystemEntry> systems_;
    uint32_t orderCounter_ = 0;
    size_t objectCount_ = 0;
    bool paused_ = false, focused_ = true, quitting_ = false;
};

}  // namespace Engine
