// Eases: exact ends, known values, which ones overshoot, and their names.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

using namespace Engine;

namespace {

// Loops over all eases count from 0 up to this value, so it has to be the last enumerator and the
// values must have no gaps. The names used in failure messages come from the same enum table that
// data is read through, and the test of data names checks that table's size against this constant.
// Range samples a whole ease for the tests of overshoot, while the others compare single points.
constexpr Ease kLast = Ease::InOutFlash;

Ease At(int i) {
    return static_cast<Ease>(i);
}

/// Lowest and highest value over a fine sampling of 0..1.
std::pair<float, float> Range(Ease e, Eases::Shape shape = {}) {
    float lo = 0, hi = 1;
    for (int i = 0; i <= 1000; ++i) {
        float v = Eases::Evaluate(e, static_cast<float>(i) / 1000, shape);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        Ease e = At(i);
        // The name is looked up and dereferenced for each number, so every ease needs an entry in
        // the enum table.
        const std::string& name = *EnumOf<Ease>().NameOf(i);
        // The ends are compared exactly, not within a tolerance, because a tween relies on landing
        // on its end value without a rounding remainder.
        EXPECT_EQ(Eases::Evaluate(e, 0), 0.0f) << name;
        EXPECT_EQ(Eases::Evaluate(e, 1), 1.0f) << name;
        EXPECT_EQ(Eases::Evaluate(e, -3), 0.0f) << name << " clamps below";
        EXPECT_EQ(Eases::Evaluate(e, 7), 1.0f) << name << " clamps above";
        EXPECT_FALSE(std::isnan(Eases::Evaluate(e, 0.37f))) << name;
    }
}

TEST(EaseTest, KnownValues) {
    // The expected values follow from the formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
    // at 0.75 it is 1 - 2 * 0.25^2 = 0.875. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce
    // mirrors OutBounce, so their values at 0.5, 0.234375 and 0.765625, add up to 1.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1 - 0.03125f},
        {Ease::InSine, 0.5f, 1 - std::cos(Maths::Pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(Maths::Pi / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, std::exp2(-5.0f)},
        {Ease::OutExpo, 0.5f, 1 - std::exp2(-5.0f)},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, 0.125f * (2.70158f * 0.5f - 1.70158f) * 2},
        {Ease::OutElastic, 0.075f, 1.0f},  // the first crossing, a quarter period in
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << *EnumOf<Ease>().NameOf(static_cast<int>(c.ease)) << " at " << c.t;
}

TEST(EaseTest, BackElasticAndBounceLeaveTheRangeAndTheRestDoNot) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        Ease e = At(i);
        auto [lo, hi] = Range(e);
        const std::string& name = *EnumOf<Ease>().NameOf(i);
        // The group is picked by name, so a new ease with "Back" or "Elastic" in its name is
        // expected to overshoot. Bounce eases fall in the other group and must stay within 0 to 1.
        bool outward = name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
        if (outward) {
            // Either side counts, since the In forms dip below 0 at the start and the Out forms
            // rise above 1 near the end.
            EXPECT_TRUE(lo < -0.01f || hi > 1.01f) << name << " overshoots";
        } else {
            EXPECT_GE(lo, 0.0f) << name;
            EXPECT_LE(hi, 1.0f) << name;
        }
    }
    EXPECT_GT(Range(Ease::OutBack).second, 1.09f) << "about a tenth past the end";
    EXPECT_LT(Range(Ease::InBack).first, -0.09f);
}

TEST(EaseTest, ShapeParametersChangeBackAndElastic) {
    Eases::Shape strong{.overshoot = 4};
    EXPECT_GT(Range(Ease::OutBack, strong).second, Range(Ease::OutBack).second + 0.2f);
    // Range never returns an upper bound below 1, so equality here means that no sample went above
    // the end value.
    EXPECT_EQ(Range(Ease::OutBack, {.overshoot = 0}).second, 1.0f) << "no pull, no overshoot";
    Eases::Shape tall{.amplitude = 2};
    EXPECT_GT(Range(Ease::OutElastic, tall).second, Range(Ease::OutElastic).second + 0.2f);
    // A longer period swings more slowly: its first crossing of 1 comes later.
    auto firstCrossing = [](Eases::Shape s) {
        for (int i = 1; i <= 1000; ++i)
            if (Eases::Evaluate(Ease::OutElastic, i / 1000.0f, s) >= 1) return i;
        return 1000;
    };
    EXPECT_GT(firstCrossing({.period = 0.6f}), firstCrossing({.period = 0.3f}));
}

TEST(EaseTest, FlashBlinksTheGivenNumberOfTimes) {
    // Three flashes: lit, dark, lit at the end of each third.
    Eases::Shape three{.flashes = 3};
    // The lit level follows the progress itself: the first flash reaches 1/3 at a third of the
    // time, not 1.
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 1.0f / 3, three), 1.0f / 3, 1e-5f);
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 2.0f / 3, three), 0.0f, 1e-5f);
    // This samples just short of the end, since at 1 the result is fixed for every ease and would
    // say nothing about the last flash; hence the looser tolerance.
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 0.999f, three), 0.999f, 1e-2f);
}

TEST(EaseTest, DataNamesEveryEaseLoopTypeAndRotateMode) {
    const EnumInfo& info = EnumOf<Ease>();
    // An ease added after kLast makes this fail, which is the reminder to move the constant so
    // that the loops above cover the new one.
    ASSERT_EQ(info.values.size(), static_cast<size_t>(kLast) + 1);
    int v = -1;
    ASSERT_TRUE(info.ValueOf("OutBack", v));
    EXPECT_EQ(static_cast<Ease>(v), Ease::OutBack);
    ReadContext ctx;
    Ease e = Ease::Linear;
    ASSERT_TRUE(Codec<Ease>::Read(Json("InOutElastic"), e, ctx));
    EXPECT_EQ(e, Ease::InOutElastic);
    EXPECT_FALSE(Codec<Ease>::Read(Json("Wobbly"), e, ctx));
    EXPECT_EQ(Eases::Default, Ease::OutQuad);
    // The variables start on a different value from the one being read, so a read that returned
    // true without storing anything would be caught.
    LoopType loop = LoopType::Restart;
    ASSERT_TRUE(Codec<LoopType>::Read(Json("Yoyo"), loop, ctx));
    EXPECT_EQ(loop, LoopType::Yoyo);
    RotateMode mode = RotateMode::Shortest;
    ASSERT_TRUE(Codec<RotateMode>::Read(Json("FullTurns"), mode, ctx));
    EXPECT_EQ(mode, RotateMode::FullTurns);
}
