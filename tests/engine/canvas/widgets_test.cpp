// The canvas widgets (slider, input field, dropdown, scroll view) and the
// event system's drags, selection and keyboard, driven through the input
// system as a host drives it. Game time stands still in every test here,
// as it does while the debug console is open.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/canvas/widgets/dropdown.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/scroll_view.h"
#include "engine/canvas/widgets/slider.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace {

/// Hears everything a widget or the event system raises.
struct Recorder final : Component,
                        IPointerDownHandler,
                        IPointerUpHandler,
                        IPointerClickHandler,
                        IBeginDragHandler,
                        IDragHandler,
                        IEndDragHandler {
    // The name given here is how the type system knows the recorder. Base<Component>() lists only
    // the component base; the pointer and drag handlers come in through C++ inheritance.
    static void Describe(TypeBuilder<Recorder>& type) { type.Name("Test.WidgetRecorder").Base<Component>(); }
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> changed, ended;
    // Bare tallies with no fixed meaning across tests. Selected and Deselected are hooked to
    // whichever event a test wants counted, such as a button's click or a slider's release.
    int downs = 0, ups = 0, clicks = 0, beginDrags = 0, drags = 0, endDrags = 0, selects = 0, deselects = 0;
    void Float(float v) { floats.push_back(v); }
    void Int(int v) { ints.push_back(v); }
    void Changed(std::string s) { changed.push_back(std::move(s)); }
    void Ended(std::string s) { ended.push_back(std::move(s)); }
    void Selected() { ++selects; }
    void Deselected() { ++deselects; }
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    void OnBeginDrag(const PointerEventData&) override { ++beginDrags; }
    void OnDrag(const PointerEventData&) override { ++drags; }
    void OnEndDrag(const PointerEventData&) override { ++endDrags; }
};

// A 400 by 400 screen with one canvas, plus a finger and a keyboard that step the runtime. The
// runtime is the first member, so it exists before the constructor creates the canvas; the canvas
// pointer is borrowed, not owned.
struct Ui {
    Runtime rt{{}};
    Canvas* canvas = nullptr;
    explicit Ui(int w = 400, int h = 400) {
        Screen::SetSize(w, h);
        canvas = &SceneObject::Create("Canvas").AddComponent<Canvas>();
        Time::SetScale(0);
    }
    /// A rectangle from min to max in its parent's lower-left frame.
    RectTransform& Box(std::string_view name, Vector2 min, Vector2 max, Transform* parent = nullptr,
                       bool image = true) {
        // Without a parent the box hangs directly from the canvas, so its min and max are then
        // screen positions.
        SceneObject& o = SceneObject::Create(name, parent ? parent : &canvas->GetTransform());
        if (image) o.AddComponent<Image>();
        // The object may already have a rectangle by now, for instance through its image, so that
        // one is reused and a new one is added only when there is none.
        RectTransform& r =
            o.GetComponent<RectTransform>() ? *o.GetComponent<RectTransform>() : o.AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner the size delta is the plain size,
        // and with the pivot there too the anchored position is the lower-left corner. A box from
        // (100, 100) to (300, 120) becomes 200 by 20 placed at (100, 100).
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta(max - min);
        r.SetAnchoredPosition(min);
        return r;
    }
    // A text stretched over its whole parent: anchors from 0 to 1 with a zero size delta follow
    // the parent's size. It is no raycast target, so a tap on the words reaches the widget behind
    // them.
    Text& Label(std::string_view name, Transform& parent) {
        SceneObject& o = SceneObject::Create(name, &parent);
        Text& t = o.AddComponent<Text>();
        t.SetFontSize(20);
        t.SetAlignment(TextAnchor::MiddleLeft);
        t.SetRaycastTarget(false);
        RectTransform& r = *t.GetRect();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetSizeDelta({0, 0});
        return t;
    }
    // Each step hands the runtime a sixtieth of a second of real time. The caret's blink and the
    // scroll glide run on it even though the time scale is zero.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
    }
    // A finger through the input system, one frame a step.
    void Down(Vector2 p) {
        // The input goes in before the frame runs, so when a helper returns the widgets have
        // already reacted and a test can check them at once. Finger 0 is used throughout, which
        // makes every gesture a single-finger one.
        InputSystem::Get().PointerDown(0, p);
        Frame();
    }
    void Move(Vector2 p) {
        InputSystem::Get().PointerMove(0, p);
        Frame();
    }
    void Up(Vector2 p) {
        InputSystem::Get().PointerUp(0, p);
        Frame();
    }
    // Press and release fall in two separate frames, so the event system sees the finger held for
    // a frame before it lifts.
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // One call is one piece of typed text in one frame, which is why the input field tests expect
    // a single change event per call rather than one per character.
    void Type(std::string s) {
        InputSystem::Get().TypeText(std::move(s));
        Frame();
    }
    void Press(Key k) {
        InputSystem::Get().PressKey(k);
        Frame();
    }
};

}  // namespace

TEST(UiDrags, ADragStartsPastTheThresholdAndThenClicksNothing) {
    struct Case {
        float travel;
        int clicks, beginDrags;
    };
    // The threshold is 10 pixels from the press.
    for (const Case& c : {Case{0, 1, 0}, Case{9, 1, 0}, Case{10, 0, 1}, Case{60, 0, 1}}) {
        // A fresh world for each distance keeps the counters at zero and leaves no press over from
        // the case before.
        Ui ui;
        RectTransform& panel = ui.Box("panel", {0, 0}, {400, 400});
        auto& dragger = panel.GetObject().AddComponent<Recorder>();
        // The button lies on top of the panel and is its child. It takes the press, while the drag
        // it has no handler for climbs to the recorder on the panel.
        RectTransform& face = ui.Box("button", {100, 100}, {300, 300}, &panel.GetTransform());
        auto& button = face.GetObject().AddComponent<Button>();
        // The click is counted through the button's own event, in selects. The recorder sits on
        // the panel, so its own clicks counter would not tell whether the button fired.
        button.onClick.Add(&dragger, &Recorder::Selected);

        ui.Down({150, 150});
        // The travel is split over two moves. For 10 pixels the finger is first at 5, still under
        // the threshold, and then at exactly 10, which already counts as a drag; at 9 the release
        // is still a click.
        ui.Move({150, 150 + c.travel * 0.5f});
        ui.Move({150, 150 + c.travel});
        ui.Up({150, 150 + c.travel});
        EXPECT_EQ(dragger.selects, c.clicks) << c.travel;
        EXPECT_EQ(dragger.beginDrags, c.beginDrags) << "the drag goes up to the panel, " << c.travel;
        EXPECT_EQ(dragger.endDrags, c.beginDrags) << c.travel;
        // How many drag events arrive depends on the number of moves, so only their presence is
        // checked, not their count.
        EXPECT_EQ(dragger.drags > 0, c.beginDrags > 0) << c.travel;
        EXPECT_FALSE(button.IsPressed()) << "the press is released either way";
    }
}

TEST(UiSliders, ADragMovesTheSliderAndRaisesOnceForEachChange) {
    Ui ui;
    // The bar runs from x 100 to x 300, so the value under the finger is (x - 100) / 200: 150
    // gives 0.25, 152 gives 0.26 and 200 gives 0.5.
    RectTransform& bar = ui.Box("slider", {100, 100}, {300, 120});
    // The fill starts with no width at the bar's left end, so all the width it shows later was set
    // by the slider.
    RectTransform& fill = ui.Box("fill", {0, 0}, {0, 20}, &bar.GetTransform());
    RectTransform& handle = ui.Box("handle", {0, 0}, {10, 20}, &bar.GetTransform());
    auto& slider = bar.GetObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    auto& heard = bar.GetObject().AddComponent<Recorder>();  // as a component on the slider hears it
    slider.onValueChanged.Add(&heard, &Recorder::Float);
    // Here deselects counts the slider's onPointerUp, while ups counts the raw pointer event that
    // reaches the recorder on the same object.
    slider.onPointerUp.Add(&heard, &Recorder::Deselected);

    ui.Down({150, 110});
    EXPECT_EQ(heard.downs, 1);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f) << "a press jumps to the finger";
    EXPECT_TRUE(slider.IsHeld());
    ui.Move({152, 110});  // no threshold: the slider follows at once
    ui.Frame(3);          // a finger at rest changes nothing
    ui.Move({200, 200});  // the height does not matter
    ui.Move({500, 110});
    ui.Move({600, 110});  // past the end: still 1
    ui.Up({600, 110});
    EXPECT_EQ(heard.ups, 1);
    EXPECT_FALSE(slider.IsHeld());
    // Press and moves give six positions' worth of frames but four values. The resting frames and
    // the move from 500 to 600, both clamped to 1, add nothing.
    EXPECT_EQ(heard.floats, (std::vector<float>{0.25f, 0.26f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(fill.Width(), 200) << "the fill reaches the position";
    // The bar's left edge at 100 plus its full 200 units puts the handle at world x 300 when the
    // value is 1.
    EXPECT_FLOAT_EQ(handle.GetTransform().Position().x, 300) << "the handle's pivot sits at the position";

    // A slider switched off under a finger lets go at once, and once.
    ui.Down({150, 110});
    // No frame runs between this call and the checks, so the slider has to let go inside the
    // deactivation itself and not at the next update.
    bar.GetObject().SetActive(false);
    EXPECT_FALSE(slider.IsHeld());
    EXPECT_EQ(heard.deselects, 2) << "onPointerUp, after the first release's";
    // The real release comes when nothing is held any more. A second onPointerUp here would make
    // listeners that pair press and release lose count.
    ui.Up({150, 110});
    EXPECT_EQ(heard.deselects, 2);
}

TEST(UiSliders, TheNotifyingSetterRaisesOnARealChangeAndTheSilentOneNever) {
    Ui ui;
    RectTransform& bar = ui.Box("slider", {0, 0}, {200, 20});
    RectTransform& fill = ui.Box("fill", {0, 0}, {0, 20}, &bar.GetTransform());
    auto& slider = bar.GetObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    auto& r = bar.GetObject().AddComponent<Recorder>();
    slider.onValueChanged.Add(&r, &Recorder::Float);
    struct Step {
        // The table's events column is a running total, since the steps share one slider and one
        // recorder. The order of the rows matters: each depends on the value the row before it
        // left behind.
        bool notify;
        float set, value;
        size_t events;
    };
    // Values are clamped before they are compared. From 0.75, setting 2 stores 1 and raises;
    // setting -3 stores 0 and raises. After the silent 0.1 the notifying 0.1 finds nothing
    // changed, so the total stays at 3.
    const Step steps[] = {
        {true, 0.5f, 0.5f, 1}, {true, 0.5f, 0.5f, 1},  {false, 0.75f, 0.75f, 1}, {true, 2, 1, 2},
        {true, -3, 0, 3},      {false, 0.1f, 0.1f, 3}, {true, 0.1f, 0.1f, 3},
    };
    for (const Step& s : steps) {
        if (s.notify)
            slider.SetValue(s.set);
        else
            slider.SetValueWithoutNotify(s.set);
        EXPECT_FLOAT_EQ(slider.Value(), s.value) << s.set;
        EXPECT_EQ(r.floats.size(), s.events) << s.set;
        EXPECT_FLOAT_EQ(fill.Width(), 200 * s.value) << "both setters move the fill";
    }
    // Listeners receive the clamped values 1 and 0, not the 2 and -3 that were passed in.
    EXPECT_EQ(r.floats, (std::vector<float>{0.5f, 1, 0}));
}

namespace {
// An input field 200 by 40 at (100, 100) with its text and caret, and a recorder hooked to all
// four of its events. The pointers are borrowed from the scene that ui owns.
struct Field {
    Ui ui;
    RectTransform* box = nullptr;
    InputField* input = nullptr;
    Text* text = nullptr;
    Image* caret = nullptr;
    Recorder* r = nullptr;
    Field() {
        box = &ui.Box("input", {100, 100}, {300, 140});
        text = &ui.Label("Text", box->GetTransform());
        // The caret is a child of the text, so its position is relative to the words it marks. It
        // is 2 wide and, like the text, lets taps through to the field.
        caret = ui.Box("Caret", {0, 0}, {2, 30}, &text->GetTransform()).GetObject().GetComponent<Image>();
        caret->SetRaycastTarget(false);
        input = &box->GetObject().AddComponent<InputField>();
        input->SetTextComponent(text);
        input->SetCaret(caret);
        r = &box->GetObject().AddComponent<Recorder>();
        input->onValueChanged.Add(r, &Recorder::Changed);
        input->onEndEdit.Add(r, &Recorder::Ended);
        input->onSelect.Add(r, &Recorder::Selected);
        input->onDeselect.Add(r, &Recorder::Deselected);
        // A plain image across the top of the screen, from y 300 to 400. It gives a tap outside
        // the field something to hit without handling it.
        ui.Box("elsewhere", {0, 300}, {400, 400});
    }
};
}  // namespace

TEST(UiInputFields, ATapSelectsAndTypingEditsUntilEnter) {
    Field f;
    f.input->SetTextWithoutNotify("7");
    EXPECT_TRUE(f.r->changed.empty()) << "the silent setter raises nothing";
    EXPECT_EQ(f.text->GetText(), "7");

    f.ui.Type("5");
    EXPECT_EQ(f.input->GetText(), "7") << "nothing is typed before a tap";
    f.ui.Tap({200, 120});
    EXPECT_TRUE(f.input->IsFocused());
    EXPECT_EQ(f.r->selects, 1);
    EXPECT_EQ(f.input->CaretPosition(), 1u) << "the caret starts at the end";

    // From "7" with the caret at its end: typing gives "712", Backspace "71", then "713". Two
    // steps left put the caret after the 7, so "-" gives "7-13" and Delete takes the 1 after it,
    // leaving "7-3". End and "0" finish with "7-30".
    f.ui.Type("12");
    f.ui.Press(Key::Backspace);
    f.ui.Type("3\n\t");  // control characters are not typed
    f.ui.Press(Key::Left);
    f.ui.Press(Key::Left);
    f.ui.Type("-");
    f.ui.Press(Key::Delete);
    f.ui.Press(Key::End);
    f.ui.Type("0");
    EXPECT_EQ(f.input->GetText(), "7-30");
    EXPECT_EQ(f.text->GetText(), "7-30");
    // Six entries for nine inputs: the caret keys raise no change, and the line break and tab
    // dropped from "3\n\t" leave one change for the 3.
    EXPECT_EQ(f.r->changed, (std::vector<std::string>{"712", "71", "713", "7-13", "7-3", "7-30"}));
    EXPECT_TRUE(f.r->ended.empty()) << "the edit runs on until it ends";

    f.ui.Press(Key::Enter);
    EXPECT_EQ(f.r->ended, (std::vector<std::string>{"7-30"}));
    EXPECT_FALSE(f.input->IsFocused());
    EXPECT_EQ(f.r->deselects, 1);
    f.ui.Type("9");
    // The tap on the other image comes after Enter has already closed the edit, so it must not
    // raise onEndEdit a second time.
    f.ui.Tap({50, 350});
    EXPECT_EQ(f.input->GetText(), "7-30") << "keys after the edit go nowhere";
    EXPECT_EQ(f.r->ended.size(), 1u) << "the edit ends once";

    // The setter works without focus and raises onValueChanged, unlike SetTextWithoutNotify at the
    // start of this test.
    f.input->SetText("abc");
    EXPECT_EQ(f.r->changed.back(), "abc");
    EXPECT_TRUE(f.text->RichText() == false) << "typed tags are shown as typed";
}

TEST(UiInputFields, ATapElsewhereOrEscapeEndsTheEditAndDeselects) {
    for (bool escape : {false, true}) {
        Field f;
        f.ui.Tap({120, 110});
        // The accented letter takes two bytes in UTF-8. Removing only the last byte would leave a
        // broken character behind the 4, and the final text would not equal "4".
        f.ui.Type("4é");
        f.ui.Press(Key::Backspace);  // a two-byte character goes whole
        // Both ways out hand over the text as it stands: Escape keeps the typed 4 and does not
        // bring back the empty text. The tap case only presses, so the edit has to end on the
        // press, before any release.
        if (escape)
            f.ui.Press(Key::Escape);
        else
            f.ui.Down({50, 350});
        EXPECT_FALSE(f.input->IsFocused()) << escape;
        EXPECT_EQ(f.r->deselects, 1) << escape;
        EXPECT_EQ(f.r->ended, (std::vector<std::string>{"4"})) << escape;
        EXPECT_EQ(EventSystem::Get().Selected(), nullptr);

        // The first of these two taps selects the field afresh, taking selects from 1 to 2. The
        // second lands on a field that is already selected and may neither select nor deselect it.
        f.ui.Tap({120, 110});
        f.ui.Tap({130, 110});
        EXPECT_EQ(f.r->selects, 2) << "a tap on the selected field keeps it selected";
        EXPECT_EQ(f.r->deselects, 1);
    }
}

TEST(UiInputFields, AFieldSwitchedOffMidEditEndsItAndHearsNoMoreKeys) {
    Field f;
    f.ui.Tap({200, 120});
    f.ui.Type("8");
    // The checks follow without a frame in between, so switching the object off must itself end
    // the edit, report the text and clear the event system's selection.
    f.input->GetObject().SetActive(false);
    EXPECT_FALSE(f.input->IsFocused());
    EXPECT_EQ(f.r->ended, (std::vector<std::string>{"8"}));
    EXPECT_EQ(f.r->deselects, 1);
    EXPECT_EQ(EventSystem::Get().Selected(), nullptr);
    // Switching the field back on does not give the selection back. A new tap is needed before
    // keys reach it, and until then the caret stays dark.
    f.input->GetObject().SetActive(true);
    f.ui.Type("9");
    EXPECT_EQ(f.input->GetText(), "8");
    EXPECT_FALSE(f.caret->Enabled());
}

TEST(UiInputFields, TheCharacterLimitCutsTypedText) {
    Field f;
    // Three characters are in the field when six more arrive, which leaves room for four: "ABCD"
    // goes in and "EF" is dropped. The text is cut to fit rather than refused as a whole.
    f.input->SetCharacterLimit(7);
    f.ui.Tap({200, 120});
    f.ui.Type("#12");
    f.ui.Type("ABCDEF");
    EXPECT_EQ(f.input->GetText(), "#12ABCD");
    f.ui.Type("x");
    // One change for "#12" and one for the cut "ABCD". The "x" finds no room, so the text stays
    // the same and nothing is raised.
    EXPECT_EQ(f.r->changed.size(), 2u) << "a full field changes no more";
}

TEST(UiInputFields, TheCaretFollowsTheTextAndBlinksOnUnscaledTime) {
    Field f;
    f.ui.Frame();
    EXPECT_FALSE(f.caret->Enabled()) << "no caret before the field is selected";
    f.ui.Tap({200, 120});
    // The position is read after the tap's frames, when the caret has been placed. It is the
    // reference for the move to the right and for the return with Home.
    float start = f.caret->GetTransform().Position().x;
    EXPECT_NEAR(start, 100, 1) << "an empty field's caret is at its left";
    f.ui.Type("WW");
    float after = f.caret->GetTransform().Position().x;
    EXPECT_GT(after, start + 10) << "the caret moves on past what was typed";
    f.ui.Press(Key::Home);
    EXPECT_NEAR(f.caret->GetTransform().Position().x, start, 0.01);

    // With game time stopped the caret still blinks: lit, dark, lit.
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(f.caret->Enabled());
    std::vector<bool> seen;
    // Sixty frames are one second of unscaled time. A state is recorded only when it differs from
    // the last one, so three entries mean two switches, however many frames each phase lasts.
    for (int i = 0; i < 60; ++i) {
        f.ui.Frame();
        if (seen.empty() || seen.back() != f.caret->Enabled()) seen.push_back(f.caret->Enabled());
    }
    EXPECT_GE(seen.size(), 3u);
    // The loop may stop in a dark phase. Typing must restart the blink with the caret lit,
    // whatever phase it was in.
    f.ui.Type("x");
    EXPECT_TRUE(f.caret->Enabled()) << "typing lights the caret again";
}

namespace {
// A dropdown built by hand: caption, list, viewport, content and one template row, with a recorder
// for its value. Tests choose only its position, which decides whether the list has room below.
struct Drop {
    Ui ui;
    Dropdown* dropdown = nullptr;
    RectTransform* list = nullptr;
    ScrollView* scroll = nullptr;
    Recorder* r = nullptr;
    /// A 200x40 dropdown with its lower-left at `at`; a list up to 200 tall
    /// with 40-unit rows.
    explicit Drop(Vector2 at) {
        RectTransform& box = ui.Box("dropdown", at, at + Vector2(200, 40));
        Text& caption = ui.Label("Caption", box.GetTransform());
        // In the dropdown's frame the list runs from y -200 to 0, directly under the box. Its
        // authored height of 200 is the most it may take when open.
        list = &ui.Box("Template", {0, -200}, {200, 0}, &box.GetTransform());
        RectTransform& viewport = ui.Box("Viewport", {0, 0}, {200, 200}, &list->GetTransform());
        // The viewport is stretched over the list, so it follows when the dropdown makes the list
        // shorter, for example 120 for three rows.
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.SetSizeDelta({0, 0});
        viewport.GetObject().AddComponent<Mask>();
        // The content gets no image, so it draws nothing itself. Anchors and pivot at the top make
        // it grow downwards, and the first row stays at the top as options are added.
        RectTransform& content = ui.Box("Content", {0, 0}, {200, 40}, &viewport.GetTransform(), false);
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 40});
        content.SetAnchoredPosition({0, 0});
        RectTransform& item = ui.Box("Item", {0, 0}, {200, 40}, &content.GetTransform());
        item.SetAnchors({0, 1}, {1, 1});
        item.SetSizeDelta({0, 40});
        Text& label = ui.Label("ItemLabel", item.GetTransform());
        auto& row = item.GetObject().AddComponent<DropdownItem>();
        row.SetLabel(&label);
        scroll = &list->GetObject().AddComponent<ScrollView>();
        scroll->SetViewport(&viewport);
        scroll->SetContent(&content);
        // The template row and the list are switched off before the dropdown is added, so the list
        // starts closed and the row serves only as a pattern for the items.
        item.GetObject().SetActive(false);
        list->GetObject().SetActive(false);
        dropdown = &box.GetObject().AddComponent<Dropdown>();
        dropdown->SetCaptionText(&caption);
        dropdown->SetTemplate(list);
        dropdown->SetItemTemplate(&row);
        r = &box.GetObject().AddComponent<Recorder>();
        dropdown->onValueChanged.Add(r, &Recorder::Int);
    }
};
}  // namespace

TEST(UiDropdowns, ATapOpensTheListBelowAndAChoiceClosesIt) {
    Drop d({100, 300});
    d.dropdown->AddOptions({"Wash", "Paint", "Fuel"});
    EXPECT_EQ(d.dropdown->CaptionText()->GetText(), "Wash");
    // The dropdown covers y 300 to 340, so 320 is its middle.
    d.ui.Tap({150, 320});
    ASSERT_TRUE(d.dropdown->IsExpanded());
    EXPECT_FALSE(d.dropdown->OpenedAbove());
    auto items = d.dropdown->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->Label()->GetText(), "Fuel");
    // Three rows of 40 need 120, less than the authored 200, so the list shrinks to fit them.
    EXPECT_NEAR(d.list->Height(), 120, 1e-3) << "as tall as its three rows";
    Vector3 corners[4];
    d.list->GetWorldCorners(corners);
    // GetWorldCorners counts from the lower left clockwise, so index 1 is the upper-left corner.
    EXPECT_NEAR(corners[1].y, 300, 1e-3) << "hung from the dropdown's bottom edge";
    EXPECT_NEAR(corners[1].x, 100, 1e-3);

    // The third row spans y 180 to 220 with the list hung from 300, so this tap falls inside it.
    d.ui.Tap({150, 190});  // the third row: 300 - 2.5 rows
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.dropdown->Value(), 2);
    EXPECT_EQ(d.r->ints, (std::vector<int>{2}));
    EXPECT_EQ(d.dropdown->CaptionText()->GetText(), "Fuel");
    EXPECT_FALSE(d.list->GetObject().ActiveSelf());
    EXPECT_EQ(d.list->GetTransform().Parent(), &d.dropdown->GetTransform()) << "the list goes back in its place";

    // Choosing the chosen option closes the list and raises nothing.
    d.ui.Tap({150, 320});
    d.ui.Tap({150, 190});
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.r->ints.size(), 1u);
}

TEST(UiDropdowns, ATapOutsideClosesTheListUnchanged) {
    Drop d({100, 300});
    // The button sits in the screen's lower-left corner, clear of the dropdown and of its two-row
    // list, which covers y 220 to 300. Its clicks are counted in selects.
    auto& behind = d.ui.Box("behind", {0, 0}, {50, 50}).GetObject().AddComponent<Button>();
    behind.onClick.Add(d.r, &Recorder::Selected);
    d.dropdown->AddOptions({"A", "B"});
    d.ui.Tap({150, 320});
    ASSERT_TRUE(d.dropdown->IsExpanded());
    d.ui.Tap({20, 20});
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.r->selects, 0) << "the tap that closes the list reaches nothing below it";
    EXPECT_TRUE(d.r->ints.empty());
    d.ui.Tap({20, 20});
    EXPECT_EQ(d.r->selects, 1) << "once closed, what was below takes taps again";

    // A dropdown switched off while open takes its list and blocker with it.
    d.ui.Tap({150, 320});
    ASSERT_TRUE(d.dropdown->IsExpanded());
    // The open list has left the dropdown's own branch, so deactivating the dropdown has to close
    // it explicitly. The tap afterwards reaches the button only if no blocker is left over the
    // screen.
    d.dropdown->GetObject().SetActive(false);
    EXPECT_FALSE(d.dropdown->IsExpanded());
    EXPECT_EQ(d.list->GetTransform().Parent(), &d.dropdown->GetTransform());
    d.ui.Tap({20, 20});
    EXPECT_EQ(d.r->selects, 2);
}

TEST(UiDropdowns, ClearingAndAddingOptionsAndTheSetters) {
    Drop d({100, 300});
    d.dropdown->AddOption("X");
    d.dropdown->AddOption("Y");
    d.dropdown->SetValue(1);
    d.dropdown->SetValueWithoutNotify(0);
    d.dropdown->SetValue(7);  // clamped to the last option
    // The first 1 comes from SetValue(1). The silent setter then moves the value back to 0, so 7,
    // clamped to 1, is a real change and raises 1 again. Without the silent step it would raise
    // nothing.
    EXPECT_EQ(d.r->ints, (std::vector<int>{1, 1}));
    d.dropdown->ClearOptions();
    EXPECT_EQ(d.dropdown->Value(), 0);
    EXPECT_EQ(d.dropdown->CaptionText()->GetText(), "");
    d.ui.Tap({150, 320});
    EXPECT_TRUE(d.dropdown->Items().empty()) << "an empty list opens empty";
    d.ui.Tap({150, 320});
    d.dropdown->AddOptions({"P", "Q"});
    // Clearing put the value back to 0, so the first option added afterwards is the chosen one and
    // its text becomes the caption.
    EXPECT_EQ(d.dropdown->CaptionText()->GetText(), "P");
}

TEST(UiDropdowns, AListWithNoRoomBelowOpensAboveAndScrollsWhenTooLong) {
    // The box covers y 60 to 100. A list of 200 hung below would reach down to y -140, off the
    // screen, while above it fits between 100 and 300.
    Drop d({100, 60});
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("Option " + std::to_string(i));
    d.dropdown->AddOptions(many);
    d.ui.Tap({150, 80});
    ASSERT_TRUE(d.dropdown->IsExpanded());
    EXPECT_TRUE(d.dropdown->OpenedAbove());
    Vector3 corners[4];
    d.list->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].y, 100, 1e-3) << "standing on the dropdown's top edge";
    EXPECT_NEAR(d.list->Height(), 200, 1e-3) << "no taller than authored";
    // Twelve rows of 40 are 480 units tall. The list shows 200 of them, so 280 can be scrolled.
    EXPECT_NEAR(d.scroll->MaxScroll(), 12 * 40 - 200, 1e-3);

    // Drag the list up by 100 pixels, then tap the row now under (150, 250).
    d.ui.Down({150, 150});
    d.ui.Move({150, 200});
    d.ui.Move({150, 250});
    d.ui.Frame(4);  // the finger rests before it lets go: no glide
    d.ui.Up({150, 250});
    EXPECT_TRUE(d.dropdown->IsExpanded()) << "a drag on the rows chooses nothing";
    EXPECT_TRUE(d.r->ints.empty());
    // The scroll equals the finger's whole travel from the press, 150 to 250. The pixels spent
    // crossing the drag threshold are not lost.
    EXPECT_NEAR(d.scroll->Scroll(), 100, 1e-3);
    // The list's top is at y 300, so the tap is 50 below it and 150 into the scrolled content. 150
    // / 40 is 3.75, which is the row with index 3.
    d.ui.Tap({150, 250});  // 50 below the top, plus 100 scrolled: row 3
    EXPECT_EQ(d.r->ints, (std::vector<int>{3}));
}

namespace {
struct Scroller {
    Ui ui;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    /// A 200-tall viewport over a content 500 tall.
    Scroller() {
        RectTransform& view = ui.Box("Viewport", {100, 100}, {300, 300});
        view.GetObject().AddComponent<Mask>();
        // Image, top anchors and top pivot make the content start level with the viewport's upper
        // edge. 300 of its 500 units stay hidden, and that is the furthest it can scroll.
        content = &ui.Box("Content", {0, 0}, {200, 500}, &view.GetTransform());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 500});
        content->SetAnchoredPosition({0, 0});
        scroll = &view.GetObject().AddComponent<ScrollView>();
        scroll->SetViewport(&view);
        scroll->SetContent(content);
    }
};
}  // namespace

TEST(UiScrollViews, DraggingScrollsWithinTheEnds) {
    Scroller s;
    struct Step {
        float dy, scroll;
    };
    // Finger moves up pull the content up; it stops at 0 and at 300.
    const Step steps[] = {{-40, 0}, {120, 120}, {250, 300}, {-100, 200}, {-500, 0}};
    // Each step starts where the last one ended: -40 stays at 0, 120 gives 120, 250 more would be
    // 370 and stops at 300, -100 gives 200, and -500 stops at 0.
    for (const Step& step : steps) {
        s.ui.Down({200, 200});
        s.ui.Move({200, 200 + step.dy * 0.5f});
        s.ui.Move({200, 200 + step.dy});
        s.ui.Frame(4);
        s.ui.Up({200, 200 + step.dy});
        EXPECT_EQ(s.scroll->Velocity(), 0) << "a finger that rested lets go with no glide";
        EXPECT_NEAR(s.scroll->Scroll(), step.scroll, 1e-3) << step.dy;
    }
    // The normalized position is 1 at the top, where the scroll is 0, and 0 at the bottom, so it
    // runs against the scroll value.
    EXPECT_NEAR(s.scroll->NormalizedPosition(), 1, 1e-6);

    // A content that shrinks below the viewport goes back to the top.
    s.scroll->SetScroll(300);
    // A content of 150 in a view of 200 leaves nothing to scroll. The maximum must then be 0 and
    // not -50, and the next frame pulls the old scroll of 300 back.
    s.content->SetSizeDelta({0, 150});
    s.ui.Frame();
    EXPECT_NEAR(s.scroll->Scroll(), 0, 1e-3);
    EXPECT_EQ(s.scroll->MaxScroll(), 0);
}

TEST(UiScrollViews, AFlingGlidesOnUnscaledTimeAndStopsAtTheEnd) {
    Scroller s;
    ASSERT_EQ(Time::Scale(), 0);
    s.ui.Down({200, 150});
    // Five moves of 20 pixels, one a frame, and the finger lifts with no resting frames. That
    // leaves the speed that the drags with Frame(4) let die away.
    for (int y = 170; y <= 250; y += 20) s.ui.Move({200, static_cast<float>(y)});
    s.ui.Up({200, 250});
    float released = s.scroll->Scroll();
    EXPECT_GT(s.scroll->Velocity(), 0);
    s.ui.Frame(5);
    EXPECT_GT(s.scroll->Scroll(), released) << "the content glides on with game time stopped";
    // Ten seconds are plenty for the glide to end. The velocity must reach exactly 0, not just
    // come close, and the content may not run past its end at 300.
    s.ui.Frame(600);
    EXPECT_EQ(s.scroll->Velocity(), 0);
    EXPECT_LE(s.scroll->Scroll(), 300);
}

TEST(UiScrollViews, TheWheelScrollsTheViewUnderThePointer) {
    Scroller s;
    InputSystem::Get().Scroll({200, 200}, -2);  // two steps down
    s.ui.Frame();
    // Two steps move the content by 120, so one wheel step is 60 units; a negative step scrolls
    // down.
    EXPECT_NEAR(s.scroll->Scroll(), 120, 1e-3);
    InputSystem::Get().Scroll({20, 20}, -2);  // beside the view
    s.ui.Frame();
    EXPECT_NEAR(s.scroll->Scroll(), 120, 1e-3);
    // Ten steps up would be 600 units from 120, so the scroll is clamped at the top.
    InputSystem::Get().Scroll({200, 200}, 10);
    s.ui.Frame();
    EXPECT_EQ(s.scroll->Scroll(), 0);
}

TEST(UiWidgets, WidgetsThatAreNotInteractableIgnoreTheFinger) {
    for (bool byGroup : {false, true}) {
        Drop d({100, 300});
        d.dropdown->AddOptions({"A", "B"});
        // The slider, the input field and the dropdown lie at different heights and do not
        // overlap, so each tap below aims at one widget alone.
        RectTransform& bar = d.ui.Box("slider", {100, 100}, {300, 120});
        auto& slider = bar.GetObject().AddComponent<Slider>();
        RectTransform& box = d.ui.Box("input", {100, 200}, {300, 240});
        auto& input = box.GetObject().AddComponent<InputField>();
        if (byGroup) {
            // The group is added above widgets that already exist, so they have to respect it when
            // input arrives and not only when they are created.
            d.ui.canvas->GetObject().AddComponent<CanvasGroup>().SetInteractable(false);
        } else {
            d.dropdown->SetInteractable(false);
            slider.SetInteractable(false);
            input.SetInteractable(false);
        }
        d.ui.Tap({150, 320});
        // On a working slider this tap would set 0.25, so a value of 0 shows that the press was
        // ignored.
        d.ui.Tap({150, 110});
        d.ui.Tap({150, 220});
        d.ui.Type("1");
        EXPECT_FALSE(d.dropdown->IsExpanded()) << byGroup;
        EXPECT_EQ(slider.Value(), 0) << byGroup;
        EXPECT_FALSE(slider.IsHeld()) << byGroup;
        EXPECT_FALSE(input.IsFocused()) << byGroup;
        EXPECT_EQ(input.GetText(), "") << byGroup;
    }
}

TEST(UiScrollViews, AFittedContentGrowsWithItsColumnAndScrollsFurther) {
    Scroller s;
    // The content starts far shorter than its rows, so the heights checked below can come only
    // from fitting it to the column.
    s.content->SetSizeDelta({0, 10});
    s.scroll->SetFitContent(true);
    auto& column = s.content->GetObject().AddComponent<VerticalLayoutGroup>();
    // The fourth padding value is the bottom one: three rows of 100 and 20 below them make the
    // expected 320.
    column.SetPadding({0, 0, 0, 20});
    column.SetChildForceExpandHeight(false);
    for (int i = 0; i < 3; ++i) s.ui.Box("row", {0, 0}, {200, 100}, &s.content->GetTransform());
    s.ui.Frame(2);  // laid out in one frame's layout phase, fitted in the next frame
    EXPECT_NEAR(s.content->Height(), 320, 1e-3) << "three rows and the bottom padding";
    // 320 of content in a view of 200 leaves 120 to scroll. The fourth row adds its full 100.
    EXPECT_NEAR(s.scroll->MaxScroll(), 120, 1e-3);
    s.ui.Box("row", {0, 0}, {200, 100}, &s.content->GetTransform());
    s.ui.Frame(2);
    EXPECT_NEAR(s.scroll->MaxScroll(), 220, 1e-3);
    // Position 0 is the bottom, so the scroll becomes the new maximum.
    s.scroll->SetNormalizedPosition(0);
    EXPECT_NEAR(s.scroll->Scroll(), 220, 1e-3);
}
