// The console's field widgets: which kind each field gets, how an edit is
// written back, and what a widget does once its component is gone.
#include "debug/agent.h"

#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"

using namespace BriskTools::Vesper;

namespace {

// Has one int field and one float field, so the same Edit call can be checked against both kinds.
// The names given to Field are the strings the tests put in Agent::field.
class Gauge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Gauge>& type) {
        type.Name("Tests.Gauge").Base<Engine::Component>();
        type.Field("index", &Gauge::index).Field("health", &Gauge::health);
    }
    int index = 0;
    float health = 0;
};

struct AgentTest : GameTests::GameFixture {
    void SetUp() override { Restart(); }
};

}  // namespace

TEST(AgentChoice, AFieldGetsItsWidgetFromItsValueAndItsMark) {
    using Engine::FieldKind;
    using Engine::Json;
    using C = Vesper::Command;
    // All three go in as FieldKind::Vector, so the number of members decides: two or three get a
    // vector widget, four get none.
    const Json vec2{{"x", 1}, {"y", 2}}, vec3{{"x", 1}, {"y", 2}, {"z", 3}},
        vec4{{"x", 1}, {"y", 2}, {"z", 3}, {"w", 4}};
    // The literals given to the mark matter as much as their values. C(0.5f) is a float step and
    // C(2) an int step, and an int field ignores the float one and falls back to a text input.
    struct Case {
        const char* what;
        FieldKind kind;
        Json value;
        C mark;
        AgentKind expected;
    };
    // The last row carries a valid range yet expects no widget, because a null value outranks the
    // mark. The (0, 0) row shows that an empty range counts as no range.
    const Case cases[] = {
        {"float with a range", FieldKind::Float, 1.5, C(0.0f, 25.0f), AgentKind::Slider},
        {"float, nothing", FieldKind::Float, 1.5, C(std::string()), AgentKind::InputField},
        {"float with a step", FieldKind::Float, 1.5, C(0.5f), AgentKind::Counter},
        {"int with a range", FieldKind::Int, 3, C(-10, 10), AgentKind::Slider},
        {"int with a step", FieldKind::Int, 3, C(2), AgentKind::Counter},
        {"int, a range of (0, 0)", FieldKind::Int, 3, C(0, 0), AgentKind::InputField},
        {"int, a float step is not its own", FieldKind::Int, 3, C(0.5f), AgentKind::InputField},
        {"int, a float range is not its own", FieldKind::Int, 3, C(1.0f, 2.0f), AgentKind::InputField},
        {"text", FieldKind::String, "hi", C(std::string()), AgentKind::InputField},
        {"bool", FieldKind::Bool, true, C(std::string()), AgentKind::Toggle},
        {"enumeration", FieldKind::Enum, 1, C(std::string()), AgentKind::Drop},
        {"2-vector", FieldKind::Vector, vec2, C(std::string()), AgentKind::Vector},
        {"3-vector", FieldKind::Vector, vec3, C(std::string()), AgentKind::Vector},
        {"4-vector", FieldKind::Vector, vec4, C(std::string()), AgentKind::None},
        {"colour", FieldKind::Color, Json{{"r", 1}, {"g", 0}, {"b", 0}, {"a", 1}}, C(std::string()), AgentKind::Color},
        {"a list", FieldKind::List, Json::array(), C(std::string()), AgentKind::None},
        {"no value", FieldKind::Float, nullptr, C(0.0f, 1.0f), AgentKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseFieldAgent(c.kind, c.value, c.mark), c.expected) << c.what;
}

TEST(AgentChoice, AParameterWithoutADefaultStartsFromItsTypesPlainValue) {
    enum class Animal { DOG = 0, CAT = 1, HORSE = 2 };
    // CAT is described first although DOG has the lowest value, so taking the first entry would
    // give 1 and taking the lowest gives 0.
    Engine::DescribeEnum<Animal>({{"CAT", Animal::CAT}, {"DOG", Animal::DOG}, {"HORSE", Animal::HORSE}});
    // A null default stands for a parameter that declares none. The components count is passed for
    // the vector, whose default object gets one zero per component: 3 gives x, y and z.
    auto param = [](Engine::FieldKind kind, Engine::Json d = nullptr, int components = 0) {
        Engine::ParameterInfo p;
        p.kind = kind;
        p.defaultValue = d;
        p.components = components;
        return p;
    };
    Engine::ParameterInfo animal = param(Engine::FieldKind::Enum);
    animal.enumInfo = &Engine::EnumOf<Animal>();
    EXPECT_EQ(DefaultArgument(param(Engine::FieldKind::Bool)), false);
    EXPECT_EQ(DefaultArgument(param(Engine::FieldKind::Int)), 0);
    // Undeclared text starts as the word "string" rather than as empty text, and a declared
    // default takes precedence over it.
    EXPECT_EQ(DefaultArgument(param(Engine::FieldKind::String)), "string");
    EXPECT_EQ(DefaultArgument(param(Engine::FieldKind::String, "declared")), "declared");
    EXPECT_EQ(DefaultArgument(param(Engine::FieldKind::Vector, nullptr, 3)),
              (Engine::Json{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}));
    EXPECT_EQ(DefaultArgument(animal), 0) << "the lowest value, not the first described";
    // A reference has no plain value to start from, so its default stays null and it gets no
    // widget either.
    EXPECT_TRUE(DefaultArgument(param(Engine::FieldKind::Ref)).is_null());
    EXPECT_EQ(ChooseParameterAgent(animal), AgentKind::Drop);
    EXPECT_EQ(ChooseParameterAgent(param(Engine::FieldKind::Ref)), AgentKind::None);
}

TEST_F(AgentTest, AnEditWritesTheFieldRoundingAFloatIntoAnIntHalfToEven) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Gauge");
    Gauge& gauge = o.AddComponent<Gauge>();
    Agent& agent = Engine::SceneObject::Create("Widget").AddComponent<Agent>();
    // The widget finds what it edits through the pair of target and field name, which is why
    // changing only the name further down moves the same widget to the float field.
    agent.target = Engine::Ref<Engine::Component>(&gauge);
    agent.field = "index";
    int edits = 0;
    agent.onEdit.Add(&agent, [&] { ++edits; });
    // The ties tell the rounding rules apart: half to even gives 2, 4 and -2, where rounding half
    // away from zero would give 3, 4 and -3.
    for (auto [in, out] : {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {7.0, 7}}) {
        agent.Edit(in);
        EXPECT_EQ(gauge.index, out) << in;
    }
    EXPECT_EQ(edits, 4);
    EXPECT_EQ(agent.Value(), 7);
    agent.field = "health";
    agent.Edit(2.5);
    EXPECT_FLOAT_EQ(gauge.health, 2.5f) << "a float field keeps the fraction";
}

TEST_F(AgentTest, AFieldWidgetGoesOnceItsComponentIsGoneAndAParameterWidgetStays) {
    Engine::SceneObject& o = Engine::SceneObject::Create("Gauge");
    Gauge& gauge = o.AddComponent<Gauge>();
    Agent& fieldWidget = Engine::SceneObject::Create("Field").AddComponent<Agent>();
    fieldWidget.target = Engine::Ref<Engine::Component>(&gauge);
    fieldWidget.field = "index";
    Agent& parameter = Engine::SceneObject::Create("Parameter").AddComponent<Agent>();
    // With no target set, this widget keeps its number in value, and the missing target must not
    // be taken for a component that has gone.
    parameter.linked = true;
    parameter.value = 4;
    // The widgets are followed through Refs, because a plain reference to the field widget must
    // not be used once that widget is destroyed.
    Engine::Ref<Agent> f(&fieldWidget), p(&parameter);
    // A frame with the component still alive shows that merely running does not remove the field
    // widget.
    Frame();
    EXPECT_TRUE(f);
    o.Destroy();
    Frame();
    Frame();
    EXPECT_FALSE(f) << "its component is gone";
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Value(), 4) << "a widget without a target holds its own value";
}
