// The rewarded-video button: its fetching and ready looks as videos come and
// go, and one answer to its owners for every click.
#include "ui/screens/utils/rewarded_video_button.h"

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scene_object.h"
#include "tests/services/services_fixture.h"

using namespace Engine;
using BriskTools::Menus::Utils::RewardedVideoButton;

namespace {

class Owner final : public Component {
public:
    static void Describe(TypeBuilder<Owner>& type) { type.Name("Tests.RvOwner").Base<Component>(); }
    void Won() { ++successes; }
    void Lost() { ++failures; }
    int successes = 0, failures = 0;
};

struct RvButtonTest : GameTests::ServicesFixture {
    RewardedVideoButton* rv = nullptr;
    SceneObject* ready = nullptr;
    SceneObject* fetching = nullptr;
    Owner* owner = nullptr;

    /// A button on a canvas, made inactive, set up, then shown.
    void Make(bool videoReady, bool freeMode = false) {
        StartRun();
        TypeRegistry::Register<Owner>();
        services->ready[AdKind::RewardedVideo] = videoReady;
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& o = SceneObject::Create("Watch", &canvas.GetTransform());
        o.SetActive(false);
        o.AddComponent<RectTransform>();
        o.AddComponent<Image>();
        o.AddComponent<Button>();
        rv = &o.AddComponent<RewardedVideoButton>();
        ready = &SceneObject::Create("Ready", &o.GetTransform());
        fetching = &SceneObject::Create("Fetching", &o.GetTransform());
        rv->_readyObject = Ref<SceneObject>(ready);
        rv->_fetchingObject = Ref<SceneObject>(fetching);
        rv->_placementName = "Chest";
        rv->_freeRvMode = freeMode;
        owner = &SceneObject::Create("Owner").AddComponent<Owner>();
        rv->OnRvSuccess.Add(owner, &Owner::Won);
        rv->OnRvFail.Add(owner, &Owner::Lost);
        o.SetActive(true);
    }
    bool LooksReady() const { return ready->ActiveSelf() && !fetching->ActiveSelf() && rv->IsInteractable(); }
    bool LooksFetching() const { return !ready->ActiveSelf() && fetching->ActiveSelf() && !rv->IsInteractable(); }
    void Click() { rv->button()->onClick.Invoke(); }
};

}  // namespace

TEST_F(RvButtonTest, AReadyVideoShowsAtOnceAndAMissingOneIsPolledUntilItComes) {
    Make(true);
    EXPECT_TRUE(LooksReady());
    EXPECT_FALSE(rv->Polling());

    Make(false);
    EXPECT_TRUE(LooksFetching());
    EXPECT_TRUE(rv->Polling());
    Frame(60);
    EXPECT_TRUE(LooksFetching());

    // Disabled, it stops asking; enabled again it starts afresh.
    rv->GetObject().SetActive(false);
    EXPECT_FALSE(rv->Polling());
    rv->GetObject().SetActive(true);
    EXPECT_TRUE(rv->Polling());

    services->ready[AdKind::RewardedVideo] = true;
    Frame(50);  // within one poll period of real time
    EXPECT_TRUE(LooksReady());
    EXPECT_TRUE(rv->IsReady());
    EXPECT_FALSE(rv->Polling());
}

TEST_F(RvButtonTest, EachClickReportsItsOutcomeOnce) {
    Make(true);
    services->answerTwice = true;  // a service that answers twice is still heard once
    Click();
    Click();  // while the video plays: no second request
    EXPECT_EQ(services->shown, std::vector<std::string>{"rewarded:Chest"});
    EXPECT_FALSE(rv->IsInteractable());
    services->Finish(true);
    EXPECT_EQ(owner->successes, 1);
    EXPECT_EQ(owner->failures, 0);

    // Closed early: one failure, and the button looks for the next video.
    services->ready[AdKind::RewardedVideo] = true;
    Click();
    services->ready[AdKind::RewardedVideo] = false;
    services->Finish(false);
    EXPECT_EQ(owner->successes, 1);
    EXPECT_EQ(owner->failures, 1);
    EXPECT_TRUE(LooksFetching());
    EXPECT_TRUE(rv->Polling());

    // A click with no video available is refused at once, as a failure.
    rv->SetFreeRvMode(false);
    rv->SetInteractable(true);
    Click();
    EXPECT_EQ(owner->failures, 2);
}

TEST_F(RvButtonTest, FreeModeRewardsWithoutAnyVideo) {
    Make(false, true);
    EXPECT_TRUE(LooksReady());
    Click();
    EXPECT_EQ(owner->successes, 1);
    EXPECT_TRUE(services->shown.empty());
    EXPECT_TRUE(LooksReady());
}
