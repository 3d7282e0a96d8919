// The patterns sample as shipped, played by taps: rows are copied and given
// back, the bell is heard by both counters, the lights go round, and the
// sticker shelf keeps what was collected across runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/screen.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "tests/test_temp_dir.h"
#include "toolkit/core/patterns/before_scene_load.h"
#include "toolkit/core/patterns/samples/patterns_sample.h"
#include "toolkit/toolkit_types.h"

namespace {

using namespace BriskTools::Core::DesignPatterns::Examples;

struct PatternsSampleTest : ::testing::Test {
    std::filesystem::path data = TestSupport::TestTempDir("garage-patterns-sample");
    std::unique_ptr<Engine::Runtime> rt;

    // The folder is cleared first as well as last: a save left by an interrupted test would show
    // the sticker as owned from the start.
    PatternsSampleTest() {
        std::filesystem::remove_all(data);
        BriskTools::RegisterToolkitTypes();
    }
    ~PatternsSampleTest() override {
        // Members are destroyed only after this body, so without the reset the runtime would still
        // exist while its data folder is deleted.
        rt.reset();
        std::filesystem::remove_all(data);
    }
    void Start() {
        // The old runtime has to go first. The assignment below builds the new one before it
        // releases the old, and the two would overlap.
        rt.reset();
        rt = std::make_unique<Engine::Runtime>(
            Engine::Runtime::Options{.dataDir = data, .contentDir = GARAGE_CONTENT_DIR});
        Engine::Screen::SetSize(540, 960);
        // Called before the scene loads, because it sets up the updater that drives the light
        // state machines.
        BriskTools::Core::DesignPatterns::OnBeforeSceneLoad();
        auto boot = rt->Scenes().LoadBoot("PatternsSample");
        Frames(5);
        // A failed ASSERT in a helper leaves only the helper. The test goes on, so its own checks
        // for null are still needed.
        ASSERT_TRUE(boot->done && !boot->failed);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(1 / 60.0);
    }
    // Searches the boot scene, hidden objects included, and returns the first match or null.
    // Objects in the persistent scene are not found.
    Engine::SceneObject* Find(std::string_view name) const {
        std::vector<Engine::Transform*> all;
        for (Engine::SceneObject* root : rt->Scenes().BootScene().Roots())
            root->GetComponentsInChildren<Engine::Transform>(all, true);
        for (Engine::Transform* t : all)
            if (t->GetObject().Name() == name) return &t->GetObject();
        return nullptr;
    }
    // Press and release fall in different frames, so the input system sees a press before the
    // release. A tap takes 3 frames in all, which counts towards the timings below.
    void Tap(std::string_view button) {
        Engine::SceneObject* o = Find(button);
        ASSERT_NE(o, nullptr) << button;
        Engine::Vector2 at(o->GetTransform().Position());
        Engine::InputSystem::Get().PointerDown(0, at);
        Frames(1);
        Engine::InputSystem::Get().PointerUp(0, at);
        Frames(2);
    }
    // Gives an empty string when the object or its text is missing, so a wrong name shows up as a
    // failed comparison instead of a crash.
    std::string TextOf(std::string_view name) const {
        Engine::SceneObject* o = Find(name);
        auto* text = o ? o->GetComponentInChildren<Engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    template <class T>
    T* One() const {
        return rt->Scenes().FindObjectOfType<T>();
    }
};

TEST_F(PatternsSampleTest, EachPanelAnswersItsButtonsAndTheShelfIsKept) {
    Start();
    PrototypeList* list = One<PrototypeList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->RowCount(), 2u);
    // The row count goes from 2 to 1, back to 2 with the reused copy, then to 3 with a new one.
    Tap("ListRemove");
    Tap("ListAdd");  // the copy given back comes out again
    Tap("ListAdd");
    EXPECT_EQ(list->RowCount(), 3u);
    std::vector<PrototypeRow*> rows;
    Find("Rows")->GetComponentsInChildren<PrototypeRow>(rows, true);
    ASSERT_EQ(rows.size(), 4u);  // the hidden prototype and three copies
    EXPECT_FALSE(rows[0]->GetObject().ActiveSelf());
    // The prototype comes first, so rows[2] is the second copy: cloned once at the start and once
    // more after it was given back.
    EXPECT_EQ(rows[2]->TimesCloned(), 2);

    Tap("BellRing");
    Tap("BellRing");
    // Both counters read 2 after two rings: each ring reaches both listeners.
    EXPECT_EQ(TextOf("BellLEFT"), "LEFT 2");
    EXPECT_EQ(TextOf("BellRIGHT"), "RIGHT 2");

    TrafficLight* light = One<TrafficLight>();
    ASSERT_NE(light, nullptr);
    ASSERT_EQ(light->States().size(), 3u);
    EXPECT_EQ(light->CurrentState(), light->States()[0].Get());
    // 90 frames are 1.5 s, enough for the change whatever time has passed before. The 5 frames of
    // loading and 15 of taps are about 0.33 s, so the first lamp was still lit at the check above.
    Frames(90);  // past the red lamp's 1.2 s
    EXPECT_EQ(light->CurrentState(), light->States()[1].Get());
    BlinkingSign* sign = One<BlinkingSign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_GE(sign->Blinks(), 2);

    EXPECT_EQ(TextOf("Sticker0"), "STAR  MISSING");
    Tap("ShelfCollect");
    EXPECT_EQ(TextOf("Sticker0"), "STAR  OWNED");
    // Checked while the runtime is still alive: the store is written after collecting, not at
    // shutdown.
    EXPECT_TRUE(std::filesystem::exists(data / "SampleStickers.save"));

    // Start replaces the runtime but leaves the folder alone, so the owned sticker can only come
    // from the file.
    Start();  // a new run on the same data folder
    EXPECT_EQ(TextOf("Sticker0"), "STAR  OWNED");
    EXPECT_EQ(TextOf("Sticker1"), "BOLT  MISSING");
}

}  // namespace
