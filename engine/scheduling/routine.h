#pragma once
// Routines: timed sequences written as C++20 coroutines.
//
//     Engine::Routine Ring(Engine::Ref<Car> car) {
//         co_await Engine::Seconds(0.5f);
//         if (car) car->Honk();  // the car may be gone after a wait
//     }
//     StartRoutine(Ring(car));
//
// A routine belongs to the component that started it and ends for good when
// that component's object is deactivated or destroyed. Take arguments by
// value and hold only Refs across a wait.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Routine;
struct RoutineState;

namespace Detail {
/// What a suspended routine waits for.
enum class WaitKind { None, Frame, GameTime, UnscaledTime, EndOfFrame, FixedStep, Condition, Child };
}  // namespace Detail

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;  // the routine awaiting this one
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Awaiting a routine runs it at once, inside the caller, until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Awaitables. Any wait of zero or less lasts one frame.
struct WaitAwaiter {
    Detail::WaitKind kind;
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Game-time seconds.
inline WaitAwaiter Seconds(float s) {
    return {Detail::WaitKind::GameTime, s, {}};
}
/// Seconds that ignore the time scale.
inline WaitAwaiter SecondsUnscaled(float s) {
    return {Detail::WaitKind::UnscaledTime, s, {}};
}
/// Resumes in the next frame, after the updates.
inline WaitAwaiter NextFrame() {
    return {Detail::WaitKind::Frame, 0, {}};
}
/// Resumes after drawing, also when nothing is drawn.
inline WaitAwaiter EndOfFrame() {
    return {Detail::WaitKind::EndOfFrame, 0, {}};
}
/// Resumes after the next fixed step.
inline WaitAwaiter FixedStep() {
    return {Detail::WaitKind::FixedStep, 0, {}};
}
/// Checks once a frame, from the next frame on.
inline WaitAwaiter Until(std::function<bool()> condition) {
    return {Detail::WaitKind::Condition, 0, std::move(condition)};
}
inline WaitAwaiter While(std::function<bool()> condition) {
    return {Detail::WaitKind::Condition, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace Engine
