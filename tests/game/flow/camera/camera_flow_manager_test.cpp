// Camera visits: the queue's order and delays, the spare cameras taking
// turns, the player's lock, skipped visits and the blend back.
#include "game/flow/camera/camera_flow_manager.h"

#include <string>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "game/characters/gauges/samples/gauges_sample.h"
#include "tests/game/flow/flow_fixture.h"

using namespace Garage;

namespace {

struct CameraFlowTest : GameTests::FlowFixture {
    std::vector<std::string> visited;

    void LoadWorld() {
        WriteFile(content / "assets" / "Slow.json",
                  R"({"type": "BriskTools.CameraManager.Transition", "fields": {"duration": 1, "style": "Linear"}})");
        auto visitCam = [](const std::string& id) {
            Json cam = Object(id, {Component("Engine.VirtualCamera", {{"priority", 0}})}, Json::array(), {0, 2, -4});
            cam["active"] = false;
            return Object(id + "Rig", Json::array(), {cam});
        };
        Json real = Object("CameraManager", {Component("Engine.Camera"), Component("Engine.CameraBrain"),
                                             Component("BriskTools.CameraManager.CameraManager",
                                                       {{"defaultTransition", {{"$asset", "Slow"}}}})});
        real["tag"] = "MainCamera";
        Load({real,
              Object("MainCamera",
                     {Component("Engine.VirtualCamera"),
                      Component("BriskTools.CameraManager.ManagedVirtualCamera", {{"setCurrentAtAwake", true}})}),
              visitCam("camA"), visitCam("camB"),
              // The sample figure stands in for the player: it only records its lock.
              Object("player", {Component("Garage.Samples.GaugesSample")}),
              Object("flow", {Component("Garage.CameraFlowManager",
                                        {{"_cams", {Ref("camA"), Ref("camB")}}, {"_player", Ref("player")}})}),
              Object("T1", Json::array(), Json::array(), {10, 0, 0}),
              Object("T2", Json::array(), Json::array(), {20, 0, 0}),
              Object("T3", Json::array(), Json::array(), {30, 0, 0})});
    }
    CameraFlowManager& Flow() { return *CameraFlowManager::Existing(); }
    Engine::Transform& Target(const std::string& name) { return Find<Engine::Transform>(name); }
    void Visit(const std::string& name, float before, float after) {
        Flow().AddTarget(&Target(name), before, after,
                         {&Target("flow"), [this](Engine::Transform& t) { visited.push_back(t.GetObject().Name()); }});
    }
    bool Locked() { return Find<Samples::GaugesSample>("player").IsLocked(); }
    Engine::VirtualCamera& Cam(const std::string& id) { return Find<Engine::VirtualCamera>(id); }
    Engine::VirtualCamera* Live() { return Find<Engine::CameraBrain>("CameraManager").ActiveCamera(); }
    float RigX(const std::string& id) { return Find<Engine::Transform>(id + "Rig").Position().x; }
};

}  // namespace

TEST_F(CameraFlowTest, VisitsRunInOrderWithTheirDelaysTakingTheSpareCamerasInTurn) {
    LoadWorld();
    ASSERT_EQ(Live(), &Cam("MainCamera"));
    Visit("T1", 0.5f, 1);
    Visit("T2", 0, 1);
    Visit("T1", 0, 0);  // already queued: dropped, and never called back
    Visit("T3", 0, 0.5f);
    EXPECT_EQ(Flow().QueuedCount(), 3u);
    EXPECT_TRUE(
        Logged("CameraFlowManager move to T1) | DefaultBlendDuration = 1 | DelayAfterCallback = 1 | "
               "_targetsQueue.Count = 1"));

    // During the delay before the move nothing has changed yet.
    Seconds(0.4f);
    EXPECT_FALSE(Flow().IsCameraTransitionning());
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Cam("camA").GetObject().ActiveSelf());

    Seconds(0.2f);
    EXPECT_TRUE(Flow().IsCameraTransitionning());
    EXPECT_TRUE(Locked());
    EXPECT_FLOAT_EQ(RigX("camA"), 10);
    EXPECT_EQ(Cam("camA").Priority(), 1);
    EXPECT_EQ(Live(), &Cam("camA")) << "the raised camera outranks the gameplay one";

    // The callback comes once the blend time has passed.
    Seconds(0.8f);
    EXPECT_TRUE(visited.empty());
    Seconds(0.2f);
    EXPECT_EQ(visited, std::vector<std::string>{"T1"});

    // The next visit takes the other camera and blends from target to target.
    Seconds(1.1f);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Cam("camA").Priority(), 0);
    EXPECT_FLOAT_EQ(RigX("camB"), 20);
    EXPECT_EQ(Live(), &Cam("camB"));
    Seconds(2);
    EXPECT_EQ(visited, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_FLOAT_EQ(RigX("camA"), 30) << "three visits use cameras 0, 1, 0";
    EXPECT_EQ(Live(), &Cam("camA"));

    // After the last one every spare camera is hidden and the view goes back.
    Seconds(1.6f);
    EXPECT_EQ(visited, (std::vector<std::string>{"T1", "T2", "T3"}));
    EXPECT_FALSE(Flow().IsCameraTransitionning());
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Cam("camA").GetObject().ActiveSelf());
    EXPECT_FALSE(Cam("camB").GetObject().ActiveSelf());
    EXPECT_EQ(Live(), &Cam("MainCamera"));
    EXPECT_EQ(Flow().QueuedCount(), 0u);

    // An idle queue starts again at the next request.
    Visit("T2", 0, 0);
    Seconds(1.2f);
    EXPECT_EQ(visited.back(), "T2");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(CameraFlowTest, AVisitWhoseTargetOrPlayerIsGoneIsSkippedAndTheQueueGoesOn) {
    LoadWorld();
    Visit("T1", 0.5f, 0.5f);
    Visit("T2", 0, 0.5f);
    Visit("T3", 0, 0.5f);
    Seconds(0.2f);
    Target("T1").GetObject().Destroy();  // while its visit waits to move

    Seconds(0.4f);
    EXPECT_TRUE(Locked()) << "T2's visit has begun at once";
    EXPECT_FLOAT_EQ(RigX("camA"), 20) << "the skipped visit used no camera";
    Seconds(1.1f);
    EXPECT_EQ(visited, std::vector<std::string>{"T2"});

    // The player goes during T2's visit: T3 has no one to lock and is skipped.
    Find<Engine::Transform>("player").GetObject().Destroy();
    Seconds(0.6f);
    EXPECT_FALSE(Flow().IsCameraTransitionning());
    EXPECT_EQ(Flow().QueuedCount(), 0u);
    EXPECT_FALSE(Cam("camA").GetObject().ActiveSelf());
    EXPECT_FALSE(Cam("camB").GetObject().ActiveSelf());
    Seconds(2);
    EXPECT_EQ(visited, std::vector<std::string>{"T2"});

    // Later requests are skipped too, and never stall the queue.
    Visit("T2", 0, 0);
    EXPECT_EQ(Flow().QueuedCount(), 0u);
    EXPECT_TRUE(Errors().empty());
}
