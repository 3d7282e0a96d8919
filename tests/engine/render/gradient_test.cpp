// Colour gradients: blended between keys in any order, flat past the ends.
#include <gtest/gtest.h>

#include "engine/reflection/json.h"
#include "engine/render/gradient.h"

using namespace Engine;

namespace {

// Compares a Gradient with colours worked out by hand: before, on, between and past its keys.
TEST(Gradient, BlendsBetweenItsKeysWhateverTheirOrderAndHoldsPastTheEnds) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::White()) << "no keys: white";
    // Listed from last to first, so reading them in list order would fail.
    g.colorKeys = {{{1, 1, 1, 1}, 1}, {{0, 0, 0, 0}, 0.5f}, {{1, 0, 0, 1}, 0}};
    struct Case {
        float at;
        Color expected;
    };
    // At 0.25, halfway from red at 0 to clear black at 0.5, red and alpha are both 0.5.
    for (const Case& c : {Case{-1, {1, 0, 0, 1}}, Case{0, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0, 0, 0.5f}},
                          Case{0.5f, {0, 0, 0, 0}}, Case{0.75f, {0.5f, 0.5f, 0.5f, 0.5f}}, Case{2, {1, 1, 1, 1}}}) {
        Color got = g.Evaluate(c.at);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.at;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.at;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.at;
    }
}

}  // namespace
