#include <gtest/gtest.h>

#include "engine/runtime.h"

using namespace Engine;

TEST(Lifecycle, Compiles) {
    Runtime rt({});
    SceneObject& o = SceneObject::Create("a");
    EXPECT_TRUE(o.ActiveInHierarchy());
    rt.Frame(1 / 60.0);
}
