#pragma once
// Event<Args...>: a list of listeners, each bound to an owner that it dies with.
//
//     lane.CarParked.Add(this, &ServiceBell::OnCarParked);
//     lane.CarParked.Remove(this, &ServiceBell::OnCarParked);
//     lane.CarParked.Invoke(car);
//
// Raising goes over a snapshot, in subscription order, data-bound calls
// first; raises may nest. A listener whose owner is gone is skipped and
// dropped. Removal is by owner and method and takes one occurrence, the
// latest.

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflection/type_info.h"
#include "engine/scheduling/callback.h"

namespace Engine {

/// A call that scene data binds to an event: a method of a target by name,
/// with an optional fixed argument.
struct PersistentCall {
    Ref<Entity> target;
    std::string method;
    Json argument;  // null: pass the event's own argument, if the method takes one
};

namespace Detail {
/// Calls a bound method through the target's type description.
void InvokePersistent(const PersistentCall& call, const Json* eventArgument);
template <class V>
concept Encodable = requires(const V& v, WriteContext& w) {
    Codec<V>::Write(v, w);
};
/// The event's argument as data, for bound methods that take one.
template <class A>
Json EventArgument(const A& a) {
    if constexpr (Encodable<std::remove_cvref_t<A>>) {
        WriteContext w;
        return Codec<std::remove_cvref_t<A>>::Write(a, w);
    } else {
        return nullptr;
    }
}
bool ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& out, ReadContext& ctx);
Json WritePersistentCalls(const std::vector<PersistentCall>& calls, WriteContext& ctx);
}  // namespace Detail

template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    template <class C, class... P>
    void Add(C* owner, void (C::*method)(P...)) {
        listeners_.push_back(Make(owner, method));
    }
    template <class C, class... P>
    void AddOnce(C* owner, void (C::*method)(P...)) {
        Key k = KeyOf(owner, method);
        for (auto& l : listeners_)
            if (l.key == k && l.owner) return;
        listeners_.push_back(Make(owner, method));
    }
    template <class C, class... P>
    void Remove(C* owner, void (C::*method)(P...)) {
        // The latest of duplicates goes, so the first keeps its place in the order.
        Key k = KeyOf(owner, method);
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->key == k) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }
    /// A function bound to an owner; it can only be removed with RemoveAll(owner).
    template <class F>
    void Add(const Entity* owner, F&& fn) {
        listeners_.push_back({Ref<Entity>(const_cast<Entity*>(owner)), Key{}, Function(std::forward<F>(fn))});
    }
    /// Every listener of that owner.
    void RemoveAll(const Entity* owner) {
        Ref<Entity> o(const_cast<Entity*>(owner));
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner == o; });
    }
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }
    bool Empty() const { return listeners_.empty() && persistent.empty(); }

    void Invoke(Args... args) {
        if (!persistent.empty()) {
            auto calls = persistent;
            if constexpr (sizeof...(Args) == 1) {
                Json a = Detail::EventArgument(args...);
                for (auto& c : calls) Detail::InvokePersistent(c, &a);
            } else {
                for (auto& c : calls) Detail::InvokePersistent(c, nullptr);
            }
        }
        if (listeners_.empty()) return;
        auto snapshot = listeners_;
        bool dead = false;
        for (auto& l : snapshot) {
            if (!l.owner) {
                dead = true;
                continue;
            }
            l.call(args...);
        }
        if (dead) std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    }

    /// Calls bound in data; scene loading fills these.
    std::vector<PersistentCall> persistent;

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*) + 2 * sizeof(uint32_t)>;
    struct Listener {
        Ref<Entity> owner;
        Key key;
        Function call;
    };
    template <class C, class M>
    static Key KeyOf(C* owner, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        Key k{};
        Ref<Entity> r(static_cast<Entity*>(owner));
        uint32_t idx = r.SlotIndex(), gen = r.SlotGeneration();
        std::memcpy(k.data(), &method, sizeof(M));
        std::memcpy(k.data() + 2 * sizeof(void*), &idx, sizeof idx);
        std::memcpy(k.data() + 2 * sizeof(void*) + sizeof idx, &gen, sizeof gen);
        return k;
    }
    template <class C, class... P>
    static Listener Make(C* owner, void (C::*method)(P...)) {
        static_assert(std::is_base_of_v<Entity, C>, "listeners belong to an engine object");
        Ref<C> ref(owner);
        return {Ref<Entity>(static_cast<Entity*>(owner)), KeyOf(owner, method), [ref, method](Args... a) {
                    if (C* c = ref.Get()) (c->*method)(a...);
                }};
    }
    std::vector<Listener> listeners_;
};

/// Data binds calls to an event as a list of {"target", "method", "argument"}.
template <class... Args>
struct Codec<Event<Args...>> {
    static constexpr FieldKind kFieldKind = FieldKind::Event;
    static bool Read(const Json& j, Event<Args...>& e, ReadContext& ctx) {
        return Detail::ReadPersistentCalls(j, e.persistent, ctx);
    }
    static Json Write(const Event<Args...>& e, WriteContext& ctx) {
        return Detail::WritePersistentCalls(e.persistent, ctx);
    }
};

}  // namespace Engine
