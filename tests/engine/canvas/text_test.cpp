// Labels: rich-text parsing, and layout metrics computed with no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/text.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "tests/test_temp_dir.h"

using namespace Engine;

namespace {
// One text on an 800x600 canvas, with its own runtime. As in any class, rt is constructed before
// the constructor body, so the scene is ready when the objects are created.
struct Label {
    Runtime rt{{}};
    Text* text = nullptr;
    Label(Vector2 size, std::string s) {
        Screen::SetSize(800, 600);
        Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
        SceneObject& o = SceneObject::Create("label", &canvas.GetTransform());
        text = &o.AddComponent<Text>();
        text->GetRect()->SetSizeDelta(size);
        text->SetText(std::move(s));
    }
};
}  // namespace

TEST(RichText, KnownTagsStyleTheCharacters) {
    auto e = ParseRichText("<color=#FF000080>R</color>G<size=150%>b</size><size=20>s<b>x</b><i>y</i>");
    // Tags leave no elements of their own. Only the characters R, G, b, s, x and y remain, each
    // carrying the style that was open at its place.
    ASSERT_EQ(e.size(), 6u);
    // Eight hex digits carry alpha in the last pair: 80 is 128 of 255. The six digit form further
    // down gives an alpha of 1.
    EXPECT_EQ(e[0].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(e[1].color.has_value()) << "closed colour";
    // A percentage is kept as a scale, while a bare number is an absolute size held in a separate
    // field.
    EXPECT_EQ(e[2].sizeScale, 1.5f);
    EXPECT_EQ(e[3].size, 20.0f);
    EXPECT_TRUE(e[4].bold && !e[5].bold && e[5].italic);
    // A tag that is never closed still styles the text after it.
    EXPECT_EQ(ParseRichText("<color=#808080>g")[0].color, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));

    for (std::string_view s : {"<sprite name=Car>", "<sprite name=\"Car\">"}) {
        auto sprite = ParseRichText(s);
        ASSERT_EQ(sprite.size(), 1u) << s;
        EXPECT_EQ(sprite[0].kind, RichElement::Sprite);
        EXPECT_EQ(sprite[0].spriteName, "Car");
    }
    EXPECT_EQ(ParseRichText("<sprite index=\"2\">")[0].spriteIndex, 2);
    auto lines = ParseRichText("a<br>b<br/>c");
    // Each break is an element of its own between the letters: a, break, b, break, c.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].kind, RichElement::Break);
    EXPECT_EQ(lines[3].kind, RichElement::Break);
    EXPECT_EQ(ParseRichText("<align=\"right\">a</align><s>b</s>").size(), 2u) << "layout-only tags draw nothing";
}

TEST(RichText, MalformedOrUnknownTagsAreDrawnAsPlainText) {
    for (std::string_view s : {"<color=#12>x", "<color=#GGGGGG>q", "<color>z", "<size=abc>y", "<size=-3>y", "a <b c",
                               "1 < 2 > 0", "<unknown>z", "<sprite>", "<sprite name=>", "<sprite index=1.5>",
                               "<sprite size=2>", "</>", "<>", "<<b>>", "<b=1>", "\xff\xfe<"}) {
        // Parsing with tags turned off gives the reference: a rejected tag must yield exactly the
        // same elements, style included, as if its characters were ordinary text.
        auto rich = ParseRichText(s);
        auto plain = ParseRichText(s, false);
        // "<<b>>" keeps its outer brackets as text around a bold nothing.
        if (s == "<<b>>") {
            // The inner tag is valid and disappears, leaving one opening and one closing bracket,
            // whereas the plain parse keeps all five characters.
            EXPECT_EQ(rich.size(), 2u);
            continue;
        }
        EXPECT_EQ(rich, plain) << s;
    }
    // The same rule seen through a label: neither tag here is understood, so switching rich text
    // off must not change the width.
    Label label({400, 100}, "<size=abc>price<b");
    float rich = label.text->Layout().width;
    label.text->SetRichText(false);
    EXPECT_EQ(rich, label.text->Layout().width);
}

TEST(TextLayout, WrapsAtSpacesAndAlignsLines) {
    Label label({1000, 400}, "garage open late");
    label.text->SetFontSize(40);
    const TextLayout& one = label.text->Layout();
    ASSERT_EQ(one.lineWidths.size(), 1u);
    // The numbers are copied out because Layout() returns a reference, and the label is changed
    // before they are compared.
    float full = one.width, oneHeight = one.height;
    EXPECT_GT(full, 0);
    EXPECT_EQ(label.text->PreferredSize().x, full);

    // The rectangle is sized from the measured width rather than a fixed number, so the wrap does
    // not depend on which font is in use.
    label.text->GetRect()->SetSizeDelta({full * 0.7f, 400});
    const TextLayout& wrapped = label.text->Layout();
    ASSERT_EQ(wrapped.lineWidths.size(), 2u) << "the last word goes down";
    EXPECT_LE(wrapped.lineWidths[0], full * 0.7f);
    EXPECT_GT(wrapped.height, oneHeight);

    label.text->SetWrapping(false);
    EXPECT_EQ(label.text->LineCount(), 1);
    // With wrapping off the narrow rectangle no longer matters, and the line returns to its full
    // width.
    EXPECT_EQ(label.text->Layout().width, full);

    // Right-aligned lines end at the rectangle's right edge.
    label.text->SetWrapping(true);
    label.text->SetAlignment(TextAnchor::UpperRight);
    const TextLayout& right = label.text->Layout();
    UIRect r = label.text->GetRect()->Rect();
    // The first pen position is the right edge less the width of that line, not of the widest
    // line.
    EXPECT_NEAR(right.placed.front().pen.x, r.x + r.width - right.lineWidths[0], 1e-3);
    EXPECT_EQ(ParseRichText("a\nb").size(), 3u);
    label.text->SetText("a\nb");
    EXPECT_EQ(label.text->LineCount(), 2);
}

TEST(TextLayout, AutoSizeShrinksBetweenTheLimitsUntilTheTextFits) {
    Label label({300, 60}, "a long name for a small panel");
    label.text->SetAutoSize(true);
    label.text->SetFontSizeMin(8);
    label.text->SetFontSizeMax(60);
    float s = label.text->RenderedFontSize();
    // Strictly below the maximum, which shows that the size really had to shrink for this text.
    EXPECT_LT(s, 60);
    EXPECT_GE(s, 8);
    EXPECT_TRUE(label.text->Layout().fits);
    EXPECT_EQ(label.text->FontSize(), 36) << "the set size is kept";

    label.text->SetText("ok");
    EXPECT_EQ(label.text->RenderedFontSize(), 60) << "short text takes the largest size";

    // One long word with no spaces to break at. The search has to stop at the minimum and report
    // that the text does not fit, rather than go on shrinking.
    label.text->SetText(std::string(400, 'w'));
    EXPECT_EQ(label.text->RenderedFontSize(), 8) << "nothing fits: the smallest size";
    EXPECT_FALSE(label.text->Layout().fits);
}

TEST(TextLayout, DrawingAddsGlyphsAndInlineSpritesWithoutChangingTheLayout) {
    Label label({600, 100}, "<b>12</b> <sprite name=Coin> <sprite index=0>");
    Texture& icons = Texture::Create(16, 16, Color::White());
    auto& set = Asset::Make<SpriteSet>("Icons");
    // The set holds a single sprite, so the name Coin and index 0 both lead to the same picture.
    set.Add(&Sprite::Create(&icons, "Coin"));
    label.text->SetSpriteSet(&set);
    label.text->SetOutlineWidth(0.3f);
    // The pen positions are saved before anything is drawn, so that they can be compared with
    // those read after the meshes are built.
    std::vector<Vector2> before;
    for (auto& p : label.text->Layout().placed) before.push_back(p.pen);

    std::vector<DrawItem> items;
    CanvasSystem::Get().CollectOverlay(items);
    // One item for the glyphs and one for the sprites, since the two use different textures.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].material->Shader(), ShaderKind::Text);
    EXPECT_FLOAT_EQ(items[0].material->GetFloat("_OutlineWidth"), 0.3f);
    // Glyph quads exist only where a font face was loaded, so these two checks are skipped on a
    // machine without one.
    if (Font::Default().HasFace()) {
        EXPECT_EQ(items[0].material->MainTexture(), Font::Default().Atlas());
        // Two glyphs, drawn twice, with four corners each make 16 positions. The spaces add none.
        EXPECT_EQ(items[0].mesh->positions.size(), 16u) << "two bold glyphs, drawn twice each";
    }
    EXPECT_EQ(items[1].material->MainTexture(), &icons);
    EXPECT_EQ(items[1].mesh->positions.size(), 8u) << "the coin by name and by index";

    std::vector<Vector2> after;
    for (auto& p : label.text->Layout().placed) after.push_back(p.pen);
    // Drawing bold glyphs twice and adding an outline must not move any pen position.
    EXPECT_EQ(before, after);
}

TEST(TextLayout, RowsAndColumnsThatSizeTheirChildrenAskTheTextForItsSize) {
    Label panel({300, 600}, "");
    // The label's own rectangle doubles as the column, which saves building a second parent.
    RectTransform& column = *panel.text->GetRect();
    panel.text->SetEnabled(false);  // the column itself shows nothing
    auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(false);
    auto add = [&](RectTransform& parent, std::string s) -> Text& {
        Text& t = SceneObject::Create("line", &parent.GetTransform()).AddComponent<Text>();
        t.SetText(std::move(s));
        t.SetFontSize(30);
        // No expected size below comes from this 10x10 except where a group leaves a side
        // uncontrolled, so a side still at 10 shows the group did not set it.
        t.GetRect()->SetSizeDelta({10, 10});  // what the group must not keep
        return t;
    };
    Text& title = add(column, "Wash");
    Text& body = add(column, "Soap and rinse the red car, then dry it and wave it off down the road");
    Text& fixed = add(column, "Fixed");
    fixed.GetObject().AddComponent<LayoutElement>().SetPreferredHeight(50);
    panel.rt.Frame(0.02);
    EXPECT_FLOAT_EQ(title.GetRect()->Height(), title.PreferredSize().y);
    EXPECT_FLOAT_EQ(body.GetRect()->Width(), 300) << "stretched across the column";
    EXPECT_GT(body.LineCount(), 1);
    // The height of wrapped text depends on its width, so the group has to settle the width of 300
    // before it asks for the height.
    EXPECT_FLOAT_EQ(body.GetRect()->Height(), body.Layout().height) << "as tall as its lines at that width";
    EXPECT_TRUE(body.Layout().fits);
    EXPECT_FLOAT_EQ(fixed.GetRect()->Height(), 50) << "a layout element still decides";
    auto top = [](Text& t) { return t.GetTransform().Position().y + t.GetRect()->Rect().Max().y; };
    EXPECT_FLOAT_EQ(top(body), top(title) - title.GetRect()->Height());
    body.SetText("Short");
    // Changing the words does not resize the rectangle by itself here; the layout in the next
    // frame does. The body then has one line at the same font size as the title, hence equal
    // heights.
    panel.rt.Frame(0.02);
    EXPECT_EQ(body.LineCount(), 1);
    EXPECT_FLOAT_EQ(body.GetRect()->Height(), title.GetRect()->Height()) << "shrinks with its words";

    // A row gives each label its unwrapped width, side by side.
    Transform* canvas = column.GetTransform().Parent();
    RectTransform& row = SceneObject::Create("row", canvas).AddComponent<RectTransform>();
    row.SetSizeDelta({600, 60});
    auto& across = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    across.SetChildControlWidth(true);
    across.SetChildForceExpandWidth(false);
    Text& coin = add(row, "40");
    Text& label = add(row, "coins a car");
    panel.rt.Frame(0.02);
    EXPECT_FLOAT_EQ(coin.GetRect()->Width(), coin.PreferredSize().x);
    EXPECT_FLOAT_EQ(label.GetRect()->Width(), label.PreferredSize().x);
    EXPECT_GT(label.PreferredSize().x, coin.PreferredSize().x * 2);
    // The left edge of the second label meets the right edge of the first, as no spacing is set on
    // the row.
    EXPECT_FLOAT_EQ(label.GetTransform().Position().x + label.GetRect()->Rect().x,
                    coin.GetTransform().Position().x + coin.GetRect()->Rect().Max().x);
    EXPECT_EQ(label.GetRect()->Height(), 10) << "height not controlled: kept";

    // A grid's cells are fixed; text that sizes itself fits its cell.
    RectTransform& grid = SceneObject::Create("grid", canvas).AddComponent<RectTransform>();
    grid.SetSizeDelta({300, 300});
    auto& cells = grid.GetObject().AddComponent<GridLayoutGroup>();
    cells.SetCellSize({120, 40});
    Text& cell = add(grid, "UPGRADE ALL");
    cell.SetAutoSize(true);
    cell.SetFontSizeMax(60);
    panel.rt.Frame(0.02);
    // The cell size replaces the 10x10 set by add. The text then has to pick its font size against
    // 120x40, below its limit of 60.
    EXPECT_EQ(cell.GetRect()->Rect().Size(), Vector2(120, 40));
    EXPECT_LT(cell.RenderedFontSize(), 60);
    EXPECT_TRUE(cell.Layout().fits);
}

// An installed game reads the content folder's own copy of the default face,
// whatever the system has; with no copy it takes the system's. A copy that
// is not a font shows which file was read: it leaves the face empty.
TEST(DefaultFont, IsTheContentFoldersCopyWhenThereIsOne) {
    const std::filesystem::path dir = TestSupport::TestTempDir("garage-font");
    // Clears anything left by an earlier run, since a leftover font file would upset the first
    // check.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "fonts");
    // Each call starts a runtime of its own and ends it on return, so the default face is looked
    // up afresh every time.
    auto defaultHasFace = [&] {
        Runtime::Options o;
        o.contentDir = dir;
        Runtime rt(o);
        return Font::Default().HasFace();
    };
    // The fonts folder exists but is empty, so this expects the machine itself to have a usable
    // font.
    EXPECT_TRUE(defaultHasFace());
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the next runtime looks for it.
    std::ofstream(dir / "fonts" / "default.otf") << "not a font";
    EXPECT_FALSE(defaultHasFace());
    std::filesystem::remove_all(dir);
}
