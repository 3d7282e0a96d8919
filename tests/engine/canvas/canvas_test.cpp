// Rectangles, canvases, groups, layout, images and touches on the UI, with
// no window: everything here is state the game reads back.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace {

// Member order matters: rt is built before the constructor body runs, so the scene exists by the
// time the canvas object is created in it. Each test holds its own Ui, and so its own runtime and
// canvas.
struct Ui {
    Runtime rt{{}};
    Canvas* canvas = nullptr;
    explicit Ui(int w = 400, int h = 200) {
        // The size is set before the canvas is made because many tests read rectangles straight
        // after construction, with no frame run in between.
        Screen::SetSize(w, h);
        canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
    }
    // With no parent given, the new object goes directly under the canvas. Anchors, pivot and size
    // stay at their defaults, so callers set whatever they depend on.
    RectTransform& Rect(std::string_view name, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent ? parent : &canvas->GetTransform());
        return o.AddComponent<RectTransform>();
    }
    // Places an image by two corners measured from the parent's lower left. With anchors and pivot
    // all at (0,0), the size delta is the plain size and the anchored position is the lower left
    // corner: {50,50} to {150,150} gives a 100x100 image at (50,50). Directly under an unscaled
    // canvas these units are screen pixels.
    Image& Img(std::string_view name, Vector2 min, Vector2 max, Transform* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent ? parent : &canvas->GetTransform());
        Image& img = o.AddComponent<Image>();
        // Only the Image was added, yet the rectangle is dereferenced at once: adding a graphic
        // has to bring a RectTransform with it.
        RectTransform& r = *o.GetComponent<RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta(max - min);
        r.SetAnchoredPosition(min);
        return img;
    }
};

Touch At(int finger, Vector2 p, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.position = p;
    t.phase = phase;
    return t;
}

// Sends one whole gesture of finger 0. Each phase goes in its own Process call, so the press is
// fully handled before the move and release arrive. The move is sent even when both points are the
// same.
void Tap(Vector2 down, Vector2 up) {
    EventSystem::Get().Process({At(0, down, TouchPhase::Began)});
    EventSystem::Get().Process({At(0, up, TouchPhase::Moved)});
    EventSystem::Get().Process({At(0, up, TouchPhase::Ended)});
}

}  // namespace

TEST(RectTransformLayout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    // The first row of fields is written to the rectangle, the second is what must be read back.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vector2 size, pixel, offsetMin, offsetMax;
    };
    // The parent is the 400x200 screen.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {200, 100}, {-50, -25}, {50, 25}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {30, 40}, {10, 20}, {10, 20}, {40, 60}},
        {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}, {30, 40}, {395, 195}, {-35, -45}, {-5, -5}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {380, 190}, {200, 100}, {10, 5}, {-10, -5}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}, {400, 30}, {200, 8}, {0, 8}, {0, 38}},
        {{0.25f, 0}, {0.75f, 1}, {0, 1}, {4, -4}, {0, 0}, {200, 200}, {104, 196}, {4, -4}, {4, -4}},
    };
    // One canvas serves every case. The rectangles pile up as siblings, but without a layout group
    // none of them affects another.
    Ui ui;
    for (const Case& c : cases) {
        RectTransform& r = ui.Rect("r");
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.position);
        // Size is the anchor span plus the size delta. In the fourth case the anchors span the
        // whole 400x200 parent, and a delta of (-20,-10) leaves 380x190.
        EXPECT_EQ(r.Rect().Size(), c.size);
        // The position is that of the pivot: the point at the pivot's fraction between the
        // anchors, plus the anchored position. In the last case the anchors span x 100..300 and y
        // 0..200, pivot (0,1) picks (100,200), and adding (4,-4) gives (104,196).
        EXPECT_EQ(Vector2(r.GetTransform().Position()), c.pixel) << "an overlay's world position is its pixel";
        // Offsets run from each anchor corner to the matching rectangle corner: the minimum is
        // position - pivot * delta, the maximum position + (1 - pivot) * delta. In the third case
        // -5 - 1 * 30 gives -35, and -5 + 0 * 30 gives -5.
        EXPECT_EQ(r.OffsetMin(), c.offsetMin);
        EXPECT_EQ(r.OffsetMax(), c.offsetMax);

        // Writing the offsets back gives the same rectangle.
        RectTransform& copy = ui.Rect("copy");
        copy.SetAnchors(c.anchorMin, c.anchorMax);
        copy.SetPivot(c.pivot);
        // Each offset setter has to move its own corner and leave the other where it is, otherwise
        // the second call would undo the first. From (10,20) and (40,60) the size delta comes back
        // as (30,40) and the position as (10,20).
        copy.SetOffsetMin(c.offsetMin);
        copy.SetOffsetMax(c.offsetMax);
        EXPECT_EQ(copy.SizeDelta(), c.sizeDelta);
        EXPECT_EQ(copy.AnchoredPosition(), c.position);
    }
}

TEST(RectTransformLayout, AScaledOverlayStillPutsRectanglesOnTheirPixels) {
    Ui ui(1080, 1920);
    auto& scaler = ui.canvas->GetObject().AddComponent<CanvasScaler>();
    scaler.SetMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({946, 2048});
    scaler.SetMatchWidthOrHeight(0.75f);
    float s = ui.canvas->ScaleFactor();
    // The match value is the weight of the height, and width takes the remaining 0.25. The two
    // ratios are blended as logarithms: about 0.25 * 0.191 - 0.75 * 0.093 = -0.022, so the scale
    // is close to 0.985.
    EXPECT_NEAR(s, std::exp2(0.25f * std::log2(1080.0f / 946) + 0.75f * std::log2(1920.0f / 2048)), 1e-6);

    RectTransform& full = ui.Rect("full");
    full.SetAnchors({0, 0}, {1, 1});
    full.SetSizeDelta({0, 0});
    // Rectangles are measured in canvas units, so the full width is about 1097 units and only the
    // product with the scale gives 1080 pixels.
    EXPECT_NEAR(full.Width() * s, 1080, 1e-3);
    EXPECT_NEAR(full.Height() * s, 1920, 1e-3);

    RectTransform& corner = ui.Rect("corner", &full.GetTransform());
    corner.SetAnchors({0, 0}, {0, 0});
    // The size and pivot of this rectangle are left alone because they do not matter here:
    // anchored position and world position both refer to the pivot. 100 units from the corner land
    // at about pixel 98.5.
    corner.SetAnchoredPosition({100, 50});
    Vector3 p = corner.GetTransform().Position();
    EXPECT_NEAR(p.x, 100 * s, 1e-3);
    EXPECT_NEAR(p.y, 50 * s, 1e-3);

    // A direct world write reads back as an anchored position.
    corner.GetTransform().SetPosition({540, 960, 0});
    EXPECT_NEAR(corner.AnchoredPosition().x, 540 / s, 1e-3);

    // Width set with the anchors as they are keeps the height.
    full.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_NEAR(full.Width(), 300, 1e-4);
    EXPECT_NEAR(full.Height() * s, 1920, 1e-3);

    // The screen turns: the canvas follows before any touch is handled.
    Screen::SetSize(1920, 1080);
    ui.rt.Frame(0.02);
    // Turning the screen changes the scale factor too, to about 0.739, so the width in units is
    // near 2600. The product is compared because it must equal the screen width at any scale.
    EXPECT_NEAR(ui.canvas->GetComponent<RectTransform>()->Width() * ui.canvas->ScaleFactor(), 1920, 1e-3);
}

TEST(RectTransformLayout, SizeChangedFiresOnlyOnARealChange) {
    // A component that counts notices. Describe gives it a registered name, which differs from
    // that of the Counter in the click test although the two structs share a C++ name.
    struct Counter : Component {
        static void Describe(TypeBuilder<Counter>& type) { type.Name("Test.SizeCounter").Base<Component>(); }
        int count = 0;
        void Hit() { ++count; }
    };
    Ui ui;
    RectTransform& stretched = ui.Rect("stretched");
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({0, 0});
    RectTransform& fixed = ui.Rect("fixed");
    auto& counter = stretched.GetObject().AddComponent<Counter>();
    auto& fixedCounter = fixed.GetObject().AddComponent<Counter>();
    // The handlers are attached after the anchors and sizes are set up, so none of the setup is
    // counted.
    stretched.SizeChanged.Add(&counter, &Counter::Hit);
    fixed.SizeChanged.Add(&fixedCounter, &Counter::Hit);

    stretched.SetSizeDelta({0, 0});
    stretched.SetAnchoredPosition({5, 5});
    stretched.SetPivot({0, 0});
    // Setting the screen to the size it already has, followed by a frame, must not count as a
    // change either.
    Screen::SetSize(400, 200);
    ui.rt.Frame(0.02);
    EXPECT_EQ(counter.count, 0) << "same size, moved or re-pivoted: no notice";

    Screen::SetSize(500, 200);
    ui.rt.Frame(0.02);
    EXPECT_EQ(counter.count, 1) << "the parent grew a stretched child";
    EXPECT_EQ(fixedCounter.count, 0) << "a fixed-size child keeps its size";
    // No frame runs before the count is read, so a direct change of size has to notify from within
    // the setter.
    fixed.SetSizeDelta({1, 2});
    EXPECT_EQ(fixedCounter.count, 1);
}

TEST(RectTransformLayout, RectanglesAreValidInTheFrameOfActivation) {
    Ui ui;
    SceneObject& panel = SceneObject::Create("panel", &ui.canvas->GetTransform());
    // The rectangle is added and set up while its object is inactive. Everything written in that
    // state has to hold as soon as the object is switched on, since no frame is run in this test.
    panel.SetActive(false);
    RectTransform& r = panel.AddComponent<RectTransform>();
    r.SetAnchors({1, 0}, {1, 0});
    r.SetPivot({1, 0});
    r.SetSizeDelta({50, 60});
    panel.SetActive(true);
    // Anchors and pivot are both at the lower right corner and the anchored position is untouched,
    // so the pivot lies exactly on the parent's corner at (400,0).
    EXPECT_EQ(Vector2(panel.GetTransform().Position()), Vector2(400, 0));
    EXPECT_EQ(r.Rect().Size(), Vector2(50, 60));

    // Moved under another parent: laid out from that parent at the next read.
    RectTransform& box = ui.Rect("box");
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetSizeDelta({100, 100});
    // Stretched with a zero delta, the panel takes its parent's size: 400x200 under the canvas,
    // 100x100 under the box. The size read at the end therefore tells which parent it was measured
    // against.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    panel.GetTransform().SetParent(&box.GetTransform(), false);
    EXPECT_EQ(r.Rect().Size(), Vector2(100, 100));
}

TEST(CanvasGroups, AlphaMultipliesDownTheTreeAndReachesTheDrawnItems) {
    Ui ui;
    Image& outer = ui.Img("outer", {0, 0}, {100, 100});
    Image& inner = ui.Img("inner", {0, 0}, {50, 50}, &outer.GetTransform());
    Image& fresh = ui.Img("fresh", {0, 0}, {50, 50}, &inner.GetTransform());
    // The three images are nested, so the groups multiply along the chain: 0.5 * 0.4 = 0.2 for
    // inner, and 0.2 * 0.8 = 0.16 for fresh.
    outer.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    inner.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.4f);
    auto& own = fresh.GetObject().AddComponent<CanvasGroup>();
    own.SetAlpha(0.8f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner.GetObject()), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(fresh.GetObject()), 0.16f);
    own.SetIgnoreParentGroups(true);
    // Ignoring the parents drops both groups above, not just the nearest, and leaves the group's
    // own 0.8.
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(fresh.GetObject()), 0.8f);

    std::vector<DrawItem> items;
    CanvasSystem::Get().CollectOverlay(items);
    // Items come in drawing order, parent before child, so the first is outer and the second
    // inner.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.2f);
    EXPECT_EQ(items[0].material->Shader(), ShaderKind::UI);
}

TEST(UiTouches, HitTestingTakesTheTopmostTargetAndIgnoresAlpha) {
    Ui ui;
    // The two images overlap only in the square from 50 to 100. (75,75) is in both, (25,25) only
    // in the lower one, and (300,150) in neither.
    Image& below = ui.Img("below", {0, 0}, {100, 100});
    Image& above = ui.Img("above", {50, 50}, {150, 150});
    above.SetColor(Color::Clear());
    EventSystem& events = EventSystem::Get();
    EXPECT_EQ(events.Raycast({75, 75}), &above) << "a clear image still takes touches";
    EXPECT_EQ(events.Raycast({25, 25}), &below);
    EXPECT_EQ(events.Raycast({300, 150}), nullptr);

    above.SetRaycastTarget(false);
    EXPECT_EQ(events.Raycast({75, 75}), &below);
    above.SetRaycastTarget(true);
    above.GetObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast({75, 75}), &below);

    // Sibling order decides within a canvas, sorting order across canvases.
    above.GetObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    // Later siblings lie on top, so moving the lower image to the end of the list makes it win the
    // overlap.
    below.GetTransform().SetAsLastSibling();
    EXPECT_EQ(events.Raycast({75, 75}), &below);
    Canvas& front = SceneObject::Create("front").AddComponent<Canvas>();
    Image& blocker = front.GetObject().AddComponent<Image>();
    EXPECT_EQ(blocker.GetRect()->Rect().Size(), Vector2(400, 200)) << "a canvas's rectangle is the screen";
    blocker.SetColor(Color::Clear());
    // The sorting order moves the whole canvas. At -1 even a blocker as large as the screen lies
    // beneath every image of the first canvas.
    front.SetSortingOrder(-1);
    EXPECT_EQ(events.Raycast({75, 75}), &below);
    front.SetSortingOrder(999999);
    EXPECT_EQ(events.Raycast({75, 75}), &blocker);
    // Switched off because the blocker covers the whole screen and would take all the touches
    // tested below.
    front.GetObject().SetActive(false);

    // A mask clips touches as well as drawing.
    Image& window = ui.Img("window", {200, 0}, {250, 50});
    window.GetObject().AddComponent<Mask>();
    // The content reaches x 200..400 and y 0..200, but the window shows only x 200..250 and y
    // 0..50 of it. (210,10) is inside both, while (210,100) is inside the content and outside the
    // mask, so it hits nothing.
    Image& content = ui.Img("content", {0, 0}, {200, 200}, &window.GetTransform());
    EXPECT_EQ(events.Raycast({210, 10}), &content) << events.Raycast({210, 10})->GetObject().Name();
    EXPECT_EQ(events.Raycast({210, 100}), nullptr);
    // Both overlapping images are reported, not just the top one. The blocker is missing because
    // its canvas is inactive.
    EXPECT_EQ(events.RaycastAll({75, 75}).size(), 2u);
}

TEST(UiTouches, AButtonClicksOnReleaseOverItAndAPressOnItsChildReachesIt) {
    struct Counter : Component {
        static void Describe(TypeBuilder<Counter>& type) { type.Name("Test.ClickCounter").Base<Component>(); }
        int clicks = 0;
        void Click() { ++clicks; }
    };
    Ui ui;
    Image& face = ui.Img("button", {0, 0}, {100, 100});
    Button& button = face.GetObject().AddComponent<Button>();
    // The label is a child drawn over the middle of the button, so a touch at (50,50) meets the
    // label first and has to be passed up to the button.
    Image& label = ui.Img("label", {20, 20}, {80, 80}, &face.GetTransform());
    // A second touch target with no button on it, for gestures that start or end on some other
    // part of the UI.
    ui.Img("elsewhere", {200, 0}, {300, 100});
    auto& counter = face.GetObject().AddComponent<Counter>();
    button.onClick.Add(&counter, &Counter::Click);
    // Nothing assigns a target graphic: the button picks up the image on its own object, and that
    // is the image it tints.
    EXPECT_EQ(button.TargetGraphic(), &face);

    EventSystem::Get().Process({At(0, {50, 50}, TouchPhase::Began)});
    EXPECT_TRUE(button.IsPressed()) << "the press on the label reached the button";
    EXPECT_EQ(face.Tint(), button.PressedColor());
    EXPECT_EQ(counter.clicks, 0) << "nothing on the press";
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EventSystem::Get().Process({At(0, {50, 50}, TouchPhase::Ended)});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(face.Tint(), button.NormalColor());
    (void)label;

    // Three gestures that must not click: pressed on the button and released on another image, the
    // reverse, and released over empty screen. The last one also sets up the pointer check below.
    Tap({50, 50}, {250, 50});
    Tap({250, 50}, {50, 50});
    Tap({50, 50}, {350, 150});
    EXPECT_EQ(counter.clicks, 1) << "press and release must both be over the button";
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0)) << "the last release was over nothing";

    button.SetInteractable(false);
    Tap({50, 50}, {50, 50});
    EXPECT_EQ(face.Tint(), button.DisabledColor());
    button.SetInteractable(true);
    // The button itself is interactable again here, so only the group can be what stops the next
    // tap.
    auto& group = face.GetObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({50, 50}, {50, 50});
    EXPECT_EQ(counter.clicks, 1) << "a group that is not interactable stops clicks";
    group.SetInteractable(true);
    Tap({50, 50}, {50, 50});
    // The count rises by exactly one: the refused taps neither click late nor leave the button
    // stuck.
    EXPECT_EQ(counter.clicks, 2);
}

TEST(Images, FillAmountReadsBackAndShapesTheQuad) {
    Ui ui;
    Image& gauge = ui.Img("gauge", {0, 0}, {200, 40});
    // Values are clamped to 0..1, and those inside the range must come back exactly, with no
    // rounding. The first entry spells out std::pair so that the braced ones after it have a type
    // to convert to.
    for (auto [set, read] : {std::pair{0.37f, 0.37f}, {0.1f, 0.1f}, {1.5f, 1.0f}, {-2.0f, 0.0f}}) {
        gauge.SetFillAmount(set);
        EXPECT_EQ(gauge.FillAmount(), read);
    }
    gauge.SetType(ImageType::Filled);
    gauge.SetFillMethod(FillMethod::Horizontal);
    gauge.SetFillAmount(0.25f);
    std::vector<DrawItem> items;
    CanvasSystem::Get().CollectOverlay(items);
    ASSERT_EQ(items.size(), 1u);
    float right = 0;
    // The gauge starts at x 0 and is 200 wide, so a quarter fill must cut the quad's right edge
    // back to 50.
    for (Vector3 p : items[0].mesh->positions) right = std::max(right, p.x);
    EXPECT_FLOAT_EQ(right, 50);

    // With origin 1 the fill grows from the right instead, so the same quarter covers 150..200 and
    // its left edge is checked.
    gauge.SetFillOrigin(1);
    // The list is emptied before each new collection, so items[0] can only be the quad for the
    // current settings.
    items.clear();
    CanvasSystem::Get().CollectOverlay(items);
    float left = 200;
    for (Vector3 p : items[0].mesh->positions) left = std::min(left, p.x);
    EXPECT_FLOAT_EQ(left, 150);

    gauge.SetFillAmount(0);
    items.clear();
    CanvasSystem::Get().CollectOverlay(items);
    EXPECT_TRUE(items.empty()) << "an empty fill draws nothing";
}

TEST(LayoutGroups, AVerticalGroupStacksItsActiveChildrenInTheLayoutPhase) {
    Ui ui;
    RectTransform& list = ui.Rect("list");
    list.SetSizeDelta({200, 300});
    auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
    // The padding order is left, right, top, bottom, as the expected values below show: 10 off
    // each side and 5 off the top.
    group.SetPadding({10, 10, 5, 0});
    group.SetSpacing(4);
    // Without this the rows would share out the spare height of the list instead of keeping their
    // 20 and stacking from the top.
    group.SetChildForceExpandHeight(false);
    group.SetChildControlWidth(true);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(&ui.Rect("row", &list.GetTransform()));
        rows.back()->SetSizeDelta({50, 20});
    }
    rows[1]->GetObject().SetActive(false);
    ui.rt.Frame(0.02);
    // The list spans 50..250 by 0..300 on screen, its top at 250.
    auto top = [](RectTransform& r) { return r.GetTransform().Position().y + r.Rect().Max().y; };
    EXPECT_FLOAT_EQ(top(*rows[0]), 250 - 5);
    // Only one row and one gap lie above the third row, which puts its top at 221.
    EXPECT_FLOAT_EQ(top(*rows[2]), 250 - 5 - 20 - 4) << "inactive rows take no room";
    EXPECT_FLOAT_EQ(rows[0]->Width(), 180) << "width controlled, expanded to the padding";
    // The 200 wide list is centred on the 400 wide screen and starts at x 100, so the left padding
    // of 10 puts the row at 110.
    EXPECT_FLOAT_EQ(rows[0]->GetTransform().Position().x + rows[0]->Rect().x, 110);

    // The grid lays out at once when asked.
    auto& gridObject = SceneObject::Create("grid", &ui.canvas->GetTransform());
    RectTransform& grid = gridObject.AddComponent<RectTransform>();
    grid.SetSizeDelta({100, 100});
    for (int i = 0; i < 3; ++i) ui.Rect("cell", &grid.GetTransform());
    auto& cells = gridObject.AddComponent<GridLayoutGroup>();
    cells.SetCellSize({40, 20});
    cells.SetSpacing({10, 5});
    // No frame has run since the cells were made, so the positions below come from this call
    // alone.
    LayoutGroup::RebuildImmediate(grid);
    RectTransform& third = *grid.GetTransform().GetChild(2)->GetObject().GetComponent<RectTransform>();
    EXPECT_EQ(third.Rect().Size(), Vector2(40, 20));
    // Two cells and a gap take 40 + 10 + 40 = 90 of the 100 available, and a third would need 140.
    // It starts the second row at the grid's left edge, x 150, and 20 + 5 below the top at 150.
    EXPECT_FLOAT_EQ(third.GetTransform().Position().x + third.Rect().x, 150) << "two columns fit, the third wraps";
    EXPECT_FLOAT_EQ(top(third), 150 - 25);
}

TEST(LayoutGroups, AGroupThatFitsItsHeightTakesItsChildrenAndStacksInsideAnotherColumn) {
    // A column of two groups, each a title row over a grid of cells that
    // grows with its cells, the way a list of foldable groups is laid out.
    Ui ui;
    RectTransform& column = ui.Rect("column");
    column.SetSizeDelta({250, 400});
    auto& outer = column.GetObject().AddComponent<VerticalLayoutGroup>();
    outer.SetChildForceExpandHeight(false);
    outer.SetChildControlWidth(true);
    outer.SetSpacing(10);
    // Builds one foldable group and returns its rectangle. The title is added before the holder,
    // so the holder is child 1, which the lookup further down relies on.
    auto group = [&](int cells) {
        RectTransform& g = ui.Rect("group", &column.GetTransform());
        auto& stack = g.GetObject().AddComponent<VerticalLayoutGroup>();
        // The group sets its own height from its children. The outer column does not control
        // heights, so it stacks the groups by the heights they have worked out, which means the
        // inner groups must be measured first.
        stack.SetFitsHeight(true);
        stack.SetPadding({0, 0, 5, 5});
        stack.SetChildForceExpandHeight(false);
        stack.SetChildControlWidth(true);
        ui.Rect("title", &g.GetTransform()).SetSizeDelta({0, 30});
        RectTransform& holder = ui.Rect("holder", &g.GetTransform());
        auto& grid = holder.GetObject().AddComponent<GridLayoutGroup>();
        grid.SetFitsHeight(true);
        grid.SetCellSize({100, 40});
        grid.SetSpacing({10, 10});
        for (int i = 0; i < cells; ++i) ui.Rect("cell", &holder.GetTransform());
        return &g;
    };
    RectTransform* five = group(5);
    RectTransform* none = group(0);
    // A single frame has to settle all three levels: grid, group and column.
    ui.rt.Frame(0.02);
    // Two cells a row in 250: three rows of 40 with 10 between.
    EXPECT_FLOAT_EQ(five->Height(), 5 + 30 + 140 + 5);
    EXPECT_FLOAT_EQ(none->Height(), 5 + 30 + 0 + 5) << "an empty grid takes only its padding";
    auto top = [](RectTransform& r) { return r.GetTransform().Position().y + r.Rect().Max().y; };
    EXPECT_FLOAT_EQ(top(*none), top(*five) - five->Height() - 10) << "the second group starts below the first";

    // A grid that loses cells shrinks in the next pass.
    RectTransform& holder = *five->GetTransform().GetChild(1)->GetObject().GetComponent<RectTransform>();
    // Two of the five cells stay active, which is one row of 40, so the group drops from 180 to
    // 80.
    for (int i = 0; i < 3; ++i) holder.GetTransform().GetChild(i)->GetObject().SetActive(false);
    // The rebuild is asked of the outermost column, yet has to reach the grid two levels below it.
    LayoutGroup::RebuildImmediate(column);
    EXPECT_FLOAT_EQ(five->Height(), 5 + 30 + 40 + 5);
    EXPECT_FLOAT_EQ(holder.Height(), 40);
}

TEST(CanvasModes, ACameraCanvasFillsItsCameraAtThePlaneDistance) {
    Ui ui;
    EXPECT_EQ(Screen::SafeArea(), Vector4(0, 0, 400, 200)) << "the whole screen until the host says otherwise";
    SceneObject& eye = SceneObject::Create("eye");
    Camera& camera = eye.AddComponent<Camera>();
    // The camera is moved and turned away from the origin so that a canvas which ignored the
    // camera's transform would fail the checks.
    eye.GetTransform().SetPosition({3, 2, -5});
    eye.GetTransform().SetEulerAngles({0, 30, 0});
    ui.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    ui.canvas->SetPlaneDistance(10);
    ui.canvas->SetWorldCamera(&camera);
    EXPECT_FALSE(ui.canvas->DrawsAsOverlay());

    Image& corner = ui.Img("corner", {20, 30}, {60, 70});
    // The image's pivot is its lower left corner, so its world position must project back to pixel
    // (20,30), at a depth equal to the plane distance.
    Vector3 screen = camera.WorldToScreenPoint(corner.GetTransform().Position());
    EXPECT_NEAR(screen.x, 20, 1e-2) << "the canvas covers the view, pixel for unit";
    EXPECT_NEAR(screen.y, 30, 1e-2);
    EXPECT_NEAR(screen.z, 10, 1e-3);
    // Touches go through the same camera: the image covers x 20..60 and y 30..70 on screen, so
    // (40,50) hits it and (80,50) misses.
    EXPECT_EQ(EventSystem::Get().Raycast({40, 50}), &corner);
    EXPECT_EQ(EventSystem::Get().Raycast({80, 50}), nullptr);

    // Drawn in its own camera's pass, not over everything.
    std::vector<DrawItem> overlay;
    CanvasSystem::Get().CollectOverlay(overlay);
    EXPECT_TRUE(overlay.empty());
    CameraPass pass;
    pass.view = camera.WorldToCameraMatrix();
    DrawList list;
    corner.Collect(pass, list);
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_NEAR(list.transparent[0].viewDepth, 10, 1e-3);
    // The view matrix is the only thing changed between the two passes, so it alone decides
    // whether the canvas is drawn.
    pass.view = Matrix4(1);
    DrawList other;
    corner.Collect(pass, other);
    EXPECT_TRUE(other.transparent.empty()) << "another camera does not draw it";
}
