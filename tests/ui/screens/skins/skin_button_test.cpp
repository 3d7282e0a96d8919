// The skin card: what a tap and a validation announce, its selected look and
// its value text.
#include "ui/screens/skins/skin_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene_object.h"
#include "tests/services/services_fixture.h"
#include "ui/screens/utils/rewarded_video_button.h"

using namespace Engine;
using BriskTools::Menus::Utils::MenuButton;
using BriskTools::Menus::Utils::RewardedVideoButton;
using Garage::SkinButton;

namespace {

// Keeps the ids in the order they arrive, so a test can check which card spoke and how often.
class Listener final : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) { type.Name("Tests.SkinListener").Base<Component>(); }
    void Selected(int id) { selected.push_back(id); }
    void Validated(int id) { validated.push_back(id); }
    std::vector<int> selected, validated;
};

// The pointers are null until Make has run, so each test calls it first. They point into the
// scene, which owns the objects.
struct SkinButtonTest : GameTests::ServicesFixture {
    SkinButton* card = nullptr;
    MenuButton* validation = nullptr;
    Button* tap = nullptr;
    SceneObject* frame = nullptr;
    SceneObject* loup = nullptr;
    Listener* listener = nullptr;

    static SceneObject& Ui(const char* name, Transform* parent) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.AddComponent<RectTransform>();
        return o;
    }

    /// A card with id 2 on a canvas, wired as the editor would, then shown.
    void Make(bool rewarded) {
        StartRun();
        TypeRegistry::Register<Listener>();
        // A video is on offer before the card first becomes active.
        services->ready[AdKind::RewardedVideo] = true;
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& root = Ui("Card", &canvas.GetTransform());
        // Inactive while it is put together, so the card first becomes active at the end, with its
        // id, buttons and pictures in place.
        root.SetActive(false);
        root.AddComponent<Image>();
        tap = &root.AddComponent<Button>();
        card = &root.AddComponent<SkinButton>();

        SceneObject& v = Ui("Validate", &root.GetTransform());
        v.AddComponent<Image>();
        v.AddComponent<Button>();
        // The card holds its validation button as a plain MenuButton in both cases. Only the type
        // added here decides whether a click announces at once or after a video.
        if (rewarded) {
            auto& rv = v.AddComponent<RewardedVideoButton>();
            // This name comes back in the list of shown ads as "rewarded:Skin".
            rv._placementName = "Skin";
            validation = &rv;
        } else {
            validation = &v.AddComponent<MenuButton>();
        }
        frame = &Ui("Frame", &root.GetTransform());
        auto& frameImage = frame->AddComponent<Image>();
        loup = &Ui("Loup", &root.GetTransform());
        loup->AddComponent<CanvasGroup>();
        auto& fade = loup->AddComponent<TweenAnimations::TweenFade>();
        SceneObject& text = Ui("Value", &root.GetTransform());

        card->_id = 2;
        card->_selectionButton = Ref<Button>(tap);
        card->_validationButton = Ref<MenuButton>(validation);
        card->_selection = Ref<Image>(&frameImage);
        card->_loup = Ref<TweenAnimations::TweenFade>(&fade);
        card->_revenue = Ref<Text>(&text.AddComponent<Text>());
        listener = &SceneObject::Create("Screen").AddComponent<Listener>();
        // The listener joins before the card is activated, so an event sent while it starts up
        // would be recorded too.
        card->SelectionEvent.Add(listener, &Listener::Selected);
        card->ValidationEvent.Add(listener, &Listener::Validated);
        root.SetActive(true);
    }
    // Reads the button object's own switch, whatever the state of its parents.
    bool ValidationShown() const { return validation->GetObject().ActiveSelf(); }
    // Clicks the engine button beneath the validation button, the path a real tap takes, and does
    // not raise the card's event directly.
    void Validate() { validation->button()->onClick.Invoke(); }
};

}  // namespace

TEST_F(SkinButtonTest, ATapSelectsAndOnlyTheSelectedCardShowsItsValidation) {
    Make(false);
    // Nothing is selected until the screen says so.
    EXPECT_FALSE(ValidationShown());
    // The card reports each tap, even a repeated one, so two taps give {2, 2}.
    tap->onClick.Invoke();
    tap->onClick.Invoke();
    EXPECT_EQ(listener->selected, (std::vector<int>{2, 2}));
    EXPECT_TRUE(listener->validated.empty());

    // The test plays the screen's part here: the selected look is set from outside, through this
    // call.
    card->SetActiveSelection(true);
    EXPECT_TRUE(ValidationShown());
    EXPECT_TRUE(frame->ActiveSelf());
    // The frame and the loup are opposites: one is on exactly when the other is off.
    EXPECT_FALSE(loup->ActiveSelf());
    Validate();
    EXPECT_EQ(listener->validated, std::vector<int>{2});

    card->SetActiveSelection(false);
    EXPECT_FALSE(ValidationShown());
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_TRUE(loup->ActiveSelf());
    EXPECT_EQ(listener->selected.size(), 2u);  // validating is not selecting
}

TEST_F(SkinButtonTest, AVideoCardValidatesOnlyOnAVideoWatchedToTheEnd) {
    Make(true);
    card->SetActiveSelection(true);
    // With a video card the click only opens the video. Nothing is announced until Finish reports
    // how it ended.
    Validate();
    EXPECT_EQ(services->shown, std::vector<std::string>{"rewarded:Skin"});
    services->Finish(false);
    EXPECT_TRUE(listener->validated.empty());

    // Puts a video on offer again for the second try.
    services->ready[AdKind::RewardedVideo] = true;
    Validate();
    services->Finish(true);
    // A single entry: the video broken off earlier has added nothing, then or later.
    EXPECT_EQ(listener->validated, std::vector<int>{2});
    EXPECT_TRUE(listener->selected.empty());
}

TEST_F(SkinButtonTest, ValuesAreRoundedHalfToEvenAndTextsShownAsTheyStand) {
    Make(false);
    struct Case {
        float value;
        // Halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14. Rounding halves up
        // would show 13 for the first.
        const char* shown;
    } cases[] = {{12.5f, "+12<sprite=0>"},
                 {13.5f, "+14<sprite=0>"},
                 {12.4f, "+12<sprite=0>"},
                 {12.6f, "+13<sprite=0>"},
                 {0.f, "+0<sprite=0>"}};
    for (const Case& c : cases) {
        // The number gets a plus sign, even at 0, and the second argument is put straight after
        // it.
        card->SetValue(c.value, "<sprite=0>");
        EXPECT_EQ(card->_revenue->GetText(), c.shown) << c.value;
    }
    // The form with text alone adds no plus sign and keeps both spaces.
    card->SetValue("Speed  x2");
    EXPECT_EQ(card->_revenue->GetText(), "Speed  x2");
}
