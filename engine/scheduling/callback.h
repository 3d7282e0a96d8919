#pragma once
// Callback<Args...>: one stored call, bound to an owner that it dies with.
//
//     manager.LoadLevel(0, nullptr, nullptr, {this, &GameManager::OnLevelLoaded}, true, true);
//
// An empty callback, or one whose owner is gone, does nothing when called;
// so a call kept across frames can never reach a destroyed component.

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
    template <class C>
    Callback(C* owner, void (C::*method)(Args...)) : owner_(static_cast<Entity*>(owner)) {
        static_assert(std::is_base_of_v<Entity, C>, "callbacks belong to an engine object");
        function_ = [ref = Ref<C>(owner), method](Args... args) {
            if (C* c = ref.Get()) (c->*method)(std::forward<Args>(args)...);
        };
    }
    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(const Entity* owner, F&& function)
        : owner_(const_cast<Entity*>(owner)), function_(std::forward<F>(function)) {}

    /// The same as the constructors, where the method's class is a base of
    /// the owner's or its arguments convert.
    template <class C, class... P>
    static Callback Bind(C* owner, void (C::*method)(P...)) {
        static_assert(std::is_base_of_v<Entity, C>, "callbacks belong to an engine object");
        return Callback(static_cast<const Entity*>(owner), [ref = Ref<C>(owner), method](Args... args) {
            if (C* c = ref.Get()) (c->*method)(std::forward<Args>(args)...);
        });
    }
    template <class F>
    static Callback Bind(const Entity* owner, F&& function) {
        return Callback(owner, std::forward<F>(function));
    }
    void Reset() { *this = Callback(); }

    /// Set, and its owner still exists.
    explicit operator bool() const { return function_ && owner_; }
    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

private:
    Ref<Entity> owner_;
    std::function<void(Args...)> function_;
};

}  // namespace Engine
