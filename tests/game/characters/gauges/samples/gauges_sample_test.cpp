// The shipped gauges sample: every gauge comes up over its figure, the camera
// visits the car, the stand-in player is held meanwhile, and the view comes
// back, all without a logged error.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/scene/scene.h"
#include "game/characters/gauges/gauge_ui.h"
#include "game/characters/gauges/interaction_ui.h"
#include "game/characters/gauges/pressed_interaction_ui.h"
#include "game/characters/gauges/samples/gauges_sample.h"
#include "game/characters/gauges/tap_timing_interaction_ui.h"
#include "game/flow/camera/camera_flow_manager.h"
#include "tests/game/game_fixture.h"

using namespace Garage;

namespace {

// Runs the shipped sample scene from start to finish. After one second it checks that the gauges
// are shown, then plays nine more seconds while noting whether the camera left the gameplay view
// and whether the player was locked, and finally checks that the view has returned.
struct GaugesSampleTest : GameTests::GameFixture {
    GaugesSampleTest() { content = GARAGE_CONTENT_DIR; }
    template <class T>
    T& One() {
        // A wrong count is only recorded as a failure. With none found, at(0) then throws and ends
        // the test instead of handing out a bad reference.
        std::vector<T*> found;
        rt->Scenes().FindObjectsOfType<T>(found, true);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }
};

}  // namespace

TEST_F(GaugesSampleTest, EveryGaugeShowsAndTheCameraVisitsTheCarAndComesBack) {
    Restart();
    rt->Scenes().LoadBoot("GaugesSample");
    Frame(60);
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(One<InteractionUI>().IsDisplayed());
    EXPECT_TRUE(One<PressedInteractionUI>().IsDisplayed());
    EXPECT_TRUE(One<GaugeUI>().IsDisplayed());
    EXPECT_TRUE(One<TapTimingInteractionUI>().IsDisplayed());

    auto& brain = One<Engine::CameraBrain>();
    Engine::VirtualCamera* gameplay = brain.ActiveCamera();
    bool visited = false, held = false;
    // The visit and the lock are both over by the end, so each is remembered from any frame in
    // which it was seen.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        Frame();
        if (brain.ActiveCamera() != gameplay) visited = true;
        if (One<Samples::GaugesSample>().IsLocked()) held = true;
    }
    EXPECT_TRUE(visited);
    EXPECT_TRUE(held);
    EXPECT_EQ(brain.ActiveCamera(), gameplay);
    EXPECT_FALSE(CameraFlowManager::Existing()->IsCameraTransitionning());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}
