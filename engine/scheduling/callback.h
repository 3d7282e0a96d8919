#pragma once
// Callback<Args...>: one stored call bound to an owner that it is dropped
// with, for operations that answer later (an ad closing, a reply arriving).
//
//     ads.ShowInterstitial("Shop", {this, &Shop::OnAdDone});
//
// Invoking runs the call at most once: a second Invoke, or one after the
// owner is gone, does nothing.

#include <functional>
#include <memory>
#include <utility>

#include <type_traits>

#include "engine/core/ref.h"

namespace Engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class C, class... P>
    Callback(C* owner, void (C::*method)(P...)) {
        static_assert(std::is_base_of_v<Entity, C>, "callbacks belong to an engine object");
        Ref<C> ref(owner);
        owner_ = Ref<Entity>(static_cast<Entity*>(owner));
        call_ = [ref, method](Args... a) {
            if (C* c = ref.Get()) (c->*method)(a...);
        };
    }
    /// A function bound to an owner; it is dropped when the owner goes.
    template <class F>
    Callback(const Entity* owner, F&& fn)
        : owner_(Ref<Entity>(const_cast<Entity*>(owner))), call_(std::forward<F>(fn)) {}

    /// Set, not yet invoked, and its owner still alive.
    bool Pending() const { return call_ && owner_; }
    explicit operator bool() const { return Pending(); }

    /// Runs the call once and forgets it. Safe when the call drops or
    /// re-invokes this callback from inside.
    void Invoke(Args... args) {
        if (!call_) return;
        auto call = std::move(call_);
        call_ = nullptr;
        if (owner_) call(args...);
    }

private:
    Ref<Entity> owner_;
    std::function<void(Args...)> call_;
};

}  // namespace Engine
