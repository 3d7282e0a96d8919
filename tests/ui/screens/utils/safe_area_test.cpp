// Safe areas keep screen content clear of notches and above the ad banner,
// on a scaled canvas at phone and desktop sizes.
#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "tests/game/game_fixture.h"
#include "ui/screens/utils/safe_area.h"

using namespace Engine;
using BriskTools::Menus::Utils::SafeArea;

namespace {

class Listener final : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) { type.Name("Tests.SafeAreaListener").Base<Component>(); }
    void Heard() { ++changes; }
    int changes = 0;
};

struct SafeAreaTest : GameTests::GameFixture {
    SceneObject* canvas = nullptr;

    SafeAreaTest() {
        Restart();
        canvas = &SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto& scaler = canvas->AddComponent<CanvasScaler>();
        scaler.SetMode(ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetMatchWidthOrHeight(0.5f);
    }
    SafeArea& Make(const char* name = "Safe") {
        SceneObject& o = SceneObject::Create(name, &canvas->GetTransform());
        RectTransform& r = o.AddComponent<RectTransform>();
        r.SetAnchors({0, 0}, {1, 1});
        r.SetPivot({0, 0});
        r.SetSizeDelta({0, 0});
        return o.AddComponent<SafeArea>();
    }
    /// The rectangle in screen pixels: x, y, width, height.
    static Vector4 Pixels(SafeArea& area) {
        Vector3 c[4];
        area.GetComponent<RectTransform>()->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

void ExpectNear(const Vector4& a, const Vector4& b, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 0.05f) << what << " [" << i << "]";
}

}  // namespace

TEST_F(SafeAreaTest, CoversTheScreensSafeAreaLessTheBannerAtEverySize) {
    struct Case {
        int width, height;
        Vector4 safe;  // pixels from the lower left
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 2400, {0, 63, 1080, 2400 - 63 - 110}},  // a notch at the top, a gesture bar below
        {1280, 720, {44, 0, 1280 - 88, 720}},          // notches at both sides
    };
    SafeArea& area = Make();
    Listener& listener = SceneObject::Create("Listener").AddComponent<Listener>();
    SafeArea::OnSafeAreaChanged().Add(&listener, &Listener::Heard);
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeArea(c.safe);
        SafeArea::AdsHeightChanged(0);
        Frame(2);  // the canvas takes the new size, then the safe area refits
        ExpectNear(Pixels(area), c.safe, size);

        int before = listener.changes;
        SafeArea::AdsHeightChanged(100);
        Frame(1);
        EXPECT_EQ(listener.changes, before + 1) << "refitted in the frame the banner came";
        ExpectNear(Pixels(area), {c.safe.x, c.safe.y + 100, c.safe.z, c.safe.w - 100}, size + " with a banner");
    }

    // One enabled later picks the stored height up; one told to ignore the banner does.
    SafeArea& late = Make("Late");
    SafeArea& ignoring = Make("Ignoring");
    ignoring.usingAdsHeight = false;
    Frame(1);
    const Vector4 last = cases[2].safe;
    ExpectNear(Pixels(late), {last.x, last.y + 100, last.z, last.w - 100}, "late");
    ExpectNear(Pixels(ignoring), last, "ignoring the banner");
    EXPECT_EQ(SafeArea::SafeAreas().size(), 3u);
    late.SetEnabled(false);
    EXPECT_EQ(SafeArea::SafeAreas().size(), 2u);
}

TEST_F(SafeAreaTest, ANewScreenSizeRefitsWithoutBeingAsked) {
    Screen::SetSize(540, 960);
    SafeArea& area = Make();
    Frame(2);
    ExpectNear(Pixels(area), {0, 0, 540, 960}, "first");
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 60, 1080, 2300});
    Frame(3);
    ExpectNear(Pixels(area), {0, 60, 1080, 2300}, "after the resize");
}
