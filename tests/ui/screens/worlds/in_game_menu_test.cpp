// The worlds button of the in-game overlay: a newly opened world marks and
// highlights it, and the click that opens the worlds screen gives its
// picture back its own colours.
#include "ui/screens/worlds/in_game_menu.h"

#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace {

// Builds a small overlay scene in JSON and reads the picture's colour and the marker's state back
// from the live objects, so the tests check what is on screen rather than the menu's own fields.
struct InGameMenuTest : GameTests::FlowFixture {
    // Makes an object with a RectTransform of 170 x 170 as its first component, followed by the
    // extra ones. The id is also what Ref and Find use to reach the object.
    static Json Rect(const std::string& id, Json more = Json::array(), Json children = Json::array()) {
        Json components = {Component("Engine.RectTransform", {{"sizeDelta", {170, 170}}})};
        for (auto& c : more) components.push_back(c);
        return Object(id, components, std::move(children));
    }
    void LoadOverlay() {
        Json marker = Rect("Marker");
        // The marker starts hidden, so Marked() can only turn true through the menu.
        marker["active"] = false;
        Json button = Rect(
            "WorldsButton",
            {Component("Engine.Image"), Component("Engine.Button"), Component("BriskTools.Menus.Utils.MenuButton")},
            {Rect("Globe", {Component("Engine.Image", {{"color", "#ffeeddff"}})}), marker});
        Json body =
            Rect("Body",
                 {Component("Engine.CanvasGroup"),
                  Component("BriskTools.Menus.Body", {{"rectTransform", Ref("Body")}, {"canvasGroup", Ref("Body")}})},
                 {button});
        Load({Object(
            "InGameMenu",
            {Component("Engine.Canvas"), Component("Menus.InGameMenu", {{"basics", {{"Body", Ref("Body")}}},
                                                                        {"_worldMenuButton", Ref("WorldsButton")},
                                                                        {"_worldMenuImage", Ref("Globe")},
                                                                        {"_worldMenuHighlightColor", "#00ff00ff"},
                                                                        {"_mapMarker", Ref("Marker")}})},
            {body})});
        // Runs one frame so the loaded components are set up before a test reads or clicks
        // anything.
        Frame();
    }
    Engine::Color Globe() { return Find<Engine::Image>("Globe").GetColor(); }
    bool Marked() { return Find<Engine::Transform>("Marker").GetObject().ActiveSelf(); }
};

TEST_F(InGameMenuTest, TheClickAfterAHighlightRestoresThePicturesOwnColours) {
    LoadOverlay();
    Menus::InGameMenu& menu = Find<Menus::InGameMenu>("InGameMenu");
    // The scene tints the globe #ffeeddff, which is neither white nor the highlight, so resetting
    // it to a fixed colour would not pass for restoring it.
    const Engine::Color own = Globe();

    // No colour has been saved at this point, so a click that restored one regardless would
    // overwrite the picture's tint.
    menu.OnWorldMenuButtonClicked();
    EXPECT_EQ(Globe(), own) << "a click with nothing highlighted leaves the picture alone";

    menu.DisplayMapMarker();
    // The picture is already green here. Saving its colour again would store the highlight as the
    // picture's own, and the last check would find green.
    menu.DisplayMapMarker();  // a second world opening before the click
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Globe(), Engine::Color(0, 1, 0, 1));

    menu.OnWorldMenuButtonClicked();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(Globe(), own) << "not a black silhouette";
}

}  // namespace
