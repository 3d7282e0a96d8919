/*
 * Lends out copies of UI templates and takes them back for reuse. Each template has a record whose
 * copies are either out (Alive) or waiting (Destroyed); Create moves a copy to the first list,
 * making one when none waits, and Remove moves it to the second. Two maps lead to a record: one by
 * template, and one from the pool name to the template, which lets a copy be returned with nothing
 * but its own name.
 */
#include "ui/animations/ui_pool.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/scene/transform.h"

namespace BriskTools::Menus::Utils {

void UiPool::PrewarmPoolData::Describe(Engine::TypeBuilder<PrewarmPoolData>& type) {
    type.Name("BriskTools.Menus.Utils.UiPool.PrewarmPoolData");
    type.Field("Template", &PrewarmPoolData::Template).Field("Count", &PrewarmPoolData::Count);
}

void UiPool::Describe(Engine::TypeBuilder<UiPool>& type) {
    type.Name("BriskTools.Menus.Utils.UiPool").Base<Engine::Component>();
}

// The maps are keyed by a reference to a non-const object, so the const is cast away only to build
// the key; the template is not changed.
bool UiPool::PoolExists(const Engine::SceneObject& original) const {
    return _pools.count(Engine::Ref<Engine::SceneObject>(const_cast<Engine::SceneObject*>(&original))) > 0;
}

UiPool::PoolData* UiPool::Find(const Engine::SceneObject& original) {
    auto it = _pools.find(Engine::Ref<Engine::SceneObject>(const_cast<Engine::SceneObject*>(&original)));
    return it == _pools.end() ? nullptr : &it->second;
}

// Safe to call for a template that already has a pool, which is why Create and PrewarmPool both
// start here. The returned reference stays good while other pools are added, since a std::map does
// not move its elements.
UiPool::PoolData& UiPool::CreatePool(Engine::SceneObject& original) {
    if (PoolData* existing = Find(original)) return *existing;
    std::string name = original.Name();
    // GetTemplateName cuts a copy's name at the first "|", so the pool name itself must not hold
    // one: "A|B" becomes "A B".
    std::replace(name.begin(), name.end(), '|', ' ');
    Engine::SceneObject& holder = Engine::SceneObject::Create("Pool " + name, &GetTransform());
    holder.GetTransform().SetLocalPosition(Engine::Vector3(0));
    holder.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    holder.GetTransform().SetLocalScale(Engine::Vector3(1));
    const Engine::Ref<Engine::SceneObject> key(&original);
    PoolData& pool = _pools[key];
    pool.Name = name;
    pool.Template = key;
    pool.Parent = Engine::Ref<Engine::Transform>(&holder.GetTransform());
    _templateByNames[name] = key;
    return pool;
}

// The index is the number of copies now in the two lists: with 2 waiting and 3 out, a "Coin" copy
// is named "Coin |5". The new copy is in neither list yet, so the caller must add it to one.
Engine::SceneObject& UiPool::MakeCopy(PoolData& pool, Engine::Transform& parent) {
    const int index = pool.NextIndex();
    Engine::SceneObject& copy = Engine::Instantiate(*pool.Template, &parent);
    copy.SetName(pool.Name + " |" + std::to_string(index));
    return copy;
}

Engine::SceneObject* UiPool::TakeReusable(PoolData& pool) {
    // A copy destroyed by someone else while pooled is dropped.
    while (!pool.Destroyed.empty()) {
        Engine::Ref<Engine::SceneObject> copy = pool.Destroyed.front();
        pool.Destroyed.pop_front();
        if (copy && !copy->IsDestroyPending()) return copy.Get();
    }
    return nullptr;
}

// Copies already handed out count too: with 3 out, none waiting and a count of 5, two are made.
// Each one queued raises NextIndex, which ends the loop. A count already reached, zero or negative
// makes no copies but still creates the pool.
void UiPool::PrewarmPool(Engine::SceneObject& original, int count) {
    PoolData& pool = CreatePool(original);
    while (pool.NextIndex() < count) {
        Engine::SceneObject& copy = MakeCopy(pool, *pool.Parent);
        pool.Destroyed.emplace_back(&copy);
        copy.SetActive(false);
    }
}

void UiPool::PrewarmPool(const PrewarmPoolData& prewarm) {
    if (prewarm.Template) PrewarmPool(*prewarm.Template, prewarm.Count);
}

// A reused copy stays under the parent it had when it was given back; only a new one is placed
// under the pool's holder.
Engine::SceneObject& UiPool::Create(Engine::SceneObject& original) {
    PoolData& pool = CreatePool(original);
    Engine::SceneObject* copy = TakeReusable(pool);
    if (copy)
        copy->SetActive(true);
    else
        copy = &MakeCopy(pool, *pool.Parent);
    pool.Alive.emplace_back(copy);
    return *copy;
}

Engine::SceneObject& UiPool::Create(Engine::SceneObject& original, const Engine::Vector3& position,
                                    const Engine::Quaternion& rotation) {
    Engine::SceneObject& copy = Create(original);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

Engine::SceneObject& UiPool::Create(Engine::SceneObject& original, Engine::Transform& parent) {
    PoolData& pool = CreatePool(original);
    Engine::SceneObject* copy = TakeReusable(pool);
    if (copy) {
        // The parent changes while the copy is still inactive, so it is already in its new place
        // when it becomes active.
        copy->GetTransform().SetParent(&parent);
        copy->SetActive(true);
    } else {
        copy = &MakeCopy(pool, parent);
    }
    pool.Alive.emplace_back(copy);
    return *copy;
}

bool UiPool::Remove(Engine::SceneObject& copy) {
    auto it = _templateByNames.find(GetTemplateName(copy.Name()));
    if (it == _templateByNames.end() || !it->second) return false;
    return Remove(copy, *it->second);
}

// Only a copy listed in Alive is accepted, so a second Remove of the same copy returns false and
// cannot queue it twice.
bool UiPool::Remove(Engine::SceneObject& copy, const Engine::SceneObject& original) {
    PoolData* pool = Find(original);
    if (!pool) return false;
    auto it = std::find(pool->Alive.begin(), pool->Alive.end(), Engine::Ref<Engine::SceneObject>(&copy));
    if (it == pool->Alive.end()) return false;
    pool->Alive.erase(it);
    // At this point the copy is in neither list, so a Create called while it is being switched off
    // cannot hand it out again.
    copy.SetActive(false);
    pool->Destroyed.emplace_back(&copy);
    return true;
}

void UiPool::RemoveIn(Engine::SceneObject& copy, float inTime) {
    StartRoutine(RemovingIn(Engine::Ref<UiPool>(this), Engine::Ref<Engine::SceneObject>(&copy), inTime));
}

Engine::Routine UiPool::RemovingIn(Engine::Ref<UiPool> self, Engine::Ref<Engine::SceneObject> copy, float inTime) {
    co_await Engine::Seconds(inTime);
    // Both references are tested after the wait, as the pool or the copy may have been destroyed
    // meanwhile.
    if (self && copy) self->Remove(*copy);
}

std::string UiPool::GetTemplateName(std::string_view name) {
    // "Coin |5" gives "Coin ", and dropping the space gives "Coin". A name without "|" is taken
    // whole and still loses its last character.
    std::string_view before = name.substr(0, name.find('|'));
    if (!before.empty()) before.remove_suffix(1);
    return std::string(before);
}

}  // namespace BriskTools::Menus::Utils
