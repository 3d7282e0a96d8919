/*
 * Plays the engine's frames and carries components through creation, enabling, start, disabling
 * and destruction. Activation gathers the components of a subtree, sorts them by priority and runs
 * their callbacks. An enabled component that has not started waits in pendingStarts_ and joins the
 * per-frame lists only once its Start has run. Destroy requests are queued and carried out at the
 * end of the frame, after which the frame lists are compacted. Callbacks may disable or destroy
 * other components, so the passes work on snapshots and check each entry again before calling it.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/content/content.h"
#include "engine/engine_types.h"
#include "engine/scheduling/routine_scheduler.h"
#include "engine/storage/file_writer.h"

namespace Engine {

namespace {
int PriorityOf(const Component& c) {
    return c.Type().Priority();
}
}  // namespace

// Lower priority values come first and ties go to the lower order_. For example, (priority 0,
// order 7), (0, 3) and (-1, 9) sort as (-1, 9), (0, 3), (0, 7).
bool Runtime::ByPriority(const Component* a, const Component* b) {
    int pa = PriorityOf(*a), pb = PriorityOf(*b);
    return pa != pb ? pa < pb : a->order_ < b->order_;
}

// Components with one hook, in buckets by priority; removal leaves a hole
// that the end of the frame closes, so lists can change while they run.
struct Runtime::FrameList {
    struct Bucket {
        int priority;
        std::vector<Component*> items;
        size_t holes = 0;
    };
    std::vector<Bucket> buckets;
    // Each list needs an index of its own into frameSlots_; two lists sharing one would overwrite
    // each other's slots.
    int index;  // which of a component's frame slots this list uses
    uint32_t bit;

    // Finds or makes the bucket for a priority and keeps buckets in ascending order, which the
    // binary search relies on. An insert moves other buckets, so the returned reference is good
    // only until the next one.
    Bucket& BucketFor(int priority) {
        auto it = std::lower_bound(buckets.begin(), buckets.end(), priority,
                                   [](const Bucket& b, int p) { return b.priority < p; });
        if (it == buckets.end() || it->priority != priority) it = buckets.insert(it, Bucket{priority, {}, 0});
        return *it;
    }
    void Add(Component& c) {
        // A slot of 0 or more means already listed. This makes Add repeatable: a component that
        // re-enables itself inside Start is scheduled twice but listed once.
        if (c.frameSlots_[index] >= 0) return;
        Bucket& b = BucketFor(PriorityOf(c));
        c.frameSlots_[index] = static_cast<int32_t>(b.items.size());
        b.items.push_back(&c);
    }
    void Remove(Component& c) {
        int32_t slot = c.frameSlots_[index];
        if (slot < 0) return;
        Bucket& b = BucketFor(PriorityOf(c));
        if (slot < static_cast<int32_t>(b.items.size()) && b.items[slot] == &c) {
            // The entry is nulled, not erased, so the slots of the components behind it stay right
            // and a Run in progress keeps its place.
            b.items[slot] = nullptr;
            ++b.holes;
        }
        c.frameSlots_[index] = -1;
    }
    // Closes the holes and rewrites the slots to match: items A, null, C become A in slot 0 and C
    // in slot 1. It must not be called during a Run, which walks the same items by index.
    void Compact() {
        for (Bucket& b : buckets) {
            if (!b.holes) continue;
            size_t w = 0;
            for (Component* c : b.items) {
                if (!c) continue;
                c->frameSlots_[index] = static_cast<int32_t>(w);
                b.items[w++] = c;
            }
            b.items.resize(w);
            b.holes = 0;
        }
    }
    /// Calls fn on every listed component whose priority is in range.
    template <class F>
    void Run(int minPriority, int maxPriority, F&& fn) {
        for (size_t bi = 0; bi < buckets.size(); ++bi) {
            if (buckets[bi].priority < minPriority || buckets[bi].priority > maxPriority) continue;
            // The count is taken before any call, so a component appended to this bucket by fn
            // waits for the next Run. One removed meanwhile reads as null and is skipped.
            const size_t n = buckets[bi].items.size();
            for (size_t i = 0; i < n; ++i) {
                Component* c = buckets[bi].items[i];  // re-read: the bucket may have grown
                if (c) fn(*c);
            }
        }
    }
};

// options_ is declared before random_, so the seed is read from the member that is already filled,
// not from the parameter that was moved from.
Runtime::Runtime(Options options) : options_(std::move(options)), random_(options_.seed) {
    assert(!current_ && "one engine runs at a time");
    current_ = this;
    updates_ = std::make_unique<FrameList>(FrameList{{}, 0, kUpdate});
    lateUpdates_ = std::make_unique<FrameList>(FrameList{{}, 1, kLateUpdate});
    fixedUpdates_ = std::make_unique<FrameList>(FrameList{{}, 2, kFixedUpdate});
    routines_ = std::make_unique<RoutineScheduler>();
    writer_ = std::make_unique<FileWriter>();
    AddSystem(Phase::FrameEnd, *writer_);
    scenes_.reset(new SceneManager());
    scenes_->loader = [](Scene& scene, std::string_view name) { return ContentLibrary::Get().LoadScene(scene, name); };
    RegisterEngineTypes();
}

Runtime::~Runtime() {
    // Tear down as an unload would: every disable, then every destroy.
    std::vector<SceneObject*> roots;
    for (auto& s : scenes_->scenes_) {
        s->unloading_ = true;
        for (SceneObject* r : s->roots_) roots.push_back(r);
    }
    // All trees are disabled before any is destroyed, so OnDisabled can still reach objects under
    // other roots. The roots were copied because DestroyNow takes each one out of its scene's own
    // list.
    for (SceneObject* r : roots) DeactivateTree(*r);
    for (SceneObject* r : roots) DestroyNow(*r);
    pendingStarts_.clear();
    // The scheduler has to last until here, since DeactivateTree and DestroyNow both call it.
    routines_.reset();
    storage_.Clear();
    // Last, after every teardown write: what was handed over reaches the disk.
    RemoveSystem(*writer_);
    writer_.reset();
    scenes_.reset();
    Log::ClearListeners();
    // Cleared at the end because teardown callbacks may still go through Runtime::Current().
    current_ = nullptr;
}

// ---- frame ------------------------------------------------------------------

void Runtime::Frame(double realDelta) {
    // Headless, wall time is simulated frame by frame like the others.
    double wall = clock_.WallTime() + realDelta;
    clock_.BeginFrame(realDelta, wall);

    RunSystems(Phase::Input);
    scenes_->Advance();
    RunStarts();
    RunFixedSteps();
    RunSystems(Phase::Navigation);
    RunUpdates(false);
    RunSystems(Phase::Tweens);
    RunUpdates(true);
    routines_->Run(RoutineScheduler::Pass::Frame);
    RunSystems(Phase::Animation);
    RunLateUpdates();
    RunSystems(Phase::Camera);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    routines_->Run(RoutineScheduler::Pass::EndOfFrame);
    RunSystems(Phase::FrameEnd);
    // Removals come after every phase, so an object whose destruction was scheduled during the
    // frame still exists for its later phases.
    ProcessRemovals();
}

void Runtime::RunSystems(Phase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase && systems_[i].system) systems_[i].system->RunPhase(phase);
}

void Runtime::AddSystem(Phase phase, System& system, int order) {
    SystemEntry e{phase, order, static_cast<uint32_t>(systems_.size()), &system};
    // The upper bound places a new entry behind those of equal phase and order, so ties run in the
    // order they were added. With orders 0 and 5 present in a phase, another 0 lands between them.
    auto it = std::upper_bound(systems_.begin(), systems_.end(), e, [](const SystemEntry& a, const SystemEntry& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    systems_.insert(it, e);
}

void Runtime::RemoveSystem(System& system) {
    std::erase_if(systems_, [&](const SystemEntry& e) { return e.system == &system; });
}

void Runtime::RunStarts() {
    // Starts made pending by other starts run in this same pass.
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        // The queue is swapped out so that components enabled by a Start collect in a fresh one,
        // which the outer loop then takes as the next batch.
        batch.swap(pendingStarts_);
        for (Component* c : batch)
            if (c) c->startSlot_ = -1;
        // ByPriority dereferences its arguments, so the nulls left by Unschedule and EnsureStarted
        // must go before the sort.
        std::erase(batch, nullptr);
        std::stable_sort(batch.begin(), batch.end(), ByPriority);
        for (size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            // An earlier Start in the batch may have disabled this component or started it through
            // EnsureStarted. One disabled and enabled again is also in the new queue, and started_
            // keeps its Start from running twice.
            if (!c || c->started_ || !c->live_) continue;
            // Set before the call, so that a component re-enabling itself inside Start is
            // scheduled directly and not queued for another Start.
            c->started_ = true;
            if (c->Type().callbacks & kStart) c->Start();
            if (c->live_) Schedule(*c);
        }
    }
}

// Takes the component out of the queue before starting it, so RunStarts does not meet it again. It
// does nothing for a component that has started or is not live.
void Runtime::EnsureStarted(Component& c) {
    if (c.started_ || !c.live_) return;
    if (c.startSlot_ >= 0 && static_cast<size_t>(c.startSlot_) < pendingStarts_.size() &&
        pendingStarts_[c.startSlot_] == &c)
        pendingStarts_[c.startSlot_] = nullptr;
    c.startSlot_ = -1;
    c.started_ = true;
    if (c.Type().callbacks & kStart) c.Start();
    if (c.live_) Schedule(c);
}

void Runtime::RunFixedSteps() {
    int steps = clock_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        // The flag covers the fixed updates and the FixedStep systems, and is cleared before the
        // routines of the step run.
        clock_.SetInFixedStep(true);
        fixedUpdates_->Run(INT32_MIN, INT32_MAX, [](Component& c) { c.FixedUpdate(); });
        RunSystems(Phase::FixedStep);
        clock_.SetInFixedStep(false);
        routines_->Run(RoutineScheduler::Pass::FixedStep);
    }
}

// Splits the updates around the tweens: priorities -5 and 0 run in the pass with false, priority 1
// in the pass with true.
void Runtime::RunUpdates(bool positive) {
    if (positive) {
        updates_->Run(1, INT32_MAX, [](Component& c) { c.Update(); });
    } else {
        updates_->Run(INT32_MIN, 0, [](Component& c) { c.Update(); });
    }
}

void Runtime::RunLateUpdates() {
    lateUpdates_->Run(INT32_MIN, INT32_MAX, [](Component& c) { c.LateUpdate(); });
}

void Runtime::Schedule(Component& c) {
    uint32_t bits = c.Type().callbacks;
    if (bits & kUpdate) updates_->Add(c);
    if (bits & kLateUpdate) lateUpdates_->Add(c);
    if (bits & kFixedUpdate) fixedUpdates_->Add(c);
}

// All three lists are tried whatever the type's bits say, because a bit may have been cleared
// after the component was listed. Remove ignores a list the component is not in.
void Runtime::Unschedule(Component& c) {
    updates_->Remove(c);
    lateUpdates_->Remove(c);
    fixedUpdates_->Remove(c);
    if (c.startSlot_ >= 0) {
        if (static_cast<size_t>(c.startSlot_) < pendingStarts_.size() && pendingStarts_[c.startSlot_] == &c)
            pendingStarts_[c.startSlot_] = nullptr;
        c.startSlot_ = -1;
    }
}

// The bit is cleared for the whole type, so later Schedule calls skip the hook. Only this
// component leaves the list now; others already listed leave when their own call reaches the
// default.
void Runtime::NoteDefaultHook(Component& c, uint32_t bit) {
    c.Type().callbacks &= ~bit;
    if (bit == kUpdate) updates_->Remove(c);
    if (bit == kLateUpdate) lateUpdates_->Remove(c);
    if (bit == kFixedUpdate) fixedUpdates_->Remove(c);
}

// ---- life cycle ---------------------------------------------------------------

void Runtime::Enable(Component& c) {
    if (c.live_) return;
    // Set before the callback, so that a component disabling itself in OnEnabled passes Disable's
    // live_ check and gets its OnDisabled.
    c.live_ = true;
    c.OnEnabled();
    if (!c.live_) return;  // it disabled itself
    if (!c.started_) {
        if (c.startSlot_ < 0) {
            c.startSlot_ = static_cast<int32_t>(pendingStarts_.size());
            pendingStarts_.push_back(&c);
        }
    } else {
        Schedule(c);
    }
}

void Runtime::Disable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Unschedule(c);
    c.OnDisabled();
}

// Marks the whole subtree active before any callback runs, so callbacks see its final state. An
// object that is inactive itself ends the walk there, and its children stay inactive too.
void Runtime::CollectActivating(SceneObject& o, std::vector<Component*>& out) {
    if (o.activeInHierarchy_ || !o.activeSelf_) return;
    o.activeInHierarchy_ = true;
    for (auto& c : o.components_)
        if (!c->destroyPending_) out.push_back(c.get());
    for (Transform* child : o.GetTransform().Children()) CollectActivating(child->GetObject(), out);
}

void Runtime::ActivateRoots(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> list;
    for (SceneObject* r : roots)
        if (r->activeSelf_ && r->ParentActive()) CollectActivating(*r, list);
    std::stable_sort(list.begin(), list.end(), ByPriority);
    // Refs replace the raw pointers because a callback may destroy components further down the
    // list.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (Ref<Component>& ref : refs) {
        Component* c = ref.Get();
        // An earlier callback may have deactivated or destroyed it.
        if (!c || !c->object_->activeInHierarchy_) continue;
        // Creation happens once, even for a component that is not enabled. Creating and enabling
        // go together per component: with A at priority 0 and B at 5, A is created and enabled
        // before B is created.
        if (!c->created_) {
            c->created_ = true;
            c->OnCreated();
        }
        if (c->enabled_ && c->object_->activeInHierarchy_ && !c->destroyPending_) Enable(*c);
    }
}

void Runtime::ActivateTree(SceneObject& root) {
    ActivateRoots({&root});
}

void Runtime::ActivateComponent(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.OnCreated();
    }
    if (c.enabled_ && c.object_->activeInHierarchy_ && !c.destroyPending_) Enable(c);
}

// Clears the active flags of the subtree first and gathers only live components, parents before
// children. Unlike activation, the list is not sorted by priority.
void Runtime::CollectDeactivating(SceneObject& o, std::vector<Component*>& out) {
    if (!o.activeInHierarchy_) return;
    o.activeInHierarchy_ = false;
    for (auto& c : o.components_)
        if (c->live_) out.push_back(c.get());
    for (Transform* child : o.GetTransform().Children()) CollectDeactivating(child->GetObject(), out);
}

void Runtime::DeactivateTree(SceneObject& root) {
    std::vector<Component*> list;
    CollectDeactivating(root, list);
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (Ref<Component>& ref : refs)
        if (Component* c = ref.Get()) Disable(*c);
    routines_->StopInactive();
}

void Runtime::OnComponentEnabledChanged(Component& c) {
    // Nothing to do yet: enabled_ is read when the object is activated.
    if (!c.object_->activeInHierarchy_ || !c.created_) return;
    if (c.enabled_) {
        Enable(c);
    } else {
        Disable(c);
    }
}

// ---- removal --------------------------------------------------------------------

void Runtime::ScheduleDestroy(SceneObject& o) {
    if (o.destroyPending_) return;
    o.destroyPending_ = true;
    destroyObjects_.emplace_back(o);
}

void Runtime::ScheduleDestroy(Component& c) {
    if (&c == c.object_->transform_) {
        Log::Error("{}: a transform cannot be removed; remove the object instead", c.object_->Name());
        return;
    }
    if (c.destroyPending_) return;
    c.destroyPending_ = true;
    destroyComponents_.emplace_back(c);
}

void Runtime::ProcessRemovals() {
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out because OnDisabled and OnDestroyed may schedule more removals,
        // which the outer loop picks up in the same frame.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
    updates_->Compact();
    lateUpdates_->Compact();
    fixedUpdates_->Compact();
}

void Runtime::DestroyNow(Component& c) {
    Disable(c);
    routines_->StopAll(c);
    // Disable returns early for a component that is not live, so its list entries are dropped here
    // in any case; the lists hold raw pointers.
    Unschedule(c);
    if (c.created_) c.OnDestroyed();
    // The erase destroys the component: its object is taken first.
    SceneObject* object = c.object_;
    auto& list = object->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        list.erase(it);
        ++object->componentsVersion_;
    }
}

// Gathers components by created_, not live_, so that disabled ones also get the OnDestroyed that
// pairs with their OnCreated.
void Runtime::CollectCreated(SceneObject& o, std::vector<Component*>& out) {
    for (auto& c : o.components_)
        if (c->created_) out.push_back(c.get());
    for (Transform* child : o.GetTransform().Children()) CollectCreated(child->GetObject(), out);
}

void Runtime::UnscheduleTree(SceneObject& o) {
    for (auto& c : o.components_) Unschedule(*c);
    for (Transform* child : o.GetTransform().Children()) UnscheduleTree(child->GetObject());
}

void Runtime::DestroyNow(SceneObject& o) {
    if (o.activeInHierarchy_) DeactivateTree(o);
    std::vector<Component*> created;
    CollectCreated(o, created);
    std::vector<Ref<Component>> refs(created.begin(), created.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get()) {
            routines_->StopAll(*c);
            c->OnDestroyed();
        }
    SceneObject* target = &o;  // OnDestroyed may not remove it, but check
    // Must come before the delete, or the frame lists and pendingStarts_ would keep pointers to
    // freed components.
    UnscheduleTree(*target);
    if (Transform* p = target->transform_->parent_) {
        auto& sib = p->children_;
        sib.erase(std::find(sib.begin(), sib.end(), target->transform_));
        target->transform_->parent_ = nullptr;
    } else if (target->scene_) {
        target->scene_->RemoveRoot(*target);
    }
    delete target;
}

// ---- application ------------------------------------------------------------------

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& fn, uint32_t bit) {
    std::vector<Component*> list;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        for (auto& c : o.components_)
            if (c->live_ && (c->Type().callbacks & bit)) list.push_back(c.get());
        for (Transform* child : o.GetTransform().Children()) walk(child->GetObject());
    };
    for (auto& s : scenes_->scenes_)
        for (SceneObject* r : s->roots_) walk(*r);
    std::stable_sort(list.begin(), list.end(), ByPriority);
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get(); c && c->live_) fn(*c);
}

void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Stored before the callbacks, so IsPaused() already gives the new value inside them.
    paused_ = paused;
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); }, kApplicationPause);
}

void Runtime::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    ForEachLiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); }, kApplicationFocus);
}

void Runtime::Quit() {
    // Nothing resets this flag, so the quit hooks go out once per run. Objects stay alive until
    // the destructor.
    if (quitting_) return;
    quitting_ = true;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); }, kApplicationQuit);
}

}  // namespace Engine
