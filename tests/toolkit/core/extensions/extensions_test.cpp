// Number texts, timing, integer maths, random picks and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene/layers.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/core/extensions/color_x.h"
#include "toolkit/core/extensions/extensions.h"
#include "toolkit/core/extensions/geometry_x.h"
#include "toolkit/core/extensions/list_x.h"
#include "toolkit/core/extensions/number_x.h"
#include "toolkit/core/extensions/random_x.h"

using namespace BriskTools::Core::Extensions;

namespace {

// Checks the small helper functions against tables of inputs and worked results. Pure text, number
// and colour helpers run without a runtime, while those that read game time, random numbers or
// scene objects need one alive first. This fixture keeps a default runtime for a whole test; other
// tests make their own where the seed or the lifetime matters. The layer name test uses the full
// run fixture instead, since its names come from a content file that must exist before the
// restart.
struct ExtensionsTest : ::testing::Test {
    Engine::Runtime rt{{}};
};

TEST(StringXTest, NumberTextsReadAsCounters) {
    struct Case {
        double value;
        const char* text;
    };
    // Below 1000 the text has a decimal comma and is rounded: 12.345 gives "12,35". From 1000 on
    // it has a point and a suffix and is cut off instead: 12345 gives "12.34K", and 999999 stays
    // "999.99K" without reaching 1M.
    for (Case c : std::vector<Case>{{999, "999"},
                                    {1000, "1K"},
                                    {0, "0"},
                                    {2.5, "2,5"},
                                    {0.5, "0,5"},
                                    {12.345, "12,35"},
                                    {12345, "12.34K"},
                                    {1050, "1.05K"},
                                    {1234567, "1.23M"},
                                    {999999, "999.99K"},
                                    {1e9, "1B"}}) {
        EXPECT_EQ(StringX::ToStringFormated(c.value), c.text) << c.value;
    }
    EXPECT_EQ(StringX::ToStringFormated(2.5f), "2,5");
    EXPECT_EQ(StringX::ToStringFormated(1000), "1K");
    // 0.125 is an exact tie in binary, so this fixes the rule: ties go up to 0,13, where rounding
    // to even would give 0,12.
    EXPECT_EQ(StringX::ToStringFormatedDecimal("0.125"), "0,13");
    // An empty text counts as zero, and a missing leading zero is filled in.
    EXPECT_EQ(StringX::Format(""), "0");
    EXPECT_EQ(StringX::Format(".5"), "0,5");
}

TEST(StringXTest, SuffixesAndThousandSeparators) {
    // The number counts groups of thousands. Past five, a Q is added for each full five and the
    // rest stands in front: 6 = 1 + 5 gives "KQ", and 11 = 1 + 5 + 5 gives "KQQ".
    const std::vector<std::pair<int, const char*>> suffixes{{1, "K"}, {2, "M"},  {3, "B"},   {4, "T"},
                                                            {5, "Q"}, {6, "KQ"}, {10, "QQ"}, {11, "KQQ"}};
    for (auto& [n, suffix] : suffixes) EXPECT_EQ(StringX::GetSuffix(n), suffix) << n;
    EXPECT_EQ(StringX::SeparateThousands(1234567, ","), "1,234,567");
    // Six digits divide evenly into threes, which must not put a separator in front of the first
    // group.
    EXPECT_EQ(StringX::SeparateThousands(123456, ","), "123,456");
    EXPECT_EQ(StringX::SeparateThousands(123456, " "), "123 456");
    EXPECT_EQ(StringX::SeparateThousands(12, ","), "12");
}

TEST(MathXTest, DivisionTruncatesAndDivisorsAreFound) {
    struct Case {
        int p, d, q, r;
    };
    // The quotient is cut towards zero and the remainder takes the sign of the dividend: -7 = 2 *
    // -3 - 1. A zero divisor does not trap; it gives quotient 0 and the dividend as remainder.
    for (Case c : std::vector<Case>{{-7, 2, -3, -1}, {7, 2, 3, 1}, {7, -2, -3, 1}, {5, 0, 0, 5}}) {
        // An unlikely starting value shows that the remainder is written in each case, the zero
        // divisor included.
        int r = 99;
        EXPECT_EQ(MathX::EuclidianDivision(c.p, c.d, r), c.q) << c.p << "/" << c.d;
        EXPECT_EQ(r, c.r) << c.p << "/" << c.d;
    }
    EXPECT_EQ(MathX::PGCD(12, 18), 6);
    EXPECT_EQ(MathX::PGCD(7, 5), 1);
    EXPECT_FLOAT_EQ(MathX::Remap(15, 10, 20, 0, 100), 50);
    // 30 lies past the input range, so the result stops at 100; without the limit it would be 200.
    EXPECT_FLOAT_EQ(MathX::Remap(30, 10, 20, 0, 100), 100);
}

TEST_F(ExtensionsTest, TimeChecksFollowGameTime) {
    const float start = Engine::Time::Now();
    EXPECT_TRUE(TimeX::IsTimeUp(start, 0));
    EXPECT_FALSE(TimeX::IsTimeUp(start, 1));
    // Four frames of 0.25 s make one second, half of the two asked for. Eight more make three
    // seconds, where the progress stays at 1.
    for (int i = 0; i < 4; ++i) rt.Frame(0.25);
    EXPECT_FLOAT_EQ(TimeX::TimeProgression(start, 2), 0.5f);
    for (int i = 0; i < 8; ++i) rt.Frame(0.25);
    EXPECT_FLOAT_EQ(TimeX::TimeProgression(start, 2), 1.0f);
    EXPECT_TRUE(TimeX::IsTimeUp(start, 2));
}

TEST_F(ExtensionsTest, RandomPickersRaiseOnEmptyLists) {
    const std::vector<int> empty;
    // The message is part of what is checked here, so the exception is caught by hand; FAIL ends
    // the test if nothing was thrown.
    try {
        Extensions::PickRandom(empty);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The provided array is of zero size.");
    }
    try {
        ListX::RandomItem(empty, 3);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Can't get a random item from an empty list !");
    }
    EXPECT_THROW(ListX::RandomIndex(empty), std::out_of_range);
    EXPECT_THROW(ListX::ShuffleRandomItem(empty, 0), std::out_of_range);
}

TEST(PickRandomTest, ReseedsFromTheWallClockSoSeededRunsRepeat) {
    const std::vector<int> items{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto run = [&](uint64_t seed) {
        Engine::Runtime rt{{.seed = seed}};
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) {
            rt.Frame(0.037);
            picks.push_back(Extensions::PickRandom(items));
            // Drawing from the runtime's generator between picks shows that its sequence, too, is
            // the same in both runs.
            picks.push_back(rt.GetRandom().Range(0, 1000));  // the shared generator goes on from the reseed
        }
        return picks;
    };
    EXPECT_EQ(run(1), run(1));
    // Both runs advance by equal frames and pick only after the first one, so the reseeds match
    // and the differing seeds 1 and 77 leave no trace.
    EXPECT_EQ(run(1), run(77));  // the wall clock, not the run's seed, decides
}

TEST(ListXTest, SeedsRepeatAndShuffleRandomItemVisitsEveryElement) {
    Engine::Runtime rt{{}};
    std::vector<int> a{1, 2, 3, 4, 5, 6}, b = a;
    ListX::Shuffle(a, 42);
    ListX::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    EXPECT_EQ(ListX::RandomIndex(a, 9), ListX::RandomIndex(a, 9));
    const std::vector<char> items{'a', 'b', 'c', 'd'};
    // With four items, seeds 0 to 3, 4 to 7 and 8 to 11 each make one full pass: consecutive seeds
    // walk through a shuffled order without repeating an item.
    for (int block = 0; block < 3; ++block) {
        std::set<char> seen;
        for (int seed = block * 4; seed < block * 4 + 4; ++seed) seen.insert(ListX::ShuffleRandomItem(items, seed));
        EXPECT_EQ(seen.size(), 4u) << "block " << block;
    }
    std::vector<int> list{1, 2};
    // 2 is already there, so just 3 is added, giving {1, 2, 3}; removing 1 leaves {2, 3}.
    ListX::AddIfNotContains(list, std::vector<int>{2, 3});
    ListX::RemoveIfContains(list, 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3}));
}

TEST_F(ExtensionsTest, LootAndNumberDraws) {
    // When no weight is above zero nothing can be drawn, and -1 says so; callers must check before
    // using it as an index.
    EXPECT_EQ(Extensions::Loot(std::vector<float>{0, 0}), -1);
    EXPECT_EQ(Extensions::Loot(std::vector<float>{0, 1, 0}), 1);
    std::vector<float> weights{0, 5, 0, 3};
    // Drawn entries are taken out of the caller's list, so pass a copy if the weights are needed
    // again. The list shrinks between draws, yet the results refer to the original positions.
    auto picks = Extensions::Loot(weights, 2);
    // The draw order is random, so the picks are sorted before they are compared.
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<int>{1, 3}));  // positions as they were at the start
    EXPECT_EQ(weights, (std::vector<float>{0, 0}));

    // The upper bound is left out, so 5 to 8 offers three different numbers. Five are asked for
    // without repeats, and the two places that cannot be filled stay 0.
    auto numbers = RandomX::GetRandomNumbers(5, 8, 5, true);
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.begin() + 3), (std::set<int>{5, 6, 7}));
    EXPECT_EQ(numbers[3], 0);
    EXPECT_EQ(numbers[4], 0);
    EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray({0, 0, 2}), 2);
    // A weight of zero rules an entry out, which makes this random pick certain.
    std::vector<WeightedValue<std::string>> named{{"never", 0}, {"always", 1}};
    EXPECT_EQ(RandomX::PickRandomFromWeightedProbabilityArray(named), "always");
}

TEST(TextSearchTest, FindCleanAndRemove) {
    EXPECT_EQ(Extensions::Find("garage", "rag"), 2);
    EXPECT_EQ(Extensions::Find("garage", "x"), -1);
    // An empty search text is found at the start, as with std::string::find, and does not count as
    // missing.
    EXPECT_EQ(Extensions::Find("garage", ""), 0);
    // The plain space and the two-byte letter at the end stay, so not everything outside ASCII is
    // removed.
    EXPECT_EQ(Extensions::Clean("a\tb\x01 c\xE2\x80\x8B!\xC3\xA9"),
              "ab c!\xC3\xA9");  // tab, control, zero-width space go
    EXPECT_TRUE(Extensions::Remove("garage", "ara"));
    EXPECT_FALSE(Extensions::Remove("garage", "z"));
}

TEST(ColorXTest, HsvRoundTripsWithoutClamping) {
    // The grey has no hue and zero saturation, the case where a conversion could divide by zero;
    // its alpha of 0 must also come back.
    const std::vector<Engine::Color> colors{
        {1, 0, 0, 1}, {0.2f, 0.7f, 0.4f, 0.5f}, {0.1f, 0.1f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 0}};
    for (const Engine::Color& c : colors) {
        Engine::Color back = ColorX::HSVColor(c).ToRGB();
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
        EXPECT_EQ(back.a, c.a);
    }
    ColorX::HSVColor bright(0, 0.5f, 2.0f, 1);  // a glow: value above 1 stays
    Engine::Color glow = bright.ToRGB();
    // With hue 0 red equals the value, 2, and green is 2 * (1 - 0.5) = 1.
    EXPECT_FLOAT_EQ(glow.r, 2.0f);
    EXPECT_FLOAT_EQ(glow.g, 1.0f);
    ColorX::HSVColor over(ColorX::HSVColor(Engine::Color{2, 1, 1, 1}));
    EXPECT_FLOAT_EQ(over.V, 2.0f);
}

TEST(ColorXTest, HexTextsParseOrRaiseAFormatError) {
    // Hex 80 is 128, hence 128 / 255. Six digits carry no alpha, so it becomes 1.
    Engine::Color orange = ColorX::HexToColor("FF8000");
    EXPECT_EQ(orange.r, 1.0f);
    EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
    EXPECT_EQ(orange.b, 0.0f);
    EXPECT_EQ(orange.a, 1.0f);
    EXPECT_FLOAT_EQ(ColorX::HexToColor("00ff7f").g, 1.0f);
    // Refused are letters that are not hex digits, a leading '#', a short text and an empty one.
    for (const char* bad : {"GG0000", "#FF8000", "FF80", ""}) EXPECT_THROW(ColorX::HexToColor(bad), FormatError) << bad;
}

TEST(GeometryXTest, MasksAndRotations) {
    EXPECT_TRUE(LayerMaskX::Contains(0b101, 2));
    EXPECT_FALSE(LayerMaskX::Contains(0b101, 1));
    EXPECT_TRUE(LayerMaskX::Contains(0b101, 34));  // layers wrap at 32
    Engine::Runtime rt{{}};
    auto& cam = Engine::SceneObject::Create("cam").AddComponent<Engine::Camera>();
    cam.SetCullingMask(0x80000001u);
    EXPECT_FALSE(CameraX::LayerCullingIncludes(cam, 0x80000000u));
    EXPECT_TRUE(CameraX::LayerCullingIncludes(cam, 0x1u));
    CameraX::LayerCullingHide(cam, 0x1u);
    CameraX::LayerCullingShow(cam, 0x4u);
    // Hiding clears bit 0 and showing sets bit 2, while bit 31 is left as it was.
    EXPECT_EQ(cam.CullingMask(), 0x80000004u);
    const Engine::Quaternion a = Engine::Maths::FromEuler({0, 10, 0});
    EXPECT_TRUE(QuaternionX::IsEqualTo(a, Engine::Maths::FromEuler({0, 14, 0}), 5));
    EXPECT_FALSE(QuaternionX::IsEqualTo(a, Engine::Maths::FromEuler({0, 16, 0}), -5));
    // A factor of 2 is limited to 1 and gives the upper end, 4; without the limit it would be 6.
    EXPECT_FLOAT_EQ(VectorX::Lerp({2, 4}, 2), 4);
    EXPECT_EQ(VectorX::ToVector3ZY({1, 2}), Engine::Vector3(0, 2, 1));
}

struct LayerNamesTest : ToolkitTests::RunFixture {};

TEST_F(LayerNamesTest, CameraLayersByNameUseTheNameTable) {
    // A name's position in the list is its layer number: "Money" is 2 and "Top" is 5. The file has
    // to be written before the restart for the new run to find it.
    WriteFile(content / "assets" / "LayerNames.json",
              R"({"type": "Engine.LayerNames", "fields": {"names": ["", "", "Money", "", "", "Top"]}})");
    Restart();
    EXPECT_EQ(Engine::LayerNames::NameToLayer("Default"), 0) << "layer 0 keeps its name when the table leaves it";
    EXPECT_EQ(Engine::LayerNames::NameToLayer("Top"), 5);
    EXPECT_EQ(Engine::LayerNames::LayerToName(2), "Money");
    auto& cam = Engine::SceneObject::Create("cam").AddComponent<Engine::Camera>();
    cam.SetCullingMask(0x1u);
    CameraX::LayerCullingShow(cam, "Top");
    EXPECT_TRUE(CameraX::LayerCullingIncludes(cam, "Top"));
    EXPECT_FALSE(CameraX::LayerCullingIncludes(cam, "Money"));
    CameraX::LayerCullingHide(cam, "Default");
    // Showing "Top" adds bit 5, giving 0x21; hiding "Default" removes bit 0 and leaves 0x20.
    EXPECT_EQ(cam.CullingMask(), 0x20u);
    // A name no layer has changes nothing rather than standing for layer 31.
    CameraX::LayerCullingShow(cam, "Nowhere");
    CameraX::LayerCullingHide(cam, "Nowhere");
    EXPECT_EQ(cam.CullingMask(), 0x20u);
    EXPECT_FALSE(CameraX::LayerCullingIncludes(cam, "Nowhere"));
    EXPECT_TRUE(Errors().empty()) << "the table is optional and its look-up quiet";
}

}  // namespace
