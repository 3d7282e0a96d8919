#include "debug/vesper.h"

#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"

using BriskTools::Vesper::Vesper;

namespace {

class Panel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Panel>& type) {
        type.Name("Tests.Panel").Base<Engine::Component>();
        type.Field("speed", &Panel::speed, {"Vesper.Command.RangeFloat:0,25"});
        type.Field("_secret", &Panel::_secret, {"Vesper.Command", Engine::kNonPublicMark.data()});
        type.Field("plain", &Panel::plain);
        type.Method("Reset", &Panel::Reset, {"Vesper.Command:Starts again"});
        type.Method("Hidden", &Panel::Hidden, {"Vesper.Command"});  // non-public methods are listed
        type.Method("Unmarked", &Panel::Unmarked);
    }
    virtual void Reset() {}
    float speed = 1;
    float plain = 0;

protected:
    void Hidden() {}
    void Unmarked() {}
    float _secret = 0;
};

class BigPanel final : public Panel {
public:
    static void Describe(Engine::TypeBuilder<BigPanel>& type) {
        type.Name("Tests.BigPanel").Base<Panel>();
        type.Field("count", &BigPanel::count, {"Vesper.Command.StepInt:2"});
        type.Method("Reset", &BigPanel::Reset);  // an override without its own mark
    }
    void Reset() override {}
    int count = 0;
};

class Quiet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Quiet>& type) { type.Name("Tests.Quiet").Base<Engine::Component>(); }
};

struct VesperTest : GameTests::GameFixture {
    void SetUp() override { Restart(); }
};

}  // namespace

TEST_F(VesperTest, ScanListsMarkedPublicFieldsAndMarkedMethodsOwnFirst) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Console");
    BigPanel& big = o.AddComponent<BigPanel>();
    Quiet& quiet = o.AddComponent<Quiet>();
    Vesper::Subscribe(quiet);
    Vesper::Subscribe(big);
    Vesper::Subscribe(big);
    ASSERT_EQ(Vesper::Components().size(), 2u);

    for (int scan = 0; scan < 2; ++scan) {
        Vesper::Scan(Vesper::Components());
        ASSERT_EQ(Vesper::Minions().size(), 1u);  // the quiet one has no marked member
        const Vesper::Minion& m = Vesper::Minions()[0];
        EXPECT_EQ(m.component.component.Get(), &big);
        std::vector<std::string> fields, methods;
        for (auto& f : m.fields) fields.push_back(f.field);
        for (auto& r : m.methods) methods.push_back(r.info->name + "|" + r.attribute.description.value_or("-"));
        EXPECT_EQ(fields, (std::vector<std::string>{"count", "speed"}));
        EXPECT_EQ(methods, (std::vector<std::string>{"Reset|Starts again", "Hidden|"}));
        EXPECT_EQ(m.fields[0].attribute.stepInt, 2);
        EXPECT_EQ(m.fields[1].attribute.rangeFloat, (std::pair<float, float>{0, 25}));
        EXPECT_FALSE(m.fields[1].attribute.description);
    }
    Vesper::Scan({});
    EXPECT_TRUE(Vesper::Minions().empty());
}

TEST_F(VesperTest, ADestroyedComponentStaysRegisteredAndIsStillScanned) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Console");
    Panel& panel = o.AddComponent<Panel>();
    Vesper::Subscribe(panel);
    o.Destroy();
    Frame();
    ASSERT_EQ(Vesper::Components().size(), 1u);
    Vesper::Scan(Vesper::Components());
    ASSERT_EQ(Vesper::Minions().size(), 1u);
    EXPECT_EQ(Vesper::Minions()[0].component.component.Get(), nullptr);
    EXPECT_EQ(Vesper::Minions()[0].methods.size(), 2u);
    Vesper::Clear();
    EXPECT_TRUE(Vesper::Components().empty());
}

TEST_F(VesperTest, EachConstructorReadsBackFromItsMark) {
    const Vesper::Command commands[] = {
        Vesper::Command(std::string()),
        Vesper::Command(std::string("LogTime")),
        Vesper::Command(3),
        Vesper::Command(-10, 10),
        Vesper::Command(0.5f),
        Vesper::Command(2.0f, 10.0f),
    };
    for (const Vesper::Command& c : commands) {
        SCOPED_TRACE(c.Mark());
        auto back = Vesper::Command::From({"Other", c.Mark()});
        ASSERT_TRUE(back);
        EXPECT_EQ(back->description, c.description);
        EXPECT_EQ(back->stepInt, c.stepInt);
        EXPECT_EQ(back->rangeInt, c.rangeInt);
        EXPECT_EQ(back->stepFloat, c.stepFloat);
        EXPECT_EQ(back->rangeFloat, c.rangeFloat);
    }
    EXPECT_FALSE(Vesper::Command::From({"Other"}));
    EXPECT_FALSE(Vesper::Command::From({"Vesper.Command.RangeInt:1"}));
    EXPECT_EQ(Errors().size(), 1u);
}
