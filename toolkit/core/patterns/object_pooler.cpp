/*
 * Lends out copies of source objects and takes them back for reuse, moving each copy between the
 * idle and inUse lists of its source's pool. Take gets the pool from PoolOf, draws from the front
 * of idle or calls MakeCopy, and the immediate Destroy makes the reverse move. The delayed Destroy
 * starts ReleaseLater on the host and notes it in pending; that routine ends in the immediate
 * Destroy.
 */
#include "toolkit/core/patterns/object_pooler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scheduling/routine_scheduler.h"

namespace BriskTools::Core::DesignPatterns {

namespace {
constexpr const char* kHostName = "DizuDodiz (Singleton)";
}

void ObjectPooler::Describe(Engine::TypeBuilder<ObjectPooler>& type) {
    type.Name("BriskTools.Core.DesignPatterns.ObjectPooler").Base<Engine::Component>();
}

// Looked up anew on each call, so the pools are those of the current runtime.
ObjectPooler::State& ObjectPooler::GetState() {
    return Engine::Runtime::Current().GetStorage().Get<State>();
}

// Tries the cached reference, then a host already in a scene, and creates one only when both fail.
// A host that has gone is thus replaced on the next call.
ObjectPooler& ObjectPooler::Instance() {
    State& s = GetState();
    if (ObjectPooler* host = s.instance.Get()) return *host;
    Engine::Runtime& rt = Engine::Runtime::Current();
    ObjectPooler* host = rt.Scenes().FindObjectOfType<ObjectPooler>();
    if (!host) host = &Engine::SceneObject::Create(kHostName).AddComponent<ObjectPooler>();
    s.instance = host;
    rt.Scenes().MarkPersistent(host->GetObject());
    return *host;
}

void ObjectPooler::Purge(Pool& pool) {
    std::erase_if(pool.idle, [](const ObjectRef& r) { return !r; });
    std::erase_if(pool.inUse, [](const ObjectRef& r) { return !r; });
}

ObjectPooler::Pool& ObjectPooler::PoolOf(Engine::SceneObject& source) {
    State& s = GetState();
    ObjectRef key(&source);
    auto it = s.pools.find(key);
    if (it != s.pools.end()) {
        Purge(it->second);
        return it->second;
    }
    // Map entries do not move, so this reference stays valid while other pools are added. The key
    // enters pools and order together and is removed from neither, which lets other methods index
    // pools with a key from order without inserting an empty pool.
    Pool& pool = s.pools[key];
    pool.sourceName = source.Name();
    Engine::SceneObject& container = Engine::SceneObject::Create(source.Name(), &Instance().GetTransform());
    pool.container = &container;
    s.order.push_back(key);
    return pool;
}

Engine::SceneObject& ObjectPooler::MakeCopy(Engine::SceneObject& source, Pool& pool) {
    Engine::SceneObject* container = pool.container.Get();
    if (!container) {  // the host was removed: start a new container under the current one
        container = &Engine::SceneObject::Create(pool.sourceName, &Instance().GetTransform());
        pool.container = container;
    }
    Engine::SceneObject& copy = Engine::Instantiate(source, &container->GetTransform());
    // The new copy is in neither list yet, hence the 1: with two idle and one in use, the
    // container's name starts with [4].
    size_t n = pool.idle.size() + pool.inUse.size() + 1;
    container->SetName("[" + std::to_string(n) + "] " + source.Name());
    copy.SetActive(false);
    return copy;
}

Engine::SceneObject& ObjectPooler::Take(Engine::SceneObject& source, const Engine::Vector3& position,
                                        const Engine::Quaternion& rotation, Engine::Transform* parent) {
    Pool& pool = PoolOf(source);
    Engine::SceneObject* copy = nullptr;
    // The copy returned longest ago goes out first. Entries that are dead or about to be destroyed
    // are dropped on the way.
    while (!copy && !pool.idle.empty()) {
        copy = pool.idle.front().Get();
        pool.idle.pop_front();
        if (copy && copy->IsDestroyPending()) copy = nullptr;
    }
    if (!copy) copy = &MakeCopy(source, pool);
    pool.inUse.push_back(copy);
    // Pose and parent are set while the copy is still inactive, so it is switched on already in
    // place.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    copy->GetTransform().SetParent(parent, true);
    copy->SetActive(true);
    return *copy;
}

void ObjectPooler::Destroy(Engine::SceneObject* copy) {
    if (!copy || copy->IsDestroyPending()) {
        Engine::Log::Error("The object you want to destroy is null");
        return;
    }
    State& s = GetState();
    ObjectRef ref(copy);
    // A delayed return still waiting is cancelled first. Otherwise a copy due back at 5 seconds,
    // returned at 2 and lent out again at 3, would be taken from its new user at 5.
    if (auto p = s.pending.find(ref); p != s.pending.end()) {
        Engine::RoutineHandle handle = p->second;
        s.pending.erase(p);
        if (ObjectPooler* host = s.instance.Get()) host->StopRoutine(handle);
    }
    // Dead entries never match a live copy, so the search needs no purge first.
    for (const ObjectRef& key : s.order) {
        Pool& pool = s.pools[key];
        auto it = std::find(pool.inUse.begin(), pool.inUse.end(), ref);
        if (it == pool.inUse.end()) continue;
        pool.inUse.erase(it);
        pool.idle.push_back(ref);
        copy->SetActive(false);
        // With the container gone, the copy still becomes idle but keeps the parent it had.
        if (Engine::SceneObject* container = pool.container.Get())
            copy->GetTransform().SetParent(&container->GetTransform(), true);
        return;
    }
    // A copy already idle is back in its pool: a second return changes nothing.
    for (auto& [key, pool] : s.pools)
        if (std::find(pool.idle.begin(), pool.idle.end(), ref) != pool.idle.end()) return;
    Engine::Log::Error("{} ({}) prefab not found, destroying", copy->Name(), "SceneObject");
    copy->Destroy();
}

// The reference is passed by value, so the coroutine holds its own through the wait; it is
// resolved again afterwards because the object may have died meanwhile.
Engine::Routine ObjectPooler::ReleaseLater(ObjectRef copy, float delay) {
    co_await Engine::Seconds(delay);
    State& s = GetState();
    // Erased before the call below, or Destroy would find the entry and stop the very routine it
    // is called from.
    s.pending.erase(copy);
    if (Engine::SceneObject* o = copy.Get()) Destroy(o);
}

void ObjectPooler::Destroy(Engine::SceneObject* copy, float delay) {
    if (!copy || copy->IsDestroyPending()) {
        Engine::Log::Error("The object you want to destroy is null");
        return;
    }
    State& s = GetState();
    ObjectRef ref(copy);
    ObjectPooler& host = Instance();
    // One pending return a copy: a later request replaces the earlier.
    if (auto p = s.pending.find(ref); p != s.pending.end()) {
        Engine::RoutineHandle old = p->second;
        s.pending.erase(p);
        host.StopRoutine(old);
    }
    Engine::RoutineHandle handle = host.StartRoutine(host.ReleaseLater(ref, delay));
    // A routine that has already finished has done its erase, so recording it now would leave an
    // entry for a return already made.
    if (Engine::Runtime::Current().Routines().IsRunning(handle)) s.pending[ref] = handle;
}

// Only fills a pool that does not exist yet: a size of 5 followed by 8 leaves 5 copies. A size of
// 0 or less makes an empty pool, which also blocks later calls.
void ObjectPooler::SetPoolSize(Engine::SceneObject& source, int size) {
    State& s = GetState();
    if (s.pools.count(ObjectRef(&source))) return;
    Pool& pool = PoolOf(source);
    for (int i = 0; i < size; ++i) pool.idle.push_back(&MakeCopy(source, pool));
}

void ObjectPooler::ReleasePoolObjects(Engine::SceneObject& source) {
    State& s = GetState();
    auto it = s.pools.find(ObjectRef(&source));
    if (it == s.pools.end()) return;
    Purge(it->second);
    // Destroy erases from the pool's own list, so the loop walks a copy. Going backwards, A, B, C
    // in use join the idle queue as C, B, A.
    std::vector<ObjectRef> inUse = it->second.inUse;
    for (auto r = inUse.rbegin(); r != inUse.rend(); ++r)
        if (Engine::SceneObject* o = r->Get()) Destroy(o);
}

void ObjectPooler::ReleaseAllPoolsObjects() {
    // Works on a copy of the order, so a pool added during the walk cannot disturb it; such a pool
    // is not visited.
    std::vector<ObjectRef> sources = GetState().order;
    for (const ObjectRef& key : sources) {
        State& s = GetState();
        Pool& pool = s.pools[key];
        Purge(pool);
        std::vector<ObjectRef> inUse = pool.inUse;
        for (auto r = inUse.rbegin(); r != inUse.rend(); ++r)
            if (Engine::SceneObject* o = r->Get()) Destroy(o);
    }
}

bool ObjectPooler::IsInUse(const Engine::SceneObject& copy) {
    ObjectRef ref(const_cast<Engine::SceneObject*>(&copy));
    for (auto& [key, pool] : GetState().pools)
        if (std::find(pool.inUse.begin(), pool.inUse.end(), ref) != pool.inUse.end()) return true;
    return false;
}

// Dead entries are purged before counting, and asking about an unknown source gives 0 without
// creating a pool.
size_t ObjectPooler::IdleCount(const Engine::SceneObject& source) {
    auto& pools = GetState().pools;
    auto it = pools.find(ObjectRef(const_cast<Engine::SceneObject*>(&source)));
    if (it == pools.end()) return 0;
    Purge(it->second);
    return it->second.idle.size();
}

size_t ObjectPooler::InUseCount(const Engine::SceneObject& source) {
    auto& pools = GetState().pools;
    auto it = pools.find(ObjectRef(const_cast<Engine::SceneObject*>(&source)));
    if (it == pools.end()) return 0;
    Purge(it->second);
    return it->second.inUse.size();
}

// Null means either that the source has no pool or that its container is gone; MakeCopy replaces a
// lost container when it next runs.
Engine::SceneObject* ObjectPooler::Container(const Engine::SceneObject& source) {
    auto& pools = GetState().pools;
    auto it = pools.find(ObjectRef(const_cast<Engine::SceneObject*>(&source)));
    return it == pools.end() ? nullptr : it->second.container.Get();
}

}  // namespace BriskTools::Core::DesignPatterns
