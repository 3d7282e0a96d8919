#pragma once
// Callback<Args...>: one stored call bound to an owner that it is dropped
// with, for operations that answer later (a move ending, an ad closing, a
// level loaded):
//
//     ads.ShowInterstitial("Shop", {this, &Shop::OnAdDone});
//
// An empty callback, or one whose owner is gone, does nothing, so a call
// kept across frames can never reach a destroyed component. operator()
// may run it any number of times; Invoke runs it once and forgets it.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: "no callback" reads as nullptr
    template <class C, class... P>
    Callback(C* owner, void (C::*method)(P...)) : owner_(static_cast<Entity*>(owner)) {
        static_assert(std::is_base_of_v<Entity, C>, "callbacks belong to an engine object");
        call_ = [ref = Ref<C>(owner), method](Args... args) {
            if (C* c = ref.Get()) (c->*method)(args...);
        };
    }
    /// A function bound to an owner; it is dropped when the owner goes.
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Entity* owner, F&& function)
        : owner_(const_cast<Entity*>(owner)), call_(std::forward<F>(function)) {}

    /// The same as the constructors, for call sites that read better named.
    template <class C, class... P>
    static Callback Bind(C* owner, void (C::*method)(P...)) {
        return Callback(owner, method);
    }
    template <class F>
    static Callback Bind(const Entity* owner, F&& function) {
        return Callback(owner, std::forward<F>(function));
    }

    /// Set, not yet invoked once, and its owner still there.
    bool Pending() const { return call_ && owner_; }
    explicit operator bool() const { return Pending(); }

    /// Runs the call; it stays set.
    void operator()(Args... args) const {
        if (Pending()) call_(args...);
    }
    /// Runs the call once and forgets it. Safe when the call drops or
    /// re-invokes this callback from inside.
    void Invoke(Args... args) {
        if (!call_) return;
        auto call = std::move(call_);
        call_ = nullptr;
        if (owner_) call(args...);
    }
    void Reset() { *this = Callback(); }

private:
    Ref<Entity> owner_;
    std::function<void(Args...)> call_;
};

}  // namespace Engine
