// The event bus: one instance per event class and run, listeners in order,
// removal of the last occurrence, and the error of a second registration.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/patterns/event_bus.h"

namespace {

using BriskTools::Core::DesignPatterns::EventBus;

// SetUp registers this class, so the hub can create it from its type description alone.
struct Finished final : EventBus::EventBusAction<> {
    static void Describe(Engine::TypeBuilder<Finished>& type) { type.Name("Tests.Finished"); }
};
// This class is never registered. Get<Scored>() works all the same, because the template knows the
// class it has to create.
struct Scored final : EventBus::EventBusAction<int> {
    static void Describe(Engine::TypeBuilder<Scored>& type) { type.Name("Tests.Scored"); }
};
// Left out of Register on purpose: binding it by type description has to fail.
struct Unlisted final : EventBus::EventBusAction<> {
    static void Describe(Engine::TypeBuilder<Unlisted>& type) { type.Name("Tests.Unlisted"); }
};

class Ear final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Ear>& type) { type.Name("Tests.Ear").Base<Engine::Component>(); }
    // Both ears write to one list, so the order between listeners shows. It must be set before an
    // event is invoked, since the handlers use the pointer unchecked.
    std::vector<std::string>* heard = nullptr;
    std::string name;
    void OnFinished() { heard->push_back(name); }
    void OnScored(int points) { heard->push_back(name + std::to_string(points)); }
};

struct EventBusTest : ToolkitTests::RunFixture {
    std::vector<std::string> heard;
    Ear* a = nullptr;
    Ear* b = nullptr;
    void SetUp() override {
        Restart();
        // Registering lists how to make the event but creates no instance: the first Bind of a
        // test still succeeds without an error.
        EventBus::Register<Finished>();
        a = &Engine::SceneObject::Create("A").AddComponent<Ear>();
        b = &Engine::SceneObject::Create("B").AddComponent<Ear>();
        a->heard = b->heard = &heard;
        a->name = "a";
        b->name = "b";
    }
};

TEST_F(EventBusTest, OneInstancePerClassListenersInOrderAndTheLastOccurrenceRemoved) {
    Finished& finished = EventBus::Get<Finished>();
    EXPECT_EQ(&EventBus::Get<Finished>(), &finished);
    finished.Invoke();  // no listener: nothing happens
    EXPECT_TRUE(heard.empty());

    finished.AddListener(a, &Ear::OnFinished);
    finished.AddListener(b, &Ear::OnFinished);
    // The same listener may be added twice and is then called twice, each time at its own place in
    // the order.
    finished.AddListener(a, &Ear::OnFinished);
    finished.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));
    heard.clear();
    // From a, b, a the last a goes, which leaves a, b. Removing the first match would leave b, a.
    finished.RemoveListener(a, &Ear::OnFinished);  // the later of the two goes
    // A listener is matched by owner and method together. If the owner alone counted, b would be
    // missing from the next result.
    finished.RemoveListener(b, &Ear::OnScored);    // never added: nothing
    finished.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();

    EventBus::Get<Scored>().AddListener(b, &Ear::OnScored);
    EventBus::Get<Scored>().Invoke(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"b7"}));
    heard.clear();

    b->GetObject().Destroy();
    // The removal of b finishes during the frame. Nobody called RemoveListener for it, so the
    // event itself must skip a listener whose owner is gone, or it would call into a destroyed
    // component.
    Frame();
    finished.Invoke();  // a listener goes with its owner
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    finished.RemoveAllListener();
    EXPECT_EQ(finished.ListenerCount(), 0u);
}

TEST_F(EventBusTest, BindingAClassTwiceIsAnErrorThatKeepsTheFirstInstance) {
    EventBus::EventBusHub& hub = EventBus::eventBusHub();
    Finished& first = hub.Bind<Finished>();
    EXPECT_TRUE(Errors().empty());
    // Both forms of Bind hand back the instance that exists and log one error each, which gives
    // the two equal messages below.
    EXPECT_EQ(&hub.Bind<Finished>(), &first);
    EXPECT_EQ(hub.Bind(Engine::TypeOf<Finished>()), &first);
    EXPECT_EQ(Errors(), (std::vector<std::string>(2, "EventBusAction already registered for type Tests.Finished")));

    // Emptied so that the count below covers the failed Bind alone. That form returns a pointer
    // and can answer null.
    log.clear();
    EXPECT_EQ(hub.Bind(Engine::TypeOf<Unlisted>()), nullptr);  // no factory listed for it
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(EventBusTest, ANewRunStartsWithNoEventAndNoListener) {
    EventBus::Get<Finished>().AddListener(a, &Ear::OnFinished);
    EXPECT_TRUE(EventBus::eventBusHub().Has(Engine::TypeOf<Finished>()));
    Restart();
    // Has only looks. Get would create the missing event and hide whether the new run started
    // empty.
    EXPECT_FALSE(EventBus::eventBusHub().Has(Engine::TypeOf<Finished>()));
    // Register is not called again after Restart, so the listing outlives a run while the instance
    // and its listeners do not.
    EXPECT_NE(EventBus::eventBusHub().Bind(Engine::TypeOf<Finished>()), nullptr);  // made from its listing
    EXPECT_EQ(EventBus::Get<Finished>().ListenerCount(), 0u);
}

}  // namespace
