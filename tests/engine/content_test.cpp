// Scenes, templates and copies from data, and what bad data says.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "tests/test_temp_dir.h"

using namespace Engine;

namespace {

// A log shared by all nodes, in the order their callbacks and methods ran. Tests clear it before
// the part they compare, because nodes created for the setup write to it too.
std::vector<std::string> events;

// A component with a field of each kind the content loader has to read: text, references to
// components and objects, a list, an event and a colour. Its callbacks and methods leave their
// trace in the log.
class Node : public Component {
public:
    static void Describe(TypeBuilder<Node>& type) {
        type.Name("Test.Node").Base<Component>();
        // These strings are the keys that scene and template data use. A key that is not listed
        // here is an error in a content file.
        type.Field("label", &Node::label)
            .Field("other", &Node::other)
            .Field("target", &Node::target)
            .Field("speeds", &Node::speeds)
            .Field("hideOnCreated", &Node::hideOnCreated)
            .Field("prefab", &Node::prefab)
            .Field("clicked", &Node::clicked)
            .Field("tint", &Node::tint);
        type.Method("Hide", &Node::Hide).Method("Say", &Node::Say);
        // Named parameters follow the empty braces, each with an optional default: message has
        // none and capslock defaults to true.
        type.Method("Shout", &Node::Shout, {}, {{"message"}, {"capslock", true}})
            .Method("Face", &Node::Face, {}, {{"where"}});
    }
    std::string label;
    Ref<Node> other;
    Ref<SceneObject> target;
    std::vector<float> speeds;
    Ref<SceneObject> hideOnCreated;
    Ref<SceneObject> prefab;
    // In data this is a list of calls, each with a target, a method name and an argument.
    Event<int> clicked;
    Color tint;
    void Hide() { GetObject().SetActive(false); }
    void Say(int v) { events.push_back(label + " says " + std::to_string(v)); }
    void Shout(const std::string& message, bool capslock) {
        events.push_back(label + " shouts " + message + (capslock ? " loud" : " soft"));
    }
    void Face(Vector2 where) {
        events.push_back(label + " faces " + std::to_string(where.x) + "," + std::to_string(where.y));
    }

protected:
    // The entry is written before the other object is switched off. The reference must already be
    // resolved here, or the target could not be hidden before its own callbacks run.
    void OnCreated() override {
        events.push_back(label + ".created");
        if (hideOnCreated) hideOnCreated->SetActive(false);
    }
    void OnEnabled() override { events.push_back(label + ".enabled"); }
    void Start() override { events.push_back(label + ".start"); }
};

class Early : public Node {
public:
    // The lower priority number puts this type's callbacks ahead of a plain Node's. The fields,
    // such as label, come from the described base.
    static void Describe(TypeBuilder<Early>& type) { type.Name("Test.EarlyNode").Base<Node>().Priority(-50); }
};

// Gives each test its own content directory. The runtime is made only by Start, so a test can
// write its files before the runtime is pointed at them.
struct ContentTest : ::testing::Test {
    std::filesystem::path dir = TestSupport::TestTempDir("garage-content");
    std::unique_ptr<Runtime> rt;

    ContentTest() {
        // The types are registered before any content is read, since data refers to them by name.
        TypeRegistry::Register<Node>();
        TypeRegistry::Register<Early>();
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        events.clear();
    }
    ~ContentTest() override {
        // The runtime goes first because it was given this directory as its content; deleting the
        // files under a live runtime would reverse that order.
        rt.reset();
        std::filesystem::remove_all(dir);
    }
    // The temporary stream is flushed and closed when the statement ends, so the file is complete
    // for the next call. The stream does not create directories, so the folder must exist already.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    void Start() {
        Runtime::Options o;
        o.contentDir = dir;
        rt = std::make_unique<Runtime>(o);
    }
    // Runs a few frames until the load is done. A null result means the load failed, which the
    // test for bad data relies on.
    Scene* Load(const std::string& name) {
        auto op = rt->Scenes().LoadAdditive(name);
        EXPECT_FALSE(op->done) << "a load never completes inside its request";
        for (int i = 0; i < 3 && !op->done; ++i) rt->Frame(1 / 60.0);
        return op->failed ? nullptr : op->scene;
    }
};

}  // namespace

TEST_F(ContentTest, ReferencesResolveBeforeCallbacksWhichRunByPriorityThenStarts) {
    Write("scenes/world.json", R"({"objects": [
        {"name": "a", "id": "a", "components": [{"type": "Node", "fields": {"label": "a", "other": {"$ref": "b"},
                                                  "hideOnCreated": {"$ref": "c"}}}]},
        {"name": "b", "id": "b", "components": [{"type": "Test.EarlyNode", "fields": {"label": "b"}}]},
        {"name": "c", "id": "c", "components": [{"type": "Node", "fields": {"label": "c"}}]}
    ]})");
    Start();
    bool loadedNoticeSeen = false;
    // The notice needs a component as the listener's owner, so a separate object outside the
    // loaded scene carries it.
    SceneObject& watcher = SceneObject::Create("watcher");
    Node& w = watcher.AddComponent<Node>();
    rt->Scenes().SceneLoaded.Add(&w, [&](Scene&) {
        loadedNoticeSeen = true;
        events.push_back("loaded");
    });
    rt->Frame(1 / 60.0);  // the watcher's own start
    // The watcher is a Node as well and has logged its own callbacks, which are dropped here.
    events.clear();
    Scene* s = Load("world");
    ASSERT_NE(s, nullptr);
    // "c" was deactivated by "a" during the load: it wakes at its own activation.
    std::vector<std::string> want{"b.created", "b.enabled", "a.created", "a.enabled", "loaded", "b.start", "a.start"};
    // "b" comes second in the file but first here, because its priority is lower. "a" refers to it
    // and hides "c" inside its own created callback, so "c" leaves no entry among these.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + static_cast<long>(want.size())), want);
    EXPECT_TRUE(loadedNoticeSeen);
    // The roots keep the order of the file, whatever order the callbacks ran in, so index 0 is "a"
    // and index 2 is "c".
    Node* a = s->Roots()[0]->GetComponent<Node>();
    ASSERT_TRUE(a->other);
    EXPECT_EQ(a->other->label, "b");
    events.clear();
    s->Roots()[2]->SetActive(true);
    // Created and enabled run inside SetActive itself. No frame has passed, so there is no start
    // entry yet.
    EXPECT_EQ(events, (std::vector<std::string>{"c.created", "c.enabled"}));
}

TEST_F(ContentTest, CopiesRemapInnerReferencesShareOuterOnesAndWakeBeforeReturning) {
    Write("templates/Car.json", R"({"name": "Car", "id": "car", "components": [
            {"type": "Node", "fields": {"label": "body", "target": {"$ref": "wheel"}, "speeds": [1, 2.5],
             "clicked": [{"target": {"$ref": "wheel"}, "method": "Say", "argument": 7}]}}],
        "children": [{"name": "Wheel", "id": "wheel", "components": [{"type": "Node", "fields": {"label": "wheel",
                      "other": {"$ref": "car"}}}]}]})");
    Start();
    SceneObject* tpl = ContentLibrary::Get().Template("Car");
    ASSERT_NE(tpl, nullptr);
    EXPECT_TRUE(tpl->IsTemplate());
    EXPECT_TRUE(events.empty()) << "templates are inert";
    EXPECT_NE(tpl->GetComponentInChildren<Node>(), nullptr) << "but can be queried";

    SceneObject& outside = SceneObject::Create("outside");
    tpl->GetComponent<Node>()->hideOnCreated = Ref<SceneObject>();  // keep it simple
    // The car and its wheel carry one node each, and each logs created and enabled: four entries,
    // without a frame having run.
    SceneObject& copy = Instantiate(*tpl);
    EXPECT_EQ(copy.Name(), "Car(Clone)");
    EXPECT_EQ(events.size(), 4u) << "created and enabled ran before Instantiate returned";
    Node* body = copy.GetComponent<Node>();
    Node* wheel = copy.GetTransform().GetChild(0)->GetObject().GetComponent<Node>();
    EXPECT_EQ(body->target.Get(), &wheel->GetObject()) << "inner references point into the copy";
    EXPECT_EQ(wheel->other.Get(), body);
    EXPECT_EQ(body->speeds, (std::vector<float>{1, 2.5f}));
    // The data binds its own argument, so the wheel says 7 although the event is invoked with 0.
    body->clicked.Invoke(0);
    EXPECT_EQ(events.back(), "wheel says 7") << "bound calls are remapped too";

    // A copy of a live object shares what lies outside it.
    body->target = Ref<SceneObject>(outside);
    // The copied body points at an object that is not part of the copied tree, so there is nothing
    // to remap it to and both bodies keep the same target.
    SceneObject& second = Instantiate(copy);
    EXPECT_EQ(second.GetComponent<Node>()->target.Get(), &outside);
    EXPECT_EQ(second.Name(), "Car(Clone)(Clone)");
}

TEST_F(ContentTest, BadDataNamesTheFileObjectAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each scene holds one mistake: an unknown type, a misspelt field, a missing id, a wrong
    // element in a list, a repeated id and a malformed colour. The messages carry the path to the
    // field, down to the list index.
    const Case cases[] = {
        {R"({"objects": [{"name": "gate", "components": [{"type": "Nope"}]}]})", "unknown component type 'Nope'"},
        {R"({"objects": [{"name": "gate", "components": [{"type": "Node", "fields": {"lable": "x"}}]}]})",
         "field 'Node': Test.Node has no field 'lable'"},
        {R"({"objects": [{"name": "gate", "components": [{"type": "Node", "fields": {"other": {"$ref": "x"}}}]}]})",
         "field 'Node.other': dangling reference to 'x'"},
        {R"({"objects": [{"name": "gate", "components": [{"type": "Node", "fields": {"speeds": [1, "fast"]}}]}]})",
         "field 'Node.speeds[1]': expected a number"},
        {R"({"objects": [{"name": "a", "id": "x"}, {"name": "b", "id": "x"}]})", "the id 'x' is used twice"},
        {R"({"objects": [{"name": "gate", "components": [{"type": "Node", "fields": {"tint": "#12zz56"}}]}]})",
         "field 'Node.tint': '#12zz56' is not a colour in hexadecimal"},
    };
    Start();
    for (const Case& c : cases) {
        // Every case overwrites the same file, so CheckAll has to read it anew and can find only
        // the current mistake.
        Write("scenes/bad.json", c.json);
        std::vector<std::string> errors;
        ContentLibrary::Get().CheckAll(errors);
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors.front().find("bad.json"), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
    Write("scenes/bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
    // A broken scene makes the load report failure through the operation. The frames that run it
    // go on as usual.
    EXPECT_EQ(Load("bad"), nullptr);
}

TEST_F(ContentTest, APictureKnowsItsSizeOnLoadAndItsPixelsWhenAskedAndABrokenOneIsReported) {
    // 3 x 2, top row red, bottom row blue, as a PNG stores it: top row first.
    const unsigned char rgba[] = {255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255,
                                  0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 128};
    std::filesystem::create_directories(dir / "assets");
    // The last argument is the length of a row in bytes: 3 pixels of 4 channels. The picture lies
    // in the content directory itself, which is where the file names in the assets below start
    // from.
    ASSERT_TRUE(stbi_write_png((dir / "stripes.png").string().c_str(), 3, 2, 4, rgba, 3 * 4));
    // The same picture cut short after its header: the size reads, the pixels do not.
    std::string png;
    {
        std::ifstream in(dir / "stripes.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG starts with an 8-byte signature and a 25-byte header chunk that holds the size.
    // Cutting at 40 keeps these 33 bytes whole and ends before any pixel data.
    std::ofstream(dir / "broken.png", std::ios::binary) << png.substr(0, 40);
    Write("assets/Stripes.json", R"({"type": "Engine.Texture", "fields": {"file": "stripes.png"}})");
    Write("assets/Broken.json", R"({"type": "Engine.Texture", "fields": {"file": "broken.png"}})");
    Start();

    auto* stripes = dynamic_cast<Texture*>(ContentLibrary::Get().FindAsset("Stripes"));
    ASSERT_NE(stripes, nullptr);
    EXPECT_EQ(stripes->Width(), 3);
    EXPECT_EQ(stripes->Height(), 2);
    // 3 by 2 pixels with 4 channels make 24 bytes.
    ASSERT_EQ(stripes->Pixels().size(), 24u);
    EXPECT_EQ(stripes->GetPixel(0, 0), Color(0, 0, 1, 1)) << "rows count from the lower left";
    // The last pixel of the bottom row is the one stored with alpha 128, so this checks the column
    // order along with the flipped rows.
    EXPECT_EQ(stripes->GetPixel(2, 0).a, 128 / 255.0f);
    EXPECT_EQ(stripes->GetPixel(1, 1), Color(1, 0, 0, 1));
    stripes->SetPixel(1, 1, Color(0, 1, 0, 1));
    EXPECT_EQ(stripes->GetPixel(1, 1), Color(0, 1, 0, 1)) << "a write sticks, and is not undone by a late read";
    EXPECT_EQ(stripes->GetPixel(0, 1), Color(1, 0, 0, 1));

    auto* broken = dynamic_cast<Texture*>(ContentLibrary::Get().FindAsset("Broken"));
    ASSERT_NE(broken, nullptr);
    // The width is still known because it comes from the header, which the cut left intact.
    EXPECT_EQ(broken->Width(), 3);
    EXPECT_EQ(broken->Pixels().size(), 24u) << "blank, not short, when the pixels do not decode";
    EXPECT_EQ(broken->GetPixel(0, 0), Color(0, 0, 0, 0));

    std::vector<std::string> errors;
    ContentLibrary::Get().CheckAll(errors);
    // Exactly one error: the whole picture passes the check and only the cut one is reported,
    // under the name of its asset file.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Broken.json"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("does not decode"), std::string::npos) << errors.front();
}

TEST_F(ContentTest, JsonOverwriteKeepsAbsentFieldsReplacesListsAndRoundTripsFloats) {
    Start();
    SceneObject& o = SceneObject::Create("o");
    Node& n = o.AddComponent<Node>();
    n.label = "keep";
    n.speeds = {1, 2, 3};
    // An unknown key is skipped here and the call still succeeds, unlike in a content file, where
    // it is an error. The list of three becomes a list of one; it is not merged.
    ASSERT_TRUE(OverwriteFromJson(n, Json::parse(R"({"speeds": [0.1], "unknown": 5})")));
    EXPECT_EQ(n.label, "keep");
    EXPECT_EQ(n.speeds, std::vector<float>{0.1f});
    // The nearest float to 0.1 is written with the shortest digits that read back to it, not as
    // the longer number it becomes when widened to double.
    EXPECT_EQ(ToJson(n)["speeds"].dump(), "[0.1]");
    EXPECT_FALSE(OverwriteFromJson(n, Json::parse(R"({"label": 3})")));
    // "Label" counts as one more unknown key, so the call succeeds and changes nothing.
    ASSERT_TRUE(OverwriteFromJson(n, Json::parse(R"({"Label": "other case"})")));
    EXPECT_EQ(n.label, "keep") << "keys match by case";
    ASSERT_TRUE(OverwriteFromJson(n, Json::parse(R"({"tint": "#ff000080"})")));
    EXPECT_EQ(n.tint, (Color{1, 0, 0, 128 / 255.0f}));
    // Numbers that lose something when printed with too few digits or near the limits: 2^24 + 1,
    // which as a float rounds to 16777216, the largest float, the smallest normal one, a negative
    // fraction and a third.
    const float awkward[] = {16777217.0f, 3.4028235e38f, 1.17549435e-38f, -0.3f, 1.0f / 3.0f};
    for (float f : awkward) {
        n.speeds = {f};
        Json j = Json::parse(ToJson(n).dump());
        // The list is emptied first, so a value that matches afterwards must have come from the
        // text.
        n.speeds.clear();
        ASSERT_TRUE(OverwriteFromJson(n, j));
        EXPECT_EQ(n.speeds, std::vector<float>{f});
    }
    // Beyond the largest float a value would turn into infinity, which JSON
    // writes as null: refused, and the list is left as it was.
    n.speeds = {4};
    // The largest float is about 3.4e38. 1e39 and -3.5e38 lie just beyond it on either side, and
    // 1e308 still fits a double, so the check has to be against the range of a float.
    for (const char* text : {R"({"speeds": [1e39]})", R"({"speeds": [-3.5e38]})", R"({"speeds": [1e308]})"}) {
        EXPECT_FALSE(OverwriteFromJson(n, Json::parse(text))) << text;
        EXPECT_EQ(n.speeds, std::vector<float>{4}) << text;
    }
}

TEST(TypeDescription, AMethodWithNamedParametersIsCalledWithOneArgumentEach) {
    const TypeInfo& type = TypeOf<Node>();
    const MethodInfo* shout = type.FindMethod("Shout");
    ASSERT_TRUE(shout);
    ASSERT_EQ(shout->parameters.size(), 2u);
    EXPECT_EQ(shout->parameters[0].name, "message");
    EXPECT_EQ(shout->parameters[0].kind, FieldKind::String);
    EXPECT_TRUE(shout->parameters[0].defaultValue.is_null()) << "no default declared";
    EXPECT_EQ(shout->parameters[1].kind, FieldKind::Bool);
    EXPECT_EQ(shout->parameters[1].defaultValue, Json(true));
    // invoke takes the single argument that an event bound in data can supply. A method with two
    // parameters has none and is called through invokeWith.
    EXPECT_FALSE(shout->invoke) << "two arguments: nothing for data to bind";

    const MethodInfo* face = type.FindMethod("Face");
    ASSERT_TRUE(face && face->invoke) << "one argument: data can still bind it";
    // A Vector2 parameter counts as one argument with two components, read from an object with x
    // and y.
    EXPECT_EQ(face->parameters[0].components, 2);

    // This node belongs to no scene object. That works because Shout and Face use only its label
    // and the log; Hide would need the object.
    Node node;
    node.label = "n";
    events.clear();
    // The callable expects an Entity pointer, so the node is converted to that base before it is
    // passed.
    EXPECT_TRUE(shout->invokeWith(static_cast<Entity*>(&node), Json::array({"hi", false})));
    EXPECT_TRUE(face->invokeWith(static_cast<Entity*>(&node), Json::array({Json{{"x", 1}, {"y", 2}}})));
    // A missing argument or one that does not read calls nothing.
    EXPECT_FALSE(shout->invokeWith(static_cast<Entity*>(&node), Json::array({"hi"})));
    EXPECT_FALSE(shout->invokeWith(static_cast<Entity*>(&node), Json::array({"hi", "yes"})));
    // Only the two successful calls left a trace. std::to_string prints six decimals, hence
    // 1.000000.
    EXPECT_EQ(events, (std::vector<std::string>{"n shouts hi soft", "n faces 1.000000,2.000000"}));
}
