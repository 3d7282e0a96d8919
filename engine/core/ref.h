#pragma once
// Ref<T>: the only way to hold on to something the engine owns.
//
// Scene objects, components and assets are Entities. Each Entity occupies a
// slot in the running engine's Registry; a Ref stores the slot's index and the
// generation it had, so it reads as empty once the Entity is gone, however
// long it is kept. Refs are cheap to copy, compare by identity and are safe as
// map keys (ordering uses the slot, never an address).

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Engine {

class Entity;

/// Slots of every live Entity in one run. One Registry is current at a time;
/// the engine makes its own current while it exists.
class Registry {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    static Registry* Current() { return current_; }

    Entity* Resolve(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.entity : nullptr;
    }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    friend class Entity;
    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 0;
    };
    void Add(Entity& e);
    void Remove(Entity& e);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    Registry* previous_ = nullptr;
    static inline Registry* current_ = nullptr;
};

/// Base of everything a Ref can name.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    uint32_t SlotIndex() const { return index_; }
    uint32_t SlotGeneration() const { return generation_; }

private:
    friend class Registry;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }   // NOLINT: a Ref stands in for a pointer
    Ref(T& p) { Assign(&p); }  // NOLINT

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : index_(other.SlotIndex()), generation_(other.SlotGeneration()) {}

    /// The target, or nullptr once it is gone.
    T* Get() const {
        if (generation_ == 0) return nullptr;
        Registry* r = Registry::Current();
        if (!r) return nullptr;
        Entity* e = r->Resolve(index_, generation_);
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(e);
        } else {
            return dynamic_cast<T*>(e);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// True when this Ref was never set or was reset; a dead target is not "unset".
    bool IsUnset() const { return generation_ == 0; }
    void Reset() { index_ = generation_ = 0; }

    uint32_t SlotIndex() const { return index_; }
    uint32_t SlotGeneration() const { return generation_; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    friend auto operator<=>(const Ref& a, const Ref& b) {
        if (auto c = a.index_ <=> b.index_; c != 0) return c;
        return a.generation_ <=> b.generation_;
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* p) {
        if (!p) return;
        const Entity* e;
        if constexpr (std::is_base_of_v<Entity, T>) {
            e = p;
        } else {
            e = dynamic_cast<const Entity*>(p);
        }
        if (!e) return;
        index_ = e->SlotIndex();
        generation_ = e->SlotGeneration();
    }

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: never set
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& r) const noexcept {
        return (static_cast<size_t>(r.SlotIndex()) << 32) ^ r.SlotGeneration();
    }
};
