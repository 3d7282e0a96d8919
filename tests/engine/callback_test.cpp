/*
 * Checks that a callback runs its function for the first Invoke alone, and that destroying its
 * owner ends it unheard.
 */
#include "engine/scheduling/callback.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

TEST(Callback, RunsOnceAndNotAfterItsOwnerIsGone) {
    Runtime rt{{}};
    SceneObject& owner = SceneObject::Create("Owner");
    std::vector<int> heard;
    Callback<int> once(&owner, [&](int v) { heard.push_back(v); });
    EXPECT_TRUE(once.Pending());
    once.Invoke(1);
    once.Invoke(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_FALSE(once.Pending());

    Callback<int> late(&owner, [&](int v) { heard.push_back(v); });
    owner.Destroy();
    // The owner's removal is checked after a full frame, not straight after Destroy; the 3 below
    // then reaches nobody.
    rt.Frame(1.0 / 60);
    EXPECT_FALSE(late.Pending());
    late.Invoke(3);
    Callback<int>().Invoke(4);  // an empty callback is harmless
    EXPECT_EQ(heard, std::vector<int>{1});
}
