// The shared maths conventions, and texts of numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "engine/core/text.h"
#include "engine/maths/maths.h"

using namespace Engine;

namespace {
// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Maths, NormalisingZeroGivesZeroAndLerpsClamp) {
    EXPECT_EQ(Maths::Normalized(Vector3(0)), Vector3(0));
    // A length this small counts as zero. Dividing by it would blow noise up into a full unit
    // direction.
    EXPECT_EQ(Maths::Normalized(Vector3(1e-7f, 0, 0)), Vector3(0));
    ExpectNear(Maths::Normalized({3, 0, 4}), {0.6f, 0, 0.8f});
    EXPECT_EQ(Maths::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Maths::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Maths::Lerp(Vector3(0), Vector3(2), 3.0f), Vector3(2));
    EXPECT_EQ(Maths::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    // Unclamped, the factor runs on past the end: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_EQ(Maths::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
}

TEST(Maths, RoundingIsHalfToEvenAndConversionSaturates) {
    // Halves go to the even neighbour, so both 1.5 and 2.5 give 2. The last value doesn't fit an
    // int and stops at the largest one.
    const std::pair<float, int32_t> rounds[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},   {-0.5f, 0},
                                                {-1.5f, -2}, {2.6f, 3}, {-2.4f, -2}, {1e12f, INT32_MAX}};
    for (auto [v, want] : rounds) EXPECT_EQ(Maths::RoundToInt(v), want) << v;
    EXPECT_EQ(Maths::RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(Maths::SaturateToInt(1e20), INT32_MAX);
    EXPECT_EQ(Maths::SaturateToInt(-1e20), INT32_MIN);
    EXPECT_EQ(Maths::SaturateToInt(std::numeric_limits<double>::infinity()), INT32_MAX);
    // Casting a NaN or an out-of-range number to int is undefined in C++, so these cases need an
    // answer of their own: NaN gives 0, the others the nearest limit.
    EXPECT_EQ(Maths::SaturateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Maths::SaturateToInt(-7.9), -7) << "conversion truncates toward zero";
    EXPECT_EQ(Maths::SaturateToInt64(1e30), INT64_MAX);
}

TEST(Maths, EulerAnglesAreDegreesAppliedZXYAndReadBackInOneRange) {
    // Forward is +Z. A positive yaw turns it toward +X and a positive pitch turns it down.
    ExpectNear(Maths::FromEuler({0, 90, 0}) * Maths::Forward, {1, 0, 0});
    ExpectNear(Maths::FromEuler({90, 0, 0}) * Maths::Forward, {0, -1, 0});
    // Z first, then X, then Y: roll leaves forward alone.
    ExpectNear(Maths::FromEuler({0, 90, 30}) * Maths::Forward, {1, 0, 0});
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so many triples describe one
    // rotation. The loop therefore compares rotations, not angles, and asks for numbers in [0,
    // 360): a pitch of -30 may not come back negative.
    const Vector3 angles[] = {{10, 20, 30}, {350, 180, 5}, {-30, -45, 0}, {90, 30, 0}, {-90, 200, 0}};
    for (const Vector3& a : angles) {
        Vector3 back = Maths::ToEuler(Maths::FromEuler(a));
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(back[i] >= 0 && back[i] < 360) << back[i];
        EXPECT_NEAR(Maths::Angle(Maths::FromEuler(back), Maths::FromEuler(a)), 0, 0.01f);
    }
}

TEST(Maths, TurningToTheExactOppositeGoesAboutTheVertical) {
    // Opposite directions have a zero cross product and so give no axis. A half turn about the
    // vertical is chosen, which leaves up where it was.
    Quaternion half = Maths::FromToRotation(Maths::Forward, -Maths::Forward);
    ExpectNear(half * Maths::Up, Maths::Up);
    ExpectNear(half * Maths::Forward, -Maths::Forward);
    // A tilted direction still reaches its opposite, turning about the
    // axis nearest the vertical.
    const Vector3 tilted = Maths::Normalized({0, 0.6f, 0.8f});
    // The axis square to (0, 0.6, 0.8) and nearest the vertical is (0, 0.8, -0.6). Right is square
    // to it as well, so the half turn reverses it.
    Quaternion q = Maths::FromToRotation(tilted, -tilted);
    ExpectNear(q * tilted, -tilted);
    ExpectNear(q * Maths::Right, -Maths::Right);
    // Here the vertical is the direction itself and can't be the axis. The test leaves the choice
    // open and checks just the arrival.
    Quaternion flip = Maths::FromToRotation(Maths::Up, -Maths::Up);
    ExpectNear(flip * Maths::Up, -Maths::Up);
    EXPECT_EQ(Maths::LookRotation(Vector3(0)), Quaternion(1, 0, 0, 0));
}

namespace {
// Under this locale a stream would write 0.5 as 0,5 and 1234567 as 1.234.567. The grouping string
// holds the byte 3, for groups of three digits.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};
}  // namespace

TEST(Maths, SmoothDampClosesInWithoutOvershootAndHonoursTheSpeedLimit) {
    const float inf = std::numeric_limits<float>::infinity();
    Vector2 v{0}, p{0};
    // The velocity v is passed by reference and carried from step to step. Thirty steps of 1/60
    // make half a second.
    for (int i = 0; i < 30; ++i) p = Maths::SmoothDamp(p, {10, 0}, v, 0.1f, inf, 1 / 60.0f);
    EXPECT_GT(p.x, 9.9f);  // half a second is five smoothing times
    EXPECT_LE(p.x, 10.0f);
    EXPECT_EQ(p.y, 0);

    // Rushing in, it would go past the target: it stops on it.
    v = {100, 0};
    // At 100 units a second the 0.1 left is crossed long before the step of 0.1 seconds ends. The
    // velocity is zeroed with the stop, or the next call would carry the point on past the target.
    EXPECT_EQ(Maths::SmoothDamp({9.9f, 0}, {10, 0}, v, 0.1f, inf, 0.1f), Vector2(10, 0));
    EXPECT_EQ(v, Vector2(0));

    v = {0, 0};
    p = Maths::SmoothDamp({0, 0}, {0, 100}, v, 1, 5, 0.1f);
    EXPECT_LT(p.y, 0.5f + 1e-4f);  // at most 5 units a second
}

TEST(Text, NumbersIgnoreTheLocaleAndBooleansPrintCapitalised) {
    // The locale owns the facet and deletes it, so the new needs no matching delete. The old
    // global locale is kept to be put back at the end, since it is shared by the whole process.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(Text::Of(0.5f), "0.5");
    EXPECT_EQ(Text::Of(0.1f), "0.1") << "the shortest text that reads back";
    EXPECT_EQ(Text::Of(1234567), "1234567");
    EXPECT_EQ(Text::Of(-2.0), "-2");
    EXPECT_EQ(Text::Of(true), "True");
    EXPECT_EQ(Text::Of(false), "False");
    float f = 0;
    EXPECT_TRUE(Text::Parse("2.25", f));
    EXPECT_EQ(f, 2.25f);
    // The comma is refused even while the global locale uses it as its decimal point.
    EXPECT_FALSE(Text::Parse("2,25", f));
    int i = 0;
    EXPECT_TRUE(Text::Parse("-42", i));
    EXPECT_EQ(i, -42);
    // The whole text has to be a number: a valid start is not enough. The next line fails because
    // the value doesn't fit an int.
    EXPECT_FALSE(Text::Parse("4x", i));
    EXPECT_FALSE(Text::Parse("99999999999", i));
    bool b = false;
    EXPECT_TRUE(Text::Parse("True", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(Text::Parse("false", b));
    EXPECT_FALSE(b);
    std::locale::global(previous);
}

TEST(Maths, SmoothDampSettlesOnItsTargetWithoutOvershootingAndIgnoresFrameRate) {
    // Runs three seconds at one frame time and returns the last position computed before t reaches
    // 0.5, so that two frame rates can be compared at about the same moment.
    auto settle = [](float dt) {
        float x = 0, v = 0, highest = 0, atSmoothTime = 0;
        for (float t = 0; t < 3; t += dt) {
            x = Maths::SmoothDamp(x, 10, v, 0.5f, dt);
            highest = std::max(highest, x);
            if (t < 0.5f) atSmoothTime = x;
        }
        EXPECT_LE(highest, 10.0f) << "critically damped: never past the target";
        EXPECT_NEAR(x, 10, 0.01f);
        return atSmoothTime;
    };
    float at60 = settle(1 / 60.0f), at20 = settle(1 / 20.0f);
    EXPECT_GT(at60, 5.0f) << "most of the way there after one smoothing time";
    EXPECT_NEAR(at60, at20, 0.6f);
    Vector3 v{0};
    Vector3 p = Maths::SmoothDamp(Vector3{0}, Vector3{0, 0, 4}, v, 0.5f, 1 / 60.0f);
    EXPECT_GT(p.z, 0);
    EXPECT_GT(v.z, 0) << "the velocity is kept for the next frame";
}

TEST(Maths, PerlinNoiseIsSmoothInZeroToOneAndHalfOnWholeNumbers) {
    // Gradient noise vanishes at its whole-number grid points, and zero maps to the middle of the
    // range.
    EXPECT_EQ(Maths::PerlinNoise(0, 0), 0.5f);
    EXPECT_EQ(Maths::PerlinNoise(3, -7), 0.5f);
    // lo and hi start at the wrong ends on purpose, so the first sample replaces them.
    float lo = 1, hi = 0, previous = Maths::PerlinNoise(0, 0), steepest = 0;
    for (int i = 1; i <= 20000; ++i) {
        // Walks the diagonal from 0 to 200 in steps of 0.01 on both axes, which crosses many cells
        // away from the grid points.
        const float x = i * 0.01f, v = Maths::PerlinNoise(x, x);
        lo = std::min(lo, v), hi = std::max(hi, v);
        steepest = std::max(steepest, std::fabs(v - previous));
        previous = v;
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.25f) << "it spans most of the range";
    EXPECT_GT(hi, 0.75f);
    EXPECT_LT(steepest, 0.05f) << "a step of 0.01 moves it little";
}
