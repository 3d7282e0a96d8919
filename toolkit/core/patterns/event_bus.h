#pragma once
// EventBus: a run-wide bus of events keyed by their class. An event is a
// class deriving from EventBus::EventBusAction (no argument) or
// EventBus::EventBusAction<T> (one argument); the bus holds one instance of
// each, made on first request, so code on either side needs to know only
// the event class:
//
//     struct ScoreChanged : EventBus::EventBusAction<int> {};
//     EventBus::Get<ScoreChanged>().AddListener(this, &Board::OnScore);
//     EventBus::Get<ScoreChanged>().Invoke(12);
//
// Listeners are bound to an owner and dropped with it. The hub lives in the
// run's storage, so a new run starts with no event and no listener.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/reflection/type_info.h"
#include "engine/runtime.h"
#include "engine/scheduling/event.h"

namespace BriskTools::Core::DesignPatterns {

namespace Helpers {
/// The base of every event class.
class BaseEventBusAction {
public:
    virtual ~BaseEventBusAction() = default;
};
}  // namespace Helpers

class EventBus {
public:
    /// Listeners without an argument, called in the order they were added.
    template <class... Args>
    class EventBusAction : public Helpers::BaseEventBusAction {
    public:
        static_assert(sizeof...(Args) <= 1, "an event carries at most one argument");

        template <class C, class... P>
        void AddListener(C* owner, void (C::*method)(P...)) {
            callback.Add(owner, method);
        }
        /// A function bound to an owner; it goes with RemoveAllListener or its owner.
        template <class F>
        void AddListener(const Engine::Entity* owner, F&& function) {
            callback.Add(owner, std::forward<F>(function));
        }
        /// Removes the last occurrence of that listener, if it is there.
        template <class C, class... P>
        void RemoveListener(C* owner, void (C::*method)(P...)) {
            callback.Remove(owner, method);
        }
        void RemoveAllListener() { callback.Clear(); }
        void Invoke(Args... args) { callback.Invoke(args...); }
        size_t ListenerCount() const { return callback.Count(); }

    protected:
        Engine::Event<Args...> callback;
    };

    /// The event instances of one run, by class.
    class EventBusHub {
    public:
        template <class T>
        T& Get() {
            if (auto it = eventBusActions.find(NameOf<T>()); it != eventBusActions.end())
                return static_cast<T&>(*it->second);
            return Bind<T>();
        }
        /// Makes and registers the instance of T; an error when T already has one,
        /// which is then returned.
        template <class T>
        T& Bind() {
            static_assert(std::is_base_of_v<Helpers::BaseEventBusAction, T>, "events derive from EventBusAction");
            if (auto* known = Registered(NameOf<T>())) return static_cast<T&>(*known);
            return static_cast<T&>(Add(NameOf<T>(), std::make_unique<T>()));
        }
        /// The same for a class known by its description; null for a class
        /// that EventBus::Register has not listed.
        Helpers::BaseEventBusAction* Bind(const Engine::TypeInfo& type);

        bool Has(const Engine::TypeInfo& type) const { return eventBusActions.count(type.fullName) != 0; }

    private:
        template <class T>
        static const std::string& NameOf() {
            return Engine::TypeOf<T>().fullName;
        }
        Helpers::BaseEventBusAction* Registered(const std::string& name);
        Helpers::BaseEventBusAction& Add(const std::string& name, std::unique_ptr<Helpers::BaseEventBusAction> action);

        // Keyed by the class's full name, so no order depends on an address.
        std::map<std::string, std::unique_ptr<Helpers::BaseEventBusAction>> eventBusActions;
    };

    /// The run's hub.
    static EventBusHub& eventBusHub() { return Engine::Runtime::Current().GetStorage().Get<EventBusHub>(); }
    template <class T>
    static T& Get() {
        return eventBusHub().Get<T>();
    }

    /// Lists an event class, so that it can be bound by its description.
    template <class T>
    static void Register() {
        AddFactory(Engine::TypeOf<T>(), [] { return std::unique_ptr<Helpers::BaseEventBusAction>(new T()); });
    }

private:
    using Factory = std::unique_ptr<Helpers::BaseEventBusAction> (*)();
    static void AddFactory(const Engine::TypeInfo& type, Factory factory);
    static Factory FactoryOf(const Engine::TypeInfo& type);
};

}  // namespace BriskTools::Core::DesignPatterns
