// The capsule mover in a run: gravity, sliding, triggers and direct writes.

#include <gtest/gtest.h>

#include "physics_test_support.h"

namespace Engine::Testing {
namespace {

struct Mover : PhysicsRun {
    CharacterMover* mover = nullptr;
    BoxCollider* zone = nullptr;
    void SetUp() override {
        Make<BoxCollider>("floor", {0, -0.5f, 0}, false).SetSize({40, 1, 40});
        Make<BoxCollider>("wall", {3, 2, 0}, false).SetSize({1, 4, 40});
        zone = &Make<BoxCollider>("zone", {-3, 1, 0}, true);
        zone->SetSize({2, 2, 2});
        mover = &Make<CharacterMover>("player", {0, 2, 0}, false);
    }
    Vector3 Position() const { return mover->GetTransform().Position(); }
    /// A frame of one fixed step in which the player walks at `velocity`.
    void Walk(Vector3 velocity, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            mover->SimpleMove(velocity);
        }
    }
};

TEST_F(Mover, FallsUnderGravityLandsAndSlidesAlongWalls) {
    Walk({0, 0, 0}, 40);  // 0.8 s: from one unit up, it has landed
    EXPECT_TRUE(mover->IsGrounded()) << Position().y << " " << mover->Flags();
    EXPECT_NEAR(Position().y, 1, 0.03f);
    // Diagonally into the wall at x 2.5: held at x 2 by its radius, sliding on in z.
    Walk({4, 0, 2}, 50);
    EXPECT_NEAR(Position().x, 2, 0.03f);
    EXPECT_NEAR(Position().z, 2, 0.05f);
    EXPECT_TRUE(mover->Flags() & kCollidedSides);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(Position().y, 1, 0.03f);
}

TEST_F(Mover, WalksThroughTriggersWhichHearIt) {
    Walk({0, 0, 0}, 40);
    Take();
    Walk({-5, 0, 0}, 30);  // 3 units to x -3, the zone's centre
    EXPECT_NEAR(Position().x, -3, 0.05f);
    const std::string heard = Take();
    EXPECT_EQ(heard.rfind("zone+player player+zone", 0), 0u) << heard;
    // The player's lock switches the capsule off: no exit, and a fresh enter
    // when it is switched on again; a locked capsule does not move.
    mover->SetEnabled(false);
    Walk({5, 0, 0}, 2);
    EXPECT_EQ(Take(), "");
    EXPECT_NEAR(Position().x, -3, 0.05f);
    mover->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), "zone+player player+zone");
}

TEST_F(Mover, DirectWritesOfPositionAndRotationStick) {
    Walk({0, 0, 0}, 40);
    mover->GetTransform().SetPosition({-10, 1, 5});
    mover->GetTransform().SetEulerAngles({0, 90, 0});
    Walk({0, 0, 0}, 5);
    EXPECT_NEAR(Position().x, -10, 1e-4f);
    EXPECT_NEAR(Position().z, 5, 1e-4f);
    EXPECT_NEAR(Position().y, 1, 0.03f);
    EXPECT_NEAR(mover->GetTransform().EulerAngles().y, 90, 1e-3f);
    // And the next walk starts from there.
    Walk({0, 0, 1}, 10);
    EXPECT_NEAR(Position().z, 5.2f, 0.01f);
}

}  // namespace
}  // namespace Engine::Testing
