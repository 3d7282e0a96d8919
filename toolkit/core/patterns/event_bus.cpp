/*
 * Holds the factories that make event objects from a type description, and the hub's registration
 * steps. Factories are shared by all runs and keyed by full class name, like the hub's instances,
 * so the typed and the described Bind find the same object.
 */
#include "toolkit/core/patterns/event_bus.h"

#include "engine/core/log.h"

namespace BriskTools::Core::DesignPatterns {

namespace {
// Which classes can be made from their description is a fact about the
// code, like the descriptions themselves; the instances are the run's.
std::map<std::string, std::unique_ptr<Helpers::BaseEventBusAction> (*)()>& Factories() {
    static std::map<std::string, std::unique_ptr<Helpers::BaseEventBusAction> (*)()> factories;
    return factories;
}
}  // namespace

void EventBus::AddFactory(const Engine::TypeInfo& type, Factory factory) {
    // Listing a class again just replaces its factory.
    Factories()[type.fullName] = factory;
}

EventBus::Factory EventBus::FactoryOf(const Engine::TypeInfo& type) {
    // Uses find because indexing would add a null factory for an unlisted class.
    auto it = Factories().find(type.fullName);
    return it == Factories().end() ? nullptr : it->second;
}

Helpers::BaseEventBusAction* EventBus::EventBusHub::Registered(const std::string& name) {
    // A hit is logged as an error, so this serves Bind only; Get does its own quiet lookup.
    auto it = eventBusActions.find(name);
    if (it == eventBusActions.end()) return nullptr;
    Engine::Log::Error("EventBusAction already registered for type {}", name);
    return it->second.get();
}

Helpers::BaseEventBusAction& EventBus::EventBusHub::Add(const std::string& name,
                                                        std::unique_ptr<Helpers::BaseEventBusAction> action) {
    // Taken before the move empties action. The name must be free: emplace wouldn't replace an
    // existing entry, and the new object would be destroyed.
    Helpers::BaseEventBusAction& added = *action;
    eventBusActions.emplace(name, std::move(action));
    return added;
}

Helpers::BaseEventBusAction* EventBus::EventBusHub::Bind(const Engine::TypeInfo& type) {
    if (auto* known = Registered(type.fullName)) return known;
    Factory factory = FactoryOf(type);
    if (!factory) {
        Engine::Log::Error("EventBus: {} is not a listed event class", type.fullName);
        return nullptr;
    }
    return &Add(type.fullName, factory());
}

}  // namespace BriskTools::Core::DesignPatterns
