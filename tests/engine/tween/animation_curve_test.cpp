// Keyframed curves: Hermite evaluation, clamping, helpers and the data form.
#include <gtest/gtest.h>

#include "engine/tween/animation_curve.h"

using namespace Engine;

// Curves are built from keys given as time, value, incoming tangent and outgoing tangent, then
// checked at single times against values worked out by hand. The other tests cover the sorted
// order of keys, the trip through JSON and back, and what strict and lenient reading accept.
// Strictness is carried by the ReadContext handed to the codec, while evaluation needs nothing but
// the curve.
TEST(AnimationCurveTest, EvaluatesATableOfCurves) {
    AnimationCurve hill({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    // At the middle the smooth step gives 0.5. The leaving slope 2 is weighted by s^3 - 2s^2 + s,
    // which is 0.125 there, so it adds 0.25 and the curve reads 0.75.
    AnimationCurve sloped({{0, 0, 0, 2}, {1, 1, 0, 0}});  // leaves steeply, arrives flat
    AnimationCurve shifted = AnimationCurve::EaseInOut(2, 10, 4, 20);
    // The curve is held by reference, yet many rows pass a temporary. Brace initialisation of an
    // aggregate extends such a temporary's life to that of the array, so the references stay valid
    // through the loop. A worked row: Linear(1, 3, 3, 7) at 2.5 is 0.75 of the way along, so 3 +
    // 0.75 * 4 = 6.
    struct Case {
        const char* name;
        const AnimationCurve& curve;
        float time, expected;
    } cases[] = {
        {"linear at a quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"linear between other ends", AnimationCurve::Linear(1, 3, 3, 7), 2.5f, 6},
        {"ease in-out is 3s^2 - 2s^3", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out at 0.8", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.8f, 0.896f},
        {"ease in-out shifted and scaled", shifted, 3, 15},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.6f, 4},
        {"hill on the way up", hill, 0.25f, 0.5f},
        {"hill at its top", hill, 0.5f, 1},
        {"hill on the way down", hill, 0.75f, 0.5f},
        {"tangents: h10 adds the leaving slope", sloped, 0.5f, 0.5f + 0.125f * 2},
        {"held before the first key", shifted, -5, 10},
        {"held after the last key", shifted, 9, 20},
        {"a single key everywhere", AnimationCurve({{0.5f, 3, 1, 1}}), 0, 3},
        {"an empty curve", AnimationCurve(), 0.5f, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, KeysStaySortedByTime) {
    // The keys are passed in the wrong order on purpose; the start and end times below show that
    // the constructor sorted them.
    AnimationCurve c({{1, 10, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(c.StartTime(), 0);
    EXPECT_EQ(c.EndTime(), 1);
    // AddKey returns the index at which the key landed: 1, between the keys at 0 and 1. The next
    // key has the same time and goes behind this one, at index 2.
    EXPECT_EQ(c.AddKey({0.5f, 99, 0, 0}), 1u);
    EXPECT_EQ(c.AddKey({0.5f, 7, 0, 0}), 2u) << "after a key of the same time";
    EXPECT_EQ(c.Evaluate(0.5f), 7) << "the later of two keys at one time wins from there on";
    EXPECT_EQ(c.Evaluate(1), 10);
}

TEST(AnimationCurveTest, ReadsAndWritesItsDataForm) {
    Json j = Json::parse(R"({"keys":[{"time":1,"value":2,"inTangent":0.5,"outTangent":-1},{"time":0,"value":0.1}]})");
    ReadContext read;
    AnimationCurve c;
    ASSERT_TRUE(Codec<AnimationCurve>::Read(j, c, read));
    ASSERT_EQ(c.Length(), 2u);
    EXPECT_EQ(c.Keys()[0], (Keyframe{0, 0.1f, 0, 0})) << "sorted, absent tangents are flat";
    EXPECT_EQ(c.Keys()[1], (Keyframe{1, 2, 0.5f, -1}));

    WriteContext write;
    Json out = Codec<AnimationCurve>::Write(c, write);
    // Comparing the exact text fixes the order of the members and the form of the numbers. The
    // float 0.1 must come out as 0.1, not as the longer 0.10000000149011612 it becomes when
    // widened to double.
    EXPECT_EQ(out.dump(), R"({"keys":[{"time":0.0,"value":0.1,"inTangent":0.0,"outTangent":0.0},)"
                          R"({"time":1.0,"value":2.0,"inTangent":0.5,"outTangent":-1.0}]})");
    AnimationCurve back;
    ASSERT_TRUE(Codec<AnimationCurve>::Read(out, back, read));
    EXPECT_EQ(back, c);
    EXPECT_EQ(KindOf<AnimationCurve>(), FieldKind::Curve);
}

TEST(AnimationCurveTest, RejectsMalformedDataWhenStrict) {
    // Each row gives the result for both modes. An unknown member such as "weight" or "wrap" fails
    // only in strict mode, while a value of the wrong type fails in both. An empty key list and
    // null are accepted either way.
    struct Case {
        const char* json;
        bool strictOk, lenientOk;
    } cases[] = {
        {R"({"keys":[]})", true, true},
        {R"(null)", true, true},
        {R"({"keys":[{"time":0,"value":1,"weight":3}]})", false, true},
        {R"({"keys":[], "wrap":"loop"})", false, true},
        {R"({"keys":[{"time":"soon","value":1}]})", false, false},
        {R"({"keys":{"time":0}})", false, false},
        {R"([1,2])", false, false},
    };
    for (const Case& c : cases) {
        for (bool strict : {true, false}) {
            // The context and the curve are made anew for each read, so nothing left by one case
            // can affect the next.
            ReadContext ctx;
            ctx.strict = strict;
            AnimationCurve curve;
            EXPECT_EQ(Codec<AnimationCurve>::Read(Json::parse(c.json), curve, ctx), strict ? c.strictOk : c.lenientOk)
                << c.json << (strict ? " strict" : " lenient");
        }
    }
}
